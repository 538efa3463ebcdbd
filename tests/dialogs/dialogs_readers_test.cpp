// The chosen files of the last open or save dialog of Dialogue, read into Fichiers_Choisis, with
// the test handler answering the dialogs as the callers show them.
#include <QDir>
#include <gtest/gtest.h>

#include "dialogs/Module_Interface.h"
#include "player/Module_Player.h"
#include "support/recording_dialogs.h"

using Module_Interface::Fichiers_Choisis;
using Module_Player::Dialogue;

namespace {

constexpr std::int32_t Plusieurs = 0x280200; // several files may be chosen
// The same flags without the 0x200 bit, which allows several files.
constexpr std::int32_t Un = 0x280000;

// Dialogue and Fichiers_Choisis live outside the fixture and keep their contents from one test to
// the next, so each test has to set what it relies on. The working folder is noted at construction
// and restored in TearDown.
class Readers : public ::testing::Test {
protected:
    void TearDown() override { QDir::setCurrent(startDir_); }

    // A caller's open or save command: clear, show, and read the result when not cancelled.
    bool choose(std::int32_t flags, const QStringList& files, bool save = false)
    {
        // The answer must be queued before the dialog is shown.
        dialogs_->fileAnswers.push_back(forms::FileDialogResult{files, 0});
        Dialogue->setFileName("");
        // A flag left true by an earlier cancelled dialog would survive a successful one, and this
        // helper would then return false without reading anything.
        Dialogue->setCancelError(false);
        Dialogue->setFlags(flags);
        Dialogue->setFilter(QStringLiteral("Media files ( *.avi;*.mpg)\0*.avi;*.mpg"));
        save ? Dialogue->ShowSave() : Dialogue->ShowOpen();
        if (Dialogue->CancelError())
            return false;
        // Reading is a separate step after the dialog: a save gives one file, an open may give
        // several.
        save ? Module_Interface::Lire_Fichier_Choisi() : Module_Interface::Lire_Selection_Fichiers();
        return true;
    }
    void expectChosen(const QStringList& names, const QStringList& paths)
    {
        EXPECT_EQ(Fichiers_Choisis.Nb_Fichiers, names.size());
        // The lists count from 1: element 0 is an empty text that Nb_Fichiers leaves out. Two
        // files thus give a count of 2 and lists of three elements.
        EXPECT_EQ(Fichiers_Choisis.Noms_Fichiers, QStringList{""} + names);
        EXPECT_EQ(Fichiers_Choisis.Chemins_Fichiers, QStringList{""} + paths);
    }

    forms::ScopedDialogHandler dialogs_;
    QString startDir_ = QDir::currentPath();
};

} // namespace

TEST_F(Readers, OpenDialogSelections)
{
    // The root folder case guards the joining of folder and name: the path must be "/a.avi",
    // without a doubled slash.
    const struct {
        const char* what;
        std::int32_t flags;
        QStringList answer, names, paths;
    } cases[] = {
        {"two files in one folder", Plusieurs, {"/films/a.avi", "/films/b.avi"},
         {"a.avi", "b.avi"}, {"/films/a.avi", "/films/b.avi"}},
        {"root folder", Plusieurs, {"/a.avi", "/b.avi"}, {"a.avi", "b.avi"}, {"/a.avi", "/b.avi"}},
        {"one file of a multiple selection", Plusieurs, {"/films/a.avi"}, {"a.avi"}, {"/films/a.avi"}},
        {"one file", Un, {"/lists/party.m3u"}, {"party.m3u"}, {"/lists/party.m3u"}},
        {"names any Unicode", Plusieurs, {"/films/été.avi", "/films/夏.avi"},
         {"été.avi", "夏.avi"}, {"/films/été.avi", "/films/夏.avi"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(choose(c.flags, c.answer));
        expectChosen(c.names, c.paths);
    }
}

TEST_F(Readers, ALaterShorterSelectionReplacesTheWholeList)
{
    ASSERT_TRUE(choose(Plusieurs, {"/f/1.avi", "/f/2.avi", "/f/3.avi", "/f/4.avi", "/f/5.avi"}));
    ASSERT_EQ(Fichiers_Choisis.Nb_Fichiers, 5);
    ASSERT_TRUE(choose(Plusieurs, {"/g/x.avi", "/g/y.avi"}));
    // The lists must shrink from six elements to three; comparing them whole catches entries left
    // from the first selection.
    expectChosen({"x.avi", "y.avi"}, {"/g/x.avi", "/g/y.avi"});
}

TEST_F(Readers, SaveDialogGivesOneFile)
{
    ASSERT_TRUE(choose(Plusieurs, {"/f/1.avi", "/f/2.avi"}));
    ASSERT_TRUE(choose(Un, {"/lists/new.lvx"}, true));
    expectChosen({"new.lvx"}, {"/lists/new.lvx"});
}

TEST_F(Readers, CancelledDialogLeavesTheChosenFiles)
{
    ASSERT_TRUE(choose(Plusieurs, {"/f/1.avi", "/f/2.avi"}));
    // This is written out because choose() queues an answer with files. No reader is called after
    // the cancel, as in choose(), so the earlier selection must still stand.
    dialogs_->fileAnswers.push_back(std::nullopt);
    Dialogue->setCancelError(false);
    Dialogue->ShowOpen();
    EXPECT_TRUE(Dialogue->CancelError());
    expectChosen({"1.avi", "2.avi"}, {"/f/1.avi", "/f/2.avi"});
}

TEST_F(Readers, ALargeSelectionComesBackWhole)
{
    QStringList files, names;
    // Each name has 49 to 51 characters, 10090 for all 200, far more than the 2048 of the dialog's
    // starting buffer. A selection cut to that size would lose most of the files.
    for (int i = 0; i < 200; ++i) {
        names.append(QStringLiteral("%1 - a film with a long name, longer than most.avi").arg(i));
        files.append("/films/" + names.back());
    }
    ASSERT_TRUE(choose(Plusieurs, files));
    expectChosen(names, files);
}

TEST_F(Readers, FileNameThatNoDialogFilled)
{
    const QChar Nul(u'\0');
    const struct {
        QString fileName;
        QStringList names, paths;
        int count;
    } cases[] = {
        {"/films/a.avi", {"a.avi"}, {"/films/a.avi"}, 1}, // no NUL: one path
        {QString(Nul) + "/films" + Nul + "a.avi", {""}, {""}, 0},
        {"", {""}, {""}, 0},
    };
    for (const auto& c : cases) {
        Dialogue->setFileName(c.fileName);
        // The title is the same for every case, yet the last two expect an empty name, so a title
        // alone must not count as a chosen file.
        Dialogue->setFileTitle(QStringLiteral("a.avi\0"));
        Module_Interface::Lire_Selection_Fichiers();
        // With nothing chosen the count is 0, but the lists still hold an empty element 1 after
        // element 0, so their length does not give the number of files.
        EXPECT_EQ(Fichiers_Choisis.Nb_Fichiers, c.count);
        EXPECT_EQ(Fichiers_Choisis.Noms_Fichiers, QStringList{""} + c.names);
        EXPECT_EQ(Fichiers_Choisis.Chemins_Fichiers, QStringList{""} + c.paths);
    }
}
