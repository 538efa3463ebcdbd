#pragma once
// Hooks for tests: renderers that keep what reaches them, and a look at the pipelines alive.
#include <memory>
#include <mutex>
#include <vector>

#include <QImage>
#include <QString>

namespace graph {

// The sound that reached one capturing audio renderer: mono samples (-1..1) after the volume.
class AudioCapture {
public:
    int rate() const;
    std::vector<float> samples() const;
    void clear();

    // Called by the renderer on a streaming thread.
    void append(const float* samples, size_t count, int rate);

private:
    mutable std::mutex mutex_;
    std::vector<float> samples_;
    int rate_ = 0;
};

// The frames that reached one video renderer.
class VideoCapture {
public:
    int frames() const;
    QImage lastFrame() const;

    void append(const QImage& frame);

private:
    mutable std::mutex mutex_;
    int frames_ = 0;
    QImage last_;
};

struct CaptureRegistry;

// While one of these lives, the graphs built use capturing renderers: every audio renderer keeps
// its samples instead of playing them (at the pace of the clock), every video renderer keeps
// its frames as well as painting them. The renderers are listed in the order they were made,
// which for one file is the order of its streams.
class CaptureRenderers {
public:
    CaptureRenderers();
    ~CaptureRenderers();
    CaptureRenderers(const CaptureRenderers&) = delete;
    CaptureRenderers& operator=(const CaptureRenderers&) = delete;

    std::vector<std::shared_ptr<AudioCapture>> audio() const;
    std::vector<std::shared_ptr<VideoCapture>> video() const;

private:
    std::shared_ptr<CaptureRegistry> registry_;
};

// The registry of the capture in force, or none.
std::shared_ptr<CaptureRegistry> activeCapture();

struct CaptureRegistry {
    std::shared_ptr<AudioCapture> newAudio();
    std::shared_ptr<VideoCapture> newVideo();

    mutable std::mutex mutex;
    std::vector<std::shared_ptr<AudioCapture>> audio;
    std::vector<std::shared_ptr<VideoCapture>> video;
};

// How many graphs hold a pipeline right now.
int livePipelines();

// The sound output that graphs use when they do not capture: "pulsesink", "alsasink", or
// "fakesink" on a machine without sound (found once, by trying them).
QString soundOutput();

} // namespace graph
