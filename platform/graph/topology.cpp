/*
 * Builds the list of filters and pins that describes each opened file. addBranch adds the source
 * and splitter, then a decoder and renderer for each output with a chain, and joins their pins.
 * Filters and pins are held by unique_ptr, so the references and peer pointers stay good while the
 * vectors grow.
 */
#include "platform/graph/topology.h"

#include "platform/graph/branch.h"

namespace graph::detail {
namespace {

// Sets both directions. Neither pin may have a peer yet, since the old one would go on pointing
// here.
void join(Pin& a, Pin& b)
{
    a.peer = &b;
    b.peer = &a;
}

} // namespace

void Topology::addBranch(Branch& branch)
{
    Filter& source = addFilter(branch.path());
    Pin& sourceOut = addPin(source, QStringLiteral("Output"));
    Filter& splitter = addFilter(branch.splitter().name);

    const std::vector<Output*> outputs = branch.outputs();
    std::vector<OutputDesc> descs;
    for (const Output* o : outputs)
        descs.push_back({o->kind, o->padName});
    const std::vector<QString> names = outputPinNames(branch.splitter().kind, descs);
    // Indexed by output, not by listing order, so the loop over the chains can find its pin again.
    std::vector<Pin*> outPins(outputs.size());
    for (size_t i : outputPinOrder(branch.splitter().kind, names)) {
        Pin& pin = addPin(splitter, names[i]);
        pin.branch = &branch;
        pin.output = outputs[i];
        outPins[i] = &pin;
    }
    // Added after the outputs, so the splitter lists its input last.
    join(sourceOut, addPin(splitter, QStringLiteral("Input")));

    for (size_t i = 0; i < outputs.size(); ++i) {
        Chain* chain = outputs[i]->chain.get();
        if (!chain)
            continue;
        Pin* entry = nullptr;
        Pin* last = nullptr;
        const QString decoder = chain->decoderName();
        if (!decoder.isEmpty()) {
            Filter& d = addFilter(decoder);
            entry = &addPin(d, QStringLiteral("Input"));
            last = &addPin(d, QStringLiteral("Output"));
        }
        Filter& renderer = addFilter(chain->kind() == StreamKind::Video ? QStringLiteral("Video Renderer")
                                                                          : QStringLiteral("Default DirectSound Device"));
        Pin& rendererIn = addPin(renderer, QStringLiteral("Input"));
        if (last)
            join(*last, rendererIn);
        else
            entry = &rendererIn;
        entry->branch = &branch;
        entry->chain = chain;
        // A chain that is not the linked one still gets its filters, but its entry pin stays
        // without a peer.
        if (outputs[i]->linked == chain)
            join(*outPins[i], *entry);
    }
}

Filter& Topology::addFilter(const QString& name)
{
    filters_.push_back(std::make_unique<Filter>());
    filters_.back()->name = uniqueName(name);
    return *filters_.back();
}

Pin& Topology::addPin(Filter& filter, const QString& name)
{
    filter.pins.push_back(std::make_unique<Pin>());
    Pin& pin = *filter.pins.back();
    pin.graph = &graph_;
    pin.filter = &filter;
    pin.name = name;
    return pin;
}

// Names are unique in a graph: a second filter of the same name is numbered (" 0001", ...).
QString Topology::uniqueName(const QString& name) const
{
    auto taken = [&](const QString& candidate) {
        for (const auto& f : filters_)
            if (f->name == candidate)
                return true;
        return false;
    };
    QString candidate = name;
    // Counts up until a name is free: a second "Video Renderer" becomes "Video Renderer 0001", a
    // third "Video Renderer 0002".
    for (int n = 1; taken(candidate); ++n)
        candidate = QStringLiteral("%1 %2").arg(name).arg(n, 4, 10, QLatin1Char('0'));
    return candidate;
}

} // namespace graph::detail
