/*
 * Puts the program into a known state before each subtitle test and resets it afterwards. SetUp
 * resets first, then fills in the settings, loads the language and gives the playlist window,
 * whose font measures text, the same font as the settings. The helpers write subtitle files into
 * the scratch folder, measure text with that window and switch its delay mark.
 */
#include "subtitle_test_support.h"

#include <QFile>
#include <QSize>

#include "localisation/Module_Config.h"
#include "localisation/Module_Language.h"
#include "platform/forms/app.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "playlist/Frm_PlayList.h"
#include "subtitles/Module_Subtitle.h"
#include "support/program_state.h"
#include "support/test_support.h"

namespace subtitle_test {

void SubtitleTest::SetUp()
{
    ASSERT_TRUE(dossier.isValid());
    test_support::resetProgramState();
    forms::Screen::setPixelSize(QSize(LargeurEcran, HauteurEcran));

    auto& config = Module_Config::Config;
    config.Langue = QStringLiteral("English");
    config.Sous_Titrage.Police = QStringLiteral("Arial");
    config.Sous_Titrage.Taille = TailleReglages;
    config.Sous_Titrage.Gras = false;
    config.Sous_Titrage.Italique = false;
    config.Sous_Titrage.Couleur = QStringLiteral(" 65535 "); // yellow, as lunav.ini holds it
    config.Sous_Titrage.Transparence = true;
    forms::App::setPath(test_support::programDir());
    // Comes after the language and the program folder are set, as both are meant for this load; a
    // failure ends the set-up.
    ASSERT_TRUE(Module_Language::Charger_Langue());

    // The measuring font as the overlay sets it.
    Frm_PlayList->setFontName(config.Sous_Titrage.Police);
    Frm_PlayList->setFontSize(config.Sous_Titrage.Taille);
    Frm_PlayList->setFontBold(false);
    Frm_PlayList->setFontItalic(false);
    marqueDelai(false);

    // One blank entry fills slot 0, so the first subtitle has number 1, matching Num_ST_Suivant
    // below.
    Module_Subtitle::Sous_Titres.assign(1, {});
    Module_Subtitle::ST_Delai.reset();
    Module_Subtitle::Heure_ST_Suivant = QStringLiteral("Aucun");
    Module_Subtitle::Num_ST_Suivant = 1;
}

void SubtitleTest::TearDown()
{
    test_support::resetProgramState();
}

QString SubtitleTest::ecrire(const QByteArray& contenu, const QString& nom)
{
    const QString chemin = dossier.filePath(nom);
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is closed when f goes out of scope, so the contents are written out before the
    // caller reads the path.
    f.write(contenu);
    return chemin;
}

double SubtitleTest::largeur(const QString& texte, double points)
{
    forms::Form& mesure = *Frm_PlayList;
    const float avant = mesure.FontSize();
    mesure.setFontSize(points);
    const double w = mesure.TextWidth(texte);
    mesure.setFontSize(avant);
    return w;
}

void SubtitleTest::marqueDelai(bool visible)
{
    Frm_PlayList->Img_Option(1).setVisible(visible);
}

} // namespace subtitle_test
