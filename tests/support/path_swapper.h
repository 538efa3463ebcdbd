#pragma once
// A path whose file keeps changing under the program: what stands there is replaced, in turn, by
// a plain file and by a fresh pipe, each time by one rename, so the path is never empty.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace test_support {

class PathSwapper {
public:
    // Swaps `path` between hard links of `plainFile` (on the same file system) and pipes until it
    // ends, leaving the plain file there.
    PathSwapper(const QString& plainFile, const QString& path)
        : file_(QFile::encodeName(plainFile)), path_(QFile::encodeName(path)),
          thread_([this](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  put(true);
                  put(false);
              }
              put(true);
          })
    {
    }
    // Replacements made so far.
    int swaps() const { return swaps_; }

private:
    void put(bool plain)
    {
        const QByteArray next = path_ + (plain ? ".file" : ".pipe");
        if ((plain ? ::link(file_.constData(), next.constData()) : ::mkfifo(next.constData(), 0600)) == 0
            && std::rename(next.constData(), path_.constData()) == 0)
            ++swaps_;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }

    QByteArray file_, path_;
    std::atomic<int> swaps_{0};
    std::jthread thread_;  // last: it stops and joins before the names it uses go
};

} // namespace test_support
