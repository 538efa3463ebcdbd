#pragma once
// The program started in its program folder (ProgramFolder: Lang.ini in English, the default
// lunav.ini, the skin, a 1024 x 768 screen), with capturing renderers so that nothing is heard
// and the current folder set to the program folder. The playlist model is then driven directly.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>

#include "platform/graph/capture.h"
#include "playlist/Module_PlayList.h"
#include "support/program_folder.h"

// Texts in test messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{';
    for (const QString& t : texts)
        *os << " \"" << t.toStdString() << '"';
    *os << " }";
}

class ModelTest : public ProgramFolder {
protected:
    void SetUp() override;
    void TearDown() override;

    // A file of the generated test media.
    static QString media(const QString& name);
    // The box text of a medium that cannot be analysed.
    static QString unreadable(const QString& file);
    // The box text of an audio file refused for association because it holds video.
    static QString videoRefused();

    // Appends an entry as the analysis of a video with sound would leave it, without analysing
    // anything; returns its number.
    static int addEntry(const QString& title);
    // The rows of Lst_Playlist.
    static QStringList rows();
    static int selectedRow();
    // The prompts of the boxes shown since the last call.
    QStringList takeBoxes();

    std::unique_ptr<graph::CaptureRenderers> capture;

private:
    QString previousFolder_;
    size_t boxesSeen_ = 0;
};

// A SubViewer file with one subtitle, "Line" at 00:00:01, and an optional title.
QByteArray subtitleFile(const QByteArray& line, const QByteArray& title = {});
