#pragma once
// A small harness for the real program: a virtual X display (Xvfb, 1024 x 768, black root, no
// window manager, so windows stand where the program puts them), a temporary program folder
// holding a copy of the executable with its files, the program run on that display, and
// xdotool to find windows, click and press keys.
#include <functional>
#include <memory>
#include <optional>

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace e2e {

// A file of the test media beside the built program (tools/make-media).
QString Media(const QString& name);

// True when Xvfb, xdotool and import (ImageMagick) can be run.
bool ToolsPresent();

class Display {
public:
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool ok() const { return !name_.isEmpty(); }
    // ":N"
    const QString& name() const { return name_; }

    struct Window {
        QString id;
        QRect geometry; // on the screen, pixels
    };
    // The mapped windows whose title is exactly `title`.
    QList<Window> windows(const QString& title) const;
    // The first mapped window titled `title` whose size is `size`, waiting up to `ms`.
    std::optional<Window> waitForWindow(const QString& title, QSize size, int ms = 10000) const;
    // Any mapped window titled `title`, waiting up to `ms`.
    std::optional<Window> waitForAnyWindow(const QString& title, int ms = 10000) const;

    void click(QPoint at) const;
    // Gives `window` the keyboard focus, then presses `key` (an xdotool key name).
    void key(const Window& window, const QString& key) const;
    // The whole screen, saved to `path` too when given.
    QImage screenshot(const QString& path = {}) const;

    // Runs an X tool on this display; returns its standard output.
    QString tool(const QString& program, const QStringList& arguments, int* status = nullptr) const;

private:
    QProcess server_;
    QString name_;
};

// A temporary program folder: the built executable, Lang.ini, lunav.ini and the skin.
class ProgramFolder {
public:
    ProgramFolder();
    QString path(const QString& name) const { return dir_.filePath(name); }
    QByteArray read(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
};

// The program, started from a folder on a display; killed if still running at the end.
class Program {
public:
    Program(const ProgramFolder& folder, const Display& display, const QStringList& arguments = {});
    ~Program();
    // Waits for the end; false when it is still running after `ms`.
    bool waitForExit(int ms = 10000);
    int exitCode() const { return process_.exitCode(); }
    bool crashed() const { return process_.exitStatus() == QProcess::CrashExit; }
    QString errors() { return QString::fromLocal8Bit(process_.readAllStandardError()); }

private:
    QProcess process_;
};

// A test with its own display and program folder; skipped where the tools are missing or Xvfb
// does not start.
class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override;

    std::unique_ptr<Display> display;
    ProgramFolder folder;
};

// A file of this run's screenshot folder: a temporary folder of its own, kept after the run so
// that the pictures can be looked at; its path is written to the output when it is made.
QString ScreenshotFile(const QString& name);

// Polls `condition` every 20 ms until it holds or `ms` have passed.
bool waitUntil(const std::function<bool()>& condition, int ms);

} // namespace e2e
