// Playlist files: lvx read and written, M3U read, on small playlists naming the generated media.
#include "model_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <memory>

#include "localisation/Module_Config.h"
#include "platform/forms/app.h"
#include "player/Frm_Player.h"
#include "player/Frm_display.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "subtitles/Module_Subtitle.h"
#include "support/child_process.h"
#include "support/deadline.h"
#include "support/graph_test_support.h"
#include "support/not_plain_files.h"

using namespace Module_PlayList;
using Module_Config::Config;

namespace {

// Playlists are built as lists of lines with block() and lvx(), written to the test's folder and
// read through Charger_Playlist by load(). The tests then look at the rows, the Playlist array,
// the boxes and the beeps.
class Files : public ModelTest {
protected:
    void SetUp() override
    {
        // Comes first because it starts the program; the drives set after it are the ones the
        // tests run with.
        ModelTest::SetUp();
        // The folder of the generated media stands in for the first drive, so
        // "$$CD1$$/two_audio.avi" names a file that exists.
        Config.CD1 = QFileInfo(media("tone.wav")).path();
        // This value means that there is no second drive.
        Config.CD2 = "Aucun";
    }

    // Writes an lvx or M3U file from its lines, each ended with CR LF, and loads it.
    void load(const QString& name, const QStringList& lines)
    {
        // The last line is ended too, so a file built from n lines holds n line ends.
        write(name, (lines.join("\r\n") + "\r\n").toUtf8());
        Charger_Playlist(path(name));
    }
    // A block is five lines in a fixed order. A key without a value still has its line, since a
    // block that is short of a line is not added.
    static QStringList block(const QString& title, const QString& media, const QString& audio = {},
                             const QString& subtitle = {})
    {
        return {"#TRACK", "Titre=" + title, "Media=" + media, "Audio=" + audio, "SousT=" + subtitle};
    }
    static QStringList lvx(const QList<QStringList>& blocks)
    {
        QStringList out{"#EXTLVX"};
        for (const QStringList& b : blocks)
            out += b;
        return out;
    }
    // Audio files are counted from 1 to Nb_Audios, so the loop skips place 0. at() throws if the
    // count and the array disagree, where [] would read past the end.
    QStringList audioFiles(int entry) const
    {
        QStringList out;
        const Entree_Playlist& e = Playlist.at(static_cast<size_t>(entry));
        for (int k = 1; k <= e.Nb_Audios; ++k)
            out += e.Audios.at(static_cast<size_t>(k)).Fichier;
        return out;
    }
    void copyMedia(const QString& name, const QString& to)
    {
        // QFile::copy creates no folders, so "sub/tone.mp3" needs "sub" made first. It does not
        // overwrite either: copying twice to the same name fails the assertion.
        QDir(dir.path()).mkpath(QFileInfo(path(to)).path());
        ASSERT_TRUE(QFile::copy(media(name), path(to)));
    }
};

TEST_F(Files, AnLvxPlaylistReadWrittenAndReadAgain)
{
    // An entry that the first block has to replace; if it were still there, the rows below would
    // start with "old".
    addEntry("old");
    // The two files differ in their line, which tells later whose subtitles are in memory.
    write("Film.Sub", subtitleFile("Film line"));
    write("Second.sub", subtitleFile("Second line"));
    const QString wav = media("tone.wav"), mp3 = media("tone.mp3");
    // Block 2 names the second drive, which is absent here: its path falls back to the first drive
    // and the entry is marked for a change of disc.
    load("list.lvx", lvx({block("Film one", "$$CD1$$/two_audio.avi", wav + ";" + mp3, path("Film.Sub")),
                          block("Second, with a comma", "$$CD2$$/video_only.avi", wav + ";", path("Second.sub")),
                          block("Third", wav)}));
    // The trailing ";" asks for an empty path, which the analysis refuses.
    EXPECT_EQ(takeBoxes(), QStringList{unreadable("")});
    EXPECT_EQ(boxes->beeps, 0);

    // The first block replaced the list and kept its subtitle file, path as written.
    ASSERT_EQ(rows(), (QStringList{"Film one", "Second, with a comma", "Third"}));
    EXPECT_EQ(Playlist[1].Media, Config.CD1 + "/two_audio.avi");
    EXPECT_EQ(Playlist[2].Media, Config.CD1 + "/video_only.avi");
    EXPECT_FALSE(Playlist[1].Changer_CD);
    EXPECT_TRUE(Playlist[2].Changer_CD) << "no second drive: the disc is to be changed";
    EXPECT_EQ(audioFiles(1), (QStringList{wav, mp3}));
    EXPECT_EQ(audioFiles(2), QStringList{wav});
    EXPECT_EQ(Playlist[1].Sous_Titre.Fichier, path("Film.Sub"));
    EXPECT_EQ(Playlist[1].Sous_Titre.Titre, " ");
    EXPECT_EQ(Playlist[2].Sous_Titre.Fichier, path("Second.sub"));
    EXPECT_EQ(Playlist[3].Sous_Titre.Fichier, "");
    // Entry 1 is open, with its own subtitles in memory although block 2's were read after.
    EXPECT_EQ(Module_Player::Piste_Courante, 1);
    EXPECT_TRUE(Module_Player::Media_Ouvert());
    EXPECT_EQ(Module_Subtitle::Ligne1_ST(1), "Film line");

    // Saving writes the paths as they were resolved, so the drive placeholders do not come back in
    // the file.
    Sauver_Playlist(path("saved.lvx"));
    EXPECT_EQ(takeBoxes(), QStringList());
    // Block 2 differs from what was loaded in two ways: its path names the first drive's folder,
    // and the ";" is gone because the refused empty path was never counted as an audio file.
    const QStringList saved = lvx({block("Film one", Config.CD1 + "/two_audio.avi", wav + ";" + mp3, path("Film.Sub")),
                                   block("Second, with a comma", Config.CD1 + "/video_only.avi", wav, path("Second.sub")),
                                   block("Third", wav)});
    // The whole text is compared, so the order of the keys, the empty values and the CR LF after
    // the last line are all part of the format checked.
    EXPECT_EQ(QString::fromUtf8(read("saved.lvx")), saved.join("\r\n") + "\r\n");

    // The three entries are still listed at this point; reading the file replaces them instead of
    // making six.
    Charger_Playlist(path("saved.lvx"));
    EXPECT_EQ(takeBoxes(), QStringList());
    ASSERT_EQ(rows(), (QStringList{"Film one", "Second, with a comma", "Third"}));
    EXPECT_EQ(Playlist[2].Media, Config.CD1 + "/video_only.avi");
    EXPECT_FALSE(Playlist[2].Changer_CD) << "saved without the placeholder, the flag is gone";
    EXPECT_EQ(audioFiles(1), (QStringList{wav, mp3}));
    EXPECT_EQ(audioFiles(2), QStringList{wav});
    EXPECT_EQ(Playlist[1].Sous_Titre.Fichier, path("Film.Sub"));
}

TEST_F(Files, DrivePlaceholders)
{
    // Here resolved is relative to the test's folder, and empty where the file is expected to be
    // refused.
    struct Case {
        QString cd2, media, resolved;
        bool changeDisc;
    } const cases[] = {
        {"Aucun", "$$CD1$$/tone.wav", "cd1/tone.wav", false},
        {"Aucun", "$$CD2$$/tone.wav", "cd1/tone.wav", true},
        {"cd2", "$$CD2$$/tone.wav", "cd2/tone.wav", false},
        {"cd2", "$$cd2$$/tone.wav", "", false},
    };
    // The same file name in both folders, so only the resolved path shows which drive was taken.
    copyMedia("tone.wav", "cd1/tone.wav");
    copyMedia("tone.wav", "cd2/tone.wav");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.media.toStdString());
        Config.CD1 = path("cd1");
        // The value for no drive is passed on as it is; anything else is a folder of the test.
        Config.CD2 = c.cd2 == "Aucun" ? c.cd2 : path(c.cd2);
        Vider_Playlist();
        load("cd.lvx", lvx({block("t", c.media)}));
        if (c.resolved.isEmpty()) {
            // A placeholder in lower case is a path like any other.
            EXPECT_EQ(takeBoxes(), QStringList{unreadable(c.media)});
            EXPECT_EQ(rows(), QStringList());
            continue;
        }
        ASSERT_EQ(rows(), QStringList{"t"});
        EXPECT_EQ(Playlist[1].Media, path(c.resolved));
        EXPECT_EQ(Playlist[1].Changer_CD, c.changeDisc);
    }
}

TEST_F(Files, MisspeltKeysBeepOncePerLineAndAreReadAllTheSame)
{
    const QString wav = media("tone.wav");
    // Lines are told by their position in the block and not by their key, and the value starts
    // after six characters, the length of "Titre=". "Title:t" thus beeps and still gives "t",
    // while "Titret" gives an empty title. Case does not matter, but a blank after "#TRACK" does:
    // with "Titret", "Audi=" and "SousT" it makes the 4 beeps of the last case.
    struct Case {
        QStringList lines;
        int beeps;
    } const cases[] = {
        {{"#TRACK", "Titre=t", "Media=" + wav, "Audio=", "SousT="}, 0},
        {{"#track", "titre=t", "MEDIA=" + wav, "audio=", "sOUSt="}, 0},
        {{"#TRAK", "Titre=t", "Media=" + wav, "Audio=", "SousT="}, 1},
        {{"#TRACK", "Title=t", "Medai=" + wav, "Audio=", "SousT="}, 2},
        {{"TRACK", "Title:t", "Media:" + wav, "Audio:", "Sub=="}, 5},
        {{"#TRACK ", "Titret", "Media=" + wav, "Audi=", "SousT"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(" | ").toStdString());
        // The count runs on from one load to the next, so each case starts it again.
        boxes->beeps = 0;
        // The list is not emptied between cases, because the first block of every load replaces
        // what the previous case left.
        load("keys.lvx", QStringList{"#EXTLVX"} + c.lines);
        EXPECT_EQ(boxes->beeps, c.beeps);
        EXPECT_EQ(takeBoxes(), QStringList());
        ASSERT_EQ(Nombre_Entrees(), 1);
        // The same cut as the reader's: six characters dropped, and an empty string when nothing
        // follows them.
        EXPECT_EQ(rows(), QStringList{c.lines[1].mid(6)});
        EXPECT_EQ(Playlist[1].Media, wav);
    }
}

TEST_F(Files, ABlockCutShortByTheEndAddsNothing)
{
    const QString wav = media("tone.wav");
    const QStringList one = block("A", wav);
    // A block counts once its five lines are there. Three lines of "B" leave "A" alone, and four
    // lines of "A" add nothing, although the missing fifth would only have been an empty "SousT=".
    // None of this beeps or shows a box.
    struct Case {
        const char* what;
        QStringList lines;
        QStringList rows;
    } const cases[] = {
        {"an empty last line", lvx({one}) + QStringList{""}, {"A"}},
        {"three lines of a second block", lvx({one, block("B", wav).mid(0, 3)}), {"A"}},
        {"four lines of the first block", lvx({one.mid(0, 4)}), {}},
        {"the tag line alone", {"#EXTLVX"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vider_Playlist();
        boxes->beeps = 0;
        load("cut.lvx", c.lines);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(boxes->beeps, 0);
        EXPECT_EQ(takeBoxes(), QStringList());
    }
}

TEST_F(Files, ABlockOfMoreThan32767AudioFilesEndsTheReadingWithTheBox)
{
    // The audio count is a 16-bit number: the block is refused before its entry is added, and the
    // entries read before stay.
    const QString wav = media("tone.wav");
    // 32768 names are one more than the largest signed 16-bit number.
    QStringList many;
    for (int i = 0; i < 32768; ++i)
        many += "x.wav";
    // The reading stops at "B", so "C" is not added either. There is a single box, for the
    // playlist itself, and none for the thousands of "x.wav" that do not exist.
    load("many.lvx", lvx({block("A", wav), block("B", wav, many.join(';')), block("C", wav)}));
    EXPECT_EQ(rows(), QStringList{"A"});
    EXPECT_EQ(Playlist[1].Nb_Audios, 0);
    EXPECT_EQ(takeBoxes(), QStringList{path("many.lvx") + " : this file cannot be opened."});
}

TEST_F(Files, SubtitleValuesByLength)
{
    const QString wav = media("tone.wav");
    const QString invalid = "The subtitle file named in the playlist is not valid. The track is kept without subtitles.";
    // The limit is on the length of the value: fewer than seven characters is refused by the
    // playlist reader itself, with or without an entry. From seven on the subtitle file is read,
    // but only if the medium gave an entry. The boxes are compared by their beginnings, in the
    // order shown, the medium's before the subtitle's.
    struct Case {
        QString media, subtitle;
        QStringList rows;
        QStringList boxStarts;
    } const cases[] = {
        {wav, "ab.sub", {"t"}, {invalid}},                  // six characters
        {wav, "abc.sub", {"t"}, {"abc.sub"}},                // seven: read, and its reader complains
        {path("absent.avi"), "abc.sub", {}, {"The file "}}, // no entry: the subtitle is not read
        {path("absent.avi"), "x", {}, {"The file ", invalid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subtitle.toStdString());
        Vider_Playlist();
        load("st.lvx", lvx({block("t", c.media, {}, c.subtitle)}));
        EXPECT_EQ(rows(), c.rows);
        const QStringList shown = takeBoxes();
        // Has to stop the test, since the loop below indexes boxStarts by the number of boxes
        // shown.
        ASSERT_EQ(shown.size(), c.boxStarts.size()) << shown.join(" / ").toStdString();
        for (int i = 0; i < shown.size(); ++i)
            EXPECT_TRUE(shown[i].startsWith(c.boxStarts[i])) << shown[i].toStdString();
        if (!c.rows.isEmpty()) {
            EXPECT_EQ(Playlist[1].Sous_Titre.Fichier, "");
        }
    }
}

TEST_F(Files, M3uNumberingDecidesWhetherTheListIsReplaced)
{
    // Both copies go into the test's folder, which SetUp made the current one, so the relative
    // paths in the lists find them.
    copyMedia("tone.wav", "tone.wav");
    copyMedia("tone.mp3", "sub/tone.mp3");
    const QString abs = media("tone.mp3");
    struct Case {
        const char* what;
        QStringList lines;
        QStringList rows;
    } const cases[] = {
        {"pairs from the second line", {"#EXTM3U", "#EXTINF:2,A", "tone.wav", "#EXTINF:2,B", abs}, {"A", "B"}},
        {"a comment first", {"#EXTM3U", "# made by hand", "#EXTINF:2,A", "tone.wav"}, {"old", "A"}},
        {"a blank line first", {"#EXTM3U", "", "#EXTINF:2,A", "tone.wav"}, {"old", "A"}},
        {"lower-case announcement", {"#EXTM3U", "#extinf:2,X", "tone.wav", "#EXTINF:2,A", "tone.wav"}, {"old", "A"}},
        {"no comma, lower-case first line", {"#extm3u", "#EXTINF:2", "sub/tone.mp3"}, {""}},
        {"commas in the title", {"#EXTM3U", "#EXTINF:2,Artist, Song, live", "tone.wav"}, {"Artist, Song, live"}},
        {"announcement on the last line", {"#EXTM3U", "#EXTINF:2,A", "tone.wav", "#EXTINF:2,B"}, {"A"}},
        {"no announcement", {"#EXTM3U", "tone.wav", abs}, {"old"}},
        {"first line with a blank", {"#EXTM3U ", "#EXTINF:2,A", "tone.wav"}, {"old"}},
        {"unknown first line", {"#EXTLVX2", "#EXTINF:2,A", "tone.wav"}, {"old"}},
        {"empty file", {}, {"old"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vider_Playlist();
        // Whether this row is still there tells appending from replacing.
        addEntry("old");
        // load() ends even an empty list of lines with CR LF, so a file of no bytes has to be
        // written directly.
        if (c.lines.isEmpty()) {
            write("list.m3u", "");
            Charger_Playlist(path("list.m3u"));
        } else {
            load("list.m3u", c.lines);
        }
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(takeBoxes(), QStringList());
    }
    // Paths: relative ones are taken in the current folder, absolute ones as written.
    Vider_Playlist();
    load("list.m3u", {"#EXTM3U", "#EXTINF:2,A", "tone.wav", "#EXTINF:2,B", "sub/tone.mp3", "#EXTINF:2,C", abs});
    ASSERT_EQ(Nombre_Entrees(), 3);
    // The current folder is the test's own, set in SetUp, and the entry keeps the full path.
    EXPECT_EQ(Playlist[1].Media, QDir::currentPath() + "/tone.wav");
    EXPECT_EQ(Playlist[2].Media, QDir::currentPath() + "/sub/tone.mp3");
    EXPECT_EQ(Playlist[3].Media, abs);
    EXPECT_EQ(Playlist[3].Nb_Audios, 0);
    EXPECT_FALSE(Playlist[3].Changer_CD);
}

TEST_F(Files, TheCommandLinePlaylistIsLoadedAndPlayed)
{
    // The command line below names the file without a folder, so it must lie in the current one.
    write("list.lvx", (lvx({block("A", media("two_audio.avi")), block("B", media("tone.wav"))}).join("\r\n") + "\r\n").toUtf8());
    forms::App::setArguments({"list.lvx", "--play"});
    Frm_display->Traiter_Ligne_Commande();
    // The arguments belong to the whole program; left set, they would reach the tests that run
    // after this one.
    forms::App::setArguments({});
    EXPECT_EQ(rows(), (QStringList{"A", "B"}));
    EXPECT_EQ(Module_Player::Piste_Courante, 1);
    EXPECT_TRUE(Module_Player::Lecture_En_Cours);
    EXPECT_TRUE(Frm_Player->Timer.Enabled());
}

// A dialog handler whose boxes stay up a while, the event loop turning meanwhile as under a
// real modal box (timers tick, queued calls arrive), before they answer.
class LingeringBoxes : public forms::RecordingDialogHandler {
public:
    // Called when a box comes up and before the event loop turns, so it sees the program as it was
    // when the box was asked for.
    std::function<void()> whileShown;
    int16_t msgBox(const forms::MessageBoxRequest& request) override
    {
        if (whileShown)
            whileShown();
        graph_test::pause(200);
        // The base class records the box and gives the answer, so the lists of boxes work as with
        // the plain handler.
        return RecordingDialogHandler::msgBox(request);
    }
};

TEST_F(Files, ABoxWhileTheCommandLinePlaylistLoadsLeavesThePlaylistWindowHiddenAndWhole)
{
    // "[AUTHOR]" followed directly by another tag: the reader refuses the file with its box.
    write("bad.sub", "[AUTHOR]\r\n[SOURCE]\r\nDVD\r\n[BEGIN]\r\n***\r\n[00:00:01]\r\nLine\r\n[END]\r\n");
    // The bad subtitle file belongs to the first block, so the box comes up when "A" is listed and
    // "B" and "C" are still to be read.
    write("list.lvx", (lvx({block("A", media("two_audio.avi"), {}, path("bad.sub")), block("B", media("tone.wav")),
                            block("C", media("program.mpg"))})
                           .join("\r\n")
                       + "\r\n")
                          .toUtf8());
    // The handler is owned by the unique_ptr handed over below. This plain pointer only reaches
    // its members, and is good for as long as the handler stays installed.
    auto* lingering = new LingeringBoxes;
    // setDialogHandler returns the handler it replaces. Keeping that in an object whose destructor
    // puts it back restores it on every way out, including the early return of a failed ASSERT.
    struct Restore {
        std::unique_ptr<forms::DialogHandler> previous;
        ~Restore() { forms::setDialogHandler(std::move(previous)); }
    } restore{forms::setDialogHandler(std::unique_ptr<forms::DialogHandler>(lingering))};
    // Starts as true, so that EXPECT_FALSE further down also fails if the box never came up and
    // the function below never ran.
    bool shownDuringBox = true;
    QStringList rowsDuringBox;
    lingering->whileShown = [&] {
        // ifLoaded() gives a null pointer while there is no window, hence the test before
        // Visible().
        shownDuringBox = Frm_PlayList.ifLoaded() && Frm_PlayList.ifLoaded()->Visible();
        rowsDuringBox = rows();
    };

    // The opening animation runs as at every start; its last tick loads the list and plays it.
    forms::App::setArguments({"list.lvx", "--play"});
    // Without this check a timer that never started would end the wait at once, and the test would
    // look at a list that was not loaded.
    ASSERT_TRUE(Frm_display->Timer_Display.Enabled());
    ASSERT_TRUE(graph_test::waitUntil([] { return !Frm_display->Timer_Display.Enabled(); }, 10000));
    forms::App::setArguments({});

    // Must stop the test, as the next line reads the first box.
    ASSERT_EQ(lingering->boxes.size(), 1u);
    EXPECT_TRUE(lingering->boxes[0].prompt.endsWith("[AUTHOR]")) << lingering->boxes[0].prompt.toStdString();
    EXPECT_FALSE(shownDuringBox);
    EXPECT_EQ(rowsDuringBox, QStringList{"A"});
    ASSERT_TRUE(Frm_PlayList.Loaded());
    // Kept to compare with the window that the button shows.
    Frm_PlayList_Window& fenetre = *Frm_PlayList.ifLoaded();
    EXPECT_FALSE(fenetre.Visible());
    EXPECT_TRUE(Module_Player::Lecture_En_Cours);
    EXPECT_EQ(Module_Player::Piste_Courante, 1);

    // Shown afterwards, as the playlist button does: every row, and the panel of the selected one.
    Frm_Player->Img_Btn_MouseUp(7, 1, 0, 0, 0);
    EXPECT_TRUE(fenetre.Visible());
    // The same address means that showing it did not load a second window in place of the one
    // filled during the start.
    EXPECT_EQ(Frm_PlayList.ifLoaded(), &fenetre);
    EXPECT_EQ(rows(), (QStringList{"A", "B", "C"}));
    const int selected = selectedRow();
    ASSERT_GE(selected, 0);
    // Rows count from 0 and entries from 1, hence the + 1.
    EXPECT_EQ(fenetre.Lbl_Fich_Video.Caption(), Playlist.at(static_cast<size_t>(selected) + 1).Media);
    EXPECT_TRUE(Playlist.at(1).Sous_Titre.Fichier.isEmpty());
}

TEST_F(Files, APlaylistThatCannotBeOpenedIsABox)
{
    addEntry("old");
    // Two ways to fail: a file that is not there, and a folder given as a file. Either way the
    // list stays as it was.
    for (const QString& file : {path("absent.lvx"), dir.path()}) {
        Charger_Playlist(file);
        EXPECT_EQ(takeBoxes(), QStringList{file + " : this file cannot be opened."});
        EXPECT_EQ(boxes->boxes.back().icon, forms::vbCritical);
        EXPECT_EQ(rows(), QStringList{"old"});
    }
}

TEST_F(Files, WhatIsNotAPlainFileIsTheBoxAtOnce)
{
    const Deadline deadline;
    addEntry("old");
    const QString file = path("list.lvx");
    for (const auto& c : test_support::notPlainFiles()) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test_support::makeNotPlain(c, file));
        Charger_Playlist(file);
        EXPECT_EQ(takeBoxes(), QStringList{file + " : this file cannot be opened."});
        EXPECT_EQ(rows(), QStringList{"old"});
        if (c.failure == runtime::ErrFileNotFound)
            continue; // a link to nothing is saved as a new file
        Sauver_Playlist(file);
        EXPECT_EQ(takeBoxes(), QStringList{file + " : this file cannot be opened."});
    }
}

TEST_F(Files, LinuxLineEndsLoadEveryEntry)
{
    // Needed by the M3U case, whose third path is relative; the lvx case finds its third file
    // through the first drive.
    copyMedia("tone.wav", "tone.wav");
    const QString wav = media("tone.wav"), mp3 = media("tone.mp3");
    const struct {
        const char* name;
        QStringList lines;
        QStringList audio; // of entry 2
    } cases[] = {
        {"list.lvx", lvx({block("A", wav), block("B", mp3, wav), block("C", "$$CD1$$/tone.wav")}), {wav}},
        {"list.m3u", {"#EXTM3U", "#EXTINF:2,A", wav, "#EXTINF:2,B", mp3, "#EXTINF:2,C", "tone.wav"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vider_Playlist();
        // Written directly because load() would end the lines with CR LF. With LF alone the titles
        // and paths must come out without losing or gaining a character.
        write(c.name, (c.lines.join("\n") + "\n").toUtf8());
        Charger_Playlist(path(c.name));
        EXPECT_EQ(takeBoxes(), QStringList());
        EXPECT_EQ(boxes->beeps, 0);
        ASSERT_EQ(rows(), (QStringList{"A", "B", "C"}));
        EXPECT_EQ(Playlist[1].Media, wav);
        EXPECT_EQ(Playlist[2].Media, mp3);
        EXPECT_EQ(audioFiles(2), c.audio);
    }
}

TEST_F(Files, AFullDiscIsABoxAndThePreviousFileStaysWhole)
{
    // Stands for an earlier save, whose bytes have to survive each failed one.
    write("kept.lvx", "#EXTLVX\r\nprevious\r\n");
    // Enough entries to take the file past 1000 bytes, so that the middle limit cuts it partway.
    for (int i = 0; i < 200; ++i)
        addEntry(QString("Entry %1").arg(i));
    // A file-size limit refuses the bytes past it as a full disc would: none, some, all but the
    // last one.
    Sauver_Playlist(path("full.lvx"));
    // The complete save gives the size from which the last limit, one byte short, is worked out.
    const qsizetype size = read("full.lvx").size();
    ASSERT_GT(size, 1000);
    for (const rlim_t limit : {rlim_t(0), rlim_t(1000), rlim_t(size - 1)}) {
        SCOPED_TRACE(limit);
        // The limit holds for a whole process, so it is set in a child and the test goes on
        // without it. Only a status comes back: 0 for the expected box, 1 for other boxes, 100 if
        // the limit could not be set.
        const int status = test_support::runInChild([&] {
            if (!test_support::limitFileSize(limit))
                return 100;
            Sauver_Playlist(path("kept.lvx"));
            return takeBoxes() == QStringList{path("kept.lvx") + " : this file cannot be opened."} ? 0 : 1;
        });
        EXPECT_EQ(status, 0) << "the playlist's box shown once";
        EXPECT_EQ(read("kept.lvx"), "#EXTLVX\r\nprevious\r\n");
        // The pattern and the hidden files are there to catch a partial or temporary file left
        // beside the two playlists.
        EXPECT_EQ(QDir(dir.path()).entryList({"*.lvx*"}, QDir::Files | QDir::Hidden),
                  (QStringList{"full.lvx", "kept.lvx"}));
    }
}

TEST_F(Files, AnEmptyPlaylistIsTheTagLineAlone)
{
    // Nothing was added since the start, so no block follows the tag.
    Sauver_Playlist(path("empty.lvx"));
    EXPECT_EQ(read("empty.lvx"), "#EXTLVX\r\n");
}

TEST_F(Files, AFileThatCannotBeWrittenIsABoxAndThePreviousFileStays)
{
    write("kept.lvx", "#EXTLVX\r\nprevious\r\n");
    addEntry("a");
    // The format has one value to a line, so a title with a line break would be read back as two
    // lines. The save is refused and the earlier file is not touched.
    Playlist[1].Titre = "two\nlines";
    Sauver_Playlist(path("kept.lvx"));
    EXPECT_EQ(takeBoxes(), QStringList{path("kept.lvx") + " : this file cannot be opened."});
    EXPECT_EQ(read("kept.lvx"), "#EXTLVX\r\nprevious\r\n");

    Playlist[1].Titre = "a";
    // A lone CR is refused as LF is, and in a path as well as in a title.
    Playlist[1].Sous_Titre.Fichier = "/st/a\r.sub";
    Sauver_Playlist(path("kept.lvx"));
    EXPECT_EQ(takeBoxes().size(), 1);
    EXPECT_EQ(read("kept.lvx"), "#EXTLVX\r\nprevious\r\n");

    // With title and path fit to be written again, only the target can make the saves below fail.
    Playlist[1].Sous_Titre.Fichier.clear();
    for (const QString& target : {dir.path(), path("no/such/folder/list.lvx")}) {
        Sauver_Playlist(target);
        EXPECT_EQ(takeBoxes(), QStringList{target + " : this file cannot be opened."});
    }
    // Saving does not create the folders missing from the path.
    EXPECT_FALSE(QFileInfo::exists(path("no")));
    EXPECT_EQ(QDir(dir.path()).entryList({"*.lvx"}, QDir::Files), QStringList{"kept.lvx"});
}

} // namespace
