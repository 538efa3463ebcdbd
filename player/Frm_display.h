#pragma once
// The video window: a borderless window with a skinned top bar 20 pixels high, by the middle of
// which the user drags it, and the video of the playing medium below the bar. A splash picture
// is centred in the window. At load it opens with a short animation (it grows from the bar to
// 350 x 260 pixels, one step every 50 ms); when the animation ends, the playlist named on the
// command line is loaded and, on request, played.
//
// Its code is split by concern: Frm_display.cpp (the controls, the load and the animation, the
// top bar and the splash), Frm_display_command_line.cpp (the command line),
// Frm_display_video.cpp (sizing to the video, the audio layout, full screen, the focus toggle).
#include <cstdint>

#include <QString>
#include <QStringList>

#include "platform/forms/forms.h"

class Frm_display_Window : public forms::Form {
public:
    Frm_display_Window();
    ~Frm_display_Window() override;

    // The window, its animation and its top bar (Frm_display.cpp).
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyPress(int16_t& KeyAscii) override;
    void Timer_Display_Timer();
    void Placer_Images_Haut();
    void Img_Haut_Centre_MouseDown(int16_t Button, int16_t Shift, float X, float Y);

    // Loads the playlist named on the command line, and plays it when asked and a medium is
    // open (Frm_display_command_line.cpp).
    void Traiter_Ligne_Commande();

    // Height of the window during the opening animation, twips.
    int16_t Hauteur_Fenetre = 0;

    // The video and full screen (Frm_display_video.cpp).
    void Ajuster_Display_Video();
    void Afficher_Display_Audio();
    void Centrer_Display();
    void Passer_Plein_Ecran();
    void Quitter_Plein_Ecran();
    void Appliquer_Plein_Ecran();
    void Form_GotFocus() override;
    // Shows or hides the three pieces of the top bar.
    void Montrer_Barre(bool montree);

    // The video window's size (pixels) and this window's place (twips) when full screen was
    // entered; written at every entry, read when it is left.
    int32_t Largeur_Video_Sauvee = 0;
    int32_t Hauteur_Video_Sauvee = 0;
    float Gauche_Display_Sauvee = 0;
    int16_t Haut_Display_Sauve = 0;
    // The full-screen focus toggle: true after a focus on this window hid the cursor and sent the
    // focus to Frm_Rien.
    bool Curseur_Cache = false;

    // Controls, back to front.
    forms::Image Img_Splash{this, "Img_Splash"};
    forms::Image Img_Haut_G{this, "Img_Haut_G"};
    forms::Image Img_Haut_Centre{this, "Img_Haut_Centre"};
    forms::Image Img_Haut_D{this, "Img_Haut_D"};
    // The opening animation: 50 ms, started by the load.
    forms::Timer Timer_Display{this, 50, false};
};

inline forms::FormRef<Frm_display_Window> Frm_display;

// What the command line asks for: the playlist to load (empty: none) and whether to play it.
//   lunavex [PLAYLIST] [--play]
// The playlist is the first argument that is not a switch, taken in the program's folder when it
// holds no "/"; "--play", or a lone "/", asks for playback once a medium is open.
struct Demande_Ligne_Commande {
    QString Playlist;
    bool Lecture = false;
};
Demande_Ligne_Commande Lire_Ligne_Commande(const QStringList& Arguments, const QString& Dossier);
