// The start-up sequence of the control window with valid files, and the start-ups that fail.
#include <array>
#include <functional>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QRegion>
#include <QWidget>

#include "dialogs/Module_Interface.h"
#include "localisation/Module_Config.h"
#include "platform/forms/dialogs.h"
#include "player/Frm_Player.h"
#include "player/Frm_Rien.h"
#include "player/Frm_display.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "playlist/Module_PlayList.h"
#include "program_folder.h"
#include "support/deadline.h"
#include "support/not_plain_files.h"
#include "support/test_support.h"
#include "subtitles/Module_Subtitle.h"

namespace {

using Startup = ProgramFolder;

// The position of a control among its siblings, back (0) to front.
int StackPosition(const QWidget* w)
{
    // Qt keeps sibling widgets in the parent's child list in stacking order, so a higher index is
    // nearer the front. The cast is there only because the list holds non-const pointers.
    return static_cast<int>(w->parentWidget()->children().indexOf(const_cast<QWidget*>(w)));
}

TEST_F(Startup, PlacesTheWindowsAndResetsThePlaybackState)
{
    // These are set to the opposite of what the test expects, so the checks below fail unless the
    // start-up itself resets them.
    Module_Subtitle::Affichage_ST = true;
    Module_Player::Lecture_En_Cours = true;
    Module_PlayList::Playlist.resize(3);

    ASSERT_TRUE(startUp());
    EXPECT_TRUE(boxes->boxes.empty());

    // 1024 x 768 pixels = 15360 x 11520 twips.
    Frm_Player_Window& player = *Frm_Player.ifLoaded();
    // Left is (15360 - 9000) / 2 = 3180 and top is 9270. With a height of 1995 the window ends at
    // 11265, which leaves 255 twips, or 17 pixels, below it.
    EXPECT_EQ(player.Left(), (15360 - 9000) / 2);
    EXPECT_EQ(player.Top(), 11520 - 2250);
    EXPECT_EQ(player.Width(), 9000);
    EXPECT_EQ(player.Height(), 1995);
    EXPECT_FALSE(player.Visible()) << "the program shows the control window after its load";
    EXPECT_TRUE(player.ShowInTaskbar());

    ASSERT_TRUE(Frm_display.Loaded());
    Frm_display_Window& display = *Frm_display.ifLoaded();
    EXPECT_TRUE(display.Visible());
    EXPECT_EQ(display.Left(), (15360 - 5250) / 2);
    // The top is worked out from the height of 3900 that the window reaches after growing, not
    // from its present 300. It starts at 3810 and grows downwards, so it ends up centred without
    // being moved.
    EXPECT_EQ(display.Top(), (11520 - 3900) / 2);
    EXPECT_EQ(display.Width(), 5250);
    EXPECT_EQ(display.Height(), 300);
    EXPECT_EQ(display.Hauteur_Fenetre, 300);
    EXPECT_TRUE(display.Timer_Display.Enabled());
    EXPECT_EQ(display.Timer_Display.Interval(), 50);
    EXPECT_FALSE(display.ShowInTaskbar());

    ASSERT_TRUE(Frm_Rien.Loaded());
    const Frm_Rien_Window& rien = *Frm_Rien.ifLoaded();
    EXPECT_TRUE(rien.Visible());
    EXPECT_EQ(rien.geometry(), QRect(0, 0, 1, 1));
    EXPECT_FALSE(rien.ShowInTaskbar());

    ASSERT_TRUE(Frm_PlayList.Loaded());
    EXPECT_FALSE(Frm_PlayList.ifLoaded()->Visible());

    // Entries count from 1, so a list holding just element 0 has no entries; the three elements
    // set above are gone.
    EXPECT_EQ(Module_PlayList::Playlist.size(), 1u);
    EXPECT_FALSE(Module_Subtitle::Affichage_ST);
    EXPECT_FALSE(Module_Player::Lecture_En_Cours);
    EXPECT_FALSE(Module_Player::Media_Ouvert());
    EXPECT_FALSE(player.Timer.Enabled());
    EXPECT_EQ(player.Timer.Interval(), 500);
    EXPECT_FALSE(player.Glisser_Avancement);
    // SetUp left this at 0, so the 1 comes from the start-up.
    EXPECT_EQ(Module_Player::Type_Temps, 1);
    const std::array<int16_t, 13> rest{91, 91, 91, 91, 55, 55, 55, 55, 55, 85, 89, 89, 89};
    EXPECT_EQ(player.Haut_Btn, rest);
}

TEST_F(Startup, BuildsTheFiveDialogFiltersFromTheLanguageTexts)
{
    ASSERT_TRUE(startUp());
    // A label and its patterns are joined by a NUL character. It is added as a QChar because a NUL
    // inside a string literal would end the conversion to QString there. SetUp emptied all five
    // filters, so the texts compared here were built by this start-up.
    const QChar nul(u'\0');
    using namespace Module_Interface;
    EXPECT_EQ(Filtre_Media, QString("Media files ( *.avi;*.mpeg;*.mpg;*.dat;*.mpeg4;*.wav;*.mp3;*.mp2;*.mpa)") + nul
                                + "*.avi;*.mpeg;*.mpg;*.dat;*.mpeg4;*.wav;*.mp3;*.mp2;*.mpa");
    EXPECT_EQ(Filtre_Sous_Titre, QString("Subtitle files (*.sub)") + nul + "*.sub");
    EXPECT_EQ(Filtre_Playlist, QString("Playlists (*.lvx;*.m3u)") + nul + "*.lvx;*.m3u");
    EXPECT_EQ(Filtre_Playlist_Sauver, QString("Playlists  (*.lvx)") + nul + "*.lvx");
    EXPECT_EQ(Filtre_Audio, QString("Audio files (*.wav;*.mp3;*.mpa)") + nul + "*.wav;*.mp3;*.mpa");
}

TEST_F(Startup, PutsTheLanguageTextsOnTheControlWindow)
{
    replaceLine("lunav.ini", 5, QString::fromUtf16(u"Français").toUtf8());
    ASSERT_TRUE(startUp());
    Frm_Player_Window& player = *Frm_Player.ifLoaded();
    EXPECT_EQ(player.Img_Btn(0).ToolTipText(), QString::fromUtf16(u"Ouvrir des fichiers multimédias (remplace la playlist)"));
    EXPECT_EQ(player.Img_Btn(1).ToolTipText(), "Lire");
    EXPECT_EQ(player.Img_Btn(12).ToolTipText(), QString::fromUtf16(u"Piste précédente"));
    EXPECT_EQ(player.Lbl_Indic_Type_Temps.Caption(), QString::fromUtf16(u"Temps écoulé"));
    EXPECT_EQ(player.Lbl_Affichage_Fichier.Caption(), "Aucun fichier ouvert");
    EXPECT_EQ(player.Label1.Caption(), "Piste");
    EXPECT_EQ(player.Lbl_Quitter.ToolTipText(), "Fermer");
}

// The settings file's volume picks the volume picture in front; a level outside 0..6 is brought
// into that range.
TEST_F(Startup, ShowsTheSavedVolumeLevel)
{
    // The spaces around the number must be accepted. 9 is brought down to 6 and -3 up to 0, while
    // levels within the range are kept.
    const struct {
        const char* line;
        int level;
    } cases[] = {{" 0 ", 0}, {" 4 ", 4}, {" 6 ", 6}, {" 9 ", 6}, {"-3 ", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        replaceLine("lunav.ini", 28, c.line);
        ASSERT_TRUE(startUp());
        Frm_Player_Window& player = *Frm_Player.ifLoaded();
        EXPECT_EQ(Module_Player::Volume, c.level);
        // The pictures are compared by stacking order, not by visibility: the one for the level
        // must lie in front of the six others.
        const int front = StackPosition(&player.Img_Vol(c.level));
        for (int i = 0; i <= 6; ++i) {
            if (i != c.level) {
                EXPECT_LT(StackPosition(&player.Img_Vol(i)), front) << "picture " << i;
            }
        }
        // The rows share one fixture, so the windows are unloaded here for the next startUp to
        // load them again and read the new line.
        forms::UnloadAll();
    }
}

// The control window is cut to a rectangle of its size with round corners 62 pixels across.
TEST_F(Startup, CutsTheControlWindowToItsRoundedRegion)
{
    ASSERT_TRUE(startUp());
    const QRegion mask = Frm_Player.ifLoaded()->mask();
    // 9000 x 1995 twips at 15 twips a pixel make 600 x 133 pixels.
    EXPECT_EQ(mask.boundingRect(), QRect(0, 0, 600, 133));
    // Corners 62 pixels across have a radius of 31. The middle of pixel (7,7) is 23.5 pixels from
    // the corner's centre on both axes, about 33 in all, so it is cut off. For (12,12) it is 18.5
    // on both axes, about 26, so it stays. Points such as (40,0) lie on the straight edge past the
    // curve.
    for (QPoint outside : {QPoint(0, 0), QPoint(599, 0), QPoint(0, 132), QPoint(599, 132), QPoint(7, 7), QPoint(592, 125)})
        EXPECT_FALSE(mask.contains(outside)) << outside.x() << "," << outside.y();
    for (QPoint inside : {QPoint(40, 0), QPoint(560, 0), QPoint(0, 40), QPoint(0, 93), QPoint(300, 66),
                          QPoint(12, 12), QPoint(587, 120), QPoint(599, 66), QPoint(300, 132)})
        EXPECT_TRUE(mask.contains(inside)) << inside.x() << "," << inside.y();
}

// A settings or language file that cannot be read: the reader's box, then nothing else; no
// window is left and no settings file is written. A missing skin picture is said in a stop box
// and ends the start-up alike.
TEST_F(Startup, EndsWhenTheFilesCannotBeRead)
{
    const QByteArray lunav = read("lunav.ini");
    const QByteArray lang = read("Lang.ini");
    const struct {
        const char* what;
        std::function<void()> spoil;
        int icon;
        QString prompt; // empty: not checked
    } cases[] = {
        {"no settings file", [this] { QFile::remove(path("lunav.ini")); }, forms::vbCritical, {}},
        {"release of Lang.ini in capitals",
         [this] { replaceLine("Lang.ini", 1, "0.5B"); }, forms::vbCritical,
         "Error in Lang.ini\nThe release of Lang.ini is not correct\nThe application can't continue"},
        {"no language file", [this] { QFile::remove(path("Lang.ini")); }, forms::vbInformation,
         "Error reading Language file : Lang.ini"},
        {"no background picture", [this] { QFile::remove(path("skin/player_background.svg")); }, forms::vbCritical,
         "Error 53: File not found: " + path("skin/player_background.svg")},
        {"no splash picture", [this] { QFile::remove(path("skin/display_splash.svg")); }, forms::vbCritical,
         "Error 53: File not found: " + path("skin/display_splash.svg")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows work in the same folder, so what the previous row spoilt is put back first.
        // Copying a picture that is still there fails without effect, so only a removed one is
        // restored.
        write("lunav.ini", lunav);
        write("Lang.ini", lang);
        for (const char* svg : {"player_background.svg", "display_splash.svg"})
            QFile::copy(test_support::source(QString("skin/") + svg), path(QString("skin/") + svg));
        c.spoil();
        // Taken after the spoiling, so it is the state the failed start-up must leave alone. In
        // the row without a settings file it is empty, and the check below then requires that the
        // file still doesn't exist.
        const QByteArray before = read("lunav.ini");
        boxes->boxes.clear();

        EXPECT_FALSE(startUp());
        // This stops the test on a wrong count, since the lines below index the first box.
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(boxes->boxes[0].icon, c.icon);
        if (!c.prompt.isEmpty()) {
            EXPECT_EQ(boxes->boxes[0].prompt, c.prompt);
        }
        // The control window may or may not remain loaded after a failed start-up; if it does, it
        // must not be showing.
        if (const Frm_Player_Window* player = Frm_Player.ifLoaded()) {
            EXPECT_FALSE(player->Visible());
        }
        EXPECT_FALSE(Frm_display.Loaded());
        EXPECT_FALSE(Frm_Rien.Loaded());
        EXPECT_FALSE(Frm_PlayList.Loaded());
        EXPECT_EQ(read("lunav.ini"), before);
        EXPECT_EQ(QFile::exists(path("lunav.ini")), !before.isEmpty());
        forms::UnloadAll();
    }
}

TEST_F(Startup, StartsWithLinuxLineEndsInTheLanguageAndSettingsFiles)
{
    for (const char* name : {"Lang.ini", "lunav.ini"}) {
        QByteArray bytes = read(name);
        // Makes sure there is something to convert; with files already in Linux form the test
        // would prove nothing about the change.
        ASSERT_TRUE(bytes.contains("\r\n"));
        write(name, bytes.replace("\r\n", "\n"));
    }
    ASSERT_TRUE(startUp());
    EXPECT_TRUE(boxes->boxes.empty());
    // SetUp cleared the configuration, so these values can only come from the converted file. They
    // also show that no stray line end was kept in the language name.
    EXPECT_EQ(Module_Config::Config.Langue, "English");
    EXPECT_EQ(Module_Config::Config.Volume, 4);
    ASSERT_TRUE(Frm_display.Loaded());
}

TEST_F(Startup, EndsAtOnceWhenTheLanguageOrSettingsFileIsNotAPlainFile)
{
    // Declared outside the loops, so one deadline covers both files and all their variants.
    const Deadline deadline;
    // The contents are saved up front because each variant takes the place of the real file at its
    // path.
    const QByteArray kept[] = {read("Lang.ini"), read("lunav.ini")};
    for (const char* name : {"Lang.ini", "lunav.ini"}) {
        for (const auto& c : test_support::notPlainFiles()) {
            SCOPED_TRACE(std::string(name) + ", " + c.what);
            ASSERT_TRUE(test_support::makeNotPlain(c, path(name)));
            boxes->boxes.clear();
            EXPECT_FALSE(startUp());
            EXPECT_EQ(boxes->boxes.size(), 1u);
            EXPECT_FALSE(Frm_display.Loaded());
            forms::UnloadAll();
        }
        // Whatever stands at the path has to be removed before a plain file can be written there
        // again. The restored file matters for the second round: with Lang.ini still spoilt, a
        // failure could not be put down to lunav.ini. The name is compared as a string_view so
        // that the text is compared, not the pointers.
        test_support::removeAny(path(name));
        write(name, kept[std::string_view(name) == "Lang.ini" ? 0 : 1]);
    }
}

// The close label: the settings file is written whatever the saving option says, with the volume
// level in use now, and every window disappears.
TEST_F(Startup, TheCloseLabelWritesTheSettingsAndEnds)
{
    ASSERT_TRUE(startUp());
    Frm_Player_Window& player = *Frm_Player.ifLoaded();
    player.Show();
    // Saving is switched off and the level in use is made to differ from the 4 in the
    // configuration, so the file shows which of the two values was written.
    Module_Config::Config.Enregistrer = false;
    Module_Player::Volume = 2;
    // The expected file is the present one with just two values changed, so the comparison also
    // requires all other bytes, line ends included, to survive the rewrite.
    QByteArray expected = read("lunav.ini");
    expected.replace("[VOLUME]\r\n 4 \r\n", "[VOLUME]\r\n 2 \r\n");
    expected.replace(">Enregistrer\r\n1\r\n", ">Enregistrer\r\n0\r\n");

    const QPoint centre = player.Lbl_Quitter.widget()->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, player.Lbl_Quitter.widget()->mapToGlobal(centre),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // On a release the button that caused the event is the left one, but no button is held any
    // more, hence the two different arguments.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, player.Lbl_Quitter.widget()->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once and returns after the handling, so the file and the windows can
    // be checked without running the event loop.
    QApplication::sendEvent(player.Lbl_Quitter.widget(), &press);
    QApplication::sendEvent(player.Lbl_Quitter.widget(), &release);

    EXPECT_EQ(read("lunav.ini"), expected);
    // The volume went to the file from the player's level; the configuration in memory keeps the
    // value it had read.
    EXPECT_EQ(Module_Config::Config.Volume, 4);
    // The windows are hidden but still loaded at this point, which is why they can be reached
    // here; TearDown unloads them.
    EXPECT_FALSE(player.Visible());
    EXPECT_FALSE(Frm_display.ifLoaded()->Visible());
    EXPECT_FALSE(Frm_Rien.ifLoaded()->Visible());
}

} // namespace
