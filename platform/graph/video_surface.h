#pragma once
// Where the video is shown: the newest decoded frame, handed from the streaming thread to the UI
// thread, and the child surface of the owner window that paints it at its place and size.
#include <cstdint>
#include <mutex>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "platform/forms/handles.h"

namespace graph::detail {

// The newest frame of a video; push() may be called on any thread, frameReady is emitted on the
// UI thread (one signal for any number of frames pushed meanwhile).
class FrameSink : public QObject {
    Q_OBJECT
public:
    void push(QImage frame);
    QImage latest() const;

signals:
    void frameReady();

private:
    mutable std::mutex mutex_;
    QImage latest_;
    bool pending_ = false;
};

// The child widget of the owner that paints the newest frame, scaled to its size.
class VideoSurface : public QWidget {
    Q_OBJECT
public:
    VideoSurface(QWidget* owner, const FrameSink& frames);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const FrameSink& frames_;
};

// The graph's video window: owner, place and size, pointer; the surface exists while an owner
// is set.
class VideoWindow {
public:
    explicit VideoWindow(FrameSink& frames) : frames_(frames) {}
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

    FrameSink& frames_;
    QPointer<VideoSurface> surface_;
    forms::HWND owner_ = 0;
    int32_t style_ = 0;
    QRect geometry_;
    bool sized_ = false;
    bool cursorHidden_ = false;
};

} // namespace graph::detail
