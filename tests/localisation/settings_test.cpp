// The settings file lunav.ini: the reader's tests and conversions, its error boxes, the 32 lines
// of the writer and its replacement of the file.
#include "localisation/Module_Config.h"
#include "localisation/Module_Language.h"
#include "player/Module_Player.h"
#include "subtitles/Module_Subtitle.h"

#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/failure.h"
#include "support/child_process.h"
#include "support/deadline.h"
#include "support/in_locale.h"
#include "support/not_plain_files.h"
#include "scratch_program.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace Module_Config;
using Module_Language::Texte;

namespace {

// Texts 1003 to 1010 read "E1003" ... in English and "F1003" ... in French.
QByteArray testLanguageFile()
{
    // Every %1 is replaced, so 1003 gives "1003;E1003;F1003": each text names its number and
    // language, and a wrong lookup shows in the failed comparison.
    QStringList lines{QStringLiteral("0.5b"), QString(), QStringLiteral("English;Français"), QString()};
    for (int n = 1003; n <= 1010; ++n)
        lines << QStringLiteral("%1;E%1;F%1").arg(n);
    return crlf(lines);
}

// The 32 lines of a valid settings file.
QStringList settingsLines()
{
    return {QStringLiteral("<< Lunavex - configuration file>>"),
            QStringLiteral("[VERSION]"),
            QStringLiteral("0.5b"),
            QStringLiteral("[LANGUE]"),
            QStringLiteral("English"),
            QStringLiteral("[SOUS TITRAGE]"),
            QStringLiteral(">Police"),
            QStringLiteral("Arial"),
            QStringLiteral(">Gras"),
            QStringLiteral("1"),
            QStringLiteral(">Italique"),
            QStringLiteral("0"),
            QStringLiteral(">Taille"),
            QStringLiteral(" 20 "),
            QStringLiteral(">Couleur"),
            QStringLiteral(" 16777215 "),
            QStringLiteral(">Transparence"),
            QStringLiteral("1"),
            QStringLiteral("[PLAYLIST]"),
            QStringLiteral(">Repeter"),
            QStringLiteral("0"),
            QStringLiteral("[LECTEURS]"),
            QStringLiteral(">CD1"),
            QStringLiteral("/media/cdrom"),
            QStringLiteral(">CD2"),
            QStringLiteral("Aucun"),
            QStringLiteral("[VOLUME]"),
            QStringLiteral(" 4 "),
            QStringLiteral("[CONFIG]"),
            QStringLiteral(">Enregistrer"),
            QStringLiteral("1"),
            QStringLiteral("<< Do not change this file >>")};
}

// The reader's error box around a message.
QString errorBox(const QString& message) { return QStringLiteral("E1010\n") + message + QStringLiteral("\nE1009"); }
// The message of a failure, in the test texts.
QString failureMessage(const char* failure)
{
    // Placed inside errorBox this gives E1009 twice, once from the message and once from the frame
    // around it.
    return QStringLiteral("E1007\nE1008") + QString::fromUtf8(failure) + QStringLiteral("\nE1009");
}

// Works on the reader with a valid language file in place, since reading the settings also loads
// the language named in them. Nothing is loaded before the first read, so a test that needs texts
// for the header lines calls loadTexts first.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override { program.write(QStringLiteral("Lang.ini"), testLanguageFile()); }

    bool read(const QStringList& lines)
    {
        program.write(QStringLiteral("lunav.ini"), crlf(lines));
        return Lire_Config();
    }
    // A file with line n (from 1) replaced.
    bool readWith(int n, const QString& line)
    {
        QStringList lines = settingsLines();
        // Tests count lines as the file does, from 1, and the list from 0.
        lines[n - 1] = line;
        return read(lines);
    }
    // Loads the test texts first, as when the settings are read again with a language in place,
    // so that the messages of the header lines can be told apart.
    void loadTexts()
    {
        Config.Langue = QStringLiteral("English");
        ASSERT_TRUE(Module_Language::Charger_Langue());
    }
    // The one box shown since the last call, with the stop icon and OK alone.
    QString errorBoxShown()
    {
        // Checks the box and takes it away, so a second call without a new box fails. EXPECT is
        // used here because the fatal ASSERT forms need a function returning void.
        auto& boxes = program.dialogs().boxes;
        EXPECT_EQ(boxes.size(), 1u);
        // An early return keeps back() from being called on an empty list.
        if (boxes.empty())
            return QStringLiteral("<no box>");
        // Copied, since clearing the list would destroy a box held by reference.
        const forms::ShownBox box = boxes.back();
        boxes.clear();
        EXPECT_EQ(box.icon, forms::vbCritical);
        EXPECT_EQ(box.buttons, forms::vbOKOnly);
        EXPECT_EQ(box.title, QStringLiteral("Lunavex"));
        // Each refusal checked here must also have closed the settings file.
        EXPECT_EQ(program.openHandles(QStringLiteral("lunav.ini")), 0);
        return box.prompt;
    }

    ScratchProgram program;
};

} // namespace

// French is chosen so that a text lookup shows which language the reader loaded: F1003 rather than
// E1003.
TEST_F(SettingsFile, ReadsEveryItemAndLoadsTheLanguage)
{
    QStringList lines = settingsLines();
    lines[4] = QStringLiteral("Français");
    lines.removeLast(); // the closing line is never read
    ASSERT_TRUE(read(lines));
    EXPECT_TRUE(program.dialogs().boxes.empty());
    EXPECT_EQ(Config.Langue, QStringLiteral("Français"));
    EXPECT_EQ(Texte(1003), QStringLiteral("F1003"));
    EXPECT_EQ(Config.Sous_Titrage.Police, QStringLiteral("Arial"));
    EXPECT_TRUE(Config.Sous_Titrage.Gras);
    EXPECT_FALSE(Config.Sous_Titrage.Italique);
    EXPECT_EQ(Config.Sous_Titrage.Taille, 20);
    // The colour stays the text that was read, blanks included, and becomes a number when
    // Couleur_RGB is called.
    EXPECT_EQ(Config.Sous_Titrage.Couleur, Valeur_Couleur(QStringLiteral(" 16777215 ")));
    EXPECT_TRUE(Config.Sous_Titrage.Transparence);
    EXPECT_FALSE(Config.Repeter);
    EXPECT_EQ(Config.CD1, QStringLiteral("/media/cdrom"));
    EXPECT_EQ(Config.CD2, QStringLiteral("Aucun"));
    EXPECT_EQ(Config.Volume, 4);
    EXPECT_TRUE(Config.Enregistrer);
    EXPECT_EQ(Ligne_Lue, QStringLiteral("1"));
    EXPECT_EQ(program.openHandles(QStringLiteral("lunav.ini")), 0);
}

// Keys match whatever their case, and the header needs no more than its two opening characters.
TEST_F(SettingsFile, AcceptsKeysInAnyCaseAndAHeaderOfJustItsMark)
{
    QStringList lines = settingsLines();
    lines[0] = QStringLiteral("<<");
    // Index 1 becomes "[version]" and index 6 ">POLICE", so both cases occur within one file.
    // Values start with neither mark and are left as they are.
    for (int i = 1; i < lines.size(); i += 1)
        if (lines[i].startsWith(u'[') || lines[i].startsWith(u'>'))
            lines[i] = i % 4 == 1 ? lines[i].toLower() : lines[i].toUpper();
    ASSERT_TRUE(read(lines));
    EXPECT_TRUE(program.dialogs().boxes.empty());
}

TEST_F(SettingsFile, TheVersionKeyBeforeAnyTextNamesItsItemAlone)
{
    ASSERT_FALSE(readWith(2, QStringLiteral("[VERSIONS]")));
    EXPECT_EQ(errorBoxShown(), QStringLiteral("\n[VERSION]\n"));
    EXPECT_EQ(Module_Subtitle::Msg_Erreur, QStringLiteral("[VERSION]"));
}

// One wrong line at a time, for the header, the version and each key. The first bad line ends the
// read, and its message joins a text with the name of the item.
TEST_F(SettingsFile, RefusesAWrongHeaderVersionOrKeyNamingTheItem)
{
    loadTexts();
    const struct {
        int line;
        QString replacement; // empty with remove: the line is left out
        QString message;
        bool remove = false;
    } cases[] = {
        {1, QStringLiteral(" << Lunavex"), QStringLiteral("E1004")},
        {1, QStringLiteral("<"), QStringLiteral("E1004")},
        {1, QString(), QStringLiteral("E1004")},
        {3, QStringLiteral("0.5B"), QStringLiteral("E1005")},
        {3, QStringLiteral("0.5b "), QStringLiteral("E1005")},
        {2, QStringLiteral("VERSION"), QStringLiteral("E1006[VERSION]")},
        {4, QStringLiteral("[LANGUES]"), QStringLiteral("E1006[LANGUE]")},
        {6, QStringLiteral("[SOUS-TITRAGE]"), QStringLiteral("E1006[SOUS TITRAGE]")},
        {7, QStringLiteral(">Polices"), QStringLiteral("E1006>Police")},
        {9, QStringLiteral(">Bold"), QStringLiteral("E1006>Bold")},
        {9, QString(), QStringLiteral("E1006>Bold"), true},
        {11, QStringLiteral(" >Italique"), QStringLiteral("E1006>Italique")},
        {13, QStringLiteral(">Size"), QStringLiteral("E1006>Taille")},
        {15, QStringLiteral(">Color"), QStringLiteral("E1006>Couleur")},
        {17, QStringLiteral(">Transparent"), QStringLiteral("E1006>Transparence")},
        {19, QStringLiteral("[PLAY LIST]"), QStringLiteral("E1006[PLAYLIST]")},
        {20, QStringLiteral(">Répéter"), QStringLiteral("E1006>Repeter")},
        {22, QStringLiteral("[LECTEUR]"), QStringLiteral("E1006[LECTEURS]")},
        {23, QStringLiteral(">CD 1"), QStringLiteral("E1006>CD1")},
        {25, QStringLiteral(">CD1"), QStringLiteral("E1006>CD2")},
        {27, QStringLiteral(">Volume"), QStringLiteral("E1006[VOLUME]")},
        {29, QStringLiteral("[CONFIG] "), QStringLiteral("E1006[CONFIG]")},
        {30, QStringLiteral(">Save"), QStringLiteral("E1006>Enregistrer")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A fresh copy for each case, so one replacement does not carry over to the next.
        QStringList lines = settingsLines();
        if (c.remove)
            lines.removeAt(c.line - 1);
        else
            lines[c.line - 1] = c.replacement;
        EXPECT_FALSE(read(lines));
        EXPECT_EQ(errorBoxShown(), errorBox(c.message));
        // The stored message lacks the frame that the box puts around it.
        EXPECT_EQ(Module_Subtitle::Msg_Erreur, c.message);
    }
}

TEST_F(SettingsFile, ConvertsEachValueItsOwnWay)
{
    using Field = std::function<int()>;
    // Each accessor turns its item into an int, so one table can hold Booleans and numbers. They
    // read the global record at the time of the call, after the file of their case has been
    // loaded.
    const Field gras = [] { return int(Config.Sous_Titrage.Gras); };
    const Field taille = [] { return int(Config.Sous_Titrage.Taille); };
    const Field transparence = [] { return int(Config.Sous_Titrage.Transparence); };
    const struct {
        int line;
        const char* value;
        Field field;
        int expected;
    } cases[] = {
        // Booleans: any number but 0, and the words True and False.
        {10, "2", gras, 1},
        {10, "0", gras, 0},
        {10, " -1 ", gras, 1},
        {10, "True", gras, 1},
        {10, "false", gras, 0},
        {12, "0.5", [] { return int(Config.Sous_Titrage.Italique); }, 1},
        // Flags: true exactly for the number 1.
        {18, "2", transparence, 0},
        {18, " 1 ", transparence, 1},
        {18, "1.0", transparence, 1},
        {21, "-1", [] { return int(Config.Repeter); }, 0},
        {31, "1", [] { return int(Config.Enregistrer); }, 1},
        // Whole numbers: the leading number, halves to even, 0 without one.
        {14, "12.5", taille, 12},
        {14, "13.5", taille, 14},
        {14, "abc", taille, 0},
        {14, "", taille, 0},
        {14, " 18pt", taille, 18},
        {14, "-3 ", taille, -3},
        {28, " 6 ", [] { return int(Config.Volume); }, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.value);
        // Every read starts from the full valid file, so a case changes one value and the other
        // items stay valid.
        ASSERT_TRUE(readWith(c.line, QString::fromUtf8(c.value)));
        EXPECT_EQ(c.field(), c.expected);
    }
    // Names and paths are taken as read, blanks included.
    ASSERT_TRUE(readWith(24, QStringLiteral(" /mnt/disc one ")));
    // No trimming takes place: a path may begin or end with a blank.
    EXPECT_EQ(Config.CD1, QStringLiteral(" /mnt/disc one "));
    EXPECT_TRUE(program.dialogs().boxes.empty());
}

// Booleans and flags refuse a text that is not a number, the empty one included, while the whole
// numbers turn such a text into 0. A whole number fails when it leaves the signed 16-bit range:
// 40000 is above 32767 and -32769 below -32768.
TEST_F(SettingsFile, AValueThatCannotBeConvertedIsAFailure)
{
    const struct {
        int line;
        const char* value;
        const char* failure;
    } cases[] = {
        {18, "yes", "13, Type mismatch"},
        {18, "", "13, Type mismatch"},
        {21, "1 1", "13, Type mismatch"},
        {31, "on", "13, Type mismatch"},
        {10, "x", "13, Type mismatch"},
        {12, "", "13, Type mismatch"},
        {14, "40000", "6, Overflow"},
        {28, "-32769", "6, Overflow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.value);
        EXPECT_FALSE(readWith(c.line, QString::fromUtf8(c.value)));
        EXPECT_EQ(errorBoxShown(), errorBox(failureMessage(c.failure)));
        // The items before the failing line keep what was read.
        EXPECT_EQ(Config.Sous_Titrage.Police, QStringLiteral("Arial"));
    }
}

TEST_F(SettingsFile, TheFileMustHoldItsFirst31Lines)
{
    QStringList lines = settingsLines();
    // Drops the last setting's value together with the closing line.
    lines.resize(30);
    EXPECT_FALSE(read(lines));
    EXPECT_EQ(errorBoxShown(), errorBox(failureMessage("62, Input past end of file")));

    lines << QStringLiteral("1");
    EXPECT_TRUE(read(lines));
    EXPECT_TRUE(program.dialogs().boxes.empty());
}

// Three ways to fail at the first line or before it, each with its own failure number in the box.
TEST_F(SettingsFile, AFileThatCannotBeReadFailsBeforeAnyText)
{
    // No text is loaded yet: the message keeps only its line feeds and the failure.
    const struct {
        const char* what;
        std::function<void()> make;
        QString failure;
    } cases[] = {
        {"empty", [&] { program.write(QStringLiteral("lunav.ini"), QByteArray()); },
         QStringLiteral("62, Input past end of file")},
        {"missing", [&] { QFile::remove(program.path(QStringLiteral("lunav.ini"))); },
         QStringLiteral("53, File not found")},
        {"a folder", [&] { QDir().mkdir(program.path(QStringLiteral("lunav.ini"))); },
         QStringLiteral("75, Path/File access error")},
    };
    // The order of the cases matters: the second removes the file the first wrote, and the third
    // can make a folder of that name because nothing is left there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        EXPECT_FALSE(Lire_Config());
        // With empty texts, one line feed of each pair comes from the frame and the other from the
        // failure message.
        EXPECT_EQ(errorBoxShown(), QStringLiteral("\n\n") + c.failure + QStringLiteral("\n\n"));
    }
}

// Each kind of file carries the failure expected for it, and the box must show that number and
// description without any wait on the file.
TEST_F(SettingsFile, WhatIsNotAPlainFileFailsAtOnce)
{
    const Deadline deadline;
    for (const auto& c : test_support::notPlainFiles()) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test_support::makeNotPlain(c, program.path(QStringLiteral("lunav.ini"))));
        // No language is loaded on the way, so the texts stay empty through the whole loop.
        EXPECT_FALSE(Lire_Config());
        EXPECT_EQ(errorBoxShown(), QStringLiteral("\n\n") + runtime::Failure(c.failure).NumberAndDescription()
                                       + QStringLiteral("\n\n"));
    }
}

// Both files lose their carriage returns, since the settings reader opens the language file in the
// same call. A carriage return wrongly kept or expected would break the comparison of the keys.
TEST_F(SettingsFile, LinuxLineEndsInBothFiles)
{
    QByteArray lang = testLanguageFile();
    lang.replace("\r\n", "\n");
    program.write(QStringLiteral("Lang.ini"), lang);
    QByteArray lunav = crlf(settingsLines());
    lunav.replace("\r\n", "\n");
    program.write(QStringLiteral("lunav.ini"), lunav);
    ASSERT_TRUE(Lire_Config());
    EXPECT_TRUE(program.dialogs().boxes.empty());
    EXPECT_EQ(Texte(1003), QStringLiteral("E1003"));
    EXPECT_EQ(Config.Sous_Titrage.Police, QStringLiteral("Arial"));
    EXPECT_EQ(Config.Sous_Titrage.Taille, 20);
    EXPECT_EQ(Config.CD1, QStringLiteral("/media/cdrom"));
    EXPECT_EQ(Config.Volume, 4);
    EXPECT_TRUE(Config.Enregistrer);
}

// Separates the two ways a language load can fail within a settings read: false means that the
// loader has reported the problem itself, an exception is left to the settings reader to report.
TEST_F(SettingsFile, TheLanguageLoaderReportsItsOwnProblems)
{
    // A missing language file: its own box alone.
    QFile::remove(program.path(QStringLiteral("Lang.ini")));
    EXPECT_FALSE(read(settingsLines()));
    // One box in all: the settings reader adds none of its own. It is checked by hand because
    // errorBoxShown expects the settings reader's frame and stop icon.
    ASSERT_EQ(program.dialogs().boxes.size(), 1u);
    EXPECT_EQ(program.dialogs().boxes[0].prompt, QStringLiteral("Error reading Language file : Lang.ini"));
    EXPECT_EQ(program.openHandles(QStringLiteral("lunav.ini")), 0);
    program.dialogs().boxes.clear();

    // A broken text line: the settings reader's failure box, in the texts read before it.
    program.write(QStringLiteral("Lang.ini"), testLanguageFile() + "abcd;broken\r\n");
    // The broken line stands after texts 1003 to 1010, so these are already in the table and the
    // box can use them.
    EXPECT_FALSE(read(settingsLines()));
    EXPECT_EQ(errorBoxShown(), errorBox(failureMessage("13, Type mismatch")));
    EXPECT_EQ(program.openHandles(QStringLiteral("Lang.ini")), 0);
}

// The two files that come with the program must suit each other: the language named in one has to
// be listed in the other, here at position 1.
TEST_F(SettingsFile, TheShippedFilesLoad)
{
    program.copySource(QStringLiteral("data/Lang.ini"));
    program.copySource(QStringLiteral("data/lunav.ini"));
    ASSERT_TRUE(Lire_Config());
    EXPECT_TRUE(program.dialogs().boxes.empty());
    EXPECT_EQ(Config.Langue, QStringLiteral("English"));
    EXPECT_EQ(Module_Language::Num_Langue, 1);
    EXPECT_EQ(Couleur_RGB(Config.Sous_Titrage.Couleur), 0xFFFFFF);
}

// Couleur_RGB takes either form of a colour. A number passes unchanged; a text must be one number
// as a whole, blanks around it allowed, and must fit 32 bits, or the result is white.
TEST(SettingsColour, IsTheNumberOfItsTextOrWhite)
{
    // "255 0 0" is white because it is not a single number, and "1E20" because it is too large;
    // neither gives a failure.
    const struct {
        Valeur_Couleur couleur;
        int32_t rgb;
    } cases[] = {
        {QStringLiteral(" 255 "), 255},
        {QStringLiteral("16711680"), 0xFF0000},
        {QStringLiteral("\t42"), 42},
        {QStringLiteral("12.5"), 12},
        {std::int32_t(0x00FF00), 0x00FF00},
        {std::int32_t(0), 0},
        {QStringLiteral("red"), 0xFFFFFF},
        {QStringLiteral("255 0 0"), 0xFFFFFF},
        {QString(), 0xFFFFFF},
        {QStringLiteral("1E20"), 0xFFFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rgb);
        EXPECT_EQ(Couleur_RGB(c.couleur), c.rgb);
    }
}

// The writer, in the C locale and in French (where the C library would write "12,5").
class SettingsWriter : public InLocale {
protected:
    // Fills the settings with values that mostly differ from those of settingsLines, so that a
    // line written from a default or a stale value is noticed.
    void SetUp() override
    {
        InLocale::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be tested here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        program.write(QStringLiteral("Lang.ini"), testLanguageFile());
        Config.Langue = QStringLiteral("Français");
        ASSERT_TRUE(Module_Language::Charger_Langue());
        // In order: colour, font, size, bold, italic, transparency.
        Config.Sous_Titrage = {std::int32_t(255), QStringLiteral("DejaVu Sans"), 18, true, false, false};
        Config.Repeter = true;
        Config.CD1 = QStringLiteral("/media/déjà vu");
        Config.CD2 = QStringLiteral("Aucun");
        Config.Volume = 2;
        Config.Enregistrer = false;
        // Differs from the 2 in the record on purpose, so the file shows which of the two levels
        // was written.
        Module_Player::Volume = 5;
    }

    // The 32 lines that the writer writes from the settings of SetUp.
    static QByteArray expected()
    {
        // Lines not replaced here are equal in both sets of settings: bold stays "1", italic "0"
        // and the second drive "Aucun".
        QStringList lines = settingsLines();
        lines[4] = QStringLiteral("Français");
        lines[7] = QStringLiteral("DejaVu Sans");
        // Where a negative number has its minus sign, a positive one has a blank; a blank also
        // follows the digits.
        lines[13] = QStringLiteral(" 18 ");
        lines[15] = QStringLiteral(" 255 ");
        lines[17] = QStringLiteral("0");
        lines[20] = QStringLiteral("1");
        lines[23] = QStringLiteral("/media/déjà vu");
        lines[27] = QStringLiteral(" 5 ");
        lines[30] = QStringLiteral("0");
        return crlf(lines);
    }

    ScratchProgram program;
};

LVX_IN_C_AND_FRENCH(SettingsWriter);

// Compares the file byte by byte, then reads it back over an emptied record, and at the end writes
// the values whose form is unusual.
TEST_P(SettingsWriter, Writes32LinesThatReadBackUnchanged)
{
    Ecrire_Config();
    EXPECT_TRUE(program.dialogs().boxes.empty());
    EXPECT_EQ(program.contents(QStringLiteral("lunav.ini")), expected());
    // Nothing but the two known files may remain, so a temporary file left by the writer would be
    // seen.
    EXPECT_EQ(program.entries(), (QStringList{QStringLiteral("Lang.ini"), QStringLiteral("lunav.ini")}));
    EXPECT_EQ(Config.Volume, 2); // the level in force is written; the record keeps its own

    const Type_Config written = Config;
    // Emptied so that each value checked below must come from the file.
    Config = {};
    ASSERT_TRUE(Lire_Config());
    EXPECT_EQ(Config.Langue, written.Langue);
    EXPECT_EQ(Config.Sous_Titrage.Police, written.Sous_Titrage.Police);
    EXPECT_EQ(Config.Sous_Titrage.Gras, written.Sous_Titrage.Gras);
    EXPECT_EQ(Config.Sous_Titrage.Italique, written.Sous_Titrage.Italique);
    EXPECT_EQ(Config.Sous_Titrage.Taille, written.Sous_Titrage.Taille);
    // The colour went out as the number 255 and returns as the text " 255 ", so it is compared
    // with that text and then by its value.
    EXPECT_EQ(Config.Sous_Titrage.Couleur, Valeur_Couleur(QStringLiteral(" 255 ")));
    EXPECT_EQ(Couleur_RGB(Config.Sous_Titrage.Couleur), 255);
    EXPECT_EQ(Config.Sous_Titrage.Transparence, written.Sous_Titrage.Transparence);
    EXPECT_EQ(Config.Repeter, written.Repeter);
    EXPECT_EQ(Config.CD1, written.CD1);
    EXPECT_EQ(Config.CD2, written.CD2);
    // The level read back is the player's 5 and not the 2 that the record held when it was
    // written.
    EXPECT_EQ(Config.Volume, 5);
    EXPECT_EQ(Config.Enregistrer, written.Enregistrer);

    // A colour read as text is written back as it was read; negative numbers keep their sign.
    Config.Sous_Titrage.Couleur = QStringLiteral("  65280");
    Config.Sous_Titrage.Taille = -3;
    Module_Player::Volume = -1;
    Ecrire_Config();
    const QList<QByteArray> lines = program.contents(QStringLiteral("lunav.ini")).split('\n');
    // 32 lines, each ending in a line feed, split into 33 pieces, the last one empty. The carriage
    // returns stay at the ends of the pieces.
    ASSERT_EQ(lines.size(), 33);
    EXPECT_EQ(lines[13], QByteArray("-3 \r"));
    EXPECT_EQ(lines[15], QByteArray("  65280\r"));
    EXPECT_EQ(lines[27], QByteArray("-1 \r"));
}

// A line break inside a value would shift every line after it. The whole save is refused instead,
// with the box of a failed write.
TEST_P(SettingsWriter, RefusesAValueHoldingALineBreakAndKeepsThePreviousFile)
{
    // A good file is written first, so there is something that the refused saves could damage.
    Ecrire_Config();
    const QByteArray previous = program.contents(QStringLiteral("lunav.ini"));
    // One row for each item that can hold free text, with a line feed, a carriage return or both,
    // at the end, in the middle or alone.
    const std::function<void()> breaks[] = {
        [] { Config.Langue = QStringLiteral("English\nFrançais"); },
        [] { Config.Sous_Titrage.Police = QStringLiteral("Ari\ral"); },
        [] { Config.Sous_Titrage.Couleur = QStringLiteral("255\n"); },
        [] { Config.CD1 = QStringLiteral("/media/a\r\nb"); },
        [] { Config.CD2 = QStringLiteral("\n"); },
    };
    for (const auto& make : breaks) {
        // The record is put back after each case, so exactly one value is bad at a time.
        const Type_Config saved = Config;
        make();
        Ecrire_Config();
        ASSERT_EQ(program.dialogs().boxes.size(), 1u);
        EXPECT_EQ(program.dialogs().boxes[0].prompt, QStringLiteral("F1003"));
        EXPECT_EQ(program.dialogs().boxes[0].icon, forms::vbInformation);
        EXPECT_EQ(Module_Subtitle::Msg_Erreur, QStringLiteral("F1003"));
        program.dialogs().boxes.clear();
        EXPECT_EQ(program.contents(QStringLiteral("lunav.ini")), previous);
        // A refused save must leave no partly written file beside the old one either.
        EXPECT_EQ(program.entries(), (QStringList{QStringLiteral("Lang.ini"), QStringLiteral("lunav.ini")}));
        Config = saved;
    }
}

// Checks the failure when the file is to be put in place: the box appears, the folder of that name
// keeps its content, and nothing else is left behind.
TEST_P(SettingsWriter, AFileThatCannotBeWrittenShowsItsBoxAndStaysAsItWas)
{
    // lunav.ini is a folder holding a file: no one, root included, can replace it with a file.
    QDir().mkpath(program.path(QStringLiteral("lunav.ini/kept")));
    Ecrire_Config();
    ASSERT_EQ(program.dialogs().boxes.size(), 1u);
    EXPECT_EQ(program.dialogs().boxes[0].prompt, QStringLiteral("F1003"));
    EXPECT_EQ(program.dialogs().boxes[0].icon, forms::vbInformation);
    EXPECT_EQ(program.dialogs().boxes[0].buttons, forms::vbOKOnly);
    EXPECT_TRUE(QDir(program.path(QStringLiteral("lunav.ini/kept"))).exists());
    EXPECT_EQ(program.entries(), (QStringList{QStringLiteral("Lang.ini"), QStringLiteral("lunav.ini")}));
}

// The old file must survive a write that fails at the first byte, after 100 bytes or at the very
// last byte.
TEST_P(SettingsWriter, AFullDiscShowsItsBoxAndKeepsThePreviousFileWhole)
{
    Ecrire_Config();
    const QByteArray previous = program.contents(QStringLiteral("lunav.ini"));
    ASSERT_EQ(previous, expected());
    // Makes the new content differ from the old while its length stays the same: " 7 " takes the
    // place of " 5 ". The old size minus one is therefore one byte too few for the new file as
    // well.
    Module_Player::Volume = 7;
    // A file-size limit refuses the bytes past it as a full disc would: none, some, all but the
    // last one.
    for (const rlim_t limit : {rlim_t(0), rlim_t(100), rlim_t(previous.size() - 1)}) {
        SCOPED_TRACE(limit);
        // The limit holds for a whole process, so it is set in a child and the test itself can go
        // on writing. The boxes shown there stay in the child's memory, so the verdict comes back
        // as its exit status: 0 for the right box, 1 for a wrong one, 100 when the limit could not
        // be set.
        const int status = test_support::runInChild([&] {
            if (!test_support::limitFileSize(limit))
                return 100;
            Ecrire_Config();
            const auto& boxes = program.dialogs().boxes;
            const bool shown = boxes.size() == 1 && boxes[0].prompt == QStringLiteral("F1003")
                               && boxes[0].icon == forms::vbInformation;
            return shown ? 0 : 1;
        });
        EXPECT_EQ(status, 0) << "the box F1003 shown once";
        // Checked from the parent, where the limit does not apply.
        EXPECT_EQ(program.contents(QStringLiteral("lunav.ini")), previous);
        EXPECT_EQ(program.entries(), (QStringList{QStringLiteral("Lang.ini"), QStringLiteral("lunav.ini")}));
    }
}

// Saving over something that is not a plain file must fail with the usual box and without waiting
// on it, and must leave no further entry in the folder.
TEST_P(SettingsWriter, ATargetThatIsNotAPlainFileIsItsBoxAtOnce)
{
    const Deadline deadline;
    for (const auto& c : test_support::notPlainFiles()) {
        if (c.failure == runtime::ErrFileNotFound)
            continue; // a link to nothing is written as a new file
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test_support::makeNotPlain(c, program.path(QStringLiteral("lunav.ini"))));
        Ecrire_Config();
        ASSERT_EQ(program.dialogs().boxes.size(), 1u);
        EXPECT_EQ(program.dialogs().boxes[0].prompt, QStringLiteral("F1003"));
        program.dialogs().boxes.clear();
        // QDir::System is needed here, as Qt leaves out pipes, sockets and device files without
        // it, and lunav.ini itself would be missing from the list.
        EXPECT_EQ(QDir(program.path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  (QStringList{QStringLiteral("Lang.ini"), QStringLiteral("lunav.ini")}));
    }
}

// A real full disc: a small memory file system, mounted in a child's own mount namespace so that
// nothing of it outlives the child. Mounting needs root.
TEST_P(SettingsWriter, ARealFullDiscShowsItsBoxAndKeepsThePreviousFileWhole)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small memory file system needs root";
    // A status that the count of faults cannot reach, as the child makes five checks at most.
    constexpr int cannotMount = 77;
    const QByteArray disc = QFile::encodeName(program.path(QStringLiteral("disc")));
    ASSERT_TRUE(QDir().mkdir(QFile::decodeName(disc)));
    const int status = test_support::runInChild([&] {
        // The order is essential. The child first gets its own mount namespace, then makes every
        // mount in it private, since a shared one would pass the new mount on to the parent, and
        // only then mounts the disc.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", disc.constData(), "tmpfs", 0, "size=64k") != 0)
            return cannotMount;
        int faults = 0;
        const auto check = [&](bool ok, const char* what) {
            if (!ok) {
                std::fprintf(stderr, "on the full disc: %s\n", what);
                ++faults;
            }
        };
        // The writer saves to the program's folder, so moving that folder to the small disc is
        // enough to send the file there.
        forms::App::setPath(QFile::decodeName(disc));
        const QString lunav = QFile::decodeName(disc) + QStringLiteral("/lunav.ini");
        const auto contents = [&] {
            QFile file(lunav);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        Ecrire_Config();
        const QByteArray previous = contents();
        // The first save must succeed, or the comparison after the failed one would prove nothing.
        check(previous == expected() && program.dialogs().boxes.empty(), "the first write went through");

        QFile filler(QFile::decodeName(disc) + QStringLiteral("/filler"));
        // Unbuffered, so that each write reaches the file system at once and a lack of space shows
        // in its result.
        check(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered), "the filler opened");
        const QByteArray block(4096, 'f');
        // Ends at the first write that falls short. The disc holds 16 blocks of 4096 bytes, and
        // lunav.ini already takes some of that room.
        while (filler.write(block) == block.size())
            ;
        Module_Player::Volume = 7;
        // The new content is as long as the old one, but there is no room for a second copy beside
        // it.
        Ecrire_Config();
        const auto& boxes = program.dialogs().boxes;
        // The first save showed no box, so a single one here belongs to the second save.
        check(boxes.size() == 1 && boxes[0].prompt == QStringLiteral("F1003"), "the box F1003 shown once");
        check(contents() == previous, "lunav.ini whole");
        check(QDir(QFile::decodeName(disc)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                  == QStringList({QStringLiteral("filler"), QStringLiteral("lunav.ini")}),
              "no temporary file left");
        return faults;
    });
    // The skip has to be declared by the parent, as the child can report no more than a number.
    if (status == cannotMount)
        GTEST_SKIP() << "this machine does not let the test mount a memory file system";
    EXPECT_EQ(status, 0);
}
