// The subtitle band on a real X display (run under Xvfb with QT_QPA_PLATFORM=xcb and an 800 x 600
// screen; skipped on the offscreen platform, which cannot cut windows): what shows on the screen
// over another window. With LUNAVEX_SCREENSHOT_DIR set, the screen is saved there as PNG files.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <memory>

#include "localisation/Module_Config.h"
#include "subtitle_test_support.h"
#include "subtitles/Frm_Subtitle.h"
#include "subtitles/Module_Subtitle.h"

namespace {

using namespace Module_Subtitle;
using subtitle_test::HauteurEcran;
using subtitle_test::LargeurEcran;
using subtitle_test::SubtitleTest;

const QColor Fond(30, 60, 140);
const QColor Jaune(255, 255, 0);

// A window under the band: a blue field with lighter stripes.
class Decor : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Fond);
        for (int x = 0; x < width(); x += 80)
            p.fillRect(x, 0, 20, height(), Fond.lighter(130));
    }
};

void attendre(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class SubtitleScreen : public SubtitleTest {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display (xvfb-run, QT_QPA_PLATFORM=xcb)";
        const QSize ecran = QGuiApplication::primaryScreen()->size();
        if (ecran != QSize(LargeurEcran, HauteurEcran))
            GTEST_SKIP() << "needs an 800 x 600 screen";
        SubtitleTest::SetUp();
        auto& reglages = Module_Config::Config.Sous_Titrage;
        reglages.Taille = 28;
        reglages.Gras = true;
        decor = std::make_unique<Decor>();
        decor->setGeometry(0, 0, LargeurEcran, HauteurEcran);
        decor->show();
        // The band puts the subtitle look on the measuring font when it loads, before a file is
        // read.
        Frm_Subtitle.Load();
        Dimensionner_Sous_Titres(1);
        Sous_Titres[1] = {};
        Decouper_Texte_ST(QStringLiteral("Lunavex subtitles over the picture|Second line, 40 pixels lower"), 1);
    }
    void TearDown() override
    {
        decor.reset();
        SubtitleTest::TearDown();
    }

    // Shows the band with record 1 and returns the screen.
    QImage montrer(const char* nom)
    {
        Frm_Subtitle->Show();
        Frm_Subtitle->Afficher_Sous_Titre(Sous_Titres[1].Ligne1, Sous_Titres[1].Ligne2, 1);
        attendre(400);
        const QImage vue = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const QString dossier = qEnvironmentVariable("LUNAVEX_SCREENSHOT_DIR");
        if (!dossier.isEmpty())
            vue.save(dossier + '/' + nom);
        return vue;
    }

    std::unique_ptr<Decor> decor;
};

// The screen point of a pixel of the band.
QPoint ecran(QPoint bande)
{
    return bande + QPoint(0, HauteurEcran - 107);
}

TEST_F(SubtitleScreen, TransparentBandShowsOnlyTheLetters)
{
    const QImage vue = montrer("subtitle_transparent.png");
    const QRegion lettres = Frm_Subtitle->mask();
    ASSERT_FALSE(lettres.isEmpty());
    // A point well inside a letter shows the subtitle colour; the band around the letters shows
    // the window beneath.
    int dedans = 0;
    const QRect cadre = lettres.boundingRect();
    for (int y = cadre.top() + 1; y < cadre.bottom(); ++y)
        for (int x = cadre.left() + 1; x < cadre.right(); ++x) {
            bool plein = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    plein = plein && lettres.contains(QPoint(x + dx, y + dy));
            if (!plein)
                continue;
            EXPECT_EQ(vue.pixelColor(ecran({x, y})).name(), Jaune.name()) << x << "," << y;
            ++dedans;
        }
    EXPECT_GT(dedans, 100);
    for (QPoint p : {QPoint(3, 3), QPoint(LargeurEcran - 30, 100), QPoint(30, 60)}) {
        ASSERT_FALSE(lettres.contains(p));
        const QColor vu = vue.pixelColor(ecran(p)).toRgb();
        EXPECT_TRUE(vu.rgb() == Fond.rgb() || vu.rgb() == Fond.lighter(130).rgb())
            << p.x() << "," << p.y() << " " << vu.name().toStdString();
    }
}

TEST_F(SubtitleScreen, OpaqueBandIsBlackWithTheText)
{
    // The mode of the label is set when the band loads.
    Module_Config::Config.Sous_Titrage.Transparence = false;
    Frm_Subtitle.Unload();
    const QImage vue = montrer("subtitle_opaque.png");
    EXPECT_EQ(vue.pixelColor(ecran({3, 3})), QColor(Qt::black));
    EXPECT_EQ(vue.pixelColor(ecran({LargeurEcran - 3, 104})), QColor(Qt::black));
    EXPECT_NE(vue.pixelColor(0, HauteurEcran - 110), QColor(Qt::black)) << "the band is 107 pixels high";
    int jaunes = 0;
    for (int y = HauteurEcran - 107; y < HauteurEcran; ++y)
        for (int x = 0; x < LargeurEcran; ++x)
            jaunes += vue.pixelColor(x, y) == Jaune;
    EXPECT_GT(jaunes, 200);
}

} // namespace
