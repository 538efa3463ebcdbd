// The video drawn in a child surface of its owner form: real frames, place and size, pointer.
#include <QGuiApplication>
#include <QWidget>
#include <memory>
#include <gtest/gtest.h>

#include "support/graph_test_support.h"
#include "platform/forms/handles.h"
#include "platform/graph/capture.h"

using namespace graph;
using graph_test::media;
using graph_test::showsBars;
using graph_test::waitUntil;

namespace {

class VideoWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner.resize(400, 300);
        owner.show();
        control.RenderFile(media("two_audio.avi"));
    }
    QWidget* surface() const { return owner.findChild<QWidget*>(QStringLiteral("VideoSurface")); }
    bool ownerShowsBars(const QRect& area)
    {
        return waitUntil([&] { return showsBars(owner.grab().toImage(), area); }, 3000);
    }

    CaptureRenderers capture;  // keeps the sound silent
    QWidget owner;
    IMediaControl control = FilgraphManager();
    IVideoWindow window = control;
};

} // namespace

TEST_F(VideoWindowTest, OwnerShowsTheFramesAtThePlaceGiven)
{
    EXPECT_EQ(window.Width(), 160) << "the native size at first";
    EXPECT_EQ(window.Height(), 120);
    window.WindowStyle(0x6000000);
    window.Owner(forms::handleOf(&owner));
    window.Left(0);
    window.Top(20);
    ASSERT_NE(surface(), nullptr);
    EXPECT_EQ(surface()->geometry(), QRect(0, 20, 160, 120));
    EXPECT_TRUE(ownerShowsBars(QRect(0, 20, 160, 120))) << "the paused graph shows its first frame";

    // A larger window stretches the picture.
    window.Width(320);
    window.Height(240);
    EXPECT_EQ(surface()->geometry(), QRect(0, 20, 320, 240));
    control.Run();
    EXPECT_TRUE(ownerShowsBars(QRect(0, 20, 320, 240)));
    EXPECT_EQ(window.Owner(), forms::handleOf(&owner));
    EXPECT_EQ(window.WindowStyle(), 0x6000000);
}

TEST_F(VideoWindowTest, HideCursorBlanksThePointerOverTheVideo)
{
    window.Owner(forms::handleOf(&owner));
    window.HideCursor(true);
    EXPECT_EQ(surface()->cursor().shape(), Qt::BlankCursor);
    window.HideCursor(false);
    EXPECT_NE(surface()->cursor().shape(), Qt::BlankCursor);
}

TEST_F(VideoWindowTest, SurfaceGoesWithTheGraph)
{
    window.Owner(forms::handleOf(&owner));
    ASSERT_NE(surface(), nullptr);
    control.reset();
    window.reset();
    EXPECT_EQ(surface(), nullptr);
}

TEST(VideoWindow, SoundOnlyGraphHasNoVideoWindow)
{
    IMediaControl control = FilgraphManager();
    control.RenderFile(media("tone.wav"));
    IVideoWindow window = control;
    EXPECT_EQ(graph_test::failureNumber([&] { window.Width(); }), ErrNoVideo);
    EXPECT_EQ(graph_test::failureNumber([&] { window.Owner(0); }), ErrNoVideo);
}

TEST(VideoWindow, UnknownOwnerIsRefused)
{
    IMediaControl control = FilgraphManager();
    control.RenderFile(media("video_only.avi"));
    EXPECT_EQ(graph_test::failureNumber([&] { IVideoWindow(control).Owner(0x7ffffff0); }), ErrInvalidArgument);
}

// The frames handed over share the decoded buffer's memory: an image kept by the capture stays
// whole after its graph and every buffer of it are gone.
TEST(VideoWindow, AKeptFrameOutlivesItsGraph)
{
    CaptureRenderers capture;
    {
        IMediaControl control = FilgraphManager();
        control.RenderFile(media("video_only.avi"));
        control.Run();
        ASSERT_TRUE(waitUntil([&] { return !capture.video().empty() && capture.video().front()->frames() > 3; }, 3000));
    }
    const QImage kept = capture.video().front()->lastFrame();
    ASSERT_EQ(kept.size(), QSize(160, 120));
    EXPECT_TRUE(showsBars(kept, kept.rect()));
    // A change to a copy leaves the kept frame as it was.
    QImage changed = kept;
    changed.fill(Qt::black);
    EXPECT_TRUE(showsBars(capture.video().front()->lastFrame(), kept.rect()));
}

// On an X display the sink draws into the surface's own window (run under Xvfb with
// QT_QPA_PLATFORM=xcb; skipped elsewhere): an owner destroyed while the video plays, another
// one given, then none: the sink always has a window to draw in and the video plays on.
TEST(VideoWindow, OwnersComeAndGoUnderAPlayingOverlay)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display";
    auto first = std::make_unique<QWidget>();
    first->resize(400, 300);
    first->show();
    IMediaControl control = FilgraphManager();
    control.RenderFile(media("video_only.avi"));
    IVideoWindow window = control;
    IMediaPosition position = control;
    window.Owner(forms::handleOf(first.get()));
    control.Run();
    auto playsOn = [&] {
        const double from = position.CurrentPosition();
        return waitUntil([&] { return position.CurrentPosition() > from + 0.1; }, 2000);
    };
    ASSERT_TRUE(playsOn());
    first.reset();
    window.Width(320);
    EXPECT_TRUE(playsOn()) << "its owner gone";
    QWidget second;
    second.show();
    window.Owner(forms::handleOf(&second));
    const auto* surface = second.findChild<QWidget*>(QStringLiteral("VideoSurface"));
    ASSERT_NE(surface, nullptr);
    EXPECT_NE(surface->internalWinId(), 0u) << "a window of its own, for the sink to draw in";
    EXPECT_TRUE(playsOn()) << "in another owner";
    window.Owner(0);
    EXPECT_TRUE(playsOn()) << "with no owner";
}
