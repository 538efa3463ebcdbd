// The video drawn by GStreamer into a native window of ours, on an X display (run under Xvfb
// with QT_QPA_PLATFORM=xcb; skipped elsewhere): which windows exist, and the paused picture
// decoded again when the window changes size.
#include <gst/gst.h>

#include <atomic>
#include <cstring>

#include <QApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/graph_test_support.h"
#include "platform/forms/handles.h"

using namespace graph;
using graph_test::media;
using graph_test::showsBars;
using graph_test::waitUntil;

namespace {

bool onX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Whether the widget has a native window of its own.
bool native(const QWidget& widget) { return widget.testAttribute(Qt::WA_NativeWindow) || widget.internalWinId(); }

// Counts the seek events made while it lives, from GStreamer's log of the events it creates
// (kept off the test's output meanwhile).
class SeekCount {
public:
    SeekCount()
    {
        gst_debug_remove_log_function(gst_debug_log_default);
        gst_debug_add_log_function(&SeekCount::onLog, this, nullptr);
        gst_debug_set_threshold_for_name("GST_EVENT", GST_LEVEL_INFO);
    }
    ~SeekCount()
    {
        gst_debug_unset_threshold_for_name("GST_EVENT");
        gst_debug_remove_log_function(&SeekCount::onLog);
        gst_debug_add_log_function(gst_debug_log_default, nullptr, nullptr);
    }
    SeekCount(const SeekCount&) = delete;
    SeekCount& operator=(const SeekCount&) = delete;

    int seeks() const { return seeks_; }

private:
    static void onLog(GstDebugCategory* category, GstDebugLevel, const gchar*, const gchar*, gint, GObject*,
                      GstDebugMessage* message, gpointer self)
    {
        if (std::strcmp(gst_debug_category_get_name(category), "GST_EVENT") == 0
            && std::strncmp(gst_debug_message_get(message), "creating seek", 13) == 0)
            ++static_cast<SeekCount*>(self)->seeks_;
    }

    std::atomic<int> seeks_{0};
};

} // namespace

TEST(VideoOverlay, AnAnalysisMakesNoWindow)
{
    if (!onX())
        GTEST_SKIP() << "needs an X display";
    const auto windows = QGuiApplication::allWindows().size();
    const IMediaControl analysis = AnalysisGraph();
    analysis.RenderFile(media("video_only.avi"));
    EXPECT_EQ(IBasicVideo(analysis).VideoWidth(), 160);
    EXPECT_EQ(QGuiApplication::allWindows().size(), windows);
}

// The surface alone has a window of its own: the other children of its owner, made before or
// after it came, stay drawn by Qt in their owner's window.
TEST(VideoOverlay, OnlyTheSurfaceHasANativeWindow)
{
    if (!onX())
        GTEST_SKIP() << "needs an X display";
    QWidget owner, other;
    for (QWidget* w : {&owner, &other}) {
        w->resize(400, 300);
        new QWidget(w);
        w->show();
    }
    const IMediaControl control = FilgraphManager();
    control.RenderFile(media("video_only.avi"));
    const IVideoWindow window = control;
    window.Owner(forms::handleOf(&owner));
    auto* later = new QWidget(&owner);
    later->show();
    for (QWidget* w : {&owner, &other}) {
        SCOPED_TRACE(w == &owner ? "first owner" : "second owner");
        window.Owner(forms::handleOf(w));
        const auto* surface = w->findChild<QWidget*>(QStringLiteral("VideoSurface"));
        ASSERT_NE(surface, nullptr);
        EXPECT_NE(surface->internalWinId(), 0u);
        for (const QWidget* child : w->findChildren<QWidget*>())
            EXPECT_TRUE(child == surface || !native(*child)) << "a child beside the surface";
    }
}

namespace {

// The two size changes that full screen makes (width, then height), with the graph standing at
// one of these places.
enum class Standing { PausedInside, PausedAtTheEnd, Playing };

struct Redraw {
    const char* name;
    Standing standing;
    bool callerSeeks;  // the caller also sets the position, in the same turn
    int seeks;         // that the graph makes once the event loop ran
};

void PrintTo(const Redraw& r, std::ostream* out) { *out << r.name; }

class VideoOverlayRedraw : public ::testing::TestWithParam<Redraw> {};

const Redraw kRedraws[] = {
    {"TwoSizeChangesWhilePausedMakeOneSeek", Standing::PausedInside, false, 1},
    {"ASeekOfTheCallerInTheSameTurnIsTheOnlyOne", Standing::PausedInside, true, 1},
    {"AtTheEndNothingIsDecodedAgain", Standing::PausedAtTheEnd, false, 0},
    {"APlayingGraphScalesItsNextFrame", Standing::Playing, false, 0},
};

} // namespace

TEST_P(VideoOverlayRedraw, DecodesThePausedPictureAgainOnceAtTheNewSize)
{
    if (!onX())
        GTEST_SKIP() << "needs an X display";
    const Redraw& r = GetParam();
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    const IMediaControl control = FilgraphManager();
    control.RenderFile(media("video_only.avi"));
    const IVideoWindow window = control;
    const IMediaPosition position = control;
    window.Owner(forms::handleOf(&owner));
    const double duration = position.Duration();
    if (r.standing == Standing::PausedInside) {
        position.CurrentPosition(1.0);
    } else {
        control.Run();
        const double until = r.standing == Standing::Playing ? 0.3 : duration;
        ASSERT_TRUE(waitUntil([&] { return position.CurrentPosition() >= until; }, 4000));
        if (r.standing == Standing::PausedAtTheEnd)
            control.Pause();
    }
    graph_test::pause(100);
    const double before = position.CurrentPosition();

    const SeekCount count;
    window.Width(320);
    QThread::msleep(200);  // the pictures decoded meanwhile, the event loop not run
    window.Height(240);
    if (r.callerSeeks)
        position.CurrentPosition(0.5);
    graph_test::pause(300);
    EXPECT_EQ(count.seeks(), r.seeks);

    if (r.standing == Standing::Playing)
        return;
    const double at = r.callerSeeks ? 0.5 : before;
    EXPECT_DOUBLE_EQ(position.CurrentPosition(), at) << "the graph stands where it stood";
    if (r.standing == Standing::PausedAtTheEnd) {
        EXPECT_DOUBLE_EQ(at, duration) << "the end reads as the length";
        return;
    }
    const QPoint corner = owner.mapToGlobal(QPoint(0, 0));
    EXPECT_TRUE(waitUntil([&] { return showsBars(owner.screen()->grabWindow(0, corner.x(), corner.y(), 320, 240).toImage(),
                                                 QRect(0, 0, 320, 240)); },
                          3000))
        << "the picture fills the larger window";
    control.Run();
    EXPECT_TRUE(waitUntil([&] { return position.CurrentPosition() > at + 0.1; }, 2000)) << "and plays on from there";
}

INSTANTIATE_TEST_SUITE_P(, VideoOverlayRedraw, ::testing::ValuesIn(kRedraws),
                         [](const auto& info) { return std::string(info.param.name); });
