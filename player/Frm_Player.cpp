// The control window: its controls as designed, the program's start-up (its load), the
// shut-down (its close label), and the small handlers that pass keys on and drag the window.
#include "player/Frm_Player.h"

#include <algorithm>

#include <QApplication>
#include <QChar>
#include <QThread>
#include <QWidget>

#include "dialogs/Module_Interface.h"
#include "localisation/Module_Config.h"
#include "localisation/Module_Language.h"
#include "player/Frm_Rien.h"
#include "player/Frm_display.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "playlist/Module_PlayList.h"
#include "subtitles/Module_Subtitle.h"

namespace {

// The picture buttons as designed: place, size, picture and tooltip (replaced at start-up).
struct Bouton {
    int Left, Top, Width, Height;
    const char* Image;
    const char16_t* Info;
};
constexpr Bouton Boutons[13] = {
    {99, 91, 50, 25, "player_btn_00_open", u"Ouvrir"},
    {159, 91, 50, 25, "player_btn_01_play", u"Lecture"},
    {219, 91, 50, 25, "player_btn_02_stop", u"Stop"},
    {279, 91, 50, 25, "player_btn_03_pause", u"Pause"},
    {389, 55, 32, 60, "player_btn_04_fullscreen", u"Plein écran"},
    {431, 55, 30, 26, "player_btn_05_subtitles", u"Affichage Sous-titrage"},
    {473, 55, 30, 26, "player_btn_06_settings", u"Configuration"},
    {513, 55, 31, 26, "player_btn_07_playlist", u"Playlist"},
    {553, 55, 28, 31, "player_btn_08_vol_up", u"Vol +"},
    {553, 85, 28, 30, "player_btn_09_vol_down", u"Vol -"},
    {513, 89, 31, 26, "player_btn_10_next", u"Suivant"},
    {473, 89, 30, 26, "player_btn_11_audio", u"Sélection du stream audio"},
    {431, 89, 30, 26, "player_btn_12_previous", u"Précédent"},
};

constexpr int32_t Couleur_Texte = forms::RGB(0, 51, 51);

void Placer_Label(forms::Label& label, int left, int top, int width, int height, double points,
                  const QString& caption = {})
{
    label.Move(left, top, width, height);
    label.setFont(forms::ArialFont(points));
    label.setForeColor(Couleur_Texte);
    label.setCaption(caption);
}

void Placer_Image(forms::Image& image, int left, int top, int width, int height, const QString& picture)
{
    image.setStretch(true);
    image.setPicture(forms::LoadSkinPicture(picture));
    image.Move(left, top, width, height);
}

// "description NUL patterns".
QString Filtre(const QString& description, const QString& motifs)
{
    return description + QChar(u'\0') + motifs;
}

} // namespace

Frm_Player_Window::Frm_Player_Window() : forms::Form(QStringLiteral("Frm_Player"))
{
    setCaption(forms::App::Title());
    setShowInTaskbar(true);
    setPicture(forms::LoadSkinPicture(QStringLiteral("player_background")));
    setWidth(9000);
    setHeight(1995);

    for (int i = 0; i <= 6; ++i) {
        forms::Image& vol = Img_Vol.Add(i);
        Placer_Image(vol, 350, 16, 47, 50, QStringLiteral("player_vol_%1").arg(i));
    }
    for (int i = 0; i < 13; ++i) {
        const Bouton& b = Boutons[i];
        forms::Image& btn = Img_Btn.Add(i);
        Placer_Image(btn, b.Left, b.Top, b.Width, b.Height, b.Image);
        btn.setToolTipText(QString::fromUtf16(b.Info));
    }
    Img_Btn.onMouseDown = [this](int16_t i, int16_t b, int16_t s, float x, float y) { Img_Btn_MouseDown(i, b, s, x, y); };
    Img_Btn.onMouseUp = [this](int16_t i, int16_t b, int16_t s, float x, float y) { Img_Btn_MouseUp(i, b, s, x, y); };

    Placer_Image(Image1, 30, 58, 7, 5, "player_progress_left");
    Placer_Image(Img_Avancement, 35, 58, 1, 5, "player_progress_fill");
    Lbl_Avancement.Move(36, 56, 310, 9);
    Placer_Label(Lbl_Indic_Type_Temps, 30, 20, 89, 13, 6.75);
    Placer_Label(Lbl_Affichage_Temps, 26, 28, 97, 25, 18, QStringLiteral("00:00:00"));
    Timer.onTimer = [this] { Timer_Timer(); };
    Lbl_Affichage_Temps.onClick = [this] { Lbl_Affichage_Temps_Click(); };
    Lbl_Avancement.onMouseDown = [this](int16_t b, int16_t s, float x, float y) { Lbl_Avancement_MouseDown(b, s, x, y); };
    Lbl_Avancement.onMouseMove = [this](int16_t b, int16_t s, float x, float y) { Lbl_Avancement_MouseMove(b, s, x, y); };
    Lbl_Avancement.onMouseUp = [this](int16_t b, int16_t s, float x, float y) { Lbl_Avancement_MouseUp(b, s, x, y); };

    Placer_Label(Lbl_Affichage_Fichier, 128, 17, 217, 17, 8.25, QString::fromUtf16(u"Aucun fichier chargé"));
    Placer_Label(Label1, 296, 35, 41, 17, 9, QStringLiteral("Piste"));
    Placer_Label(Lbl_Affichage_Rang, 320, 32, 25, 17, 12);
    Lbl_Affichage_Rang.setFontBold(true);
    // The number keeps to the right of its place, clear of the caption before it.
    Lbl_Affichage_Rang.setAlignment(forms::vbRightJustify);
    Placer_Image(Img_Temoin_ST.Add(0), 126, 32, 12, 10, "player_ind_st_off");
    Placer_Image(Img_Temoin_ST.Add(1), 126, 32, 12, 10, "player_ind_st_on");
    Img_Temoin_ST(0).setVisible(false);
    Img_Temoin_ST(1).setVisible(false);
    Placer_Label(Lbl_Affichage_Sub, 144, 32, 145, 17, 6.75);
    Placer_Image(Img_Temoin_ML, 126, 43, 12, 10, "player_ind_audio");
    Img_Temoin_ML.setVisible(false);
    Placer_Label(Lbl_Affichage_ML, 144, 43, 145, 17, 6.75);

    // The close mark is drawn in the background; the label only takes the click.
    Lbl_Quitter.Move(568, 8, 17, 25);
    Lbl_Quitter.setToolTipText(QStringLiteral("Fermer"));
    Lbl_Quitter.onClick = [this] { Lbl_Quitter_Click(); };
}

Frm_Player_Window::~Frm_Player_Window() = default;

// The start-up sequence.
void Frm_Player_Window::Form_Load()
{
    using namespace Module_Player;

    Module_Interface::Arrondir_Fenetre(*this, 62);
    setTop(forms::Screen::Height() - 2250);
    setLeft((forms::Screen::Width() - Width()) / 2);
    Glisser_Avancement = false;
    Module_PlayList::Playlist.assign(1, Module_PlayList::Entree_Playlist{});
    Module_Subtitle::Affichage_ST = false;
    Lecture_En_Cours = false;

    // The readers have shown their own boxes: the program ends without going further.
    Demarrage_Reussi = false;
    if (!Module_Config::Lire_Config())
        return;

    Module_Language::Traduire_Frm_Player();
    Frm_display->Show();
    Frm_Rien->Show();
    Frm_PlayList.Load();
    Module_Subtitle::Regler_Police_Mesure();

    // A level outside 0..6 has no picture: it is brought into that range.
    Volume = std::clamp<int32_t>(Module_Config::Config.Volume, 0, 6);
    Img_Vol(Volume).ZOrder(forms::vbBringToFront);

    using Module_Language::Texte;
    Module_Interface::Filtre_Media = Filtre(Texte(701) + " *.avi;*.mpeg;*.mpg;*.dat;*.mpeg4;*.wav;*.mp3;*.mp2;*.mpa)",
                                            "*.avi;*.mpeg;*.mpg;*.dat;*.mpeg4;*.wav;*.mp3;*.mp2;*.mpa");
    Module_Interface::Filtre_Sous_Titre = Filtre(Texte(702) + " (*.sub)", "*.sub");
    Module_Interface::Filtre_Playlist = Filtre(Texte(703) + "(*.lvx;*.m3u)", "*.lvx;*.m3u");
    Module_Interface::Filtre_Playlist_Sauver = Filtre(Texte(703) + " (*.lvx)", "*.lvx");
    Module_Interface::Filtre_Audio = Filtre(Texte(704) + "(*.wav;*.mp3;*.mpa)", "*.wav;*.mp3;*.mpa");

    Type_Temps = 1;
    for (int i = 0; i < 13; ++i)
        Haut_Btn[i] = static_cast<int16_t>(Boutons[i].Top);
    Demarrage_Reussi = true;
}

void Frm_Player_Window::Form_KeyPress(int16_t& KeyAscii) { Gestion_KeyPress(KeyAscii); }

void Frm_Player_Window::Form_MouseDown(int16_t, int16_t, float, float)
{
    Module_Interface::Deplacer_Fenetre(*this);
}

// The shut-down: the settings file is written at every quit, the graph is released, and every
// window disappears at once, without its unload handling; the program's event loop then ends
// with 0 (main destroys the windows). Outside an event loop there is nothing more to end.
void Frm_Player_Window::Lbl_Quitter_Click()
{
    Module_Config::Ecrire_Config();
    Module_Player::Liberer_Graphe();
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}
