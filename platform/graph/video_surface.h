#pragma once
// Where the video is shown: the child surface of the owner window, at its place and size. On an
// X display GStreamer draws into the surface's native window itself; elsewhere (and when the
// renderers capture) the newest decoded frame is handed from the streaming thread to the UI
// thread and painted there.
#include <cstdint>
#include <functional>
#include <mutex>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "platform/forms/handles.h"
#include "platform/graph/video_overlay.h"

namespace graph::detail {

// Where the frames of the shown video go: the newest frame (push() may be called on any thread,
// frameReady is emitted on the UI thread, one signal for any number of frames pushed meanwhile),
// or, when the overlay has a window, the sink drawing into it.
class FrameSink : public QObject {
    Q_OBJECT
public:
    void push(QImage frame);
    QImage latest() const;
    VideoOverlay& overlay() { return overlay_; }

signals:
    void frameReady();

private:
    mutable std::mutex mutex_;
    QImage latest_;
    bool pending_ = false;
    VideoOverlay overlay_;
};

// The child widget of the owner that paints the newest frame, scaled to its size; or, drawn in
// by the overlay, a native window of its own that Qt leaves alone.
class VideoSurface : public QWidget {
    Q_OBJECT
public:
    VideoSurface(QWidget* owner, FrameSink& frames, bool overlay);
    ~VideoSurface() override;

    // Called while the surface is being destroyed, its native window still standing.
    std::function<void()> beforeDestroy;

    QPaintEngine* paintEngine() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FrameSink& frames_;
    bool overlay_;
};

// The graph's video window: owner, place and size, pointer; the surface exists while an owner
// is set.
class VideoWindow {
public:
    // Without `mayDraw` (a graph that shows nothing: an analysis) no window is made ahead of an
    // owner. `redraw` asks for the paused picture to be decoded again once the frames drawn into
    // the window change size.
    VideoWindow(FrameSink& frames, bool mayDraw, std::function<void()> redraw);
    ~VideoWindow();
    VideoWindow(const VideoWindow&) = delete;
    VideoWindow& operator=(const VideoWindow&) = delete;

    // The native size of the video: the size of the surface until the caller sets one.
    void setNativeSize(QSize size);

    void setOwner(forms::HWND owner);
    forms::HWND owner() const { return owner_; }
    void setStyle(int32_t style) { style_ = style; }
    int32_t style() const { return style_; }
    void setGeometry(const QRect& geometry);
    QRect geometry() const { return geometry_; }
    void hideCursor(bool hide);

private:
    void applyCursor();
    void place();
    // A native surface with no owner yet, whose window the overlay draws into.
    void makeOverlaySurface();

    FrameSink& frames_;
    std::function<void()> redraw_;
    bool overlay_ = false;
    QPointer<VideoSurface> surface_;
    forms::HWND owner_ = 0;
    int32_t style_ = 0;
    QRect geometry_;
    bool sized_ = false;
    bool cursorHidden_ = false;
};

} // namespace graph::detail
