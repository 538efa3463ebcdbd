// The real program under Xvfb: a medium opened through the control window's Open button and Qt's
// own file dialog, played, then the playlist saved through the playlist window's save button.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

#include "harness.h"

namespace {

using namespace e2e;

const QString Title = "Lunavex";
const QString PlaylistTitle = "Lunavex - Commandes";

class Commands : public DisplayTest {
protected:
    // The file dialog titled `title`, answered by typing `path` into its file name and Return.
    bool answerFileDialog(const QString& title, const QString& path) const
    {
        const auto dialog = display->waitForAnyWindow(title, 10000);
        if (!dialog)
            return false;
        display->tool("xdotool", {"windowfocus", "--sync", dialog->id});
        display->tool("xdotool", {"type", "--delay", "10", path});
        // A first Return may only close the file name completer's list.
        for (int attempt = 0; attempt < 3; ++attempt) {
            display->key(*dialog, "Return");
            if (waitUntil([&] { return display->windows(title).isEmpty(); }, 1500))
                return true;
        }
        return false;
    }

    // The pixels of an area of the screen.
    QImage area(const QRect& r) const { return display->screenshot().copy(r); }
};

TEST_F(Commands, OpensAMediumThroughTheDialogPlaysItAndSavesThePlaylist)
{
    // The test media sit beside the built program.
    const QString media = QFileInfo(LUNAVEX_EXECUTABLE).absolutePath() + "/media/two_audio.avi";
    ASSERT_TRUE(QFile::copy(media, folder.path("film.avi"))) << media.toStdString();
    Program program(folder, *display);

    const auto player = display->waitForWindow(Title, {600, 133});
    ASSERT_TRUE(player) << program.errors().toStdString();
    // The video window's opening animation is over before anything is clicked.
    ASSERT_TRUE(display->waitForWindow(Title, {350, 260}));
    const QPoint p = player->geometry.topLeft();

    // The Open button (Img_Btn(0) at 99, 91, 50 x 25): Qt's open dialog, answered by typing.
    display->click(p + QPoint(99 + 25, 91 + 12));
    ASSERT_TRUE(answerFileDialog("Open", folder.path("film.avi"))) << "the open dialog is answered";
    // The medium is open: the video window takes the video's size under its 20 pixel bar.
    ASSERT_TRUE(display->waitForWindow(Title, {160, 120 + 20})) << "the video window fits the video";

    // Play (Img_Btn(1) at 159, 91): the time text (26, 28, 97 x 25) moves on.
    const QRect time(p + QPoint(26, 28), QSize(97, 25));
    const QImage before = area(time);
    display->click(p + QPoint(159 + 25, 91 + 12));
    EXPECT_TRUE(waitUntil([&] { return area(time) != before; }, 4000)) << "the time text changes while it plays";

    // The playlist button (Img_Btn(7) at 513, 55, 31 x 26) shows the playlist window.
    display->click(p + QPoint(513 + 15, 55 + 13));
    const auto list = display->waitForWindow(PlaylistTitle, {434, 348});
    ASSERT_TRUE(list) << "the playlist window is shown";
    // Its save button (Img_Btn_Vidéo(2) at 92, 312, 48 x 24): Qt's save dialog.
    display->click(list->geometry.topLeft() + QPoint(92 + 24, 312 + 12));
    const QString saved = folder.path("saved.lvx");
    ASSERT_TRUE(answerFileDialog("Save As", saved)) << "the save dialog is answered";
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(saved); }, 5000));
    EXPECT_EQ(folder.read("saved.lvx"), "#EXTLVX\r\n#TRACK\r\nTitre=film.avi\r\nMedia=" +
                                            folder.path("film.avi").toUtf8() + "\r\nAudio=\r\nSousT=\r\n");
}

} // namespace
