/*
 * Gives a test its own program folder and the means to fill, read and inspect it. Construction
 * resets the program, then points it at the temporary folder; destruction resets it again before
 * the old path returns. Reads share one helper that reports failure as no value, and the two
 * public readers differ only in what they make of that.
 */
#include "support/scratch_program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/forms/app.h"
#include "support/program_state.h"
#include "support/test_support.h"

// The members are built before the body runs, so the folder exists and the recording handler is
// already installed during the reset.
ScratchProgram::ScratchProgram(Contents contents) : previousPath_(forms::App::Path())
{
    if (!dir.isValid())
        qFatal("no temporary folder");
    test_support::resetProgramState();
    forms::App::setPath(dir.path());
    if (contents == ShippedFiles) {
        // Only the file name is kept: data/Lang.ini lands as Lang.ini at the top of the folder.
        copySource(QStringLiteral("data/Lang.ini"));
        copySource(QStringLiteral("data/lunav.ini"));
        // QFile::copy does not create folders, so skin must exist first.
        QDir(dir.path()).mkdir(QStringLiteral("skin"));
        const QDir skin(test_support::source(QStringLiteral("skin")));
        for (const QString& svg : skin.entryList({QStringLiteral("*.svg")}, QDir::Files))
            EXPECT_TRUE(QFile::copy(skin.filePath(svg), path("skin/" + svg))) << svg.toStdString();
    }
}

ScratchProgram::~ScratchProgram()
{
    // The body runs before the members are destroyed: windows close while their dialogs are still
    // recorded and the temporary folder is still there.
    test_support::resetProgramState();
    forms::App::setPath(previousPath_);
}

void ScratchProgram::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(path(name));
    // A partial write counts as a failure, and qFatal ends the whole test process.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path(name)));
}

void ScratchProgram::copySource(const QString& relative) const
{
    QFile file(test_support::source(relative));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    write(QFileInfo(relative).fileName(), file.readAll());
}

QByteArray ScratchProgram::read(const QString& name) const { return bytes(name).value_or(QByteArray()); }

QByteArray ScratchProgram::contents(const QString& name) const
{
    return bytes(name).value_or(QByteArray("<missing>"));
}

std::optional<QByteArray> ScratchProgram::bytes(const QString& name) const
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void ScratchProgram::replaceLine(const QString& name, int number, const QByteArray& line) const
{
    // Splitting at LF leaves the CR on each line, so the new line needs its own. With
    // "a\r\nb\r\n", number 2 replaces "b\r" at index 1. A number past the end fails the test and
    // leaves the file unwritten.
    QList<QByteArray> lines = read(name).split('\n');
    ASSERT_LT(number - 1, lines.size());
    lines[number - 1] = line + '\r';
    write(name, lines.join('\n'));
}

QStringList ScratchProgram::entries() const
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

int ScratchProgram::openHandles(const QString& name) const
{
    const std::filesystem::path target = QFileInfo(path(name)).absoluteFilePath().toStdString();
    int count = 0;
    std::error_code error;
    // On Linux each entry here is a link to what a descriptor has open, so a file opened twice
    // counts twice. A link that cannot be read gives an empty path and does not match.
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", error))
        if (std::filesystem::read_symlink(fd.path(), error) == target)
            ++count;
    return count;
}

QByteArray crlf(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}
