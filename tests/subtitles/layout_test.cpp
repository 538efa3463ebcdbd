// Laying subtitles out for an 800-pixel screen in Arial: splitting at "|", lowering the size
// until a line fits, centring, and the measuring font's size put back after each line.
#include <cmath>

#include "localisation/Module_Config.h"
#include "playlist/Frm_PlayList.h"
#include "subtitle_test_support.h"
#include "subtitles/Module_Subtitle.h"

namespace {

using namespace Module_Subtitle;
using subtitle_test::LargeurEcran;
using subtitle_test::SubtitleTest;
using subtitle_test::TailleReglages;

constexpr double Milieu = LargeurEcran / 2.0;

// The left edge that centres a width on the screen, as a whole pixel (halves to even).
int centre(double largeur)
{
    return static_cast<int>(std::nearbyint(Milieu - largeur / 2));
}

QString repete(const QString& texte, int fois)
{
    return texte.repeated(fois);
}

class SubtitleLayout : public SubtitleTest {
protected:
    const Type_Sous_Titre& disposer(const QString& ligne)
    {
        Dimensionner_Sous_Titres(1);
        Sous_Titres[1] = {};
        Decouper_Texte_ST(ligne, 1);
        EXPECT_EQ(Frm_PlayList->FontSize(), Module_Config::Config.Sous_Titrage.Taille)
            << "the measuring font keeps the size it was lowered to";
        return Sous_Titres[1];
    }
};

TEST_F(SubtitleLayout, SeparatorPosition)
{
    const struct {
        const char* ligne;
        int position;
    } cas[] = {{"abc", 0}, {"", 0}, {"|", 1}, {"a|b|c", 2}, {"ab¦c|", 5}};
    for (const auto& c : cas)
        EXPECT_EQ(Position_Separateur(QString::fromUtf8(c.ligne)), c.position) << c.ligne;
}

TEST_F(SubtitleLayout, SplitsAtTheFirstBar)
{
    const struct {
        const char* texte;
        const char* ligne1;
        const char* ligne2;
        bool deuxieme; // the line has a "|", so line 2 is placed too
    } cas[] = {{"Hello", "Hello", "", false},
               {"A|B|C", "A", "B|C", true},
               {"|B", "", "B", true},
               {"A|", "A", "", true},
               {"|", "", "", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        const Type_Sous_Titre& st = disposer(c.texte);
        EXPECT_EQ(st.Ligne1, c.ligne1);
        EXPECT_EQ(st.Ligne2, c.ligne2);
        EXPECT_EQ(st.Taille_ST, TailleReglages);
        EXPECT_EQ(st.X_Ligne1, centre(largeur(c.ligne1, TailleReglages)));
        // An empty line sits at the middle of the screen; without a "|" line 2 is at 0.
        EXPECT_EQ(st.X_Ligne2, c.deuxieme ? centre(largeur(c.ligne2, TailleReglages)) : 0);
    }
    EXPECT_EQ(disposer("|B").X_Ligne1, Milieu);
    EXPECT_EQ(disposer("A|").X_Ligne2, Milieu);
}

TEST_F(SubtitleLayout, NarrowLineKeepsTheSettingsSize)
{
    const Type_Sous_Titre& st = disposer("A short line");
    EXPECT_EQ(st.Taille_ST, TailleReglages);
    EXPECT_EQ(st.X_Ligne1, centre(largeur("A short line", TailleReglages)));
    EXPECT_GT(st.X_Ligne1, 0);
}

TEST_F(SubtitleLayout, WideLineIsLoweredToTheFirstSizeThatFits)
{
    const QString ligne = repete("Subtitles ", 9);
    ASSERT_GT(largeur(ligne, TailleReglages), LargeurEcran);
    ASSERT_LE(largeur(ligne, 8), LargeurEcran);
    const Type_Sous_Titre& st = disposer(ligne);
    EXPECT_LT(st.Taille_ST, TailleReglages);
    EXPECT_LE(largeur(ligne, st.Taille_ST), LargeurEcran);
    EXPECT_GT(largeur(ligne, st.Taille_ST + 1), LargeurEcran);
    EXPECT_EQ(st.X_Ligne1, centre(largeur(ligne, st.Taille_ST)));
    EXPECT_GE(st.X_Ligne1, 0);
}

TEST_F(SubtitleLayout, SevenPointFloorGivesANegativeEdge)
{
    const QString ligne = repete("Far too long for any screen ", 12);
    ASSERT_GT(largeur(ligne, 7), LargeurEcran);
    const Type_Sous_Titre& st = disposer(ligne);
    EXPECT_EQ(st.Taille_ST, 7);
    EXPECT_EQ(st.X_Ligne1, centre(largeur(ligne, 7)));
    EXPECT_LT(st.X_Ligne1, 0);

    // Settings below 8 points lower nothing.
    Module_Config::Config.Sous_Titrage.Taille = 6;
    Frm_PlayList->setFontSize(6);
    const Type_Sous_Titre& petit = disposer(ligne);
    EXPECT_EQ(petit.Taille_ST, 6);
    EXPECT_EQ(petit.X_Ligne1, centre(largeur(ligne, 6)));
}

TEST_F(SubtitleLayout, OnlyTheSecondLineShrinks)
{
    const QString large = repete("Second line ", 8);
    ASSERT_GT(largeur(large, TailleReglages), LargeurEcran);
    const Type_Sous_Titre& st = disposer("Short|" + large);
    EXPECT_LT(st.Taille_ST, TailleReglages);
    EXPECT_LE(largeur(large, st.Taille_ST), LargeurEcran);
    EXPECT_EQ(st.X_Ligne2, centre(largeur(large, st.Taille_ST)));
    // Line 1 keeps the edge measured at the larger size.
    EXPECT_EQ(st.X_Ligne1, centre(largeur("Short", TailleReglages)));
}

TEST_F(SubtitleLayout, SecondLineIsMeasuredAtTheFirstLinesSmallerSize)
{
    const QString large = repete("First line ", 8);
    const Type_Sous_Titre& st = disposer(large + "|Short");
    ASSERT_LT(st.Taille_ST, TailleReglages);
    EXPECT_EQ(st.X_Ligne1, centre(largeur(large, st.Taille_ST)));
    EXPECT_EQ(st.X_Ligne2, centre(largeur("Short", st.Taille_ST)));
}

TEST_F(SubtitleLayout, MeasuringFontTakesTheSettingsSizeAfterTheFirstLine)
{
    // Before the overlay ever set it, the playlist window's font has its own size.
    Frm_PlayList->setFontSize(8.25);
    const Type_Sous_Titre& st = disposer("Hello");
    EXPECT_EQ(st.Taille_ST, 8);
    EXPECT_EQ(Frm_PlayList->FontSize(), TailleReglages);
}

TEST_F(SubtitleLayout, LayingOutAMissingRecordFails)
{
    Sous_Titres.assign(1, {});
    EXPECT_ANY_THROW(Decouper_Texte_ST("Hello", 1));
}

} // namespace
