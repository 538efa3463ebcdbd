#pragma once
// The graph's filters and pins as its callers see them, kept beside the pipeline: for each file a
// source named after the file, its splitter, and for each stream its decoder (when it needs one)
// and its renderer.
#include <memory>
#include <vector>

#include <QString>

namespace graph::detail {

class Branch;
class Chain;
class Graph;
struct Filter;
struct Output;

struct Pin {
    Graph* graph = nullptr;
    Filter* filter = nullptr;
    QString name;
    Pin* peer = nullptr;
    Branch* branch = nullptr;
    Output* output = nullptr;  // set on a splitter output
    Chain* chain = nullptr;    // set on the pin where a stream's chain begins
};

struct Filter {
    QString name;
    std::vector<std::unique_ptr<Pin>> pins;  // in the order Pins lists them
};

class Topology {
public:
    explicit Topology(Graph& graph) : graph_(graph) {}

    // Adds the filters of a file whose outputs are all known.
    void addBranch(Branch& branch);
    const std::vector<std::unique_ptr<Filter>>& filters() const { return filters_; }

private:
    Filter& addFilter(const QString& name);
    Pin& addPin(Filter& filter, const QString& name);
    QString uniqueName(const QString& name) const;

    Graph& graph_;
    std::vector<std::unique_ptr<Filter>> filters_;
};

} // namespace graph::detail
