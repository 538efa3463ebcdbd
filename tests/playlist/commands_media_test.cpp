// The playlist tab's commands: adding media, opening and saving a playlist, removing the
// selected entry, with the entry in play kept, or replaced by its neighbour.
#include "commands_fixture.h"

#include <QFile>
#include <functional>

#include "dialogs/Module_Interface.h"
#include "platform/forms/screen.h"
#include "player/Frm_Player.h"
#include "player/Frm_display.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "subtitles/Frm_Subtitle.h"
#include "subtitles/Module_Subtitle.h"
#include "support/simulated_input.h"

using namespace Module_PlayList;
using Module_Player::Piste_Courante;

namespace {

using MediaCommands = CommandsTest;

const QStringList three{"video_only.avi", "two_audio.avi", "program.mpg"};

int buttonTop(int16_t index) { return Frm_PlayList->Img_Btn_Vidéo(index).Top(); }

TEST_F(MediaCommands, AddingAppendsUnlessOnlyShiftIsHeld)
{
    ASSERT_EQ(addMedia({"tone.wav", "tone.mp3"}), (QStringList{"tone.wav", "tone.mp3"}));
    const graph::IMediaControl first = Module_Player::Media_Control;

    // The dialog: several files, the media filter; the titles are the names as chosen.
    ASSERT_FALSE(boxes->fileDialogs.empty());
    EXPECT_TRUE(boxes->fileDialogs.back().multiSelect);
    EXPECT_FALSE(boxes->fileDialogs.back().save);
    EXPECT_EQ(boxes->fileDialogs.back().nameFilters, commdlg::NameFiltersOf(Module_Interface::Filtre_Media));
    EXPECT_EQ(Module_Player::Dialogue->flags(), 0x280200);

    struct Case {
        int16_t shift;
        QStringList expected;
    } const cases[] = {
        {0, {"tone.wav", "tone.mp3", "video_only.avi", "two_audio.avi", "program.mpg"}},
        {2, {"tone.wav", "tone.mp3", "video_only.avi", "two_audio.avi", "program.mpg", "tone.wav"}}, // Ctrl
        {1 + 2, {"tone.wav", "tone.mp3", "video_only.avi", "two_audio.avi", "program.mpg", "tone.wav", "tone.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift);
        addMedia(c.shift == 0 ? three : QStringList{"tone.wav"}, c.shift);
        EXPECT_EQ(rows(), c.expected);
        EXPECT_EQ(selectedRow(), c.expected.size() - 1);
        EXPECT_EQ(Piste_Courante, 1);
        EXPECT_EQ(Module_Player::Media_Control, first) << "appending opens nothing";
        EXPECT_EQ(buttonTop(0), 312);
    }
    EXPECT_EQ(Playlist[5].Media, media("program.mpg"));
    EXPECT_EQ(Playlist[5].Type_Media, "MPEG");

    // A click with Shift alone held: the list holds just the new files, the first of them open
    // and not playing.
    Module_Player::Lancer_Lecture();
    QStringList files;
    for (const QString& name : three)
        files << media(name);
    choose(files);
    auto& f = *Frm_PlayList;
    f.Show();
    // Let the window system finish showing the window before it is clicked.
    QCoreApplication::processEvents();
    const QPoint add = f.Img_Btn_Vidéo(0).widget()->mapTo(&f, QPoint(9, 12));
    forms::input::Press(&f, add, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(buttonTop(0), 313) << "the press reached the button";
    forms::input::Release(&f, add, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(rows(), three);
    EXPECT_EQ(Piste_Courante, 1);
    EXPECT_EQ(Playlist[1].Media, media("video_only.avi"));
    ASSERT_TRUE(Module_Player::Media_Ouvert());
    EXPECT_FALSE(Module_Player::Media_Control == first);
    EXPECT_EQ(Module_Player::Media_Position.CurrentPosition(), 0);
    EXPECT_FALSE(Frm_Player->Timer.Enabled());
    EXPECT_EQ(Frm_PlayList->Lbl_Durée_Playlist.Caption(), "Tracks: 3 - Duration: 0:00:06");
}

TEST_F(MediaCommands, AFileThatCannotBeAnalysedIsSkipped)
{
    addMedia({"tone.wav"});
    // Replacing, but the first file fails: the list stays and the second file is appended.
    EXPECT_EQ(addMedia({"not_media.avi", "tone.mp3"}, 1), (QStringList{"tone.wav", "tone.mp3"}));
    EXPECT_EQ(takeBoxes(), QStringList{unreadable(media("not_media.avi"))});
}

TEST_F(MediaCommands, ACancelledDialogChangesNothing)
{
    addMedia({"two_audio.avi", "tone.wav"});
    selectRow(1);
    const graph::IMediaControl graph = Module_Player::Media_Control;
    for (int16_t index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        Frm_PlayList->Img_Btn_Vidéo_MouseDown(index, 1, 0, 0, 0);
        ASSERT_EQ(buttonTop(index), 313);
        Frm_PlayList->Lbl_Durée_Playlist.setCaption("stale");
        cancelNextDialog();
        releaseMedia(index, 1);
        EXPECT_EQ(rows(), (QStringList{"two_audio.avi", "tone.wav"}));
        EXPECT_EQ(selectedRow(), 1);
        EXPECT_EQ(Piste_Courante, 1);
        EXPECT_EQ(Module_Player::Media_Control, graph);
        EXPECT_EQ(buttonTop(index), 312);
        EXPECT_EQ(Frm_PlayList->Lbl_Durée_Playlist.Caption(), "Tracks: 2 - Duration: 0:00:04");
    }
    EXPECT_EQ(boxes->fileDialogs.size(), 4u) << "one add, then the three cancelled";
    EXPECT_TRUE(boxes->fileDialogs.back().save);
}

TEST_F(MediaCommands, SavesAndOpensAPlaylistThroughTheDialogs)
{
    addMedia({"two_audio.avi", "tone.wav"});
    choose({path("list.lvx")});
    releaseMedia(2);
    EXPECT_FALSE(boxes->fileDialogs.back().multiSelect);
    EXPECT_EQ(boxes->fileDialogs.back().nameFilters,
              commdlg::NameFiltersOf(Module_Interface::Filtre_Playlist_Sauver));
    EXPECT_EQ(Module_Player::Dialogue->flags(), 0x280000);
    EXPECT_EQ(read("list.lvx"), "#EXTLVX\r\n"
                                "#TRACK\r\nTitre=two_audio.avi\r\nMedia=" + media("two_audio.avi").toUtf8() +
                                "\r\nAudio=\r\nSousT=\r\n"
                                "#TRACK\r\nTitre=tone.wav\r\nMedia=" + media("tone.wav").toUtf8() +
                                "\r\nAudio=\r\nSousT=\r\n");

    // Opening it replaces the list with its entries.
    addMedia({"tone.mp3"});
    choose({path("list.lvx")});
    releaseMedia(1);
    EXPECT_FALSE(boxes->fileDialogs.back().save);
    EXPECT_EQ(boxes->fileDialogs.back().nameFilters, commdlg::NameFiltersOf(Module_Interface::Filtre_Playlist));
    EXPECT_EQ(rows(), (QStringList{"two_audio.avi", "tone.wav"}));
    EXPECT_EQ(Piste_Courante, 1);
    EXPECT_EQ(Frm_PlayList->Lbl_Durée_Playlist.Caption(), "Tracks: 2 - Duration: 0:00:04");
}

// Rows other than the one in play go; the medium in play plays on, and Piste_Courante still
// designates it.
TEST_F(MediaCommands, RemovingAnotherRowKeepsTheEntryInPlay)
{
    struct Case {
        int playing, removed;
        int stillPlaying; // its number afterwards
    } const cases[] = {
        {2, 2, 2}, // below
        {2, 0, 1}, // above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        addMedia(three, 1);
        play(c.playing);
        ASSERT_TRUE(Module_Player::Lecture_En_Cours);
        const graph::IMediaControl graph = Module_Player::Media_Control;
        const QString title = Playlist[c.playing].Titre;

        selectRow(c.removed);
        releaseMedia(3);
        EXPECT_EQ(rows().size(), 2);
        EXPECT_EQ(Piste_Courante, c.stillPlaying);
        EXPECT_EQ(Module_Player::Entree_Courante().Titre, title);
        EXPECT_EQ(Module_Player::Media_Control, graph);
        EXPECT_TRUE(Module_Player::Lecture_En_Cours);
        EXPECT_EQ(Frm_Player->Lbl_Affichage_Rang.Caption(), QString::number(c.stillPlaying));
        EXPECT_EQ(Frm_Player->Lbl_Affichage_Fichier.Caption(), title);
        EXPECT_EQ(Frm_PlayList->Lbl_Durée_Playlist.Caption(), "Tracks: 2 - Duration: 0:00:04");
        EXPECT_EQ(buttonTop(3), 312);
    }
}

// The entry in play goes: the one that takes its place, or the one before it when it was the
// last, starts playing whatever state the removed one was in, in full screen when that was on.
TEST_F(MediaCommands, RemovingTheEntryInPlayStartsItsNeighbour)
{
    enum class State { Playing, Paused, Stopped };
    struct Case {
        const char* what;
        int playing;
        State state;
        bool fullScreen;
        QString next;
        int nextNumber;
    } const cases[] = {
        {"playing, followed", 2, State::Playing, false, "program.mpg", 2},
        {"paused, in full screen", 2, State::Paused, true, "program.mpg", 2},
        {"stopped, the last row", 3, State::Stopped, false, "two_audio.avi", 2},
        {"the last row, in full screen", 3, State::Playing, true, "two_audio.avi", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        addMedia(three, 1);
        play(c.playing);
        if (c.fullScreen)
            Frm_display->Passer_Plein_Ecran();
        if (c.state == State::Paused) {
            Module_Player::Media_Control.Pause();
            Module_Player::Lecture_En_Cours = false;
        } else if (c.state == State::Stopped) {
            Module_Player::Arreter_Lecture();
        }
        const graph::IMediaControl old = Module_Player::Media_Control;
        Module_Subtitle::Affichage_ST = true;
        Frm_Subtitle.Load();

        selectRow(c.playing - 1);
        releaseMedia(3);
        EXPECT_EQ(rows().size(), 2);
        EXPECT_EQ(Piste_Courante, c.nextNumber);
        EXPECT_EQ(Module_Player::Entree_Courante().Titre, c.next);
        ASSERT_TRUE(Module_Player::Media_Ouvert());
        EXPECT_FALSE(Module_Player::Media_Control == old) << "the next entry is opened";
        EXPECT_TRUE(Module_Player::Lecture_En_Cours);
        EXPECT_TRUE(Frm_Player->Timer.Enabled());
        EXPECT_EQ(selectedRow(), c.nextNumber - 1);
        EXPECT_EQ(Frm_Player->Lbl_Affichage_Rang.Caption(), QString::number(c.nextNumber));
        // The subtitle band was closed; the display switch stays on.
        EXPECT_FALSE(Frm_Subtitle.ifLoaded());
        EXPECT_TRUE(Module_Subtitle::Affichage_ST);
        // The menus built for two_audio.avi's two streams are cleared when it goes.
        if (c.playing == 2) {
            EXPECT_EQ(visibleItems(Frm_Player->Mnu_Num_Stream), QStringList());
        }
        const QRect screen(0, 0, forms::Screen::Width(), forms::Screen::Height());
        const QRect display(Frm_display->Left(), Frm_display->Top(), Frm_display->Width(), Frm_display->Height());
        EXPECT_EQ(display == screen, c.fullScreen);
        EXPECT_EQ(Module_Player::Plein_Ecran, c.fullScreen);
        if (c.fullScreen)
            Frm_display->Quitter_Plein_Ecran();
    }
}

TEST_F(MediaCommands, RemovingTheOnlyEntryLeavesNothingInPlay)
{
    addMedia({"two_audio.avi"});
    play(1);
    releaseMedia(3);
    EXPECT_EQ(rows(), QStringList());
    EXPECT_EQ(Piste_Courante, 0);
    EXPECT_FALSE(Module_Player::Media_Ouvert());
    EXPECT_FALSE(Module_Player::Lecture_En_Cours);
    EXPECT_FALSE(Frm_Player->Timer.Enabled());
    EXPECT_FALSE(Frm_PlayList->Img_Btn_Vidéo(2).Enabled());
    EXPECT_FALSE(Frm_PlayList->Img_Btn_Vidéo(3).Enabled());
    EXPECT_EQ(visibleItems(Frm_Player->Mnu_Num_Stream), QStringList());
    EXPECT_EQ(Frm_Player->Lbl_Affichage_Rang.Caption(), "");
    EXPECT_EQ(Frm_PlayList->Lbl_Durée_Playlist.Caption(), "Tracks: 0 - Duration: 0:00:00");

    // With no row selected (the button is disabled then) the command does nothing.
    releaseMedia(3);
    EXPECT_EQ(Piste_Courante, 0);
    EXPECT_EQ(takeBoxes(), QStringList());
}

// The entry taking the removed one's place can no longer be opened: its box, and nothing plays.
TEST_F(MediaCommands, ANeighbourThatNoLongerOpensIsReported)
{
    // A selection of several files comes from one folder.
    QFile::copy(media("tone.wav"), path("tone.wav"));
    QFile::copy(media("tone.wav"), path("gone.wav"));
    choose({path("tone.wav"), path("gone.wav")});
    releaseMedia(0);
    ASSERT_EQ(rows().size(), 2);
    play(1);
    QFile::remove(path("gone.wav"));

    selectRow(0);
    releaseMedia(3);
    EXPECT_EQ(Piste_Courante, 1);
    EXPECT_EQ(rows(), QStringList{"gone.wav"});
    EXPECT_EQ(takeBoxes(), QStringList{unreadable(path("gone.wav"))});
    EXPECT_FALSE(Module_Player::Media_Ouvert());
    EXPECT_FALSE(Module_Player::Lecture_En_Cours);
    EXPECT_FALSE(Frm_Player->Timer.Enabled());
}

} // namespace
