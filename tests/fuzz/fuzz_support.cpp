/*
 * Gives the fuzz targets a Qt application that needs no screen or user, and a scratch folder that
 * stands in for the program's own. All of it lives in one object built at first use, so whichever
 * helper is called first sets everything up. A target then writes its input into the folder and
 * runs the code under test on it.
 */
#include "fuzz_support.h"

#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace fuzz_support {
namespace {

// Answers every box with its first button and cancels every dialog, without a window.
class SilentDialogs : public forms::DialogHandler {
public:
    int16_t msgBox(const forms::MessageBoxRequest& request) override { return forms::ButtonsOf(request.buttons).front(); }
    void beep() override {}
    std::optional<forms::FileDialogResult> fileDialog(const forms::FileDialogRequest&) override { return std::nullopt; }
    std::optional<QColor> colorDialog(const forms::ColorDialogRequest&) override { return std::nullopt; }
    std::optional<forms::FontDialogResult> fontDialog(const forms::FontDialogRequest&) override { return std::nullopt; }
    std::optional<QString> folderDialog(const forms::FolderDialogRequest&) override { return std::nullopt; }
    QAction* popupMenu(QMenu&, const QPoint&) override { return nullptr; }
};

struct Process {
    Process()
    {
        // QApplication reads the variable as it is constructed, so it must be set before; a
        // platform chosen by the caller is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argc, argv);
        forms::setDialogHandler(std::make_unique<SilentDialogs>());
        if (!scratch.isValid())
            qFatal("no scratch folder");
        forms::App::setPath(scratch.path());
    }

    // QApplication keeps references to argc and argv, so they are members declared before it and
    // outlive it.
    int argc = 1;
    char name[5] = "fuzz";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> application;
    QTemporaryDir scratch;
};

Process& process()
{
    // Built once, at the first call; destroyed at normal exit, when the scratch folder is removed
    // too.
    static Process p;
    return p;
}

} // namespace

void init() { process(); }

QString folder() { return process().scratch.path(); }

QString writeFile(const QString& name, const QByteArray& bytes)
{
    // Written straight through the system: this runs once per input.
    const QString path = process().scratch.filePath(name);
    const QByteArray native = QFile::encodeName(path);
    // Truncating matters because the same name is reused: a short input must not keep the tail of
    // a longer one.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool written = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    // Ends the run, since going on would test the bytes of an earlier input. The descriptor is
    // checked first, so close is called only on an open one.
    if (fd < 0 || ::close(fd) != 0 || !written)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void copySkin()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Found from this source file's own path, two folders up, whatever the working directory.
    const QDir source(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../skin")));
    QDir(folder()).mkpath(QStringLiteral("skin"));
    for (const QString& name : source.entryList({QStringLiteral("*.svg")}, QDir::Files))
        QFile::copy(source.filePath(name), folder() + QStringLiteral("/skin/") + name);
}

} // namespace fuzz_support
