#include "platform/graph/video_surface.h"

#include <QPainter>

#include "platform/graph/graph_error.h"

namespace graph::detail {

void FrameSink::push(QImage frame)
{
    bool post = false;
    {
        std::lock_guard lock(mutex_);
        latest_ = std::move(frame);
        post = !std::exchange(pending_, true);
    }
    if (post)
        QMetaObject::invokeMethod(
            this,
            [this] {
                {
                    std::lock_guard lock(mutex_);
                    pending_ = false;
                }
                emit frameReady();
            },
            Qt::QueuedConnection);
}

QImage FrameSink::latest() const
{
    std::lock_guard lock(mutex_);
    return latest_;
}

VideoSurface::VideoSurface(QWidget* owner, const FrameSink& frames) : QWidget(owner), frames_(frames)
{
    setObjectName(QStringLiteral("VideoSurface"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&frames, &FrameSink::frameReady, this, qOverload<>(&QWidget::update));
}

void VideoSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage frame = frames_.latest();
    if (frame.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), frame);
}

VideoWindow::~VideoWindow() { delete surface_.data(); }

void VideoWindow::setNativeSize(QSize size)
{
    if (sized_)
        return;
    geometry_.setSize(size);
    if (surface_)
        surface_->setGeometry(geometry_);
}

void VideoWindow::setOwner(forms::HWND owner)
{
    QWidget* parent = owner ? forms::widgetOf(owner) : nullptr;
    if (owner && !parent)
        throw Error(ErrInvalidArgument, QStringLiteral("No window has the handle %1.").arg(owner));
    owner_ = owner;
    if (!parent) {
        delete surface_.data();
        return;
    }
    if (!surface_)
        surface_ = new VideoSurface(parent, frames_);
    else
        surface_->setParent(parent);
    surface_->setGeometry(geometry_);
    applyCursor();
    surface_->show();
}

void VideoWindow::setGeometry(const QRect& geometry)
{
    if (geometry.size() != geometry_.size())
        sized_ = true;
    geometry_ = geometry;
    if (surface_)
        surface_->setGeometry(geometry_);
}

void VideoWindow::hideCursor(bool hide)
{
    cursorHidden_ = hide;
    applyCursor();
}

void VideoWindow::applyCursor()
{
    if (!surface_)
        return;
    if (cursorHidden_)
        surface_->setCursor(Qt::BlankCursor);
    else
        surface_->unsetCursor();
}

} // namespace graph::detail
