// Opening, playing, stopping and moving on: the volume sent to the graph, the end of the last
// entry, the disc question, a file that cannot be played, one graph at a time, and a run that
// leaves no GStreamer warning behind.
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <mutex>

#include <QStringList>

#include "engine_support.h"
#include "localisation/Module_Config.h"
#include "localisation/Module_Language.h"
#include "player/Frm_Player.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "subtitles/Module_Subtitle.h"
#include "support/test_support.h"

using namespace engine_test;
using namespace Module_Player;
using Module_Language::Texte;

namespace {

const Media Wav{"tone.wav", "WAV", false, true, 1};
const Media Mp3{"tone.mp3", "MPEG", false, true, 1};
const Media Film{"two_audio.avi", "AVI", true, true, 2};

using Playback = Engine;

// Which of the test media the playback graph holds.
QString Open_File()
{
    // The medium is told by the filter that reads it. The AVI splitter is asked for first, because
    // a film joined by an associated WAV file has a Wave Parser in its graph as well.
    const QStringList names = FilterNames();
    if (names.contains("AVI Splitter"))
        return "two_audio.avi";
    if (names.contains("Wave Parser"))
        return "tone.wav";
    if (names.contains("MPEG-I Stream Splitter"))
        return "tone.mp3";
    return names.join(", ");
}

TEST_F(Playback, VolumeLevelsReachTheGraphAndTheSound)
{
    SetPlaylist({Entry(Wav)});
    const struct {
        int level;
        int32_t sent;
    } cases[] = {{6, 0}, {0, -3000}};
    double heard[2] = {};
    for (int i = 0; i < 2; ++i) {
        // The level is set before the entry loads, since the test reads what loading sends: level
        // 6 sends 0 and level 0 sends -3000, in hundredths of a decibel.
        Volume = cases[i].level;
        Load(1);
        EXPECT_EQ(Basic_Audio.Volume(), cases[i].sent);
        Lancer_Lecture();
        // The capture keeps the renderers of earlier graphs, so the last one belongs to the graph
        // just loaded.
        const size_t renderer = capture.audio().size() - 1;
        Listen(renderer, 200);  // what was on its way when the volume changed
        ClearSound();
        heard[i] = level(Listen(renderer, 300));
    }
    // -30 dB is a factor of 10^(-30/20) = 0.0316 in amplitude; heard[0] is the full level and
    // heard[1] the lowest.
    EXPECT_NEAR(heard[1] / heard[0], 0.0316, 0.004);  // -30 dB

    // No sound of its own: no volume is sent.
    SetPlaylist({Entry({"video_only.avi", "AVI", true, false, 0})});
    // With sound this level would send -3000, so a reading of 0 shows that nothing was sent.
    Volume = 0;
    Load(1);
    EXPECT_EQ(Basic_Audio.Volume(), 0);
}

TEST_F(Playback, TheEndOfAnEntryMovesOn)
{
    const struct {
        const char* what;
        std::vector<Media> list;
        int from;
        bool repeat;
        int to;
        bool playing;
        QString file;
    } cases[] = {
        {"next entry", {Wav, Mp3}, 1, false, 2, true, "tone.mp3"},
        {"last entry, repeat off", {Wav, Mp3}, 2, false, 2, false, "tone.mp3"},
        {"last entry, repeat on", {Wav, Mp3}, 2, true, 1, true, "tone.wav"},
        {"one entry, repeat on", {Mp3}, 1, true, 1, true, "tone.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Entree_Playlist> entries;
        for (const Media& m : c.list)
            entries.push_back(Entry(m));
        SetPlaylist(entries);
        Module_Config::Config.Repeter = c.repeat;
        Piste_Courante = static_cast<std::int16_t>(c.from);
        Lire_Entree_Courante();
        // Getting past 0.3 s first gives the later checks their meaning: a position of 0 then
        // proves a rewind, and one below 0.3 a fresh start.
        ASSERT_TRUE(waitUntil([] { return Media_Position.CurrentPosition() > 0.3; }, 3000));
        graph::IMediaControl before = Media_Control;
        // A caption other than zero, put there by hand, shows whether the stop resets it, whether
        // or not the clock has ticked by now.
        Frm_Player->Lbl_Affichage_Temps.setCaption("00:00:01");

        Lire_Suivant();

        EXPECT_EQ(Piste_Courante, c.to);
        ASSERT_TRUE(Media_Ouvert()) << "the medium stays open";
        EXPECT_EQ(Open_File(), c.file);
        EXPECT_EQ(Lecture_En_Cours, c.playing);
        EXPECT_EQ(Frm_Player->Timer.Enabled(), c.playing);
        // Entries count from 1, so an entry's row in the list box is its number less one: entry 2
        // is row 1.
        EXPECT_EQ(Frm_PlayList->Lst_Playlist.ListIndex(), c.to - 1);
        const bool same = Media_Control == before;
        // The comparison is done before this reference is given up, and the count after, because a
        // graph still held here could keep its pipeline alive.
        before.reset();
        EXPECT_EQ(graph::livePipelines(), 1);
        if (!c.playing) {
            EXPECT_TRUE(same);
            EXPECT_EQ(Media_Position.CurrentPosition(), 0);
            EXPECT_EQ(Frm_Player->Lbl_Affichage_Temps.Caption(), "00:00:00");
        } else {
            EXPECT_FALSE(same) << "the entry is opened afresh";
            EXPECT_LT(Media_Position.CurrentPosition(), 0.3);
        }
        Liberer_Graphe();
    }
}

TEST_F(Playback, StoppingAndReleasingLeaveNothingPlaying)
{
    SetPlaylist({Entry(Film)});
    Piste_Courante = 1;
    Lire_Entree_Courante();
    ASSERT_TRUE(Lecture_En_Cours);

    // A stop rewinds to 0: the next subtitle is looked up again from the start.
    Module_Subtitle::Heure_ST_Suivant = QStringLiteral("00:00:05");
    Arreter_Lecture();
    EXPECT_EQ(Module_Subtitle::Heure_ST_Suivant, "Aucun");

    // Released while playing (the playlist replaced, say): nothing plays any more.
    Lancer_Lecture();
    Liberer_Graphe();
    EXPECT_FALSE(Media_Ouvert());
    EXPECT_FALSE(Lecture_En_Cours) << "the space bar must start the next medium, not pause it";
}

TEST_F(Playback, AnEntryOnAnotherDiscAsksFirst)
{
    Entree_Playlist e = Entry(Wav);
    e.Changer_CD = true;
    SetPlaylist({e});
    Piste_Courante = 1;

    boxes->boxAnswers.push_back(forms::vbCancel);
    Lire_Entree_Courante();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].prompt, Texte(1011) + "\n" + Texte(1012));
    EXPECT_EQ(boxes->boxes[0].buttons, forms::vbOKCancel);
    EXPECT_EQ(boxes->boxes[0].icon, 0);
    EXPECT_FALSE(Media_Ouvert());
    EXPECT_FALSE(Lecture_En_Cours);

    // The cancelled attempt settles nothing: the same entry asks a second time, and now OK opens
    // and plays it.
    boxes->boxAnswers.push_back(forms::vbOK);
    Lire_Entree_Courante();
    EXPECT_EQ(boxes->boxes.size(), 2u);
    EXPECT_TRUE(Media_Ouvert());
    EXPECT_TRUE(Lecture_En_Cours);
    EXPECT_TRUE(Frm_Player->Timer.Enabled());
}

TEST_F(Playback, AFileThatCannotBePlayedLeavesNoMediumOpen)
{
    // A file that is no medium, and one that is gone since it was added.
    for (const char* name : {"not_media.avi", "gone.avi"}) {
        SCOPED_TRACE(name);
        // A good entry plays first, so the failure has a running graph, clock and playing flag to
        // clear, not just an empty player to leave alone.
        SetPlaylist({Entry(Wav), Entry({name, "AVI", true, true, 2})});
        Piste_Courante = 1;
        Lire_Entree_Courante();
        ASSERT_TRUE(Lecture_En_Cours);
        boxes->boxes.clear();

        Lire_Suivant();

        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(boxes->boxes[0].prompt, Texte(1201) + test_support::media(name) + Texte(1202) + "\n" + Texte(1203));
        EXPECT_EQ(boxes->boxes[0].icon, forms::vbCritical);
        EXPECT_FALSE(Media_Ouvert());
        EXPECT_EQ(graph::livePipelines(), 0);
        EXPECT_FALSE(Lecture_En_Cours);
        EXPECT_FALSE(Frm_Player->Timer.Enabled());
        EXPECT_EQ(Piste_Courante, 2) << "the list does not move on by itself";
    }
}

TEST_F(Playback, TheEndOfTheStreamReadsAsTheDuration)
{
    SetPlaylist({Entry(Wav)});
    Piste_Courante = 1;
    Lire_Entree_Courante();
    // The graph alone: the clock would end the entry when the position reaches its duration.
    Frm_Player->Timer.setEnabled(false);
    // This also gives the wait below its meaning: with a duration of 0 it would end at once, on 0
    // == 0. The comparison there is exact, so at the end the position has to be the duration
    // itself, not a value just short of it.
    EXPECT_GT(Duree_Media, 1.9);
    EXPECT_TRUE(waitUntil([] { return Media_Position.CurrentPosition() == Duree_Media; }, 4000))
        << Media_Position.CurrentPosition() << " of " << Duree_Media;
}

TEST_F(Playback, OneGraphAtATime)
{
    SetPlaylist({Entry(Film), Entry(Wav)});
    for (int i = 0; i < 3; ++i) {
        // The passes take entries 1, 2 and 1. None releases the graph itself, so each opening
        // after the first meets a graph that is already open and has to leave just one.
        Piste_Courante = static_cast<std::int16_t>(1 + i % 2);
        Ouvrir_Media(Entree_Courante().Media);
        EXPECT_EQ(graph::livePipelines(), 1);
        Lire_Entree_Courante();
        EXPECT_EQ(graph::livePipelines(), 1);
    }
    Liberer_Graphe();
    EXPECT_FALSE(Media_Ouvert());
    EXPECT_EQ(graph::livePipelines(), 0);
}

TEST_F(Playback, SubtitleFileMarksTheEntry)
{
    Entree_Playlist with = Entry(Film);
    with.Sous_Titre.Fichier = path("missing.sub");
    SetPlaylist({with, Entry(Film)});
    Load(1);
    EXPECT_TRUE(ST_Charge) << "also when the reader failed";
    EXPECT_EQ(boxes->boxes.size(), 1u) << "the reader's box";
    Liberer_Graphe();
    // The same film without a subtitle file: the flag left set by the first entry must not carry
    // over.
    Load(2);
    EXPECT_FALSE(ST_Charge);
}

// GStreamer's warnings and errors, and GLib's warnings and criticals, for as long as it lives;
// the default output of GStreamer's log is silenced meanwhile.
class Warnings {
public:
    // Saves the log's settings, then takes it over. The handlers are given this object's address,
    // so it must stay where it is until the destructor has removed them.
    Warnings()
    {
        wasActive_ = gst_debug_is_active();
        previous_ = gst_debug_get_default_threshold();
        // Log functions are called only while the debug system is active, so it is switched on
        // even if it was off before.
        gst_debug_set_active(TRUE);
        gst_debug_set_default_threshold(GST_LEVEL_WARNING);
        // The call returns how many functions it removed; the destructor puts the default output
        // back only if it was there.
        defaultOutput_ = gst_debug_remove_log_function(gst_debug_log_default) > 0;
        gst_debug_add_log_function(&Warnings::onGst, this, nullptr);
        for (const char* domain : Domains)
            handlers_.push_back(g_log_set_handler(domain, GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL),
                                                  &Warnings::onGlib, this));
    }
    ~Warnings()
    {
        // handlers_ was filled in the order of Domains, so the same index gives the domain that
        // each handler id has to be removed with.
        for (size_t i = 0; i < handlers_.size(); ++i)
            g_log_remove_handler(Domains[i], handlers_[i]);
        gst_debug_remove_log_function(&Warnings::onGst);
        if (defaultOutput_)
            gst_debug_add_log_function(gst_debug_log_default, nullptr, nullptr);
        gst_debug_set_default_threshold(previous_);
        gst_debug_set_active(wasActive_);
    }
    QStringList seen() const
    {
        // GStreamer reports from its own streaming threads as well, so the list is copied under
        // the lock that add() takes.
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    // GLib handlers are set for one domain each; nullptr stands for messages logged without a
    // domain.
    static constexpr const char* Domains[] = {nullptr, "GStreamer", "GLib", "GLib-GObject"};

    // What GStreamer's own elements report on sound pipelines: the MPEG video decoder's caps name
    // no colour matrix (the default one is used), the WAV parser tries its PCM data as DTS, and a
    // flushing seek that lands while the WAV parser is reading makes that read fail (the parser
    // starts again from the new position).
    static bool Harmless(const QString& category, const QString& text)
    {
        // The first test drops a whole category, the second one exact text from whatever category,
        // the third any wavparse text with that beginning.
        return category == QLatin1String("video-info")
            || text == QLatin1String("Failed to typefind for caps: audio/x-dts")
            || (category == QLatin1String("wavparse") && text.startsWith(QLatin1String("Error getting ")));
    }
    static void onGst(GstDebugCategory* category, GstDebugLevel level, const gchar*, const gchar* function, gint,
                      GObject*, GstDebugMessage* message, gpointer self)
    {
        // A higher number is a less serious level. The default threshold does not bind a category
        // that has a threshold of its own, so lesser messages can still arrive and are dropped
        // here.
        if (level > GST_LEVEL_WARNING)
            return;
        const QString name = QString::fromUtf8(gst_debug_category_get_name(category));
        const QString text = QString::fromUtf8(gst_debug_message_get(message));
        if (!Harmless(name, text))
            static_cast<Warnings*>(self)->add(name + ' ' + QString::fromUtf8(function) + ": " + text);
    }
    static void onGlib(const gchar* domain, GLogLevelFlags, const gchar* message, gpointer self)
    {
        static_cast<Warnings*>(self)->add(QString::fromUtf8(domain ? domain : "") + ": " + QString::fromUtf8(message));
    }
    void add(const QString& text)
    {
        std::lock_guard lock(mutex_);
        seen_ << text;
    }

    mutable std::mutex mutex_;
    QStringList seen_;
    gboolean wasActive_ = FALSE;
    GstDebugLevel previous_ = GST_LEVEL_NONE;
    bool defaultOutput_ = false;
    std::vector<guint> handlers_;
};

TEST_F(Playback, ANormalRunLeavesNoWarning)
{
    SetPlaylist({Entry({"two_audio.avi", "AVI", true, true, 2, {"tone.wav"}}), Entry({"program.mpg", "MPEG", true, true, 1})});
    // Built before the first graph and destroyed after Liberer_Graphe(), so warnings from
    // building, switching and taking down the graphs are all collected.
    Warnings warnings;
    Piste_Courante = 1;
    Audio_Courant = 1;
    Lire_Entree_Courante();
    PlayOn(0.3);
    Frm_Player->Mnu_Num_Stream_Click(2);
    PlayOn(0.2);
    Frm_Player->Mnu_Audio_Secondaire_Click(1);
    PlayOn(0.2);
    Media_Position.CurrentPosition(1.2);
    PlayOn(0.2);
    Media_Control.Pause();
    Frm_Player->Mnu_Num_Stream_Click(1);
    Arreter_Lecture();
    Lire_Suivant();
    PlayOn(0.3);
    Arreter_Lecture();
    Liberer_Graphe();
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_TRUE(warnings.seen().isEmpty()) << warnings.seen().join("\n").toStdString();
}

} // namespace
