// Playlists read, and media added from the add dialog, with their media analysed ahead on worker
// threads give what adding them with every analysis on the UI thread gives: the same entries
// field by field, the same rows and selection, the same boxes and beeps in the same order; and
// the UI thread analyses nothing a worker had begun.
#include "model_fixture.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <QRegularExpression>
#include <set>
#include <thread>

#include "platform/forms/form.h"
#include "platform/forms/long_task.h"
#include "support/deadline.h"
#include "support/recording_dialogs.h"
#include "player/Module_Player.h"
#include "playlist/Analyses_En_Avance.h"
#include "playlist/Frm_PlayList.h"
#include "subtitles/Module_Subtitle.h"

using namespace Module_PlayList;

namespace {

// The boxes and beeps, in the order they came.
class EventLog : public forms::RecordingDialogHandler {
public:
    QStringList events;
    int16_t msgBox(const forms::MessageBoxRequest& request) override
    {
        events += QStringLiteral("box %1 %2").arg(request.buttons).arg(request.prompt);
        return RecordingDialogHandler::msgBox(request);
    }
    void beep() override
    {
        events += QStringLiteral("beep");
        RecordingDialogHandler::beep();
    }
};

// The graph's analyser, noting the threads it runs on and how often it ran on the UI thread (the
// one that made it).
class ThreadsSeen : public Analyseur_Media {
public:
    Resultat_Analyse Analyser(const QString& Fichier) const override
    {
        {
            std::lock_guard lock(mutex_);
            threads_.insert(std::this_thread::get_id());
            if (std::this_thread::get_id() == ui_)
                ++onUiThread_;
        }
        return graphe_.Analyser(Fichier);
    }
    size_t count() const
    {
        std::lock_guard lock(mutex_);
        return threads_.size();
    }
    int onUiThread() const
    {
        std::lock_guard lock(mutex_);
        return onUiThread_;
    }

private:
    Analyseur_Graphe graphe_;
    const std::thread::id ui_ = std::this_thread::get_id();
    mutable std::mutex mutex_;
    mutable std::set<std::thread::id> threads_;
    mutable int onUiThread_ = 0;
};

QString yes(bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); }

// Every field of every element of the playlist, element 0 included, then what the window shows.
QStringList state()
{
    QStringList out;
    for (size_t i = 0; i < Playlist.size(); ++i) {
        const Entree_Playlist& e = Playlist[i];
        QStringList audios;
        for (const Audio_Asso& a : e.Audios)
            audios += QStringList{a.Fichier, a.Nom, a.Duree_Texte, a.Type_Media}.join(u'|');
        const Infos_ST& st = e.Sous_Titre;
        out += QStringList{QString::number(i), e.Titre, e.Media, e.Duree_Texte, QString::number(e.Duree, 'g', 17),
                           e.Taille, QString::number(e.Nb_Streams), yes(e.Asso_Audio), audios.join(u';'),
                           QString::number(e.Nb_Audios), yes(e.Audio_Present), yes(e.Video_Presente),
                           yes(e.Changer_CD), e.Type_Media, st.Fichier, st.Titre, st.Source, st.Auteur,
                           st.Decallage ? QString::number(*st.Decallage) : QStringLiteral("none"),
                           yes(st.Option_Decallage)}
                   .join(u',');
    }
    const auto& list = Frm_PlayList->Lst_Playlist;
    for (int r = 0; r < list.ListCount(); ++r)
        out += QStringLiteral("row ") + list.List(r);
    out += QStringLiteral("selected %1, current %2, sound %3, open %4")
               .arg(list.ListIndex())
               .arg(Module_Player::Piste_Courante)
               .arg(Module_Player::Audio_Courant)
               .arg(yes(Module_Player::Media_Ouvert()));
    return out;
}

class AnalysedAhead : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        auto handler = std::make_unique<EventLog>();
        log_ = handler.get();
        previous_ = forms::setDialogHandler(std::move(handler));
        Installer_Analyseur(seen_);
    }
    void TearDown() override
    {
        forms::setDialogHandler(std::move(previous_));
        Reinitialiser_Analyses();
        ModelTest::TearDown();
    }

    // What `adding` gives, from an empty playlist and nothing open. Bilan_En_Avance then tells
    // how the analyses it asked for were found, and uiAnalyses_ how many of them `seen_` ran
    // on the UI thread.
    QStringList run(bool parallel, const std::function<void()>& adding)
    {
        Module_Player::Liberer_Graphe();
        Vider_Playlist();
        Module_Player::Audio_Courant = 0;
        Module_Player::ST_Charge = false;
        log_->events.clear();
        Analyse_Parallele = parallel;
        Bilan_En_Avance = {};
        const int before = seen_->onUiThread();
        adding();
        uiAnalyses_ = seen_->onUiThread() - before;
        return state() + log_->events;
    }
    QStringList load(const QString& playlist, bool parallel)
    {
        return run(parallel, [&] { Charger_Playlist(playlist); });
    }

    // Every analysis the adding asked for was where the read-ahead had it, and the UI thread ran
    // only those that no worker had begun yet: when the workers kept ahead, none at all.
    void expectNothingMissed() const
    {
        EXPECT_EQ(Bilan_En_Avance.Manquees, 0) << "asked for out of the read-ahead's order";
        EXPECT_EQ(uiAnalyses_, Bilan_En_Avance.Devancees) << "analysed on the UI thread after all";
        EXPECT_GT(Bilan_En_Avance.Prises, 0);
    }

    // The media of every kind, the files that cannot be analysed, and a subtitle file.
    QStringList mediaFiles()
    {
        copyMedia("tone.wav", "locked.wav");
        QFile::setPermissions(path("locked.wav"), {});
        QDir(dir.path()).mkdir("folder.avi");
        mkfifo(QFile::encodeName(path("pipe.mp3")).constData(), 0600);
        write("film.sub", subtitleFile("Film line", "Film"));
        QStringList files;
        for (const char* name : {"two_audio.avi", "two_mp3.avi", "video_only.avi", "program.mpg", "tone.wav",
                                 "tone.mp3", "tone.mp2", "not_media.avi", "truncated.avi"})
            files += media(name);
        return files + QStringList{path("missing.avi"), path("folder.avi"), path("pipe.mp3"), path("locked.wav")};
    }

    // A copy of a generated medium in the temporary folder, in place of any file of that name.
    void copyMedia(const QString& kind, const QString& name) const
    {
        QFile::remove(path(name));
        ASSERT_TRUE(QFile::copy(media(kind), path(name))) << kind.toStdString();
    }

    EventLog* log_ = nullptr;
    const std::shared_ptr<ThreadsSeen> seen_ = std::make_shared<ThreadsSeen>();
    int uiAnalyses_ = 0;

private:
    std::unique_ptr<forms::DialogHandler> previous_;
};

TEST_F(AnalysedAhead, A200EntryLvxPlaylistGivesWhatTheSerialReadingGives)
{
    const QStringList files = mediaFiles();
    const QStringList sounds{"",
                             media("tone.wav"),
                             media("tone.mp3") + ";" + media("tone.mp2"),
                             media("video_only.avi"),  // refused: it has video
                             path("missing.wav"),
                             media("tone.wav") + ";",  // an empty second path
                             media("not_media.avi"),
                             path("locked.wav")};
    QByteArray lvx = "#EXTLVX\r\n";
    for (int i = 0; i < 200; ++i) {
        const QByteArray title = i % 11 == 5 ? "Titel=" : "Titre=";  // a misspelt key beeps
        const QByteArray subtitle = i % 13 == 7 ? "abc" : i % 17 == 3 ? path("film.sub").toUtf8() : QByteArray();
        lvx += "#TRACK\r\n" + title + "Entry " + QByteArray::number(i + 1) + "\r\nMedia="
               + files[i % files.size()].toUtf8() + "\r\nAudio=" + sounds[i % sounds.size()].toUtf8()
               + "\r\nSousT=" + subtitle + "\r\n";
    }
    write("list.lvx", lvx);

    const QStringList serial = load(path("list.lvx"), false);
    EXPECT_EQ(seen_->count(), 1u) << "the serial reading analyses on the UI thread";
    const QStringList parallel = load(path("list.lvx"), true);
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(seen_->count(), 2u) << "worker threads analysed ahead";
    }
    expectNothingMissed();

    ASSERT_GT(Nombre_Entrees(), 100);
    EXPECT_TRUE(serial.contains("beep"));
    EXPECT_TRUE(serial.filter(QRegularExpression("^box .*cannot be opened")).size() > 20);
    EXPECT_EQ(parallel, serial);
}

TEST_F(AnalysedAhead, AnM3uPlaylistGivesWhatTheSerialReadingGives)
{
    const QStringList files = mediaFiles();
    QByteArray m3u = "#EXTM3U\r\n";
    for (int i = 0; i < 60; ++i)
        m3u += "#EXTINF:2,Entry " + QByteArray::number(i + 1) + "\r\n" + files[(i * 5) % files.size()].toUtf8()
               + "\r\n";
    write("list.m3u", m3u);
    const QStringList serial = load(path("list.m3u"), false);
    EXPECT_EQ(load(path("list.m3u"), true), serial);
    expectNothingMissed();
}

TEST_F(AnalysedAhead, TheMediaChosenInTheAddDialogGiveWhatTheSerialAddingGives)
{
    const QStringList files = mediaFiles() + mediaFiles();
    const auto add = [&] {
        log_->fileAnswers.push_back(forms::FileDialogResult{files, 0});
        Frm_PlayList->Img_Btn_Vidéo_MouseUp(0, 1, 1, 0, 0);
    };
    const QStringList serial = run(false, add);
    // Each file chosen is an entry or a box.
    ASSERT_GT(Nombre_Entrees(), 10);
    EXPECT_EQ(serial.filter(QRegularExpression("^box .*cannot be opened")).size() + Nombre_Entrees(), files.size());
    EXPECT_EQ(run(true, add), serial);
    expectNothingMissed();
    EXPECT_EQ(Bilan_En_Avance.Prises + Bilan_En_Avance.Devancees, files.size()) << "each file was analysed ahead";
}

TEST_F(AnalysedAhead, OnlyEntryOnesPlaybackGraphHoldsRenderers)
{
    // Entry 1 has two sounds and a picture; the analyses of all three entries build no renderer.
    write("list.m3u", "#EXTM3U\r\n#EXTINF:2,One\r\n" + media("two_audio.avi").toUtf8() + "\r\n#EXTINF:2,Two\r\n"
                          + media("program.mpg").toUtf8() + "\r\n#EXTINF:2,Three\r\n" + media("tone.wav").toUtf8()
                          + "\r\n");
    for (const bool parallel : {false, true}) {
        SCOPED_TRACE(parallel ? "parallel" : "serial");
        capture = std::make_unique<graph::CaptureRenderers>();
        load(path("list.m3u"), parallel);
        ASSERT_EQ(Nombre_Entrees(), 3);
        EXPECT_EQ(capture->video().size(), 1u);
        EXPECT_EQ(capture->audio().size(), 2u);
    }
}

// The graph's analyser held at the start of each analysis until it is let go.
class Gated : public Analyseur_Media {
public:
    Resultat_Analyse Analyser(const QString& f) const override
    {
        std::unique_lock lock(mutex_);
        analysed_ += f;
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_; });
        lock.unlock();
        return graphe_.Analyser(f);
    }
    void waitForStart(qsizetype n) const
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return analysed_.size() >= n; });
    }
    void open() const
    {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    QStringList analysed() const
    {
        std::lock_guard lock(mutex_);
        return analysed_;
    }

private:
    Analyseur_Graphe graphe_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable bool open_ = false;
    mutable QStringList analysed_;
};

TEST_F(AnalysedAhead, AFileChangedSinceItWasAnalysedAheadIsAnalysedAgain)
{
    copyMedia("tone.wav", "sound.wav");
    copyMedia("video_only.avi", "film.avi");
    const auto gated = std::make_shared<Gated>();
    Analyses_En_Avance ahead(gated, {path("sound.wav"), path("film.avi")}, 2);
    gated->waitForStart(2);
    // Once its analysis has begun, the sound becomes another medium; the film stays as it was.
    copyMedia("video_only.avi", "sound.wav");
    gated->open();
    EXPECT_EQ(ahead.Prendre(path("sound.wav")), std::nullopt) << "the result stands for the file as it was";
    const auto film = ahead.Prendre(path("film.avi"));
    ASSERT_TRUE(film);
    EXPECT_EQ(film->Type_Media, "AVI");
}

TEST_F(AnalysedAhead, ResultsAreTakenInTheListsOrderAndWhatIsPassedOverIsDropped)
{
    copyMedia("tone.wav", "a.wav");
    copyMedia("tone.mp3", "b.mp3");
    copyMedia("video_only.avi", "c.avi");
    const QString a = path("a.wav"), b = path("b.mp3"), c = path("c.avi");
    {
        const auto gated = std::make_shared<Gated>();
        gated->open();
        Analyses_En_Avance ahead(gated, {a, b, a, c}, 1);
        EXPECT_EQ(ahead.Prendre(a)->Type_Media, "WAV");
        EXPECT_EQ(ahead.Prendre(c)->Type_Media, "AVI") << "b and the second a are passed over";
        EXPECT_EQ(ahead.Prendre(a), std::nullopt) << "nothing is taken twice";
    }
    // A list dropped while its first analysis runs analyses nothing more.
    const auto gated = std::make_shared<Gated>();
    {
        Analyses_En_Avance ahead(gated, {a, b, c}, 1);
        gated->waitForStart(1);
        ahead.Abandonner();
        gated->open();
    }
    EXPECT_EQ(gated->analysed(), QStringList{a});
    // A dropped list still answers what is asked of it: each file not yet analysed is analysed
    // when it is asked for, none is waited on for ever.
    {
        const auto answering = std::make_shared<Gated>();
        answering->open();
        Analyses_En_Avance ahead(answering, {a, b, c}, 1);
        ahead.Abandonner();
        const Deadline deadline;
        EXPECT_EQ(ahead.Prendre(b)->Type_Media, "MPEG");
        EXPECT_EQ(ahead.Prendre(c)->Type_Media, "AVI");
    }
}

// A window that counts its paints, read from a worker thread.
class Probe : public forms::Form {
public:
    std::atomic<int> paints{0};

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        Form::paintEvent(event);
    }
};

TEST_F(AnalysedAhead, WhileTheUiThreadWaitsForAnAnalysisItsWindowsArePainted)
{
    // The analysis ends once the window has been painted again, or after two seconds.
    struct UntilPainted : Analyseur_Media {
        explicit UntilPainted(const Probe& p) : probe(p), before(p.paints.load()) {}
        Resultat_Analyse Analyser(const QString&) const override
        {
            started = true;
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            while (probe.paints == before && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            painted = probe.paints != before;
            return {};
        }
        const Probe& probe;
        const int before;
        mutable std::atomic<bool> started{false}, painted{false};
    };
    Probe probe;
    probe.Show();
    QCoreApplication::processEvents();
    const auto analyser = std::make_shared<UntilPainted>(probe);
    const forms::LongTask reading;
    Analyses_En_Avance ahead(analyser, {"a"}, 1);
    while (!analyser->started)
        std::this_thread::yield();
    probe.setBackColor(0x0000FF);
    ahead.Prendre("a");
    EXPECT_TRUE(analyser->painted);
}

TEST_F(AnalysedAhead, WhatTheAnalyserThrowsReachesTheUiThread)
{
    struct Throwing : Analyseur_Media {
        Resultat_Analyse Analyser(const QString&) const override { throw std::runtime_error("no analysis"); }
    };
    Analyses_En_Avance ahead(std::make_shared<Throwing>(), {"a"}, 1);
    // Taken before or after a worker ran it, the failure is the analyser's.
    EXPECT_THROW(ahead.Prendre("a"), std::runtime_error);
}

} // namespace
