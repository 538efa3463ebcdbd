// A long playlist load on a real X display (run under Xvfb with QT_QPA_PLATFORM=xcb and a
// 1024 x 768 screen; skipped on the offscreen platform): another program's window put over the
// control window and taken away in the middle of the load leaves the control window painted
// before the load ends, while a click made on it meanwhile is handled only once the load is over.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <chrono>
#include <functional>
#include <thread>

#include "model_fixture.h"
#include "player/Frm_Player.h"
#include "player/Module_Player.h"
#include "playlist/Analyses_En_Avance.h"
#include "support/graph_test_support.h"

using namespace Module_PlayList;

namespace {

// The media of the playlist are never analysed: each analysis gives a two-second sound and
// first runs `step`, on the UI thread, in the order of the playlist.
class Steps : public Analyseur_Media {
public:
    std::function<void()> step;
    Resultat_Analyse Analyser(const QString&) const override
    {
        if (step)
            step();
        Resultat_Analyse r;
        r.Rendu = true;
        r.Nb_Streams = 1;
        r.Audio_Present = true;
        r.Type_Media = QStringLiteral("WAV");
        r.Duree = 2.0;
        return r;
    }
};

// Runs an X tool to its end; its exit status.
int Tool(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

bool XlogoShown() { return Tool("xdotool", {"search", "--onlyvisible", "--name", "^xlogo$"}) == 0; }

// The share of the pixels of `a` that differ from those of `b`.
double Differing(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size() || x.isNull())
        return 1.0;
    qint64 differ = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            differ += x.pixel(col, row) != y.pixel(col, row);
    return double(differ) / (double(x.width()) * x.height());
}

class PlaylistLoadScreen : public ModelTest {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display (xvfb-run, QT_QPA_PLATFORM=xcb)";
        if (QGuiApplication::primaryScreen()->size() != QSize(1024, 768))
            GTEST_SKIP() << "needs a 1024 x 768 screen";
        if (Tool("xdotool", {"version"}) != 0 || Tool("xlogo", {"-help"}) < 0)
            GTEST_SKIP() << "needs xdotool and xlogo";
        ModelTest::SetUp();
        Frm_Player->Show();
        // The opening animation runs to its end and every window is painted.
        graph_test::pause(1200);
    }
    void TearDown() override
    {
        Reinitialiser_Analyses();
        ModelTest::TearDown();
    }

    // The part of the control window that the other window covers, in its own pixels.
    static constexpr QRect Covered{40, 10, 520, 110};
    QRect OnScreen(QRect r) const { return r.translated(Frm_Player->geometry().topLeft()); }
    QImage Screen(QRect r) const
    {
        const QRect s = OnScreen(r);
        return QGuiApplication::primaryScreen()->grabWindow(0, s.x(), s.y(), s.width(), s.height()).toImage();
    }
    // The control window as it paints itself now.
    QImage Painted(QRect r) const { return Frm_Player->grab(r).toImage(); }
};

} // namespace

TEST_F(PlaylistLoadScreen, AnUncoveredControlWindowIsPaintedDuringTheLoadAndAClickWaitsForItsEnd)
{
    QByteArray lvx = "#EXTLVX\r\n";
    for (int i = 1; i <= 1000; ++i)
        lvx += "#TRACK\r\nTitre=Entry " + QByteArray::number(i) + "\r\nMedia=" + media("tone.wav").toUtf8()
               + "\r\nAudio=\r\nSousT=\r\n";
    write("long.lvx", lvx);

    QStringList seen;
    double coveredDiffering = 0;
    int step = 0;
    QElapsedTimer sinceUncovered;
    auto steps = std::make_shared<Steps>();
    steps->step = [&] {
        ++step;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (step == 5) {
            // Another program's window over the control window, then gone; then a click on the
            // time display.
            const QRect s = OnScreen(Covered);
            QProcess xlogo;
            xlogo.start("xlogo", {"-geometry", QStringLiteral("%1x%2+%3+%4").arg(s.width()).arg(s.height()).arg(s.x()).arg(s.y())});
            ASSERT_EQ(Tool("xdotool", {"search", "--sync", "--onlyvisible", "--name", "^xlogo$"}), 0);
            coveredDiffering = Differing(Screen(Covered), Painted(Covered));
            xlogo.kill();
            xlogo.waitForFinished();
            QElapsedTimer gone;
            gone.start();
            while (XlogoShown() && gone.elapsed() < 3000)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const QPoint time = OnScreen(QRect(70, 40, 1, 1)).topLeft();
            Tool("xdotool", {"mousemove", "--sync", QString::number(time.x()), QString::number(time.y()), "click", "1"});
            sinceUncovered.start();
            return;
        }
        if (step < 5)
            return;
        if (Module_Player::Type_Temps != 1 && !seen.contains("clicked"))
            seen += "clicked";
        if (!seen.contains("painted") && !sinceUncovered.hasExpired(3000)
            && Differing(Screen(Covered), Painted(Covered)) < 0.01)
            seen += "painted";
    };
    Installer_Analyseur(steps);
    Analyse_Parallele = false;

    Charger_Playlist(path("long.lvx"));
    seen += "loaded";
    ASSERT_EQ(Nombre_Entrees(), 1000);
    EXPECT_GT(coveredDiffering, 0.5) << "the other window did not show over the control window";

    graph_test::waitUntil([] { return Module_Player::Type_Temps != 1; }, 3000);
    if (Module_Player::Type_Temps != 1 && !seen.contains("clicked"))
        seen += "clicked";
    EXPECT_EQ(seen, QStringList({"painted", "loaded", "clicked"}));
}
