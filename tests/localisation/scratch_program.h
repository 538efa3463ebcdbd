#pragma once
// A program folder of its own for one test: a temporary folder set as the program's folder, the
// message boxes answered and recorded, and the language and settings state as at start-up (put
// back so when the test ends).
#include "support/recording_dialogs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class ScratchProgram {
public:
    ScratchProgram();
    ~ScratchProgram();
    ScratchProgram(const ScratchProgram&) = delete;
    ScratchProgram& operator=(const ScratchProgram&) = delete;

    QString path(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    // Copies a file of the source tree into the folder under the same name.
    void copySource(const QString& relative) const;
    QByteArray contents(const QString& name) const;
    // Every entry of the folder, hidden ones included.
    QStringList entries() const;
    // How many of the process's open files are this file of the folder.
    int openHandles(const QString& name) const;

    forms::RecordingDialogHandler& dialogs() { return *dialogs_; }

private:
    QTemporaryDir dir_;
    QString previousPath_;
    forms::ScopedDialogHandler dialogs_;
};

// The lines joined, each ending in CR LF.
QByteArray crlf(const QStringList& lines);
