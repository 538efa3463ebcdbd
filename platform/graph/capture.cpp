/*
 * Keeps the sound and pictures that capturing renderers hand over, so that a test can read them
 * while streaming threads still write. CaptureRenderers publishes its registry through one global
 * pointer, and activeCapture hands that registry to a graph being made. Renderers get their stores
 * from newAudio and newVideo and fill them with append. Each store has its own mutex, apart from
 * the one that protects the registry's lists.
 */
#include "platform/graph/capture.h"

namespace graph {
namespace {

// The registry of the capture in force; set and cleared on the UI thread, read when a graph is
// made.
const std::shared_ptr<CaptureRegistry>* activeRegistry = nullptr;

} // namespace

int AudioCapture::rate() const
{
    std::lock_guard lock(mutex_);
    return rate_;
}

std::vector<float> AudioCapture::samples() const
{
    std::lock_guard lock(mutex_);
    return samples_;
}

void AudioCapture::clear()
{
    std::lock_guard lock(mutex_);
    samples_.clear();
}

void AudioCapture::append(const float* samples, size_t count, int rate)
{
    std::lock_guard lock(mutex_);
    rate_ = rate;
    samples_.insert(samples_.end(), samples, samples + count);
}

int VideoCapture::frames() const
{
    std::lock_guard lock(mutex_);
    return frames_;
}

QImage VideoCapture::lastFrame() const
{
    std::lock_guard lock(mutex_);
    return last_;
}

void VideoCapture::append(const QImage& frame)
{
    std::lock_guard lock(mutex_);
    ++frames_;
    last_ = frame;
}

std::shared_ptr<AudioCapture> CaptureRegistry::newAudio()
{
    auto capture = std::make_shared<AudioCapture>();
    std::lock_guard lock(mutex);
    audio.push_back(capture);
    return capture;
}

std::shared_ptr<VideoCapture> CaptureRegistry::newVideo()
{
    auto capture = std::make_shared<VideoCapture>();
    std::lock_guard lock(mutex);
    video.push_back(capture);
    return capture;
}

CaptureRenderers::CaptureRenderers() : registry_(std::make_shared<CaptureRegistry>())
{
    // The address of the member is published, not a copy, so it is valid only while this object
    // lives.
    activeRegistry = &registry_;
}

CaptureRenderers::~CaptureRenderers()
{
    // With two captures alive the later one is in force, and destroying the earlier one must not
    // switch it off.
    if (activeRegistry == &registry_)
        activeRegistry = nullptr;
}

std::vector<std::shared_ptr<AudioCapture>> CaptureRenderers::audio() const
{
    std::lock_guard lock(registry_->mutex);
    return registry_->audio;
}

std::vector<std::shared_ptr<VideoCapture>> CaptureRenderers::video() const
{
    std::lock_guard lock(registry_->mutex);
    return registry_->video;
}

std::shared_ptr<CaptureRegistry> activeCapture()
{
    return activeRegistry ? *activeRegistry : nullptr;
}

} // namespace graph
