/*
 * Runs the built program on a virtual X server and drives it from outside, as a user would.
 * Display starts Xvfb and keeps its display name; window searches, clicks, keys and screenshots
 * each run a command line tool as a child process on that display. ProgramFolder gives the program
 * a folder with its own copies of the data, and Program starts it there on the same display, so
 * both must exist before it. Nothing signals back from the program: waiting means polling with
 * waitUntil until the screen or a file shows the result.
 */
#include "harness.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>

namespace e2e {
namespace {

// On a Wayland desktop Qt could otherwise pick the desktop's own session, so the platform is
// forced to X11 and the Wayland variable is dropped.
QProcessEnvironment environmentFor(const QString& display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("WAYLAND_DISPLAY");
    return env;
}

void copyFile(const QString& from, const QString& to)
{
    // QFile::copy refuses to overwrite an existing target.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        qFatal("cannot copy %s", qPrintable(from));
}

} // namespace

QString Media(const QString& name)
{
    return QFileInfo(QStringLiteral(LUNAVEX_EXECUTABLE)).absoluteDir().filePath("media/" + name);
}

bool ToolsPresent()
{
    for (const char* tool : {"Xvfb", "xdotool", "import"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return false;
    return true;
}

// The condition is tested before the deadline, so it runs at least once even with 0 ms. A slow
// condition, such as one that starts tools, can overrun ms by its own length.
bool waitUntil(const std::function<bool()>& condition, int ms)
{
    const QDeadlineTimer deadline(ms);
    for (;;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
}

Display::Display()
{
    // Xvfb picks a free display and writes its number to the given descriptor.
    // No reset when the last client leaves: a program connecting during a reset is turned away,
    // and Qt aborts it as it starts.
    server_.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1024x768x24", "-br", "-nolisten", "tcp"});
    if (!server_.waitForStarted(5000))
        return;
    QByteArray number;
    // The number may arrive in pieces; the newline marks it complete ("99\n" gives ":99"). A
    // server that exits ends the wait early.
    waitUntil([&] {
        server_.waitForReadyRead(50);
        number += server_.readAllStandardOutput();
        return number.contains('\n') || server_.state() != QProcess::Running;
    }, 10000);
    if (number.trimmed().isEmpty())
        return;
    name_ = ":" + QString::fromLatin1(number.trimmed());
}

Display::~Display()
{
    if (server_.state() != QProcess::NotRunning) {
        // Terminating first lets Xvfb remove its lock file and socket; it is killed only after 3 s
        // without an exit.
        server_.terminate();
        if (!server_.waitForFinished(3000))
            server_.kill();
        server_.waitForFinished(1000);
    }
}

// Blocks until the tool ends, 10 s at most, and returns its trimmed standard output. A crashed
// tool gives status -1.
QString Display::tool(const QString& program, const QStringList& arguments, int* status) const
{
    QProcess p;
    p.setProcessEnvironment(environmentFor(name_));
    p.start(program, arguments);
    p.waitForFinished(10000);
    if (status)
        *status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// The title becomes an anchored regular expression: "Lunavex" does not find "Lunavex - Commandes",
// and special characters in a title keep their pattern meaning.
QList<Display::Window> Display::windows(const QString& title) const
{
    QList<Window> found;
    const QString ids = tool("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"});
    for (const QString& id : ids.split('\n', Qt::SkipEmptyParts)) {
        Window w{id, {}};
        int x = 0, y = 0, width = 0, height = 0;
        // The output is one NAME=value pair a line; other names are ignored. A window that closes
        // between the search and this call stays in the list with an empty geometry.
        for (const QString& line : tool("xdotool", {"getwindowgeometry", "--shell", id}).split('\n')) {
            const QString key = line.section('=', 0, 0);
            const int value = line.section('=', 1).toInt();
            if (key == "X") x = value;
            else if (key == "Y") y = value;
            else if (key == "WIDTH") width = value;
            else if (key == "HEIGHT") height = value;
        }
        w.geometry = QRect(x, y, width, height);
        found.append(w);
    }
    return found;
}

// The exact size tells apart windows that share a title, as the control and video windows do.
std::optional<Display::Window> Display::waitForWindow(const QString& title, QSize size, int ms) const
{
    std::optional<Window> window;
    waitUntil([&] {
        for (const Window& w : windows(title))
            if (w.geometry.size() == size) {
                window = w;
                return true;
            }
        return false;
    }, ms);
    return window;
}

std::optional<Display::Window> Display::waitForAnyWindow(const QString& title, int ms) const
{
    std::optional<Window> window;
    waitUntil([&] {
        const QList<Window> all = windows(title);
        if (!all.isEmpty())
            window = all.first();
        return window.has_value();
    }, ms);
    return window;
}

void Display::click(QPoint at) const
{
    tool("xdotool", {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    tool("xdotool", {"click", "1"});
}

// Without a window argument xdotool sends the key to whatever holds the focus, so the focus is set
// first.
void Display::key(const Window& window, const QString& key) const
{
    tool("xdotool", {"windowfocus", "--sync", window.id});
    tool("xdotool", {"key", key});
}

QString ScreenshotFile(const QString& name)
{
    // Initialised once per process: all screenshots of a run share one folder, which is kept after
    // the exit.
    static const QString folder = [] {
        QTemporaryDir dir(QDir::temp().filePath(QStringLiteral("lunavex-screenshots-XXXXXX")));
        dir.setAutoRemove(false);
        std::printf("screenshots in %s\n", qPrintable(dir.path()));
        return dir.path();
    }();
    return folder + u'/' + name;
}

QImage Display::screenshot(const QString& path) const
{
    // Removed on return, by which time QImage has already loaded the picture.
    QTemporaryDir dir;
    const QString file = path.isEmpty() ? dir.filePath("screen.png") : path;
    tool("import", {"-window", "root", file});
    return QImage(file);
}

ProgramFolder::ProgramFolder()
{
    const QString source = QStringLiteral(LUNAVEX_SOURCE_DIR);
    copyFile(LUNAVEX_EXECUTABLE, path("lunavex"));
    QFile::setPermissions(path("lunavex"), QFile::permissions(LUNAVEX_EXECUTABLE));
    copyFile(source + "/data/Lang.ini", path("Lang.ini"));
    copyFile(source + "/data/lunav.ini", path("lunav.ini"));
    QDir(dir_.path()).mkdir("skin");
    // The skin as the build leaves it beside the program: the SVGs, then the rasters drawn from
    // them (copied after, so that they are not older than their SVGs).
    const QDir skin(QFileInfo(LUNAVEX_EXECUTABLE).absolutePath() + "/skin");
    for (const char* kind : {"*.svg", "*.raster"})
        for (const QString& file : skin.entryList({kind}, QDir::Files))
            copyFile(skin.filePath(file), path("skin/" + file));
}

QByteArray ProgramFolder::read(const QString& name) const
{
    // A missing file reads as empty, just like an empty one.
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ProgramFolder::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(path(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

Program::Program(const ProgramFolder& folder, const Display& display, const QStringList& arguments)
{
    process_.setProcessEnvironment(environmentFor(display.name()));
    // Relative arguments such as "films.m3u" resolve in the program's folder.
    process_.setWorkingDirectory(QFileInfo(folder.path("lunavex")).absolutePath());
    process_.start(folder.path("lunavex"), arguments);
    process_.waitForStarted(5000);
}

Program::~Program()
{
    if (process_.state() != QProcess::NotRunning) {
        // A killed program saves nothing more; a test that checks what is written on quitting must
        // close it and call waitForExit first.
        process_.kill();
        process_.waitForFinished(3000);
    }
}

void DisplayTest::SetUp()
{
    if (!ToolsPresent())
        GTEST_SKIP() << "Xvfb, xdotool or import is not installed";
    display = std::make_unique<Display>();
    if (!display->ok())
        GTEST_SKIP() << "Xvfb did not start";
}

bool Program::waitForExit(int ms)
{
    // waitForFinished returns false for a process that has already ended, hence the state is
    // checked first.
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(ms);
}

} // namespace e2e
