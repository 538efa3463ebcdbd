/*
 * Reduces what a graph test sees and hears to values it can check: pixels are matched against a
 * table of bars, samples become a frequency or a level, and filters and pins become lists of
 * names. Waiting polls a condition while Qt events are handled, and pause is built on it. No state
 * is kept between calls.
 */
#include "support/graph_test_support.h"

#include <cmath>

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include "support/test_support.h"

namespace graph_test {

QString media(const QString& name) { return test_support::media(name); }

void pause(int ms)
{
    // The condition never holds, so the wait lasts its full time.
    waitUntil([] { return false; }, ms);
}

namespace {

// The colour bars of the test video, left to right (the top two thirds of the picture): each
// bar as which of red, green and blue are lit.
struct Bar {
    bool r, g, b;
};
constexpr Bar kBars[] = {{1, 1, 1}, {1, 1, 0}, {0, 1, 1}, {0, 1, 0}, {1, 0, 1}, {1, 0, 0}, {0, 0, 1}};

} // namespace

bool showsBars(const QImage& picture, const QRect& area)
{
    const int y = area.top() + area.height() / 3;
    for (int i = 0; i < 7; ++i) {
        // The middle of each seventh: in an area 700 wide, 50, 150, up to 650 from its left edge.
        const QColor c = picture.pixelColor(area.left() + area.width() * (2 * i + 1) / 14, y);
        const Bar& bar = kBars[i];
        // A channel from 70 to 128 counts as neither lit nor dark and fails either way.
        auto lit = [](int v, bool on) { return on ? v > 128 : v < 70; };
        if (!lit(c.red(), bar.r) || !lit(c.green(), bar.g) || !lit(c.blue(), bar.b))
            return false;
    }
    return true;
}

bool waitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so it gets one try even when ms is 0.
    while (!done()) {
        if (clock.elapsed() >= ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(5);
    }
    return true;
}

double frequency(const std::vector<float>& samples, int rate)
{
    if (samples.size() < 2 || rate <= 0)
        return 0;
    int rises = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0)
            ++rises;
    // 440 rises in 48000 samples at a rate of 48000 give 440.
    return rises * double(rate) / double(samples.size());
}

double level(const std::vector<float>& samples)
{
    double sum = 0;
    for (float s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

QStringList filterNames(const graph::IMediaControl& control)
{
    QStringList names;
    for (const auto& f : control.FilterCollection())
        names << f.Name();
    return names;
}

QStringList pinNames(const graph::IFilterInfo& filter)
{
    QStringList names;
    for (const auto& p : filter.Pins())
        names << p.Name();
    return names;
}

graph::IFilterInfo filterNamed(const graph::IMediaControl& control, const QString& name)
{
    for (const auto& f : control.FilterCollection())
        if (f.Name() == name)
            return f;
    // This records the failure without ending the test, so the caller carries on with a default
    // filter.
    ADD_FAILURE() << "no filter " << name.toStdString() << " in " << filterNames(control).join(", ").toStdString();
    return {};
}

} // namespace graph_test
