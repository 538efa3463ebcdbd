#pragma once
// A scratch folder for the atomic writer's tests: the target lunav.ini in it, what files hold and
// what the folder holds.
#include "platform/text/atomic_writer.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class WriterFolder {
protected:
    QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList entries()
    {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
    QString target() { return dir_.filePath("lunav.ini"); }
    // Writes the line given as the whole of path.
    static void write(const QString& path, const QString& line)
    {
        text::AtomicWriter writer(path);
        writer.writeLine(line);
        writer.commit();
    }
    void writeOld() { write(target(), QStringLiteral("old")); }

    QTemporaryDir dir_;
};
