#pragma once
// What the graph tests share: the test media, waiting while the event loop runs, the test video's
// picture, and measuring the sound that reached a capturing renderer.
#include <functional>
#include <vector>

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "platform/graph/automation.h"
#include "platform/graph/capture.h"
#include "support/failure_number.h"

namespace graph_test {

// The number of the failure a call throws, 0 for none.
using ::failureNumber;

// A file of the generated test media.
QString media(const QString& name);

// Runs the event loop for `ms` milliseconds.
void pause(int ms);
// Runs the event loop until `done` holds or `ms` milliseconds have passed; returns done().
bool waitUntil(const std::function<bool()>& done, int ms);

// Whether the picture shows the colour bars of the test video in `area` (in its pixels).
bool showsBars(const QImage& picture, const QRect& area);

// The frequency of a tone, from its rising zero crossings.
double frequency(const std::vector<float>& samples, int rate);
// The root mean square level.
double level(const std::vector<float>& samples);

QStringList filterNames(const graph::IMediaControl& control);
QStringList pinNames(const graph::IFilterInfo& filter);
// The filter of that exact name; a failed expectation when there is none.
graph::IFilterInfo filterNamed(const graph::IMediaControl& control, const QString& name);

// A graph with capturing renderers, and its position.
class CapturedGraph : public ::testing::Test {
protected:
    graph::CaptureRenderers capture;
    graph::IMediaControl control = graph::FilgraphManager();
    graph::IMediaPosition position = control;
};

} // namespace graph_test
