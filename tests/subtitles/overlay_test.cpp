// The subtitle band offscreen: its place and look at load, the letter region of transparent
// mode (checked through the window's mask) and the black band of opaque mode.
#include <QImage>
#include <QRegion>

#include "localisation/Module_Config.h"
#include "platform/gdi/gdi.h"
#include "playlist/Frm_PlayList.h"
#include "subtitle_test_support.h"
#include "subtitles/Frm_Subtitle.h"
#include "subtitles/Module_Subtitle.h"

namespace {

using namespace Module_Subtitle;
using subtitle_test::HauteurEcran;
using subtitle_test::LargeurEcran;
using subtitle_test::SubtitleTest;
using subtitle_test::TailleReglages;

// Form colours hold red in the low byte, so 0x00FFFF is red 255 plus green 255: the same yellow as
// the QColor(255, 255, 0) counted in the opaque test.
constexpr int32_t Jaune = 0x00FFFF;

class SubtitleOverlay : public SubtitleTest {
protected:
    // Reads one subtitle laid out for the screen into record 1.
    void unSousTitre(const QString& texte)
    {
        Dimensionner_Sous_Titres(1);
        Sous_Titres[1] = {};
        Sous_Titres[1].Debut = QStringLiteral("00:00:01");
        Decouper_Texte_ST(texte, 1);
    }
    static QRegion masque() { return Frm_Subtitle->mask(); }
    // The row bas is left out: bande(0, 40) covers rows 0 to 39 and bande(40, 200) starts right
    // below, with no row in both.
    static QRegion bande(int haut, int bas) { return QRegion(0, haut, LargeurEcran, bas - haut); }
};

TEST_F(SubtitleOverlay, LoadPlacesTheBandAndAppliesTheLook)
{
    auto& reglages = Module_Config::Config.Sous_Titrage;
    reglages.Gras = true;
    reglages.Italique = true;
    // Values that differ from the ones expected after the load, so that the checks below see the
    // load reset them.
    Heure_ST_Suivant = QStringLiteral("00:00:05");
    Num_ST_Suivant = 4;

    // The first use of Frm_Subtitle loads the band, so the settings above must be in place before
    // this line.
    Frm_Subtitle_Window& f = *Frm_Subtitle;
    EXPECT_EQ(f.geometry(), QRect(0, HauteurEcran - 107, LargeurEcran, 107));
    EXPECT_EQ(Heure_ST_Suivant, QStringLiteral("Aucun"));
    EXPECT_EQ(Num_ST_Suivant, 1);
    EXPECT_TRUE(f.StaysOnTop());
    EXPECT_FALSE(f.TakesFocus());
    EXPECT_EQ(f.BackColor(), Jaune);
    EXPECT_EQ(f.Lbl_Subtitle.ForeColor(), Jaune);
    EXPECT_EQ(f.Lbl_Subtitle.Width(), LargeurEcran);
    for (const forms::StdFont& police : {Frm_PlayList->Font(), f.Lbl_Subtitle.Font()}) {
        EXPECT_EQ(police.Name, QStringLiteral("Arial"));
        EXPECT_EQ(police.Size, TailleReglages);
        EXPECT_TRUE(police.Bold);
        EXPECT_TRUE(police.Italic);
    }
    // Transparent mode: nothing of the band shows, the label stays hidden.
    EXPECT_FALSE(f.Lbl_Subtitle.Visible());
    EXPECT_FALSE(masque().intersects(f.rect()));
}

TEST_F(SubtitleOverlay, OneLineRegionHoldsOnlyTheLetters)
{
    unSousTitre("Hello subtitles");
    const Type_Sous_Titre& st = Sous_Titres[1];
    Frm_Subtitle->Afficher_Sous_Titre(st.Ligne1, st.Ligne2, 1);
    const QRegion lettres = masque();
    ASSERT_FALSE(lettres.isEmpty());
    const QRect cadre = lettres.boundingRect();
    // Within the width measured for the line, from its left edge; nothing where line 2 goes.
    const double w = largeur("Hello subtitles", st.Taille_ST);
    // The few pixels of tolerance cover the rounding of the edge and the blank space a font leaves
    // beside its letters.
    EXPECT_NEAR(cadre.left(), st.X_Ligne1, 3);
    EXPECT_NEAR(cadre.right(), st.X_Ligne1 + w, 4);
    EXPECT_LT(cadre.bottom(), 40);
    EXPECT_GT(cadre.height(), st.Taille_ST / 2);
    // Letters, not their box: most of the box is left out, and the gap between the words too.
    long aire = 0;
    // The rectangles of a QRegion never overlap, so their areas add up to the exact number of
    // pixels shown.
    for (const QRect& r : lettres)
        aire += static_cast<long>(r.width()) * r.height();
    EXPECT_LT(aire, cadre.width() * cadre.height() / 2);
    // The middle of the gap between the words: with an edge at 300, "Hello" 50 wide and a space of
    // 6, the column tested is 353.
    const int espace = static_cast<int>(st.X_Ligne1 + largeur("Hello", st.Taille_ST) + largeur(" ", st.Taille_ST) / 2);
    EXPECT_FALSE(lettres.intersects(QRect(espace, 0, 1, 40)));
}

TEST_F(SubtitleOverlay, SecondLineIs40PixelsBelowTheFirst)
{
    for (int taille : {12, 20, 28}) {
        SCOPED_TRACE(taille);
        Module_Config::Config.Sous_Titrage.Taille = static_cast<int16_t>(taille);
        // The layout takes its starting size from the measuring font, not from the settings, so
        // both have to change together.
        Frm_PlayList->setFontSize(taille);
        unSousTitre("Same|Same");
        Frm_Subtitle->Afficher_Sous_Titre("Same", "Same", 1);
        const QRegion lettres = masque();
        const QRegion haut = lettres.intersected(bande(0, 40));
        const QRegion bas = lettres.intersected(bande(40, 200));
        // Two empty regions would be equal too, so the comparison below needs letters in the upper
        // one.
        ASSERT_FALSE(haut.isEmpty());
        EXPECT_EQ(bas.translated(0, -40), haut);
    }
}

TEST_F(SubtitleOverlay, ClearingLeavesNothingShown)
{
    unSousTitre("Hello");
    Frm_Subtitle->Afficher_Sous_Titre("Hello", "", 1);
    ASSERT_TRUE(masque().intersects(Frm_Subtitle->rect()));
    int16_t taille = 0;
    const gdi::HRGN vide = Frm_Subtitle->Creer_Region_Texte("Arial", taille, "", "", 1);
    EXPECT_TRUE(gdi::RegionOf(vide).isEmpty());
    // The region belongs to the caller and is released only after RegionOf has read it.
    gdi::DeleteObject(vide);
    Frm_Subtitle->Afficher_Sous_Titre("", "", 0);
    EXPECT_FALSE(masque().intersects(Frm_Subtitle->rect()));
}

TEST_F(SubtitleOverlay, UnfittedRecordIsDrawnAtTheSettingsSizeAndKeepsIt)
{
    unSousTitre("Hello");
    // Size 0 marks a record that has not been fitted: drawing falls back to the settings size and
    // stores it in the record.
    Sous_Titres[1].Taille_ST = 0;
    Frm_Subtitle->Afficher_Sous_Titre("Hello", "", 1);
    EXPECT_EQ(Sous_Titres[1].Taille_ST, TailleReglages);
    EXPECT_EQ(Frm_Subtitle->FontSize(), TailleReglages);

    // A record drawn at its own fitted size.
    Sous_Titres[1].Taille_ST = 9;
    Frm_Subtitle->Afficher_Sous_Titre("Hello", "", 1);
    EXPECT_EQ(Frm_Subtitle->FontSize(), 9);
}

TEST_F(SubtitleOverlay, NumberWithoutRecordDrawsAtTheLeftEdgeAndWritesNothing)
{
    // Only index 0 exists, so number 7 has neither an edge nor a size to read, and the array must
    // not grow to hold it.
    Sous_Titres.assign(1, {});
    Frm_Subtitle->Afficher_Sous_Titre("Hello", "World", 7);
    const QRegion lettres = masque();
    ASSERT_FALSE(lettres.isEmpty());
    EXPECT_LT(lettres.boundingRect().left(), 5);
    EXPECT_GE(lettres.boundingRect().bottom(), 40);
    EXPECT_EQ(Frm_Subtitle->FontSize(), TailleReglages);
    EXPECT_EQ(Sous_Titres.size(), 1u);
}

TEST_F(SubtitleOverlay, RegionsDoNotLeak)
{
    unSousTitre("Hello|World");
    Frm_Subtitle->Afficher_Sous_Titre("Hello", "World", 1);
    // Counted after a first drawing, so what the band keeps for the text on show is already
    // included. One region left behind per call would make the count 5 higher.
    const int vivants = gdi::LiveObjects();
    for (int i = 0; i < 5; ++i)
        Frm_Subtitle->Afficher_Sous_Titre("Hello", "World", 1);
    EXPECT_EQ(gdi::LiveObjects(), vivants);
}

TEST_F(SubtitleOverlay, OpaqueModeShowsTheBlackBand)
{
    // Set before the band is first used, since the label is made visible at load.
    Module_Config::Config.Sous_Titrage.Transparence = false;
    unSousTitre("Opaque|band");
    // Written after the layout, which would replace it with the fitted size. The label must take
    // its size from the record.
    Sous_Titres[1].Taille_ST = 16;
    Frm_Subtitle_Window& f = *Frm_Subtitle;
    f.Afficher_Sous_Titre("Opaque", "band", 1);
    EXPECT_TRUE(f.Lbl_Subtitle.Visible());
    EXPECT_EQ(f.Lbl_Subtitle.Caption(), QStringLiteral("Opaque\nband"));
    EXPECT_EQ(f.Lbl_Subtitle.FontSize(), 16);
    EXPECT_EQ(f.Lbl_Subtitle.Alignment(), forms::vbCenter);
    // In Qt an empty mask() means that none is set, so the whole rectangle of the band shows.
    EXPECT_TRUE(f.mask().isEmpty());

    f.Show();
    const QImage vue = f.grab().toImage();
    EXPECT_EQ(vue.pixelColor(2, 2), QColor(Qt::black));
    EXPECT_EQ(vue.pixelColor(LargeurEcran - 3, 104), QColor(Qt::black));
    // Pixels blended with black at the edges of the letters are not exactly yellow and are not
    // counted.
    int jaunes = 0;
    for (int y = 0; y < vue.height(); ++y)
        for (int x = 0; x < vue.width(); ++x)
            jaunes += vue.pixelColor(x, y) == QColor(255, 255, 0);
    EXPECT_GT(jaunes, 50) << "the text in the subtitle colour";

    // A colour confirmed in the settings changes the text at once; clearing leaves the band.
    Module_Config::Config.Sous_Titrage.Couleur = int32_t{0x0000FF};
    f.Appliquer_Police_ST();
    EXPECT_EQ(f.Lbl_Subtitle.ForeColor(), 0x0000FF);
    f.Afficher_Sous_Titre("", "", 0);
    // The line break is put in even between two empty lines, and number 0 brings the size back
    // from 16 to that of the settings.
    EXPECT_EQ(f.Lbl_Subtitle.Caption(), QStringLiteral("\n"));
    EXPECT_EQ(f.Lbl_Subtitle.FontSize(), TailleReglages);
}

TEST_F(SubtitleOverlay, ModeIsReadAtEachCall)
{
    // Loaded opaque, then switched to transparent: the letters cut the band, the label stays.
    Module_Config::Config.Sous_Titrage.Transparence = false;
    // Taking the reference loads the band, so it has to come between the two changes of mode.
    Frm_Subtitle_Window& f = *Frm_Subtitle;
    Module_Config::Config.Sous_Titrage.Transparence = true;
    unSousTitre("Hello");
    f.Afficher_Sous_Titre("Hello", "", 1);
    EXPECT_TRUE(f.Lbl_Subtitle.Visible());
    EXPECT_FALSE(f.mask().isEmpty());
}

} // namespace
