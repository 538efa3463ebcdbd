// Which sound plays: the stream chosen when an entry opens, the switches of the audio pop-up
// menu between own streams and associated files, and the menu's items.
#include <gtest/gtest.h>

#include "engine_support.h"
#include "localisation/Module_Language.h"
#include "platform/forms/dialogs.h"
#include "player/Frm_Player.h"
#include "player/Module_Player.h"
#include "subtitles/Module_Subtitle.h"
#include "support/test_support.h"

using namespace engine_test;
using namespace Module_Player;

namespace {

const QString AVI = QStringLiteral("AVI Splitter");
const QString MPEG = QStringLiteral("MPEG-I Stream Splitter");

// two_audio.avi: stream 1 is 440 Hz, stream 2 880 Hz; tone.wav is 660 Hz.
const Media Two_Streams{"two_audio.avi", "AVI", true, true, 2, {"tone.wav"}};

using Sound = Engine;

TEST_F(Sound, OnlyTheChosenStreamOfAnEntryIsConnected)
{
    SetPlaylist({Entry(Two_Streams)});
    // Set before Load(), since loading connects the stream this selects and leaves the other's
    // output unconnected.
    Audio_Courant = 2;
    Load(1);

    EXPECT_EQ(Audio_Courant, 2);
    EXPECT_FALSE(Connected(AVI, "Stream 01"));
    EXPECT_TRUE(Connected(AVI, "Stream 02"));
    EXPECT_FALSE(Lecture_En_Cours) << "the entry is opened, not played";
    EXPECT_EQ(Media_Position.CurrentPosition(), 0);
    EXPECT_TRUE(Frm_Player->Mnu_Num_Stream(2).Checked());

    Lancer_Lecture();
    // Both streams have a renderer, in the order of the streams: renderer 0 for stream 1, renderer
    // 1 for stream 2. Just the connected one receives samples.
    EXPECT_NEAR(Heard(1), 880, 15);
    EXPECT_TRUE(Silent(0)) << "the 440 Hz stream was heard";
}

TEST_F(Sound, OwnStreamsSwitchInTheRunningGraph)
{
    SetPlaylist({Entry(Two_Streams)});
    Audio_Courant = 2;
    Load(1);
    Lancer_Lecture();
    // A reference to the running graph, kept to tell by comparison whether the switch replaced it.
    const graph::IMediaControl graphe = Media_Control;

    // Chosen through the pop-up menu as the user does.
    boxes->popupAnswers.push_back(QStringLiteral("Stream audio 1"));
    Frm_Player->PopupMenu(Frm_Player->Mnu_Popup);

    EXPECT_EQ(Audio_Courant, 1);
    EXPECT_TRUE(Media_Control == graphe) << "the graph was built again";
    // The capture goes on counting across graphs, so a rebuilt graph would have brought this to 4.
    EXPECT_EQ(capture.audio().size(), 2u);
    EXPECT_TRUE(Lecture_En_Cours);
    EXPECT_NEAR(Heard(0), 440, 15);
    EXPECT_TRUE(Silent(1));
    EXPECT_TRUE(Frm_Player->Mnu_Num_Stream(1).Checked());
    EXPECT_FALSE(Frm_Player->Mnu_Num_Stream(2).Checked());
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(Sound, AssociatedFileJoinsAndLeavingItRebuildsTheGraph)
{
    SetPlaylist({Entry(Two_Streams)});
    Audio_Courant = 1;
    Load(1);
    Lancer_Lecture();
    // Half a second in, a restart from 0 would fall outside the tolerance of 0.2 s below.
    ASSERT_TRUE(waitUntil([] { return Media_Position.CurrentPosition() > 0.5; }, 3000));
    graph::IMediaControl graphe = Media_Control;
    const int frames = capture.video().front()->frames();
    const double before = Media_Position.CurrentPosition();

    Frm_Player->Mnu_Audio_Secondaire(1).Click();

    // Sounds are numbered through: own streams first, then associated files, so with two streams
    // file 1 is 2 + 1 = 3.
    EXPECT_EQ(Audio_Courant, 3);
    EXPECT_TRUE(Media_Control == graphe);
    EXPECT_NEAR(Media_Position.CurrentPosition(), before, 0.2) << "the position is restored";
    EXPECT_TRUE(FilterNames().contains("Wave Parser"));
    // The file adds a renderer of its own after the medium's two, at index 2.
    ASSERT_EQ(capture.audio().size(), 3u);
    EXPECT_NEAR(Heard(2), 660, 15);
    EXPECT_TRUE(Silent(0));
    EXPECT_GT(capture.video().front()->frames(), frames + 5) << "the video goes on";
    EXPECT_TRUE(Frm_Player->Mnu_Audio_Secondaire(1).Checked());
    EXPECT_FALSE(Frm_Player->Mnu_Num_Stream(1).Checked());

    // Back to an own stream: a graph of the medium alone, at the position the medium had.
    PlayOn(0.4);
    const double later = Media_Position.CurrentPosition();
    Frm_Player->Mnu_Num_Stream(2).Click();

    EXPECT_EQ(Audio_Courant, 2);
    EXPECT_TRUE(Lecture_En_Cours);
    EXPECT_FALSE(Media_Control == graphe);
    // The old graph is released here before the count, which would otherwise include any pipeline
    // this reference keeps alive.
    graphe.reset();
    EXPECT_EQ(graph::livePipelines(), 1);
    EXPECT_NEAR(Media_Position.CurrentPosition(), later, 0.2);
    EXPECT_FALSE(FilterNames().contains("Wave Parser"));
    // 3 renderers from before and 2 new ones make 5; in the new graph stream 1 is at index 3 and
    // stream 2 at index 4.
    ASSERT_EQ(capture.audio().size(), 5u) << "the new graph has the medium's two renderers";
    EXPECT_NEAR(Heard(4), 880, 15);
    EXPECT_TRUE(Silent(3));
    EXPECT_TRUE(Frm_Player->Mnu_Num_Stream(2).Checked());
    EXPECT_FALSE(Frm_Player->Mnu_Audio_Secondaire(1).Checked());
}

// The selection carried over from the previous entry, corrected for the entry that opens.
TEST_F(Sound, SelectionIsCorrectedWhenAnEntryOpens)
{
    // The selection may run up to own streams plus files. With two streams and no file, 3 is out
    // of range and becomes 1; with one file, 3 is that file and stays. With no stream and one
    // file, 5 becomes 1, which is then the file. The sound-only entry keeps its 2, although it has
    // one stream.
    const struct {
        const char* what;
        Media media;
        int before, after;
        bool stream1, stream2, wav;  // connected outputs, associated file rendered
    } cases[] = {
        {"stream 2 chosen before", {"two_audio.avi", "AVI", true, true, 2}, 2, 2, false, true, false},
        {"nothing chosen yet", {"two_audio.avi", "AVI", true, true, 2}, 0, 1, true, false, false},
        {"a file of the previous entry", {"two_audio.avi", "AVI", true, true, 2}, 3, 1, true, false, false},
        {"this entry's own file", Two_Streams, 3, 3, false, false, true},
        // An analysis that counted one stream: the second output is left as the graph built it.
        {"fewer streams than the file", {"two_audio.avi", "AVI", true, true, 1}, 2, 1, true, true, false},
        {"no splitter, a file", {"video_only.avi", "Autre", true, false, 0, {"tone.wav"}}, 5, 1, false, false, true},
        {"sound only", {"tone.wav", "WAV", false, true, 1}, 2, 2, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetPlaylist({Entry(c.media)});
        Audio_Courant = static_cast<std::int16_t>(c.before);
        Load(1);
        ASSERT_TRUE(Media_Ouvert());
        EXPECT_EQ(Audio_Courant, c.after);
        // The parser is there for an associated WAV file, but also when the medium itself is one.
        EXPECT_EQ(FilterNames().contains("Wave Parser"), c.wav || c.media.type == QLatin1String("WAV"));
        if (c.media.type == QLatin1String("AVI")) {
            EXPECT_EQ(Connected(AVI, "Stream 01"), c.stream1);
            EXPECT_EQ(Connected(AVI, "Stream 02"), c.stream2);
            // The own streams' pins, plus the place at index 0, which MpegStreamIsReconnected
            // finds holding the video's pin.
            ASSERT_EQ(Pins_Stream.size(), size_t(c.media.streams + 1));
        }
        EXPECT_TRUE(boxes->boxes.empty());
        // Emptied while the entry is still in the playlist, so that the next case starts without
        // this one's items; the argument is the entry's number.
        Vider_Menus_Audio(1);
        Liberer_Graphe();
    }
}

TEST_F(Sound, MpegStreamIsReconnected)
{
    SetPlaylist({Entry({"program.mpg", "MPEG", true, true, 1})});
    // Out of range for an entry with one stream, so loading has to bring it back to 1.
    Audio_Courant = 2;
    Load(1);
    EXPECT_EQ(Audio_Courant, 1);
    EXPECT_TRUE(Connected(MPEG, "Audio"));
    EXPECT_TRUE(Connected(MPEG, "Video"));
    ASSERT_EQ(Pins_Stream.size(), 2u);
    EXPECT_TRUE(Pins_Stream[0]) << "the video's downstream pin is kept";
    Lancer_Lecture();
    EXPECT_NEAR(Heard(0), 440, 15);
}

TEST_F(Sound, ChoosingTheCheckedItemDoesNothing)
{
    SetPlaylist({Entry(Two_Streams)});
    Audio_Courant = 2;
    Load(1);
    Media_Position.CurrentPosition(1.0);
    Frm_Player->Mnu_Num_Stream_Click(2);
    // Set by hand, 3 makes the associated file the current sound without its having joined the
    // graph, so a click that did its work would show in the checks below.
    Audio_Courant = 3;
    Frm_Player->Mnu_Audio_Secondaire_Click(1);
    EXPECT_FALSE(Lecture_En_Cours) << "the graph was not run";
    EXPECT_FALSE(Frm_Player->Timer.Enabled());
    EXPECT_NEAR(Media_Position.CurrentPosition(), 1.0, 0.05);
}

TEST_F(Sound, AFileThatCannotBePlayedBringsThePreviousSoundBack)
{
    // An absolute path, which Entry() takes as it is instead of looking among the test media.
    const QString missing = QStringLiteral("/nonexistent/voice.wav");
    SetPlaylist({Entry({"two_audio.avi", "AVI", true, true, 2, {missing}})});
    Audio_Courant = 1;
    Load(1);
    Lancer_Lecture();
    ASSERT_TRUE(waitUntil([] { return Media_Position.CurrentPosition() > 0.4; }, 3000));
    const double before = Media_Position.CurrentPosition();

    Frm_Player->Mnu_Audio_Secondaire_Click(1);

    using Module_Language::Texte;
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].prompt, Texte(1201) + missing + Texte(1202) + "\n" + Texte(1203));
    EXPECT_EQ(boxes->boxes[0].icon, forms::vbCritical);
    EXPECT_EQ(Audio_Courant, 1);
    EXPECT_TRUE(Frm_Player->Mnu_Num_Stream(1).Checked());
    EXPECT_FALSE(Frm_Player->Mnu_Audio_Secondaire(1).Checked());
    ASSERT_TRUE(Media_Ouvert());
    EXPECT_NEAR(Media_Position.CurrentPosition(), before, 0.3);
    EXPECT_TRUE(Lecture_En_Cours);
    EXPECT_EQ(graph::livePipelines(), 1);
    // Counted from the end, because the number of renderers made on the way is not fixed here; the
    // last two belong to the graph now playing, stream 1 before stream 2.
    const size_t n = capture.audio().size();
    EXPECT_NEAR(Heard(n - 2), 440, 15);
    EXPECT_TRUE(Silent(n - 1));
}

// The menu's items after a fill, without a graph: captions, check marks, separators.
TEST_F(Sound, MenuShowsTheEntrysSounds)
{
    struct Item {
        QString caption;
        bool checked;
    };
    // The separator stands just between own streams and files, so a list of one kind has none. The
    // chosen number counts through both: 2 with one stream is the first file.
    const struct {
        int streams;
        QStringList files;
        int chosen;
        std::vector<Item> shown;  // between Mnu_Info and Mnu_Info2
    } cases[] = {
        {3, {}, 2, {{"Stream audio 1", false}, {"Stream audio 2", true}, {"Stream audio 3", false}}},
        {1, {"voice.wav"}, 2, {{"Stream audio 1", false}, {"-", false}, {"voice.wav", true}}},
        {0, {"a.wav", "b.mp3"}, 1, {{"a.wav", true}, {"b.mp3", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.streams);
        SetPlaylist({Entry({"two_audio.avi", "AVI", true, true, c.streams, c.files})});
        Piste_Courante = 1;
        Audio_Courant = static_cast<std::int16_t>(c.chosen);
        Remplir_Menus_Audio();
        Remplir_Menus_Audio();  // a second fill makes no item twice
        const QList<forms::PopupItem> items = forms::PopupItemsOf(Frm_Player->Mnu_Popup.qmenu());
        // The two extra items are Mnu_Info and Mnu_Info2, the separators that frame the sounds and
        // stay when the menu is emptied.
        ASSERT_EQ(items.size(), qsizetype(c.shown.size() + 2));
        EXPECT_TRUE(items.front().separator);
        EXPECT_TRUE(items.back().separator);
        for (size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(items[qsizetype(i + 1)].caption, c.shown[i].caption) << i;
            EXPECT_EQ(items[qsizetype(i + 1)].checked, c.shown[i].checked) << i;
        }
        // A value other than "Aucun" is needed here, because emptying the menu also resets the
        // subtitle cursor.
        Module_Subtitle::Heure_ST_Suivant = QStringLiteral("00:00:05");
        Vider_Menus_Audio(1);
        EXPECT_EQ(Module_Subtitle::Heure_ST_Suivant, "Aucun");
        EXPECT_EQ(forms::PopupItemsOf(Frm_Player->Mnu_Popup.qmenu()).size(), 2);
        // Item 1 of each array stays loaded, though the pop-up no longer shows it.
        EXPECT_EQ(Frm_Player->Mnu_Num_Stream.Count(), 1);
        EXPECT_EQ(Frm_Player->Mnu_Audio_Secondaire.Count(), 1);
        EXPECT_FALSE(Frm_Player->Mnu_Num_Stream(1).Checked());
    }
}

TEST_F(Sound, AFileAssociatedLaterAddsItsItem)
{
    Entree_Playlist e = Entry({"two_audio.avi", "AVI", true, true, 2, {"a.wav"}});
    SetPlaylist({e});
    Piste_Courante = 1;
    Audio_Courant = 1;
    Remplir_Menus_Audio();
    Module_PlayList::Playlist[1].Audios.push_back({"/b.wav", "b.wav", {}, {}});
    // The count is kept apart from the vector, so adding a file means changing both.
    Module_PlayList::Playlist[1].Nb_Audios = 2;
    // The second fill finds the items of the first and adds b.wav alone, after a.wav.
    Remplir_Menus_Audio();
    QStringList captions;
    for (const auto& item : forms::PopupItemsOf(Frm_Player->Mnu_Popup.qmenu()))
        captions << item.caption;
    EXPECT_EQ(captions, QStringList({"-", "Stream audio 1", "Stream audio 2", "-", "a.wav", "b.wav", "-"}));
}

TEST_F(Sound, ClearingTheMenuOfAnEntryWithoutVideoChangesNothing)
{
    SetPlaylist({Entry(Two_Streams), Entry({"tone.wav", "WAV", false, true, 1, {"tone.mp3"}})});
    Piste_Courante = 1;
    Audio_Courant = 1;
    Remplir_Menus_Audio();
    const auto before = forms::PopupItemsOf(Frm_Player->Mnu_Popup.qmenu()).size();
    Module_Subtitle::Heure_ST_Suivant = QStringLiteral("00:00:05");
    // Entry 2 has no video, so clearing for it leaves both the subtitle cursor and the menu, which
    // here holds entry 1's items.
    Vider_Menus_Audio(2);
    EXPECT_EQ(Module_Subtitle::Heure_ST_Suivant, "00:00:05");
    EXPECT_EQ(forms::PopupItemsOf(Frm_Player->Mnu_Popup.qmenu()).size(), before);
}

} // namespace
