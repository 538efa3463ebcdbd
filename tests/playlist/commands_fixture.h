#pragma once
// The playlist window's commands driven as the user drives them: the program started in a
// temporary folder (ModelTest), its dialogs answered by the recording handler, the buttons
// released through their handlers. The video window's opening animation is off, so its size
// changes only with the media.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "model_fixture.h"
#include "platform/forms/menu.h"
#include "platform/graph/capture.h"

class CommandsTest : public ModelTest {
protected:
    void SetUp() override;

    // The next file dialog ends with OK on these files (full paths), or is cancelled.
    void choose(const QStringList& files);
    void cancelNextDialog();
    // Releases a button of the playlist window (Shift as the keys held).
    static void releaseMedia(int16_t index, int16_t shift = 0);
    static void releaseAudio(int16_t index);
    static void releaseSubtitle(int16_t index);
    // The add command with these files of the test media; returns the rows afterwards.
    QStringList addMedia(const QStringList& names, int16_t shift = 0);
    // The associate-audio command choosing these files (full paths) for the selected entry.
    void associateAudio(const QStringList& files);
    // Selects a row of Lst_Playlist, as a click on it does.
    static void selectRow(int row);
    // Opens entry `number` and runs it, as a double-click on its row does.
    static void play(int number);

    // The frequency of what the audio renderer made last hears while the medium plays on.
    double heard(int ms = 300) const;
    std::shared_ptr<graph::AudioCapture> lastRenderer() const;
    // The captions of the visible items of an audio menu array.
    static QStringList visibleItems(forms::MenuArray& items);
};
