// The subtitle section of the settings window: the font and colour dialogs, the sample and the
// hover marks (with those of the drives).
#include "localisation/Module_Config.h"
#include "localisation/Module_Language.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "subtitles/Module_Subtitle.h"
#include "settings_fixture.h"

namespace settings_test {
namespace {

using namespace Module_Config;
using Module_Language::Texte;

constexpr int32_t Vert = forms::RGB(0, 255, 0);
constexpr int32_t Bleu = forms::RGB(0, 0, 255);

TEST_F(Settings, AChosenFontGoesToTheCaptionsAndTheSample)
{
    const struct {
        bool bold, italic;
        int16_t style;
    } cases[] = {{true, false, 901}, {false, true, 902}, {true, true, 903}, {false, false, 904}};
    const Type_Config_ST before = Config.Sous_Titrage;
    Frm_Config_Window& w = open();
    for (const auto& c : cases) {
        boxes->fontAnswers.push_back(police("DejaVu Sans", 14, c.bold, c.italic));
        click(w.Lbl_ST);
        EXPECT_EQ(w.Lbl_Nom_Police.Caption(), "DejaVu Sans");
        EXPECT_EQ(w.Lbl_Taille.Caption(), "14");
        EXPECT_EQ(w.Lbl_Style.Caption(), Texte(c.style));
        EXPECT_EQ(w.Lbl_Ex_Police.FontName(), "DejaVu Sans");
        EXPECT_EQ(w.Lbl_Ex_Police.FontSize(), 14.0f);
        EXPECT_EQ(w.Lbl_Ex_Police.FontBold(), c.bold);
        EXPECT_EQ(w.Lbl_Ex_Police.FontItalic(), c.italic);
        EXPECT_EQ(w.Lbl_Ex_Police.ForeColor(), forms::vbWhite); // the swatch's colour
        EXPECT_EQ(w.Gras_Choisi, c.bold);
        EXPECT_EQ(w.Italique_Choisi, c.italic);
    }
    EXPECT_EQ(Config.Sous_Titrage.Police, before.Police);
    EXPECT_EQ(Config.Sous_Titrage.Taille, before.Taille);
    // The dialog is set up from the stored settings; the owner is this window.
    EXPECT_EQ(Module_Player::Dialogue->FontName(), "DejaVu Sans");
    EXPECT_EQ(boxes->fontDialogs.back().owner, &w);
}

TEST_F(Settings, TheColourKeepsTheChosenStyleAndACancelledFontBringsBackTheStoredOne)
{
    ASSERT_TRUE(Config.Sous_Titrage.Gras);
    ASSERT_FALSE(Config.Sous_Titrage.Italique);
    Frm_Config_Window& w = open();
    boxes->fontAnswers.push_back(police("DejaVu Serif", 16, false, true));
    click(w.Lbl_ST, Qt::RightButton); // any button opens the font dialog
    ASSERT_EQ(boxes->fontDialogs.size(), 1u);
    boxes->colorAnswers.push_back(QColor(Qt::green));
    click(w.Lbl_Couleur_ST);
    EXPECT_EQ(w.Lbl_Couleur_ST.BackColor(), Vert);
    EXPECT_EQ(w.Lbl_Ex_Police.ForeColor(), Vert);
    EXPECT_TRUE(w.Lbl_Ex_Police.FontItalic());
    EXPECT_FALSE(w.Lbl_Ex_Police.FontBold());
    EXPECT_EQ(w.Lbl_Ex_Police.FontName(), "DejaVu Serif");
    EXPECT_EQ(w.Lbl_Ex_Police.FontSize(), 16.0f);

    // A cancelled font dialog changes no caption, but the style in hand becomes the stored one,
    // which the next colour takes.
    click(w.Lbl_ST); // no answer: cancelled
    EXPECT_EQ(w.Lbl_Nom_Police.Caption(), "DejaVu Serif");
    EXPECT_TRUE(w.Gras_Choisi);
    EXPECT_FALSE(w.Italique_Choisi);
    EXPECT_TRUE(w.Lbl_Ex_Police.FontItalic());
    boxes->colorAnswers.push_back(QColor(Qt::blue));
    click(w.Lbl_Couleur_ST);
    EXPECT_TRUE(w.Lbl_Ex_Police.FontBold());
    EXPECT_FALSE(w.Lbl_Ex_Police.FontItalic());
    EXPECT_EQ(w.Lbl_Ex_Police.FontName(), "DejaVu Serif");

    click(w.Img_Btn(0));
    const Type_Config_ST& st = Config.Sous_Titrage;
    EXPECT_EQ(st.Police, "DejaVu Serif");
    EXPECT_EQ(st.Taille, 16);
    EXPECT_TRUE(st.Gras);
    EXPECT_FALSE(st.Italique);
    EXPECT_EQ(st.Couleur, Valeur_Couleur(Bleu));
}

// The look committed becomes the measuring font's at once, subtitles shown or not, so the next
// file read is laid out in it.
TEST_F(Settings, TheCommittedLookBecomesTheMeasuringFont)
{
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        Module_Subtitle::Affichage_ST = shown;
        Frm_Config_Window& w = open();
        boxes->fontAnswers.push_back(police("DejaVu Serif", shown ? 18 : 26, false, true));
        click(w.Lbl_ST);
        click(w.Img_Btn(0));
        const forms::StdFont& mesure = Frm_PlayList->Font();
        EXPECT_EQ(mesure.Name, "DejaVu Serif");
        EXPECT_EQ(mesure.Size, shown ? 18.0f : 26.0f);
        EXPECT_FALSE(mesure.Bold);
        EXPECT_TRUE(mesure.Italic);
    }
    Module_Subtitle::Affichage_ST = false;
}

TEST_F(Settings, AColourIsTakenAfterACancelAndOnlyTheLeftButtonOpensTheDialog)
{
    Frm_Config_Window& w = open();
    click(w.Lbl_Couleur_ST); // cancelled
    EXPECT_EQ(w.Lbl_Couleur_ST.BackColor(), forms::vbWhite);
    EXPECT_TRUE(Module_Player::Dialogue->CancelError());
    click(w.Lbl_Couleur_ST, Qt::RightButton);
    EXPECT_EQ(boxes->colorDialogs.size(), 1u);
    boxes->colorAnswers.push_back(QColor(Qt::blue));
    click(w.Lbl_Couleur_ST);
    EXPECT_EQ(w.Lbl_Couleur_ST.BackColor(), Bleu);
    EXPECT_EQ(w.Lbl_Ex_Police.ForeColor(), Bleu);
    // The sample keeps the font of the captions.
    EXPECT_EQ(w.Lbl_Ex_Police.FontName(), Config.Sous_Titrage.Police);
    EXPECT_EQ(w.Lbl_Ex_Police.FontSize(), static_cast<float>(Config.Sous_Titrage.Taille));
    // The dialog does not start on the swatch's colour.
    EXPECT_FALSE(boxes->colorDialogs.back().initial.has_value());
}

TEST_F(Settings, HoverMarksStayUntilTheMouseIsOverTheBody)
{
    Frm_Config_Window& w = open();
    hover(w.Lbl_ST);
    EXPECT_TRUE(w.Lbl_ST.FontUnderline());
    hover(w.Lbl_Couleur_ST);
    EXPECT_EQ(w.Lbl_Couleur_ST.BorderStyle(), forms::vbFixedSingle);
    EXPECT_TRUE(w.Lbl_ST.FontUnderline());
    hover(w.Lbl_CD2);
    EXPECT_TRUE(w.Lbl_CD2.FontUnderline());
    EXPECT_TRUE(w.Lbl_aide_CD2.Visible());
    hover(w.Lbl_CD1);
    EXPECT_TRUE(w.Lbl_CD1.FontUnderline());
    EXPECT_FALSE(w.Lbl_CD2.FontUnderline());
    EXPECT_TRUE(w.Lbl_aide_CD2.Visible());
    hover(w.Lbl_Aide_ST); // over the font rows
    EXPECT_TRUE(w.Lbl_Aide_ST2.Visible());
    EXPECT_FALSE(w.Lbl_aide_CD2.Visible());
    hover(w.Lbl_CD2);

    hoverBody(QPoint(420, 200));
    EXPECT_FALSE(w.Lbl_ST.FontUnderline());
    EXPECT_FALSE(w.Lbl_CD1.FontUnderline());
    EXPECT_FALSE(w.Lbl_CD2.FontUnderline());
    EXPECT_EQ(w.Lbl_Couleur_ST.BorderStyle(), forms::vbBSNone);
    EXPECT_FALSE(w.Lbl_Aide_ST2.Visible());
    EXPECT_FALSE(w.Lbl_aide_CD2.Visible());
}

} // namespace
} // namespace settings_test
