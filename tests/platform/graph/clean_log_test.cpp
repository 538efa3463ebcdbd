// A normal run of a graph (open, play, switch the sound, seek, stop, release) leaves no warning
// in GStreamer's log.
#include <gst/gst.h>

#include <mutex>

#include <QStringList>
#include <gtest/gtest.h>

#include "support/graph_test_support.h"
#include "platform/graph/capture.h"

using namespace graph;
using graph_test::filterNamed;
using graph_test::media;
using graph_test::waitUntil;

namespace {

// Collects every warning, error and critical GStreamer reports while it lives.
class LogWatch {
public:
    LogWatch()
    {
        // Comes first because the debug calls below need an initialised library; calling it again
        // later does no harm.
        gst_init(nullptr, nullptr);
        previous_ = gst_debug_get_default_threshold();
        // With a lower threshold GStreamer would drop warnings before any log function saw them.
        gst_debug_set_default_threshold(GST_LEVEL_WARNING);
        // GStreamer keeps this pointer, so the watch must stay where it is until the destructor
        // removes the function.
        gst_debug_add_log_function(&LogWatch::onLog, this, nullptr);
        glibHandler_ = g_log_set_default_handler(&LogWatch::onGLib, this);
    }
    ~LogWatch()
    {
        // Removal goes by function and not by object, so it would also cut off a second watch: use
        // one at a time.
        gst_debug_remove_log_function(&LogWatch::onLog);
        gst_debug_set_default_threshold(previous_);
        g_log_set_default_handler(glibHandler_, nullptr);
    }
    QStringList messages() const
    {
        // GStreamer logs from its streaming threads too, so the list is copied under the lock.
        std::lock_guard lock(mutex_);
        return messages_;
    }

private:
    static void onLog(GstDebugCategory* category, GstDebugLevel level, const gchar* file, const gchar*,
                      gint line, GObject* object, GstDebugMessage* message, gpointer self)
    {
        // Higher levels are less serious. The check is still needed, because a category can have a
        // threshold of its own that lets more through.
        if (level > GST_LEVEL_WARNING)
            return;
        // The object may be null or no GstObject, and only a GstObject has this name.
        const char* name = object && GST_IS_OBJECT(object) ? GST_OBJECT_NAME(object) : "";
        static_cast<LogWatch*>(self)->add(QStringLiteral("%1 %2 %3:%4 <%5> %6")
                                              .arg(QString::fromLatin1(gst_debug_level_get_name(level)).trimmed(),
                                                   QString::fromLatin1(gst_debug_category_get_name(category)),
                                                   QString::fromLatin1(file))
                                              .arg(line)
                                              .arg(QString::fromUtf8(name), QString::fromUtf8(gst_debug_message_get(message))));
    }
    static void onGLib(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer self)
    {
        // The level is a set of bits that can carry extra flags, so it is tested with & and not
        // with ==.
        if (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING | G_LOG_LEVEL_ERROR))
            static_cast<LogWatch*>(self)->add(QStringLiteral("%1: %2").arg(QString::fromUtf8(domain ? domain : ""),
                                                                           QString::fromUtf8(message)));
    }
    void add(const QString& text)
    {
        std::lock_guard lock(mutex_);
        messages_ << text;
    }

    GstDebugLevel previous_;
    GLogFunc glibHandler_;
    mutable std::mutex mutex_;
    QStringList messages_;
};

} // namespace

TEST(CleanLog, NormalRunWarnsOfNothing)
{
    // Declared outside the block so that it outlives the graph: warnings raised while the graph is
    // released count too.
    LogWatch watch;
    {
        CaptureRenderers capture;
        IMediaControl control = FilgraphManager();
        control.RenderFile(media("two_audio.avi"));
        IMediaPosition position = control;
        IBasicAudio audio = control;
        audio.Volume(-1500);
        IFilterInfo splitter = filterNamed(control, QStringLiteral("AVI Splitter"));
        IPinInfo first = splitter.FindPin(QStringLiteral("Stream 01"));
        IPinInfo second = splitter.FindPin(QStringLiteral("Stream 02"));
        // Remembered before the disconnect, because the second stream is joined to this same pin
        // later.
        IPinInfo secondDownstream = second.ConnectedTo();
        control.Stop();
        second.Disconnect();
        control.Run();
        // The result is not checked: a timeout here does not fail the test, which judges only the
        // log.
        waitUntil([&] { return position.CurrentPosition() > 0.3; }, 3000);
        control.Stop();
        first.Disconnect();
        second.Connect(secondDownstream);
        control.Run();
        // Seeks while the graph is running; the one to 0 further down is done while it is stopped.
        position.CurrentPosition(1.5);
        waitUntil([&] { return position.CurrentPosition() == position.Duration(); }, 3000);
        control.Stop();
        position.CurrentPosition(0);
    }
    EXPECT_TRUE(watch.messages().isEmpty()) << watch.messages().join(QLatin1Char('\n')).toStdString();
}
