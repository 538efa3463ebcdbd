/*
 * Gives a test its own program folder and puts the program's global state back to its start values
 * around it. The constructor points the application path at a temporary folder and then resets the
 * state; the destructor resets again and restores the former path before the folder itself is
 * removed. In between, the helpers write, copy, read and list files in that folder, and can count
 * the descriptors still open on one of them.
 */
#include "scratch_program.h"

#include "localisation/Module_Config.h"
#include "localisation/Module_Language.h"
#include "player/Module_Player.h"
#include "subtitles/Module_Subtitle.h"
#include "support/test_support.h"
#include "platform/forms/app.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace {

void resetState()
{
    Module_Language::Nb_Langues = 0;
    Module_Language::Noms_Langues.clear();
    Module_Language::Num_Langue = 0;
    Module_Language::Table_Textes.clear();
    // The index of the last text: -1 stands for none, as 0 is already the first entry.
    Module_Language::Dernier_Texte = -1;
    Module_Config::Config = {};
    Module_Config::Ligne_Lue.clear();
    Module_Subtitle::Msg_Erreur.clear();
    Module_Player::Volume = 0;
}

} // namespace

ScratchProgram::ScratchProgram() : previousPath_(forms::App::Path())
{
    forms::App::setPath(dir_.path());
    resetState();
}

ScratchProgram::~ScratchProgram()
{
    resetState();
    forms::App::setPath(previousPath_);
}

QString ScratchProgram::path(const QString& name) const { return dir_.filePath(name); }

void ScratchProgram::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(path(name));
    // A short write ends the test run too, so no test goes on with half a file.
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

QByteArray ScratchProgram::contents(const QString& name) const
{
    QFile file(path(name));
    // The marker keeps a missing file apart from an empty one in a comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList ScratchProgram::entries() const
{
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

int ScratchProgram::openHandles(const QString& name) const
{
    const std::filesystem::path target = QFileInfo(path(name)).absoluteFilePath().toStdString();
    int count = 0;
    // With an error code, a descriptor that closes during the walk gives an empty path, which
    // matches nothing, in place of an exception.
    std::error_code error;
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
