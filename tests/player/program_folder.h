#pragma once
// A temporary program folder for the start-up: Lang.ini, lunav.ini and the skin copied from the
// sources, a 1024 x 768 pixel screen, no arguments, and a dialog handler that records the boxes.
// Every window is unloaded afterwards.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/recording_dialogs.h"

class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const QString& name) const { return dir.filePath(name); }
    QByteArray read(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    // Replaces line `number` (from 1) of a CR LF file of the folder.
    void replaceLine(const QString& name, int number, const QByteArray& line) const;

    // Loads the control window, which runs the start-up; returns whether it succeeded.
    bool startUp();

    QTemporaryDir dir;
    forms::ScopedDialogHandler boxes;
};
