// Reading SubViewer files: header tags, the delay, start times, the end of the body, and the
// error box each failure composes.
#include <QDir>

#include "localisation/Module_Language.h"
#include "platform/runtime/failure.h"
#include "subtitle_test_support.h"
#include "subtitles/Module_Subtitle.h"
#include "support/deadline.h"
#include "support/not_plain_files.h"

namespace {

using namespace Module_Subtitle;
using Module_Language::Texte;
using subtitle_test::SubtitleTest;

// Kept apart from the CR LF that lignes writes: the composed messages and box prompts are expected
// to break their lines with a bare LF.
const QString LF = QStringLiteral("\n");

// A file of CR LF lines.
QByteArray lignes(std::initializer_list<const char*> l)
{
    // Each entry gets its own CR LF, the last one too, so "" stands for a blank line and an empty
    // list gives no bytes at all.
    QByteArray out;
    for (const char* s : l)
        out += QByteArray(s) + "\r\n";
    return out;
}

// The other-failure composition for a platform failure.
QString autreEchec(int numero)
{
    // The last part comes from the platform's own description of the failure, so the expected
    // message follows the number given, for instance ErrInputPastEnd for a file that stops too
    // soon.
    return Texte(1306) + LF + Texte(1307) + runtime::Failure(numero).NumberAndDescription();
}

// Fixture whose lire performs a read and checks what must hold after it, success or failure. The
// tests then look at the module's globals, such as ST_Titre, Sous_Titres and Msg_Erreur, for the
// outcome of the latest read.
class SubtitleReader : public SubtitleTest {
protected:
    // Reads the file and checks the box: none on success, one stop box naming the file otherwise.
    bool lire(const QString& chemin)
    {
        const bool ok = Charger_Sous_Titres(chemin);
        // This expectation does not stop the test when it fails, hence the empty() guard before
        // front() below.
        EXPECT_EQ(boites->boxes.size(), ok ? 0u : 1u);
        if (!ok && !boites->boxes.empty()) {
            const forms::ShownBox& b = boites->boxes.front();
            // The prompt is compared with whatever Msg_Erreur holds now, so a test that cares
            // about the wording must check Msg_Erreur itself.
            EXPECT_EQ(b.prompt, chemin + Texte(1310) + LF + Msg_Erreur);
            EXPECT_EQ(b.icon, forms::vbCritical);
            EXPECT_EQ(b.buttons, forms::vbOKOnly);
            EXPECT_EQ(b.title, QStringLiteral("Lunavex"));
        }
        // Several tests call lire more than once; without this the next count would include this
        // read's box.
        boites->boxes.clear();
        // Every read leaves file handle 1 closed.
        try {
            // Reading a line is the probe: on a closed handle it must throw ErrBadFileNumber, so a
            // normal return is the failure.
            Lire_Ligne_ST();
            ADD_FAILURE() << "the subtitle file is still open";
        } catch (const runtime::Failure& f) {
            EXPECT_EQ(f.Number, runtime::ErrBadFileNumber);
        }
        return ok;
    }
    // With the default name each call rewrites the same test.sub, so one case's contents do not
    // carry over into the next.
    bool lire(const QByteArray& contenu) { return lire(ecrire(contenu)); }
};

struct CasEchec {
    const char* nom;
    QByteArray contenu;
    QString message; // Msg_Erreur
};

// A tag standing where a value is expected, as [SOURCE] after [AUTHOR], gives text 1301 and the
// tag alone, while a delay out of range adds a second line. Start times must strictly increase,
// and equal and earlier times have different texts. Running out of lines before [END] is reported
// as an other failure.
TEST_F(SubtitleReader, FailuresComposeTheirMessage)
{
    const QString heureInvalide = Texte(1308) + LF + Texte(1309);
    // 59.5 belongs here although 59 is accepted: with ties going to the even number, as
    // DelayValues shows for 2.5 and 3.5, it would become 60.
    const QString delai = Texte(1301) + "[DELAY]" + LF + Texte(1302);
    const CasEchec cas[] = {
        {"author then source", lignes({"[AUTHOR]", "[SOURCE]", "Src", "[BEGIN]", "", "[END]"}),
         Texte(1301) + "[AUTHOR]"},
        {"delay tag then begin", lignes({"[DELAY]", "[BEGIN]", "", "[END]"}), Texte(1301) + "[DELAY]"},
        {"delay 60", lignes({"[DELAY]", "60", "[BEGIN]", "", "[END]"}), delai},
        {"delay -1", lignes({"[DELAY]", "-1", "[BEGIN]", "", "[END]"}), delai},
        {"delay 59.5", lignes({"[DELAY]", "59.5", "[BEGIN]", "", "[END]"}), delai},
        {"equal start times",
         lignes({"[BEGIN]", "", "[00:00:05]", "One", "[00:00:05]", "Two", "[END]"}),
         Texte(1303) + "00:00:05" + LF + Texte(1305)},
        {"earlier start time",
         lignes({"[BEGIN]", "", "[00:00:05]", "One", "[00:00:04]", "Two", "[END]"}),
         Texte(1303) + "00:00:04" + LF + Texte(1304)},
        {"end in lower case", lignes({"[BEGIN]", "", "[00:00:05]", "One", "[end]"}), heureInvalide},
        {"time right after begin", lignes({"[BEGIN]", "[00:00:05]", "Hello", "[END]"}), heureInvalide},
        {"minutes out of range", lignes({"[BEGIN]", "", "[00:60:00]", "One", "[END]"}), heureInvalide},
        {"hours out of range", lignes({"[BEGIN]", "", "[24:00:00]", "One", "[END]"}), heureInvalide},
        {"ends before end", lignes({"[BEGIN]", "", "[00:00:05]", "Hello"}), autreEchec(runtime::ErrInputPastEnd)},
        {"ends before the text line", lignes({"[BEGIN]", "", "[00:00:05]"}), autreEchec(runtime::ErrInputPastEnd)},
        {"ends before begin", lignes({"[TITLE]", "Film"}), autreEchec(runtime::ErrInputPastEnd)},
        {"empty file", QByteArray(), autreEchec(runtime::ErrInputPastEnd)},
    };
    for (const CasEchec& c : cas) {
        SCOPED_TRACE(c.nom);
        // Emptied so that a message left by the previous case cannot pass for this one's.
        Msg_Erreur.clear();
        EXPECT_FALSE(lire(c.contenu));
        EXPECT_EQ(Msg_Erreur, c.message);
    }
    // The English texts are the shipped ones.
    EXPECT_EQ(Texte(1301), QStringLiteral("Missing or incorrect value after the tag "));
}

// Both paths go straight to the QString overload, so no file is written first. The folder exists
// but cannot be read as a file, which is why its failure number differs from the absent file's.
TEST_F(SubtitleReader, MissingFileAndFolderAreOtherFailures)
{
    const QString absent = dossier.filePath("absent.sub");
    EXPECT_FALSE(lire(absent));
    EXPECT_EQ(Msg_Erreur, autreEchec(runtime::ErrFileNotFound));
    EXPECT_FALSE(lire(dossier.path()));
    EXPECT_EQ(Msg_Erreur, autreEchec(runtime::ErrPathFileAccess));
}

TEST_F(SubtitleReader, WhatIsNotAPlainFileFailsAtOnce)
{
    // One alarm of ten seconds covers all the cases together. If an open or a read blocks, the
    // whole test program exits with status 3; leaving the test cancels the alarm.
    const Deadline deadline;
    const QString chemin = dossier.filePath("film.sub");
    for (const auto& c : test_support::notPlainFiles()) {
        SCOPED_TRACE(c.what);
        // The path is reused, as makeNotPlain first removes what the previous case left there. A
        // thing that cannot be made ends the test, since the read would then prove nothing.
        ASSERT_TRUE(test_support::makeNotPlain(c, chemin));
        EXPECT_FALSE(lire(chemin));
        EXPECT_EQ(Msg_Erreur, autreEchec(c.failure));
    }
}

// Tags match in either case, the line after a tag is its value, and a repeated tag replaces the
// earlier value, so "My film" gives way to "Last title wins". Lines that are no tag, such as "junk
// line", are passed over.
TEST_F(SubtitleReader, HeaderTags)
{
    ASSERT_TRUE(lire(lignes({"[title]", "My film", "[Author]", "Me", "[SOURCE]", "DVD", "[PRG]", "Tool",
                             "[FILEPATH]", "C:\\films", "[CD TRACK]", "2", "junk line", "",
                             "[TITLE] ", "not a title", "[TITLE]", "Last title wins", "[begin]", "",
                             "[END]"})));
    EXPECT_EQ(ST_Titre, QStringLiteral("Last title wins"));
    EXPECT_EQ(ST_Auteur, QStringLiteral("Me"));
    EXPECT_EQ(ST_Source, QStringLiteral("DVD"));
    EXPECT_EQ(ST_Prg, QStringLiteral("Tool"));
    EXPECT_EQ(ST_Chemin, QStringLiteral("C:\\films"));
    EXPECT_EQ(ST_Piste_CD, QStringLiteral("2"));
    // No [DELAY] tag leaves the delay unset, which is distinct from a delay of 0.
    EXPECT_FALSE(ST_Delai.has_value());

    // A file without a title, read after one with a title, leaves the title empty.
    ASSERT_TRUE(lire(lignes({"[AUTHOR]", "Someone", "[BEGIN]", "", "[END]"})));
    EXPECT_TRUE(ST_Titre.isEmpty());
    EXPECT_TRUE(ST_Source.isEmpty());
    EXPECT_EQ(ST_Auteur, QStringLiteral("Someone"));
}

// The leading number counts and the rest is ignored, so "7 seconds" gives 7; text without a number
// gives 0. Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
TEST_F(SubtitleReader, DelayValues)
{
    const struct {
        const char* valeur;
        int secondes;
    } cas[] = {{"59", 59}, {"0", 0}, {"2.5", 2}, {"3.5", 4}, {"7 seconds", 7}, {" 12", 12},
               {"none", 0}, {"", 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeur);
        ASSERT_TRUE(lire(lignes({"[DELAY]", c.valeur, "[BEGIN]", "", "[END]"})));
        // Must stop the test on failure, because the next line dereferences the optional.
        ASSERT_TRUE(ST_Delai.has_value());
        EXPECT_EQ(*ST_Delai, c.secondes);
    }
}

TEST_F(SubtitleReader, BodyAndEndRecord)
{
    // A lone CR also ends a line; the text line "[END]" is a subtitle; lines after "[END]" are
    // not read.
    ASSERT_TRUE(lire(QByteArray("[BEGIN]\r******\r[00:00:05]\rHello|World\r\n[00:01:00]\r\n[END]\r\n"
                                "[00:02:00]\r\n\r\n[END]\r\nnot read\r\n")));
    // Slot 0 is not a subtitle and records count from 1: slot 0, three subtitles and the end
    // record make 5. The line after [BEGIN], here the asterisks, is consumed whatever it holds.
    ASSERT_EQ(Sous_Titres.size(), 5u);
    EXPECT_EQ(Sous_Titres[1].Debut, QStringLiteral("00:00:05"));
    EXPECT_EQ(Sous_Titres[1].Ligne1, QStringLiteral("Hello"));
    EXPECT_EQ(Sous_Titres[1].Ligne2, QStringLiteral("World"));
    EXPECT_NE(Sous_Titres[1].Taille_ST, 0);
    EXPECT_EQ(Sous_Titres[2].Debut, QStringLiteral("00:01:00"));
    // The line after a start time is taken as text before any check for the end tag.
    EXPECT_EQ(Sous_Titres[2].Ligne1, QStringLiteral("[END]"));
    EXPECT_EQ(Sous_Titres[3].Debut, QStringLiteral("00:02:00"));
    EXPECT_TRUE(Sous_Titres[3].Ligne1.isEmpty());
    const Type_Sous_Titre& fin = Sous_Titres[4];
    EXPECT_EQ(fin.Debut, QStringLiteral("23:59:59"));
    EXPECT_EQ(fin.Ligne1, QStringLiteral("Fin"));
    EXPECT_EQ(fin.Ligne2, QStringLiteral("Fin"));
    EXPECT_EQ(fin.Taille_ST, 0);

    // The characters around the start time are not looked at.
    ASSERT_TRUE(lire(lignes({"[BEGIN]", "", "x00:00:07yz", "Seven", "[END]"})));
    EXPECT_EQ(Sous_Titres[1].Debut, QStringLiteral("00:00:07"));
}

TEST_F(SubtitleReader, LinuxLineEndsReadTheSameRecordsAsCrLf)
{
    const QByteArray crlf = lignes({"[TITLE]", "Film", "[DELAY]", "2", "[BEGIN]", "******", "[00:00:05]",
                                    "Hello|World", "[00:01:00]", "Second", "[END]"});
    ASSERT_TRUE(lire(crlf));
    // A copy, since the second read refills Sous_Titres.
    const std::vector<Type_Sous_Titre> attendus = Sous_Titres;
    ASSERT_EQ(attendus.size(), 4u);
    EXPECT_EQ(attendus[2].Ligne1, QStringLiteral("Second"));

    // replace works in place, so it needs a copy of the constant bytes.
    QByteArray lf = crlf;
    ASSERT_TRUE(lire(lf.replace("\r\n", "\n")));
    EXPECT_EQ(ST_Titre, QStringLiteral("Film"));
    EXPECT_EQ(ST_Delai, 2);
    ASSERT_EQ(Sous_Titres.size(), attendus.size());
    // Starts at 1 to leave out slot 0; the size check above keeps both indexes in range.
    for (std::size_t i = 1; i < attendus.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Sous_Titres[i].Debut, attendus[i].Debut);
        EXPECT_EQ(Sous_Titres[i].Ligne1, attendus[i].Ligne1);
        EXPECT_EQ(Sous_Titres[i].Ligne2, attendus[i].Ligne2);
        EXPECT_EQ(Sous_Titres[i].Taille_ST, attendus[i].Taille_ST);
    }
}

TEST_F(SubtitleReader, EmptyBodyGivesTheEndRecordAlone)
{
    // "anything" is the line consumed after [BEGIN], so it is neither a start time nor an error.
    ASSERT_TRUE(lire(lignes({"[BEGIN]", "anything", "[END]"})));
    ASSERT_EQ(Sous_Titres.size(), 2u);
    EXPECT_EQ(Sous_Titres[1].Debut, QStringLiteral("23:59:59"));
    EXPECT_EQ(Sous_Titres[1].Ligne1, QStringLiteral("Fin"));
}

TEST_F(SubtitleReader, FailedReadKeepsWhatItReadWithoutEndRecord)
{
    EXPECT_FALSE(lire(lignes({"[TITLE]", "Film", "[BEGIN]", "", "[00:00:05]", "One", "[00:00:09]", "Two",
                              "[00:00:08]", "Three", "[END]"})));
    EXPECT_EQ(ST_Titre, QStringLiteral("Film"));
    // Slot 0 and three records: the one at 00:00:08 is already in the table when its time is
    // refused for coming before 00:00:09.
    ASSERT_EQ(Sous_Titres.size(), 4u);
    EXPECT_EQ(Sous_Titres[2].Ligne1, QStringLiteral("Two"));
    EXPECT_EQ(Sous_Titres[3].Debut, QStringLiteral("00:00:08"));
    EXPECT_NE(Sous_Titres.back().Debut, QStringLiteral("23:59:59"));
}

TEST_F(SubtitleReader, AccentsInUtf8AndWindows1252)
{
    const QString titre = QStringLiteral("Été à Noël");
    const QString texte = QStringLiteral("Déjà vu|Ça ira");
    const QByteArray utf8 = ("[TITLE]\r\n" + titre.toUtf8() + "\r\n[BEGIN]\r\n\r\n[00:00:01]\r\n" +
                             texte.toUtf8() + "\r\n[END]\r\n");
    // The literal is split after \xC7 because the following "a" would otherwise be read as another
    // hex digit of the escape.
    const QByteArray cp1252 = QByteArray("[TITLE]\r\n\xC9t\xE9 \xE0 No\xEBl\r\n[BEGIN]\r\n\r\n[00:00:01]\r\n"
                                         "D\xE9j\xE0 vu|\xC7""a ira\r\n[END]\r\n");
    // Both encodings must give the same text. The second is not valid UTF-8, as \xC9 is followed
    // by a plain "t", so the reader has something to tell them apart by.
    for (const QByteArray& contenu : {utf8, cp1252}) {
        ASSERT_TRUE(lire(contenu));
        EXPECT_EQ(ST_Titre, titre);
        EXPECT_EQ(Sous_Titres[1].Ligne1, QStringLiteral("Déjà vu"));
        EXPECT_EQ(Sous_Titres[1].Ligne2, QStringLiteral("Ça ira"));
    }
}

} // namespace
