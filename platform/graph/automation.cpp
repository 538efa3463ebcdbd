/*
 * Gives callers views of one shared detail::Graph and forwards their calls to it. Views hold a
 * shared pointer and reach the graph through graph(); filters and pins hold a weak one and go
 * through lock(). Going from the graph to its filters, their pins and a pin's peer passes the
 * graph's own reference count along, so all these parts expire together with the graph.
 */
#include "platform/graph/automation.h"

#include "platform/graph/graph.h"

namespace graph {
// Turns the weak reference into a strong one for the length of a call. As it shares the graph's
// count, the result keeps the whole graph alive, not just the part. A default-made reference fails
// in the same way as an expired one.
template <class Part>
std::shared_ptr<Part> PartRef<Part>::lock() const
{
    auto part = part_.lock();
    if (!part)
        throw Error(ErrGraphReleased, QStringLiteral("The filter or pin belongs to no graph that still exists."));
    return part;
}

// lock() is defined here and not in the header, so it is instantiated for both kinds of part; a
// further kind would need its own line.
template class PartRef<detail::Pin>;
template class PartRef<detail::Filter>;

// Pins and filters ------------------------------------------------------------------------------

QString IPinInfo::Name() const { return lock()->name; }

IPinInfo IPinInfo::ConnectedTo() const
{
    auto pin = lock();
    if (!pin->peer)
        throw Error(ErrNotConnected, QStringLiteral("The pin %1 is not connected.").arg(pin->name));
    // The new pointer aims at the peer but shares the count behind pin, so the peer needs no
    // shared pointer of its own.
    return IPinInfo(std::shared_ptr<detail::Pin>(pin, pin->peer));
}

void IPinInfo::Connect(const IPinInfo& other) const
{
    auto pin = lock();
    // Both ends are locked before the graph is touched: an expired one throws with nothing
    // changed, and both stay alive until connect returns.
    auto to = other.lock();
    pin->graph->connect(*pin, *to);
}

void IPinInfo::Disconnect() const
{
    auto pin = lock();
    pin->graph->disconnect(*pin);
}

QString IFilterInfo::Name() const { return lock()->name; }

std::vector<IPinInfo> IFilterInfo::Pins() const
{
    auto filter = lock();
    std::vector<IPinInfo> pins;
    for (const auto& p : filter->pins)
        pins.push_back(IPinInfo(std::shared_ptr<detail::Pin>(filter, p.get())));
    return pins;
}

IPinInfo IFilterInfo::FindPin(const QString& name) const
{
    auto filter = lock();
    // The comparison is case-sensitive, and the first pin of that name is the one returned.
    for (const auto& p : filter->pins)
        if (p->name == name)
            return IPinInfo(std::shared_ptr<detail::Pin>(filter, p.get()));
    throw Error(ErrPinNotFound, QStringLiteral("The filter %1 has no pin %2.").arg(filter->name, name));
}

// The graph and its views -----------------------------------------------------------------------

detail::Graph& GraphRef::graph() const
{
    if (!graph_)
        throw Error(ErrNoGraph, QStringLiteral("The graph is not set."));
    return *graph_;
}

// A view made from a temporary manager copies its shared pointer, so the manager can go at once
// and the graph lives on.
FilgraphManager::FilgraphManager() : GraphRef(std::make_shared<detail::Graph>()) {}
AnalysisGraph::AnalysisGraph() : GraphRef(std::make_shared<detail::Graph>(true)) {}

void IMediaControl::RenderFile(const QString& path) const { graph().renderFile(path); }
void IMediaControl::Run() const { graph().run(); }
void IMediaControl::Pause() const { graph().pause(); }
void IMediaControl::Stop() const { graph().stop(); }

std::vector<IFilterInfo> IMediaControl::FilterCollection() const
{
    std::vector<IFilterInfo> filters;
    // Each filter borrows the count of graph_, and the reference keeps it weakly: a list held by
    // the caller does not prolong the graph.
    for (const auto& f : graph().filters())
        filters.push_back(IFilterInfo(std::shared_ptr<detail::Filter>(graph_, f.get())));
    return filters;
}

double IMediaPosition::Duration() const { return graph().duration(); }
double IMediaPosition::CurrentPosition() const { return graph().currentPosition(); }
void IMediaPosition::CurrentPosition(double seconds) const { graph().setCurrentPosition(seconds); }

int32_t IBasicAudio::Volume() const { return graph().volume(); }
void IBasicAudio::Volume(int32_t hundredthsOfDb) const { graph().setVolume(hundredthsOfDb); }

int32_t IBasicVideo::VideoWidth() const { return graph().videoSize().width(); }
int32_t IBasicVideo::VideoHeight() const { return graph().videoSize().height(); }

void IVideoWindow::WindowStyle(int32_t style) const { graph().videoWindow().setStyle(style); }
int32_t IVideoWindow::WindowStyle() const { return graph().videoWindow().style(); }
void IVideoWindow::Owner(forms::HWND owner) const { graph().videoWindow().setOwner(owner); }
forms::HWND IVideoWindow::Owner() const { return graph().videoWindow().owner(); }

namespace {

// Moves one side of the video window's rectangle (QRect::moveLeft, setWidth...).
void reshape(detail::VideoWindow& window, void (QRect::*change)(int), int32_t pixels)
{
    // The rectangle is changed as a copy and set whole. moveLeft keeps the size: from left 10 and
    // width 100, moveLeft(30) leaves the width at 100, where setLeft(30) would cut it to 80.
    QRect r = window.geometry();
    (r.*change)(pixels);
    window.setGeometry(r);
}

} // namespace

void IVideoWindow::Left(int32_t pixels) const { reshape(graph().videoWindow(), &QRect::moveLeft, pixels); }
int32_t IVideoWindow::Left() const { return graph().videoWindow().geometry().left(); }
void IVideoWindow::Top(int32_t pixels) const { reshape(graph().videoWindow(), &QRect::moveTop, pixels); }
int32_t IVideoWindow::Top() const { return graph().videoWindow().geometry().top(); }
void IVideoWindow::Width(int32_t pixels) const { reshape(graph().videoWindow(), &QRect::setWidth, pixels); }
int32_t IVideoWindow::Width() const { return graph().videoWindow().geometry().width(); }
void IVideoWindow::Height(int32_t pixels) const { reshape(graph().videoWindow(), &QRect::setHeight, pixels); }
int32_t IVideoWindow::Height() const { return graph().videoWindow().geometry().height(); }
void IVideoWindow::HideCursor(bool hide) const { graph().videoWindow().hideCursor(hide); }

} // namespace graph
