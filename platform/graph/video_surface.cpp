#include "platform/graph/video_surface.h"

#include <QApplication>
#include <QPainter>
#include <QThread>

#include "platform/graph/capture.h"
#include "platform/graph/graph_error.h"

namespace graph::detail {
namespace {

// Qt makes every sibling of a native child native as well, unless told not to while the child
// joins its parent: the surface alone needs a window of its own.
class NativeAlone {
public:
    NativeAlone() : was_(QCoreApplication::testAttribute(Qt::AA_DontCreateNativeWidgetSiblings))
    {
        QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    }
    ~NativeAlone() { QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, was_); }
    NativeAlone(const NativeAlone&) = delete;
    NativeAlone& operator=(const NativeAlone&) = delete;

private:
    bool was_;
};

} // namespace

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

VideoSurface::VideoSurface(QWidget* owner, FrameSink& frames, bool overlay)
    : QWidget(owner), frames_(frames), overlay_(overlay)
{
    setObjectName(QStringLiteral("VideoSurface"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (!overlay) {
        connect(&frames, &FrameSink::frameReady, this, qOverload<>(&QWidget::update));
        return;
    }
    // A window of its own, which Qt neither paints nor fills: the sink draws the picture.
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    winId();
}

VideoSurface::~VideoSurface()
{
    if (beforeDestroy)
        beforeDestroy();
}

QPaintEngine* VideoSurface::paintEngine() const { return overlay_ ? nullptr : QWidget::paintEngine(); }

void VideoSurface::paintEvent(QPaintEvent*)
{
    if (overlay_) {
        frames_.overlay().expose();
        return;
    }
    QPainter painter(this);
    const QImage frame = frames_.latest();
    if (frame.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), frame);
}

VideoWindow::VideoWindow(FrameSink& frames, bool mayDraw, std::function<void()> redraw)
    : frames_(frames), redraw_(std::move(redraw))
{
    // GStreamer draws into a window of ours on an X display; the capturing renderers, the other
    // platforms and a graph made off the UI thread (which can make no window) receive the
    // frames through Qt.
    const auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    overlay_ = mayDraw && app && app->thread() == QThread::currentThread()
               && QGuiApplication::platformName() == QLatin1String("xcb") && !activeCapture();
    if (overlay_)
        makeOverlaySurface();
}

VideoWindow::~VideoWindow()
{
    if (surface_)
        surface_->beforeDestroy = nullptr;
    delete surface_.data();
}

// The renderer is made while the file is opened, before the caller gives the surface an owner:
// the window it draws into must stand from the start. An owner destroyed while the graph lives
// takes the surface with it: a new one takes over before its window goes.
void VideoWindow::makeOverlaySurface()
{
    surface_ = new VideoSurface(nullptr, frames_, true);
    surface_->beforeDestroy = [this] {
        if (!QCoreApplication::closingDown())
            makeOverlaySurface();
    };
    if (!geometry_.isEmpty())
        surface_->setGeometry(geometry_);
    applyCursor();
    frames_.overlay().setWindow(surface_->winId());
}

void VideoWindow::place()
{
    if (!surface_)
        return;
    surface_->setGeometry(geometry_);
    if (overlay_ && frames_.overlay().resize(geometry_.size() * surface_->devicePixelRatio()) && redraw_)
        redraw_();
}

void VideoWindow::setNativeSize(QSize size)
{
    if (sized_)
        return;
    geometry_.setSize(size);
    place();
}

void VideoWindow::setOwner(forms::HWND owner)
{
    QWidget* parent = owner ? forms::widgetOf(owner) : nullptr;
    if (owner && !parent)
        throw Error(ErrInvalidArgument, QStringLiteral("No window has the handle %1.").arg(owner));
    const NativeAlone alone;
    owner_ = owner;
    if (!parent && overlay_) {
        if (!surface_)
            return; // gone with its owner as the program ends
        surface_->hide();
        surface_->setParent(nullptr);
    } else if (!parent) {
        delete surface_.data();
        return;
    } else if (!surface_) {
        surface_ = new VideoSurface(parent, frames_, overlay_);
    } else {
        surface_->setParent(parent);
    }
    if (overlay_ && surface_->winId() != frames_.overlay().window())
        frames_.overlay().setWindow(surface_->winId());
    place();
    applyCursor();
    if (parent)
        surface_->show();
}

void VideoWindow::setGeometry(const QRect& geometry)
{
    if (geometry.size() != geometry_.size())
        sized_ = true;
    geometry_ = geometry;
    place();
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
