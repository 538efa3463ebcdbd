/*
 * Checks how GetOpenFileNameA and GetSaveFileNameA turn an OPENFILENAME into a dialog request, and
 * how the answer travels back into its buffers, filter index and the current folder. The fixture's
 * tests queue answers in a scoped handler, make the call, then compare the recorded request or the
 * structure; a call with no answer queued counts as cancelled. Answers are used up in order, so
 * each must be queued before its call. The last test goes without that handler and drives a real
 * QFileDialog from a timer.
 */
#include "platform/commdlg/file_dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/recording_dialogs.h"

using namespace commdlg;

namespace {

// Kept as a QChar because appending it adds one real character, whereas a C string would end at
// the NUL.
const QChar Nul(u'\0');

// Serves both as an empty buffer and as the expected tail after a result, since the tests compare
// buffers over their full length.
QString nuls(qsizetype n)
{
    return QString(n, Nul);
}

// A structure as the program's dialog object fills it.
OPENFILENAME structure(std::int32_t flags = OFN_EXPLORER | OFN_LONGNAMES | OFN_ALLOWMULTISELECT)
{
    OPENFILENAME ofn;
    ofn.lStructSize = OPENFILENAME_SIZE;
    // QStringLiteral takes its length from the literal, so the NULs inside survive; a QString made
    // from a plain char pointer would stop after "Media files".
    ofn.lpstrFilter = QStringLiteral("Media files\0*.avi;*.mpg\0Audio\0*.wav\0\0");
    ofn.lpstrFile = nuls(2048);
    ofn.nMaxFile = 2048;
    ofn.lpstrFileTitle = nuls(2048);
    // Deliberately smaller than the 2048 characters of the title buffer, so the tests can tell the
    // stated room from the string's real length.
    ofn.nMaxFileTitle = 255;
    ofn.Flags = flags;
    return ofn;
}

// The chosen files, as the dialog would answer them.
forms::FileDialogResult chosen(const QStringList& files, int filterIndex = 0)
{
    return forms::FileDialogResult{files, filterIndex};
}

// The open dialog can move the process-wide current folder, so the folder is noted when the
// fixture is built and put back in TearDown, which runs even when an ASSERT ends the test early.
// Each test gets a new fixture and so its own handler and queue.
class FileDialogs : public ::testing::Test {
protected:
    void TearDown() override { QDir::setCurrent(startDir_); }

    forms::ScopedDialogHandler dialogs_;
    QString startDir_ = QDir::currentPath();
};

} // namespace

// Each pair of description and patterns becomes one string in Qt's form, with spaces in place of
// semicolons and the letter case kept. Parentheses already in the description stay, and the
// patterns are appended in a pair of their own.
TEST(NameFilters, FilterTextBecomesQtNameFilters)
{
    const struct {
        QString filter;
        QStringList expected;
    } cases[] = {
        {QStringLiteral("Media files ( *.avi;*.mpeg;*.MPG)\0*.avi;*.mpeg;*.MPG\0\0"),
         {"Media files ( *.avi;*.mpeg;*.MPG) (*.avi *.mpeg *.MPG)"}},
        {QStringLiteral("Playlists (*.lvx;*.m3u)\0*.lvx;*.m3u\0Audio\0*.wav\0\0"),
         {"Playlists (*.lvx;*.m3u) (*.lvx *.m3u)", "Audio (*.wav)"}},
        // Blanks around the patterns, empty patterns, and "*.*" for every file.
        {QStringLiteral("All\0 *.* ; ;*.sub \0\0"), {"All (* *.sub)"}},
        // Two NULs in a row end the list; a pair after them is not read.
        {QStringLiteral("Sub\0*.sub\0\0Other\0*.x\0\0"), {"Sub (*.sub)"}},
        {QStringLiteral("Sub\0\0"), {}},
        {QStringLiteral("\0\0"), {}},
        {QString(), {}},
        // A description without patterns, at the very end, is dropped.
        {QStringLiteral("Sub\0*.sub\0Other"), {"Sub (*.sub)"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameFiltersOf(c.filter), c.expected) << c.filter.toStdString();
}

TEST_F(FileDialogs, TheDialogIsAskedWhatTheStructureHolds)
{
    QWidget owner;
    OPENFILENAME ofn = structure();
    ofn.hwndOwner = forms::handleOf(&owner);
    ofn.lpstrTitle = QStringLiteral("Choose");
    ofn.lpstrInitialDir = QStringLiteral("/tmp");
    ofn.lpstrDefExt = QStringLiteral("lvx");
    // The name has 12 characters, so 2036 NULs fill the buffer to 2048. The request must carry
    // only the text before the first NUL.
    ofn.lpstrFile = QStringLiteral("proposed.lvx") + nuls(2036);
    EXPECT_EQ(GetOpenFileNameA(ofn), 0); // no answer: cancelled
    ASSERT_EQ(dialogs_->fileDialogs.size(), 1u);
    // This refers to an entry of the recorded list, so it is read completely before the loop below
    // makes further calls that add to that list.
    const forms::FileDialogRequest& r = dialogs_->fileDialogs.back();
    EXPECT_EQ(r.owner, &owner);
    EXPECT_FALSE(r.save);
    EXPECT_TRUE(r.multiSelect);
    EXPECT_EQ(r.title, "Choose");
    EXPECT_EQ(r.directory, "/tmp");
    EXPECT_EQ(r.fileName, "proposed.lvx");
    EXPECT_EQ(r.defaultSuffix, "lvx");
    EXPECT_EQ(r.nameFilters, QStringList({"Media files (*.avi *.mpg)", "Audio (*.wav)"}));

    // Several files only in an open dialog that allows them.
    const struct {
        bool save;
        std::int32_t flags;
        bool multiSelect;
    } kinds[] = {
        {false, OFN_EXPLORER | OFN_LONGNAMES | OFN_ALLOWMULTISELECT, true},
        {false, OFN_EXPLORER | OFN_LONGNAMES, false},
        {true, OFN_EXPLORER | OFN_LONGNAMES | OFN_ALLOWMULTISELECT, false},
    };
    // No answers are queued, so these calls are cancelled and only the recorded requests count.
    for (const auto& k : kinds) {
        OPENFILENAME o = structure(k.flags);
        k.save ? GetSaveFileNameA(o) : GetOpenFileNameA(o);
        EXPECT_EQ(dialogs_->fileDialogs.back().save, k.save);
        EXPECT_EQ(dialogs_->fileDialogs.back().multiSelect, k.multiSelect) << k.flags;
    }
}

TEST_F(FileDialogs, FilterIndexChoosesTheFirstFilterShownAndComesBack)
{
    // nFilterIndex counts from 1; 0 and an index past the filters show the first.
    const struct {
        std::int32_t nFilterIndex;
        int shown;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 0}, {-1, 0}};
    for (const auto& c : cases) {
        OPENFILENAME ofn = structure();
        ofn.nFilterIndex = c.nFilterIndex;
        GetOpenFileNameA(ofn);
        EXPECT_EQ(dialogs_->fileDialogs.back().filterIndex, c.shown) << c.nFilterIndex;
    }
    OPENFILENAME ofn = structure();
    dialogs_->fileAnswers.push_back(chosen({"/films/a.wav"}, 1));
    ASSERT_NE(GetOpenFileNameA(ofn), 0);
    // The answer counts filters from 0 and the structure from 1, so 1 comes back as 2.
    EXPECT_EQ(ofn.nFilterIndex, 2);
}

TEST_F(FileDialogs, ResultsComeBackInTheBufferShapes)
{
    // A single file comes back as its full path, with its name as the title. Several files come
    // back as their common folder, then each name relative to it, then an extra NUL, with an empty
    // title: /films/x/a.avi and /films/y/b.avi share /films and leave x/a.avi and y/b.avi. Without
    // OFN_ALLOWMULTISELECT only the first file is used.
    const struct {
        const char* what;
        std::int32_t flags;
        QStringList answer;
        QString file;  // the file buffer up to its run of closing NULs, with them
        QString title; // the title buffer up to its NULs
    } cases[] = {
        {"one file", OFN_EXPLORER | OFN_LONGNAMES, {"/films/a.avi"},
         QStringLiteral("/films/a.avi\0"), "a.avi"},
        {"one file of a multiple selection", OFN_EXPLORER | OFN_LONGNAMES | OFN_ALLOWMULTISELECT,
         {"/films/a.avi"}, QStringLiteral("/films/a.avi\0"), "a.avi"},
        {"two files", OFN_EXPLORER | OFN_LONGNAMES | OFN_ALLOWMULTISELECT,
         {"/films/a.avi", "/films/b.avi"}, QStringLiteral("/films\0a.avi\0b.avi\0\0"), ""},
        {"root folder", OFN_EXPLORER | OFN_LONGNAMES | OFN_ALLOWMULTISELECT,
         {"/a.avi", "/b.avi"}, QStringLiteral("/\0a.avi\0b.avi\0\0"), ""},
        {"files of several folders", OFN_EXPLORER | OFN_LONGNAMES | OFN_ALLOWMULTISELECT,
         {"/films/x/a.avi", "/films/y/b.avi"}, QStringLiteral("/films\0x/a.avi\0y/b.avi\0\0"), ""},
        {"several answered to a single selection", OFN_EXPLORER | OFN_LONGNAMES,
         {"/films/a.avi", "/films/b.avi"}, QStringLiteral("/films/a.avi\0"), "a.avi"},
        {"a path that is not clean", OFN_EXPLORER | OFN_LONGNAMES, {"/films//x/../a.avi"},
         QStringLiteral("/films/a.avi\0"), "a.avi"},
    };
    for (const auto& c : cases) {
        OPENFILENAME ofn = structure(c.flags);
        dialogs_->fileAnswers.push_back(chosen(c.answer));
        EXPECT_EQ(GetOpenFileNameA(ofn), 1) << c.what;
        // The whole buffer is compared, so its length must stay the same and the rest must be NUL:
        // the 13 characters of the first case are followed by 2035 more.
        EXPECT_EQ(ofn.lpstrFile, c.file + nuls(2048 - c.file.size())) << c.what;
        EXPECT_EQ(ofn.nMaxFile, 2048) << c.what;
        EXPECT_EQ(ofn.lpstrFileTitle, c.title + nuls(2048 - c.title.size())) << c.what;
        EXPECT_EQ(ofn.nMaxFileTitle, 255) << c.what;
    }
    OPENFILENAME save = structure(OFN_EXPLORER | OFN_LONGNAMES);
    dialogs_->fileAnswers.push_back(chosen({"/lists/new.lvx"}));
    EXPECT_EQ(GetSaveFileNameA(save), 1);
    EXPECT_EQ(save.lpstrFile, QStringLiteral("/lists/new.lvx") + nuls(2048 - 14));
    EXPECT_TRUE(save.lpstrFileTitle.startsWith(QStringLiteral("new.lvx\0")));
}

TEST_F(FileDialogs, ALargeSelectionComesBackWhole)
{
    QStringList answer;
    QString expected = QStringLiteral("/films") + Nul;
    // A name has 59 characters, the number being padded to three digits, and takes 60 with its
    // NUL. With 7 for the folder and 1 for the closing NUL, 200 names need 12008 characters, far
    // beyond the 2048 offered.
    for (int i = 0; i < 200; ++i) {
        const QString name = QStringLiteral("%1 - a rather long name for a film, to fill the buffer.avi").arg(i, 3, 10, QChar(u'0'));
        answer.append("/films/" + name);
        expected += name + Nul;
    }
    expected += Nul;
    ASSERT_GT(expected.size(), 2048);
    OPENFILENAME ofn = structure();
    dialogs_->fileAnswers.push_back(chosen(answer));
    ASSERT_EQ(GetOpenFileNameA(ofn), 1);
    EXPECT_EQ(ofn.lpstrFile, expected);
    EXPECT_EQ(ofn.nMaxFile, expected.size());

    // A name of 255 characters does not fit a title room of 255 with its NUL: the room grows.
    const QString longName = QString(251, u'n') + ".avi";
    OPENFILENAME one = structure(OFN_EXPLORER);
    dialogs_->fileAnswers.push_back(chosen({"/films/" + longName}));
    ASSERT_EQ(GetOpenFileNameA(one), 1);
    // The buffer already has room for 255 characters and a NUL, so its length stays 2048 and only
    // the stated room rises, to 256.
    EXPECT_EQ(one.lpstrFileTitle, longName + nuls(2048 - 255));
    EXPECT_EQ(one.nMaxFileTitle, 256);
}

TEST_F(FileDialogs, CancelledOrRefusedDialogLeavesTheBuffers)
{
    OPENFILENAME ofn = structure();
    ofn.lpstrFile = QStringLiteral("kept") + nuls(2044);
    ofn.nFilterIndex = 2;
    // The open call takes the cancelled answer and the save call the accepted one without files;
    // both must return 0.
    dialogs_->fileAnswers.push_back(std::nullopt);
    dialogs_->fileAnswers.push_back(chosen({}));
    EXPECT_EQ(GetOpenFileNameA(ofn), 0);
    EXPECT_EQ(GetSaveFileNameA(ofn), 0);
    EXPECT_EQ(ofn.lpstrFile, QStringLiteral("kept") + nuls(2044));
    EXPECT_EQ(ofn.lpstrFileTitle, nuls(2048));
    // The empty answer carries filter index 0, which would show up as 1 if the index were written
    // back without a file.
    EXPECT_EQ(ofn.nFilterIndex, 2);

    // A structure of another size is refused without showing anything.
    ofn.lStructSize = 88;
    dialogs_->fileAnswers.push_back(chosen({"/films/a.avi"}));
    EXPECT_EQ(GetOpenFileNameA(ofn), 0);
    // Still the two requests from above, so the refused call never reached the handler.
    EXPECT_EQ(dialogs_->fileDialogs.size(), 2u);
    EXPECT_EQ(ofn.lpstrFile, QStringLiteral("kept") + nuls(2044));
}

TEST_F(FileDialogs, ASuccessfulOpenDialogMovesTheCurrentFolder)
{
    QTemporaryDir films;
    QTemporaryDir elsewhere;
    // The folder has to exist, because a process cannot move into a missing one; the chosen files
    // themselves are never created.
    ASSERT_TRUE(QDir(films.path()).mkdir("sub"));
    // The system reports the current folder with symbolic links resolved, so the expected paths
    // are resolved too, or a linked temporary folder would fail the text comparison.
    const QString folder = QDir(films.path()).canonicalPath();
    const QString start = QDir(elsewhere.path()).canonicalPath();
    const struct {
        const char* what;
        bool save;
        std::int32_t flags;
        std::optional<forms::FileDialogResult> answer;
        QString current;
    } cases[] = {
        {"one file", false, OFN_EXPLORER, chosen({folder + "/sub/a.avi"}), folder + "/sub"},
        {"several files", false, OFN_EXPLORER | OFN_ALLOWMULTISELECT,
         chosen({folder + "/a.avi", folder + "/b.avi"}), folder},
        {"cancelled", false, OFN_EXPLORER, std::nullopt, start},
        {"no change asked", false, OFN_EXPLORER | OFN_NOCHANGEDIR, chosen({folder + "/a.avi"}), start},
        {"save", true, OFN_EXPLORER, chosen({folder + "/list.lvx"}), start},
    };
    for (const auto& c : cases) {
        // Every case starts from the same folder, otherwise a move made by one case could pass for
        // the result of the next.
        ASSERT_TRUE(QDir::setCurrent(start));
        OPENFILENAME ofn = structure(c.flags);
        dialogs_->fileAnswers.push_back(c.answer);
        c.save ? GetSaveFileNameA(ofn) : GetOpenFileNameA(ofn);
        EXPECT_EQ(QDir::currentPath(), c.current) << c.what;
    }
}

// The real dialog, as the default handler shows it: the filter's patterns match names in any
// case, and the file picked comes back.
TEST(QtFileDialog, MatchesPatternsInAnyCase)
{
    const QString startDir = QDir::currentPath();
    QTemporaryDir dir;
    for (const char* name : {"UPPER.AVI", "lower.avi", "notes.txt"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList listed;
    QStringList unexpected; // other modal windows met, closed so that the test ends
    QTimer poll;
    int ticks = 0;
    // GetOpenFileNameA does not return while the dialog is open, so the test acts from this timer,
    // which fires inside the dialog's own event loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // Ticks count only while a file dialog is in front. At 20 ms each, 300 of them give up
        // after about six seconds; a message box raised over the dialog is closed at once and
        // noted.
        if (!dialog || ++ticks > 300) {
            unexpected.append(modal->metaObject()->className());
            modal->close();
            return;
        }
        auto* view = dialog->findChild<QAbstractItemView*>("listView");
        listed.clear();
        // Rows are counted below the view's root index, since the model is a tree and only the
        // folder on show matters.
        for (int i = 0; view && i < view->model()->rowCount(view->rootIndex()); ++i)
            listed.append(view->model()->index(i, 0, view->rootIndex()).data().toString());
        // Two matching files are awaited, but after 250 ticks the test goes on with what it has,
        // so a wrong filter fails the comparison below and does not hang.
        if (listed.size() < 2 && ticks < 250)
            return; // the folder is read in the background
        // Typed in the name box (selectFile leaves the box alone once it has the focus).
        if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
            name->setText("UPPER.AVI");
        // accept() is protected in QFileDialog but public in QDialog; being virtual, it still runs
        // the file dialog's version.
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog checks the name, then closes
    });
    poll.start(20);

    OPENFILENAME ofn = structure(OFN_EXPLORER);
    // The description leaves a parenthesis open, giving "Media files ( (*.avi)", and the pattern
    // must still be found in it.
    ofn.lpstrFilter = QStringLiteral("Media files (\0*.avi\0\0");
    ofn.lpstrInitialDir = dir.path();
    EXPECT_EQ(GetOpenFileNameA(ofn), 1);
    poll.stop();
    // The accepted dialog moved into the temporary folder; this test has no fixture to move back,
    // and the folder is removed when the test ends.
    QDir::setCurrent(startDir);
    EXPECT_EQ(unexpected, QStringList());
    // The order shown in the view is not under test; sorting by character code puts capitals
    // first.
    listed.sort();
    EXPECT_EQ(listed, QStringList({"UPPER.AVI", "lower.avi"}));
    EXPECT_TRUE(ofn.lpstrFile.startsWith(QDir(dir.path()).canonicalPath() + "/UPPER.AVI" + Nul)) << ofn.lpstrFile.toStdString();
}
