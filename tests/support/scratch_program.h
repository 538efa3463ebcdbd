#pragma once
// A program folder of its own for one test: a temporary folder set as the program's folder
// (empty, or holding the shipped Lang.ini, lunav.ini and skin), no arguments, the boxes and
// dialogs answered and recorded, and the program's state as before its start-up, both when the
// folder is made and when it goes (the previous program folder is then put back).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

#include "support/recording_dialogs.h"

class ScratchProgram {
public:
    enum Contents { Empty, ShippedFiles };

    explicit ScratchProgram(Contents contents = Empty);
    ~ScratchProgram();
    ScratchProgram(const ScratchProgram&) = delete;
    ScratchProgram& operator=(const ScratchProgram&) = delete;

    QString path(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const;
    // Copies a file of the source tree into the folder under the same name.
    void copySource(const QString& relative) const;
    // The file's bytes: empty, or "<missing>", when it cannot be read.
    QByteArray read(const QString& name) const;
    QByteArray contents(const QString& name) const;
    // Replaces line `number` (from 1) of a CR LF file of the folder.
    void replaceLine(const QString& name, int number, const QByteArray& line) const;
    // Every entry of the folder, hidden ones included.
    QStringList entries() const;
    // How many of the process's open files are this file of the folder.
    int openHandles(const QString& name) const;

    forms::RecordingDialogHandler& dialogs() { return *boxes; }

    QTemporaryDir dir;
    forms::ScopedDialogHandler boxes;

private:
    std::optional<QByteArray> bytes(const QString& name) const;

    QString previousPath_;
};

// The lines joined, each ending in CR LF.
QByteArray crlf(const QStringList& lines);
