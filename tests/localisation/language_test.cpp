// The language file Lang.ini: its language list, the field of the current language, the text
// table and its lookup, and the loader's failures.
#include "localisation/Module_Config.h"
#include "localisation/Module_Language.h"
#include "subtitles/Module_Subtitle.h"

#include "platform/forms/dialogs.h"
#include "platform/runtime/failure.h"
#include "support/deadline.h"
#include "support/failure_number.h"
#include "support/not_plain_files.h"
#include "scratch_program.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>

using namespace Module_Language;
using Module_Config::Config;

namespace {

// A language file: the release, the language names, then the text lines.
QByteArray languageFile(const QString& names, const QStringList& texts)
{
    return crlf(QStringList{QStringLiteral("0.5b"), QString(), names, QString()} + texts);
}

// Each test gets a new fixture, and with it an empty folder and a language state reset by
// ScratchProgram.
class LanguageFile : public ::testing::Test {
protected:
    // The language is set before the load because the loader uses it to choose the field of every
    // text line.
    bool load(const QByteArray& bytes, const QString& language)
    {
        program.write(QStringLiteral("Lang.ini"), bytes);
        Config.Langue = language;
        return Charger_Langue();
    }
    // The number of the failure the load throws, 0 when it throws none.
    int32_t loadFailure(const QByteArray& bytes, const QString& language)
    {
        return failureNumber([&] { load(bytes, language); });
    }

    ScratchProgram program;
};

} // namespace

// A lookup with nothing in the table gives an empty string and shows no box, so callers can ask
// for texts before a language is loaded.
TEST_F(LanguageFile, LookupsAreEmptyBeforeAnyLoadAndWithoutTextLines)
{
    EXPECT_EQ(Texte(1), QString());
    EXPECT_EQ(Texte(0), QString());

    // The comment line holds a well-formed text after its "# ", yet it must add nothing: the last
    // index stays at -1 and the table empty.
    ASSERT_TRUE(load(languageFile(QStringLiteral("A"), {QStringLiteral("# 0001;only a comment"), QString()}),
                     QStringLiteral("A")));
    EXPECT_EQ(Dernier_Texte, -1);
    EXPECT_TRUE(Table_Textes.empty());
    EXPECT_EQ(Texte(1), QString());
    EXPECT_TRUE(program.dialogs().boxes.empty());
}

// A line with n semicolons gives n + 1 names, empty ones included: "English;Français;" gives
// three, and an empty line gives one empty name.
TEST_F(LanguageFile, SplitsTheLanguageLineAtEverySemicolon)
{
    const struct {
        QString line;
        QStringList names;
    } cases[] = {
        {QStringLiteral("English;Français;"), {QStringLiteral("English"), QStringLiteral("Français"), QString()}},
        {QString(), {QString()}},
        {QStringLiteral(";"), {QString(), QString()}},
        {QStringLiteral("A;;B"), {QStringLiteral("A"), QString(), QStringLiteral("B")}},
        {QStringLiteral(" A "), {QStringLiteral(" A ")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // The current language "A" is missing from several of these lists, and the load must
        // succeed all the same.
        ASSERT_TRUE(load(languageFile(c.line, {QStringLiteral("0001;x")}), QStringLiteral("A")));
        EXPECT_EQ(Noms_Langues, c.names);
        EXPECT_EQ(Nb_Langues, c.names.size());
    }
}

// Num_Langue counts from 1, and a language that is not found gets the count plus one: with "A;B",
// the name "C" gives 3. The rows then follow that position through a text line, including lines
// with too few fields.
TEST_F(LanguageFile, TakesTheFieldOfTheCurrentLanguage)
{
    const struct {
        const char* names;
        const char* language;
        const char* line;
        int16_t number;
        int16_t position; // Num_Langue
        QString text;
    } cases[] = {
        {"A;B", "A", "0001;Yes;Oui", 1, 1, QStringLiteral("Yes")},
        {"A;B", "B", "0001;Yes;Oui", 1, 2, QStringLiteral("Oui")},
        // A language that is not listed, or listed in another case, ends on the number itself.
        {"A;B", "C", "0001;Yes;Oui", 1, 3, QStringLiteral("0001")},
        {"A;B", "b", "0001;Yes;Oui", 1, 3, QStringLiteral("0001")},
        // An empty field that is not the last takes the rest of the line; an empty last one is empty.
        {"A;B", "A", "0001;;Oui", 1, 1, QStringLiteral(";Oui")},
        {"A;B", "B", "0001;Yes;", 1, 2, QString()},
        // A line short of fields: the search starts again from the beginning of the line.
        {"A;B;C", "C", "0001;Yes", 1, 3, QStringLiteral("Yes")},
        {"A", "A", "0001;", 1, 1, QString()},
        // Character 5 is skipped whatever it is; blanks stay part of the text.
        {"A;B", "A", "0001xYes;Oui", 1, 1, QStringLiteral("Yes")},
        {"A", "A", "0002; two words ", 2, 1, QStringLiteral(" two words ")},
        // The number: four characters, blanks around the digits allowed, halves to even.
        {"A", "A", " 12 ;x", 12, 1, QStringLiteral("x")},
        {"A", "A", "12.5;x", 12, 1, QStringLiteral("x")},
        {"A", "A", "13.5;x", 14, 1, QStringLiteral("x")},
        {"A", "A", "-001;x", -1, 1, QStringLiteral("x")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " / " + c.line);
        ASSERT_TRUE(load(languageFile(QString::fromUtf8(c.names), {QString::fromUtf8(c.line)}),
                         QString::fromUtf8(c.language)));
        EXPECT_EQ(Num_Langue, c.position);
        // This one is an ASSERT because the next line indexes the table, which must hold its
        // single entry.
        ASSERT_EQ(Dernier_Texte, 0);
        EXPECT_EQ(Table_Textes[0].Numero, c.number);
        EXPECT_EQ(Texte(c.number), c.text);
    }
}

// Five text lines go in and one is a comment, so the table ends with indexes 0 to 3: First,
// Second, Nine, Last. Both texts numbered 2 stay in the table, and the lookup returns the one at
// the lower index.
TEST_F(LanguageFile, KeepsTheFileOrderAndTheFirstOfEqualNumbersWins)
{
    // Comments and blank lines are skipped, a lone CR ends a line, and the last line needs no end.
    const QByteArray bytes = languageFile(QStringLiteral("A"),
                                          {QStringLiteral("#0001;looks like a text"), QString(),
                                           QStringLiteral("0002;First\r0002;Second"), QStringLiteral("0009;Nine")})
                             + "0003;Last";
    ASSERT_TRUE(load(bytes, QStringLiteral("A")));
    ASSERT_EQ(Dernier_Texte, 3);
    ASSERT_EQ(Table_Textes.size(), 4u);
    EXPECT_EQ(Table_Textes[1].Libelle, QStringLiteral("Second"));
    EXPECT_EQ(Table_Textes[2].Numero, 9);
    EXPECT_EQ(Texte(2), QStringLiteral("First"));
    EXPECT_EQ(Texte(3), QStringLiteral("Last"));
    EXPECT_EQ(Texte(1), QString());
    // The file must be closed again once the load is over.
    EXPECT_EQ(program.openHandles(QStringLiteral("Lang.ini")), 0);
}

TEST_F(LanguageFile, FailuresBeforeTheTextsKeepWhatTheyHaveNotReached)
{
    const QByteArray previous = languageFile(QStringLiteral("Old"), {QStringLiteral("0001;old")});
    const QString releaseBox = QStringLiteral(
        "Error in Lang.ini\nThe release of Lang.ini is not correct\nThe application can't continue");
    const struct {
        const char* what;
        std::optional<QByteArray> bytes; // none: no file
        QString box;                     // empty: no box
        int icon;
        QStringList names; // the language list afterwards
    } cases[] = {
        {"missing", std::nullopt, QStringLiteral("Error reading Language file : Lang.ini"), forms::vbInformation,
         {QStringLiteral("Old")}},
        {"release in capitals", crlf({QStringLiteral("0.5B"), QString(), QStringLiteral("New"), QString()}),
         releaseBox, forms::vbCritical, {QStringLiteral("Old")}},
        {"line 2 a blank", crlf({QStringLiteral("0.5b"), QStringLiteral(" "), QStringLiteral("New"), QString()}),
         QString(), 0, {QStringLiteral("Old")}},
        {"line 4 not empty",
         crlf({QStringLiteral("0.5b"), QString(), QStringLiteral("New"), QStringLiteral("#"), QStringLiteral("0001;new")}),
         QString(), 0, {QStringLiteral("New")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A good file is loaded anew for each case, since the last case replaces the language
        // names and later cases would otherwise start from them.
        ASSERT_TRUE(load(previous, QStringLiteral("Old")));
        program.dialogs().boxes.clear();
        // Emptied so that the message checked below can only come from this load.
        Module_Subtitle::Msg_Erreur.clear();
        if (c.bytes) {
            program.write(QStringLiteral("Lang.ini"), *c.bytes);
        } else {
            QFile::remove(program.path(QStringLiteral("Lang.ini")));
        }

        EXPECT_FALSE(Charger_Langue());
        if (c.box.isEmpty()) {
            EXPECT_TRUE(program.dialogs().boxes.empty());
        } else {
            ASSERT_EQ(program.dialogs().boxes.size(), 1u);
            const forms::ShownBox& box = program.dialogs().boxes[0];
            EXPECT_EQ(box.prompt, c.box);
            EXPECT_EQ(box.icon, c.icon);
            EXPECT_EQ(box.buttons, forms::vbOKOnly);
            EXPECT_EQ(box.title, QStringLiteral("Lunavex"));
            // The stored message is part of the box's text, not always the whole of it; the test
            // for an empty one is needed because every string contains the empty string.
            EXPECT_TRUE(c.box.contains(Module_Subtitle::Msg_Erreur) && !Module_Subtitle::Msg_Erreur.isEmpty());
        }
        EXPECT_EQ(Noms_Langues, c.names);
        EXPECT_EQ(Texte(1), QStringLiteral("old"));
        EXPECT_EQ(program.openHandles(QStringLiteral("Lang.ini")), 0);
    }
}

// Unlike a wrong header, which returns false, a broken text line throws. The lines before it stay
// in the table, so their texts can still be used to report the failure.
TEST_F(LanguageFile, ABrokenTextLineStopsTheLoadWithAFailure)
{
    // The number is the first four characters: "1E10" reads as ten thousand million, far beyond
    // 32767, and "0002" alone has no fifth character to skip, so the rest of the line cannot be
    // taken.
    const struct {
        const char* what;
        QStringList lines;
        int32_t failure;
    } cases[] = {
        {"number not a number", {QStringLiteral("0001;ok"), QStringLiteral("abcd;x")}, runtime::ErrTypeMismatch},
        {"number blank", {QStringLiteral("0001;ok"), QStringLiteral("    ;x")}, runtime::ErrTypeMismatch},
        {"number beyond 16 bits", {QStringLiteral("0001;ok"), QStringLiteral("1E10;x")}, runtime::ErrOverflow},
        {"line of four characters", {QStringLiteral("0001;ok"), QStringLiteral("0002")}, runtime::ErrInvalidCall},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(loadFailure(languageFile(QStringLiteral("A;B"), c.lines), QStringLiteral("A")), c.failure);
        // One good line came first, so the last index is 0 and the failed line has added nothing.
        EXPECT_EQ(Dernier_Texte, 0);
        EXPECT_EQ(Texte(1), QStringLiteral("ok"));
        EXPECT_EQ(program.openHandles(QStringLiteral("Lang.ini")), 0);
    }
    // Files that end before their fifth line.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("0.5b\r\n\r\nA\r\n\r\n"), QByteArray("0.5b\r\n\r\nA")}) {
        SCOPED_TRACE(bytes.toStdString());
        // The longest of the three files holds its four header lines and nothing more, so the read
        // of the first text line runs past the end.
        EXPECT_EQ(loadFailure(bytes, QStringLiteral("A")), runtime::ErrInputPastEnd);
        EXPECT_EQ(program.openHandles(QStringLiteral("Lang.ini")), 0);
    }
    // The failures reach the caller as exceptions, without a box from the loader itself.
    EXPECT_TRUE(program.dialogs().boxes.empty());
}

// The last valid index is 32767, the largest signed 16-bit number, which makes 32768 entries
// counting from 0.
TEST_F(LanguageFile, TheTableHoldsAtMost32768Texts)
{
    QByteArray bytes = languageFile(QStringLiteral("A"), {});
    // One line more than fits. The first has a number of its own, so the lookup after the overflow
    // shows that the start of the table is untouched.
    for (int i = 0; i < 32769; ++i)
        bytes += i == 0 ? "0001;first\r\n" : "0002;x\r\n";
    EXPECT_EQ(loadFailure(bytes, QStringLiteral("A")), runtime::ErrOverflow);
    EXPECT_EQ(Dernier_Texte, 32767);
    EXPECT_EQ(Table_Textes.size(), 32768u);
    EXPECT_EQ(Texte(1), QStringLiteral("first"));
}

// The same content with bare line feeds must give the same names and texts, with no stray carriage
// return at their ends.
TEST_F(LanguageFile, ReadsLinuxLineEnds)
{
    QByteArray bytes = languageFile(QStringLiteral("English;Français"),
                                    {QStringLiteral("# comment"), QString(), QStringLiteral("0001;Yes;Oui"),
                                     QStringLiteral("0002;No;Non")});
    bytes.replace("\r\n", "\n");
    ASSERT_TRUE(load(bytes, QStringLiteral("Français")));
    EXPECT_EQ(Num_Langue, 2);
    EXPECT_EQ(Noms_Langues, (QStringList{QStringLiteral("English"), QStringLiteral("Français")}));
    EXPECT_EQ(Dernier_Texte, 1);
    EXPECT_EQ(Texte(1), QStringLiteral("Oui"));
    EXPECT_EQ(Texte(2), QStringLiteral("Non"));
    EXPECT_TRUE(program.dialogs().boxes.empty());
}

// A file that is not plain must be refused like one that cannot be read. Opening some of them can
// wait without end, as with a named pipe that has no writer, hence the deadline around the loop.
TEST_F(LanguageFile, WhatIsNotAPlainFileIsTheLoadersBoxAtOnce)
{
    const Deadline deadline;
    for (const auto& c : test_support::notPlainFiles()) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test_support::makeNotPlain(c, program.path(QStringLiteral("Lang.ini"))));
        Config.Langue = QStringLiteral("English");
        EXPECT_FALSE(Charger_Langue());
        ASSERT_EQ(program.dialogs().boxes.size(), 1u);
        EXPECT_EQ(program.dialogs().boxes[0].prompt, QStringLiteral("Error reading Language file : Lang.ini"));
        EXPECT_EQ(program.dialogs().boxes[0].icon, forms::vbInformation);
        // Cleared so that the count of one box holds for each kind of file on its own.
        program.dialogs().boxes.clear();
    }
}

TEST_F(LanguageFile, ReadsUtf8AndWindows1252Files)
{
    // The "ç" is written once as two UTF-8 bytes and once as the single Windows-1252 byte. A lone
    // 0xE7 before an "a" is not valid UTF-8, which is what sets the two files apart.
    for (const QByteArray& accent : {QByteArray("\xc3\xa7"), QByteArray("\xe7")}) {
        const QByteArray bytes = "0.5b\r\n\r\nEnglish;Fran" + accent + "ais\r\n\r\n0001;Yes;Fran" + accent + "ais\r\n";
        ASSERT_TRUE(load(bytes, QStringLiteral("Français")));
        // Position 2 shows that the language name was decoded as well, since it had to equal the
        // "Français" in the settings.
        EXPECT_EQ(Num_Langue, 2);
        EXPECT_EQ(Texte(1), QStringLiteral("Français"));
    }
}

// Loads the file that comes with the program once for each language it lists.
TEST_F(LanguageFile, TheShippedLanguageFileLoadsInEachOfItsLanguages)
{
    program.copySource(QStringLiteral("data/Lang.ini"));
    Config.Langue = QStringLiteral("English");
    ASSERT_TRUE(Charger_Langue());
    ASSERT_EQ(Noms_Langues, (QStringList{QStringLiteral("English"), QStringLiteral("Français")}));
    // Kept from the first load, because the second load replaces the table.
    const QString english = Texte(1009);
    Config.Langue = QStringLiteral("Français");
    ASSERT_TRUE(Charger_Langue());
    EXPECT_EQ(Num_Langue, 2);
    EXPECT_FALSE(english.isEmpty());
    EXPECT_FALSE(Texte(1009).isEmpty());
    // Different texts prove that the second load took another field of the line and did not keep
    // the first table.
    EXPECT_NE(Texte(1009), english);
    EXPECT_TRUE(program.dialogs().boxes.empty());
}
