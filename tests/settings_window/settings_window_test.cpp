// The settings window as a whole: what its load shows, Cancel and the close label, and the
// commit on OK with the language reload, the subtitle look and the settings file.
#include <QFileInfo>

#include "localisation/Module_Config.h"
#include "localisation/Module_Language.h"
#include "player/Frm_Player.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "playlist/Module_PlayList.h"
#include "subtitles/Frm_Subtitle.h"
#include "subtitles/Module_Subtitle.h"
#include "support/simulated_input.h"
#include "settings_fixture.h"

namespace settings_test {
namespace {

using namespace Module_Config;
using Module_Language::Texte;
using W = Frm_Config_Window;

// Red is the low byte of such a colour, so this value is 255, the number the colour text " 255 "
// below stands for.
constexpr int32_t Rouge = forms::RGB(255, 0, 0);
// Put into lunav.ini before a commit or a cancel: if it is still there afterwards, the file was
// not written.
const QByteArray Marque = "not written";

// Compares field by field so that a failure names the setting that differs. A field added to
// Type_Config is not checked until it gets a line here.
void expectSame(const Type_Config& a, const Type_Config& b)
{
    EXPECT_EQ(a.Langue, b.Langue);
    EXPECT_EQ(a.Sous_Titrage.Couleur, b.Sous_Titrage.Couleur);
    EXPECT_EQ(a.Sous_Titrage.Police, b.Sous_Titrage.Police);
    EXPECT_EQ(a.Sous_Titrage.Taille, b.Sous_Titrage.Taille);
    EXPECT_EQ(a.Sous_Titrage.Gras, b.Sous_Titrage.Gras);
    EXPECT_EQ(a.Sous_Titrage.Italique, b.Sous_Titrage.Italique);
    EXPECT_EQ(a.Sous_Titrage.Transparence, b.Sous_Titrage.Transparence);
    EXPECT_EQ(a.Repeter, b.Repeter);
    EXPECT_EQ(a.CD1, b.CD1);
    EXPECT_EQ(a.CD2, b.CD2);
    EXPECT_EQ(a.Volume, b.Volume);
    EXPECT_EQ(a.Enregistrer, b.Enregistrer);
}

// The settings are changed before the window opens because the load is the moment they are read.
// Most values chosen here differ from those at the start, so a control left at its default would
// show.
TEST_F(Settings, TheLoadCopiesTheSettingsIntoTheControls)
{
    Type_Config_ST& st = Config.Sous_Titrage;
    // The colour can hold a text or a number. The load has to accept the text with its spaces and
    // turn " 255 " into red.
    st.Couleur = QString(" 255 "); // the text as the settings reader stores it
    st.Police = "DejaVu Sans";
    st.Taille = 18;
    st.Gras = false;
    st.Italique = true;
    st.Transparence = false;
    Config.Repeter = true;
    Config.CD1 = "/media/cdrom0";
    Config.CD2 = "Aucun";
    Config.Enregistrer = false;

    W& w = open();
    EXPECT_EQ(w.Langue_Choisie, "English");
    EXPECT_FALSE(w.Langue_Modifiee);
    EXPECT_FALSE(w.Gras_Choisi);
    EXPECT_TRUE(w.Italique_Choisi);
    EXPECT_EQ(w.Lbl_Couleur_ST.BackColor(), Rouge);
    EXPECT_EQ(w.Lbl_Nom_Police.Caption(), "DejaVu Sans");
    EXPECT_EQ(w.Lbl_Taille.Caption(), "18");
    EXPECT_EQ(w.Lbl_Style.Caption(), Texte(902));
    EXPECT_EQ(w.Lbl_Ex_Police.FontName(), "DejaVu Sans");
    EXPECT_EQ(w.Lbl_Ex_Police.FontSize(), 18.0f);
    EXPECT_FALSE(w.Lbl_Ex_Police.FontBold());
    EXPECT_TRUE(w.Lbl_Ex_Police.FontItalic());
    EXPECT_EQ(w.Lbl_Ex_Police.ForeColor(), Rouge);
    EXPECT_FALSE(w.Img_Option_Sub(1).Visible());
    EXPECT_TRUE(w.Img_Option_Playlist1(1).Visible());
    EXPECT_FALSE(w.Img_Option_Param1(1).Visible());
    EXPECT_EQ(w.Lbl_CD(1).Caption(), "/media/cdrom0");
    EXPECT_EQ(w.Lbl_CD(2).Caption(), "Aucun");
    // The playlist window lends its pictures.
    EXPECT_EQ(w.Picture().pixmap().cacheKey(), Frm_PlayList->Picture().pixmap().cacheKey());
    // Copies of a pixmap keep its cache key, so equal keys mean the same shared picture and not
    // merely a similar one.
    EXPECT_EQ(w.Pic_Langue.Picture().pixmap().cacheKey(), Frm_PlayList->Pic_Playlist(1).Picture().pixmap().cacheKey());
    EXPECT_EQ(w.ScaleWidth(), 434);
    EXPECT_EQ(w.ScaleHeight(), 348);

    // The captions of the language, the language heading's own.
    const struct {
        forms::Label W::*label;
        int16_t text;
    } captions[] = {{&W::Lbl_ST, 301}, {&W::Label3, 302}, {&W::Label6, 303}, {&W::Label5, 304},
                    {&W::Label1, 305}, {&W::Lbl_Ex_Police, 306}, {&W::Lbl_Aide_ST2, 307},
                    {&W::Label9, 308}, {&W::Label4, 309}, {&W::Label2, 310}, {&W::Label7, 311},
                    {&W::Lbl_CD1, 312}, {&W::Lbl_CD2, 313}, {&W::Lbl_aide_CD2, 316}, {&W::Label8, 315}};
    for (const auto& c : captions) {
        // Without this check a missing text and an empty label would compare as equal.
        EXPECT_FALSE(Texte(c.text).isEmpty()) << c.text;
        EXPECT_EQ((w.*c.label).Caption(), Texte(c.text)) << c.text;
    }
    EXPECT_EQ(w.Lbl_OK(0).Caption(), Texte(318));
    EXPECT_EQ(w.Lbl_OK(1).Caption(), Texte(319));
    EXPECT_EQ(w.Label10.Caption(), "Langue");
    // The two help labels have their captions already but stay hidden after the load.
    EXPECT_FALSE(w.Lbl_Aide_ST2.Visible());
    EXPECT_FALSE(w.Lbl_aide_CD2.Visible());
}

// Bold and italic together choose one of four style texts, 901 to 904, with 904 for neither.
TEST_F(Settings, TheStyleNameAndAColourThatIsNotANumber)
{
    const struct {
        bool bold, italic;
        int16_t text;
    } cases[] = {{true, false, 901}, {false, true, 902}, {true, true, 903}, {false, false, 904}};
    for (const auto& c : cases) {
        Config.Sous_Titrage.Gras = c.bold;
        Config.Sous_Titrage.Italique = c.italic;
        EXPECT_EQ(open().Lbl_Style.Caption(), Texte(c.text)) << c.text;
        // The window is unloaded in each round because showing a loaded one does not read the
        // settings again.
        Frm_Config.Unload();
    }
    // A text that is not a number falls back to white, for both the colour field and the sample
    // text.
    Config.Sous_Titrage.Couleur = QString("blue");
    EXPECT_EQ(open().Lbl_Couleur_ST.BackColor(), forms::vbWhite);
    EXPECT_EQ(Frm_Config->Lbl_Ex_Police.ForeColor(), forms::vbWhite);
}

// Changes to every part of the working copy.
void changeEverything(W& w, forms::RecordingDialogHandler& d)
{
    // The answers wait in queues, one for each kind of dialog, and must be there before the
    // clicks: an unanswered dialog counts as cancelled and changes nothing.
    d.colorAnswers.push_back(QColor(Qt::red));
    d.fontAnswers.push_back(police("DejaVu Serif", 12, false, true));
    d.folderAnswers.push_back(QString("/mnt/disc"));
    click(w.Lbl_Couleur_ST);
    click(w.Lbl_ST);
    click(w.Lbl_CD1);
    // The right button sets the no-drive text without a dialog, so the single folder answer is
    // left for the first drive.
    click(w.Lbl_CD2, Qt::RightButton);
    // These clicks rely on the state at the start: transparency and saving are on, so their marks
    // are in front, while repeat is off and its box is free to click.
    click(w.Img_Option_Sub(1));       // transparency off
    click(w.Img_Option_Playlist1(0)); // repeat on
    click(w.Img_Option_Param1(1));    // saving off
    click(w.Img_Option_Lang_0(2));    // Français
}

// The edits live in the window's controls and fields until OK. Each way of closing has to drop
// them, leaving the settings, the file and the text table as they were.
TEST_F(Settings, CancelAndTheCloseLabelStoreNothing)
{
    const struct {
        const char* way;
        forms::Control& (*control)(W&);
    } ways[] = {
        {"Cancel", [](W& w) -> forms::Control& { return w.Img_Btn(1); }},
        {"Cancel's caption", [](W& w) -> forms::Control& { return w.Lbl_OK(1); }},
        {"close label", [](W& w) -> forms::Control& { return w.Lbl_Quiter; }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        write("lunav.ini", Marque);
        // A full copy, since the window could change the global settings while it is open.
        const Type_Config before = Config;
        W& w = open();
        changeEverything(w, *boxes);
        // Makes sure the edits really took effect; otherwise an unchanged configuration would
        // prove nothing.
        ASSERT_EQ(w.Lbl_CD(1).Caption(), "/mnt/disc");
        click(way.control(w));
        EXPECT_FALSE(Frm_Config.Loaded());
        expectSame(Config, before);
        EXPECT_EQ(read("lunav.ini"), Marque);
        EXPECT_EQ(Texte(2), "Play"); // the language was not reloaded

        // The next opening starts again from the settings.
        W& again = open();
        // The first language and transparency are marked again although the last window had French
        // picked and transparency off.
        EXPECT_TRUE(again.Img_Option_Lang_1(1).Visible());
        EXPECT_FALSE(again.Img_Option_Lang_1(2).Visible());
        EXPECT_TRUE(again.Img_Option_Sub(1).Visible());
        EXPECT_EQ(again.Lbl_CD(1).Caption(), before.CD1);
        Frm_Config.Unload();
    }
}

// An untouched window still commits on OK. The one difference is the colour, which goes in as the
// text " 16777215 " and comes out as the number 16777215.
TEST_F(Settings, OkWithoutChangesStoresTheControlsAgain)
{
    ASSERT_EQ(Config.Sous_Titrage.Couleur, Valeur_Couleur(QString(" 16777215 ")));
    ASSERT_TRUE(Config.Enregistrer);
    write("lunav.ini", Marque);
    const Type_Config before = Config;
    // A table the reload would replace: it stays, the language is not loaded again.
    Module_Language::Table_Textes.insert(Module_Language::Table_Textes.begin(), {2, "still here"});
    const QString play = Texte(2);
    // The lookup takes the first row with the number, so the row put in front hides the real text
    // 2. A reload would remove it and bring back "Play".
    ASSERT_EQ(play, "still here");

    W& w = open();
    // The right button on the caption commits as well.
    forms::input::Click(&w, w.Lbl_OK(0).widget()->geometry().center(), Qt::RightButton);
    EXPECT_FALSE(Frm_Config.Loaded());
    EXPECT_EQ(Config.Sous_Titrage.Couleur, Valeur_Couleur(std::int32_t{16777215}));
    Type_Config expected = before;
    // expectSame compares the kind of colour value as well as its content, so the expected copy
    // needs the number.
    expected.Sous_Titrage.Couleur = std::int32_t{16777215};
    expectSame(Config, expected);
    EXPECT_EQ(Texte(2), play);
    // Saving is on: the file is written.
    EXPECT_TRUE(read("lunav.ini").startsWith("<< Lunavex"));
    // The number is written with a space on each side, the same form in which the settings reader
    // stores it.
    EXPECT_TRUE(read("lunav.ini").contains("\r\n 16777215 \r\n"));
}

// Every field changed in the window has to arrive in the settings. The file follows the saving
// option as just committed, not as it was when the window opened.
TEST_F(Settings, OkStoresTheWorkingCopyAndWritesTheFileOnlyWhenSavingIsOn)
{
    write("lunav.ini", Marque);
    W& w = open();
    changeEverything(w, *boxes);
    w.Img_Btn_MouseDown(0, 2, 0, 0, 0);
    EXPECT_EQ(w.Img_Btn(0).Top(), 307);
    EXPECT_EQ(w.Lbl_OK(0).Top(), 311);
    click(w.Img_Btn(0));
    EXPECT_FALSE(Frm_Config.Loaded());

    const Type_Config_ST& st = Config.Sous_Titrage;
    // The colour from the dialog is stored as a number, not as text.
    EXPECT_EQ(st.Couleur, Valeur_Couleur(Rouge));
    EXPECT_EQ(st.Police, "DejaVu Serif");
    EXPECT_EQ(st.Taille, 12);
    EXPECT_FALSE(st.Gras);
    EXPECT_TRUE(st.Italique);
    EXPECT_FALSE(st.Transparence);
    EXPECT_TRUE(Config.Repeter);
    EXPECT_EQ(Config.CD1, "/mnt/disc");
    // The caption was set in English but text 314 is read here after the switch to French, so the
    // check needs the same wording in both languages.
    EXPECT_EQ(Config.CD2, Texte(314));
    EXPECT_FALSE(Config.Enregistrer);
    EXPECT_EQ(Config.Langue, "Français");
    EXPECT_EQ(read("lunav.ini"), Marque); // saving is off now

    // The sample's size comes back as a whole number, halves to even.
    for (const auto& [points, stored] : {std::pair{12.5, 12}, {13.5, 14}, {20.25, 20}, {10.75, 11}}) {
        // OK unloaded the window, so each round opens a new one. The size is set on the sample
        // itself because the font dialog object cuts sizes to whole points. 12.5 gives 12 where
        // rounding halves up would give 13, and 13.5 gives 14.
        open().Lbl_Ex_Police.setFontSize(points);
        click(Frm_Config->Img_Btn(0));
        EXPECT_EQ(Config.Sous_Titrage.Taille, stored) << points;
    }
}

// Picking a row only notes the name and sets a flag. OK then loads the language file and writes
// the new captions into the windows that are already open.
TEST_F(Settings, ANewLanguageRecaptionsTheControlAndPlaylistWindows)
{
    W& w = open();
    click(w.Img_Option_Lang_0(2));
    EXPECT_TRUE(w.Img_Option_Lang_1(2).Visible());
    EXPECT_FALSE(w.Img_Option_Lang_1(1).Visible());
    EXPECT_EQ(w.Langue_Choisie, "Français");
    EXPECT_TRUE(w.Langue_Modifiee);
    click(w.Img_Btn(0));
    EXPECT_EQ(Config.Langue, "Français");
    EXPECT_EQ(Texte(2), "Lire");
    // The tooltip and the label below belong to windows loaded before the change, so they were
    // captioned again in place.
    EXPECT_EQ(Frm_Player->Img_Btn(1).ToolTipText(), "Lire");
    EXPECT_EQ(Frm_PlayList->Label2.Caption(), "Fichier multimédia");
    EXPECT_TRUE(read("lunav.ini").contains("Français"));

    // The next opening is in the new language, with its row marked; its mark covers the box,
    // so a click there picks nothing.
    W& again = open();
    EXPECT_EQ(again.Lbl_OK(1).Caption(), "Annuler");
    EXPECT_TRUE(again.Img_Option_Lang_1(2).Visible());
    click(again.Img_Option_Lang_1(2));
    EXPECT_FALSE(again.Langue_Modifiee);
    // Picking another row and then the language in use loads the language file again.
    Module_Language::Table_Textes.clear();
    click(again.Img_Option_Lang_0(1));
    // The flag remembers that a row was picked, not that the language differs. The choice is back
    // to French here, yet OK reloads, and the emptied table shows it by being filled again.
    click(again.Img_Option_Lang_0(2));
    EXPECT_EQ(again.Langue_Choisie, "Français");
    click(again.Lbl_OK(0));
    EXPECT_EQ(Texte(2), "Lire");
}

// Two conditions are kept apart: the look is applied if subtitles are on show, and the file is
// read again only if the current entry also names one.
TEST_F(Settings, OkAppliesTheSubtitleLookOnlyWhileSubtitlesAreShown)
{
    const QString file = path("film.sub");
    // The title inside the file differs from the entry's title set below, so the checks can tell
    // where each text came from.
    write("film.sub", "[TITLE]\r\nFrom the file\r\n[BEGIN]\r\n\r\n[00:00:05]\r\nHello\r\n[END]\r\n");
    const struct {
        const char* name;
        bool shown;
        QString subtitles;
        bool applied, readAgain;
    } cases[] = {
        {"shown, with a file", true, file, true, true},
        {"shown, no file", true, "", true, false},
        {"not shown", false, file, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Element 0 is not an entry, so two elements make a playlist of one track, number 1, which
        // is then made the current one.
        Module_PlayList::Playlist.resize(2);
        Module_PlayList::Playlist[1].Sous_Titre.Fichier = c.subtitles;
        Module_PlayList::Playlist[1].Sous_Titre.Titre = "Entry title";
        Module_Player::Piste_Courante = 1;
        Module_Subtitle::Affichage_ST = c.shown;
        // These starting values are markers: whatever still reads "before" or is still black after
        // OK was not touched.
        Module_Subtitle::ST_Titre = "before";
        Frm_Player->Lbl_Affichage_Sub.setCaption("before");
        Frm_Subtitle->setBackColor(forms::vbBlack);

        boxes->colorAnswers.push_back(QColor(Qt::red));
        W& w = open();
        click(w.Lbl_Couleur_ST);
        click(w.Img_Btn(0));
        EXPECT_EQ(Frm_Subtitle->BackColor(), c.applied ? Rouge : forms::vbBlack);
        EXPECT_EQ(Module_Subtitle::ST_Titre, c.readAgain ? "From the file" : "before");
        // Reading the file fills ST_Titre from its [TITLE] part, but the control window shows the
        // entry's own title.
        EXPECT_EQ(Frm_Player->Lbl_Affichage_Sub.Caption(), c.readAgain ? "Entry title" : "before");
        EXPECT_TRUE(boxes->boxes.empty());
    }
}

// The settings still have repeat off, so the mark survives the second showing only if the load
// does not run again.
TEST_F(Settings, KeysGoToTheControlWindowAndASecondOpeningKeepsTheEdits)
{
    W& w = open();
    click(w.Img_Option_Playlist1(0));
    ASSERT_TRUE(w.Img_Option_Playlist1(1).Visible());
    Frm_Config->Show();
    EXPECT_TRUE(Frm_Config->Img_Option_Playlist1(1).Visible());

    // "0" is the open button of the control window.
    forms::input::Key(&w, Qt::Key_0, "0");
    // The key went to the settings window, yet the control window's file dialog opened once. The
    // About box, by contrast, passes no keys on.
    EXPECT_EQ(boxes->fileDialogs.size(), 1u);
}

} // namespace
} // namespace settings_test
