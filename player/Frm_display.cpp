// The video window: its controls as designed, its load with the opening animation, and the
// layout of its top bar and splash picture at every change of size.
#include "player/Frm_display.h"

#include "dialogs/Module_Interface.h"
#include "platform/runtime/conversions.h"
#include "player/Frm_Player.h"

namespace {

// The window's height when the animation ends, and each step of it (twips).
constexpr int16_t Hauteur_Finale = 3900;
constexpr int16_t Pas_Animation = 300;

} // namespace

Frm_display_Window::Frm_display_Window() : forms::Form(QStringLiteral("Frm_display"))
{
    setCaption(forms::App::Title());
    setBackColor(forms::vbBlack);

    Img_Splash.setPicture(forms::LoadSkinPicture(QStringLiteral("display_splash")));
    Img_Haut_G.setPicture(forms::LoadSkinPicture(QStringLiteral("display_top_left")));
    Img_Haut_G.Move(0, 0);
    Img_Haut_Centre.setStretch(true);
    Img_Haut_Centre.setPicture(forms::LoadSkinPicture(QStringLiteral("display_top_centre")));
    Img_Haut_Centre.Move(15, 0, 320, 20);
    Img_Haut_D.setPicture(forms::LoadSkinPicture(QStringLiteral("display_top_right")));
    Img_Haut_D.Move(335, 0);

    Img_Haut_Centre.onMouseDown = [this](int16_t b, int16_t s, float x, float y) { Img_Haut_Centre_MouseDown(b, s, x, y); };
    Timer_Display.onTimer = [this] { Timer_Display_Timer(); };

    setWidth(5250);
    setHeight(300);
}

Frm_display_Window::~Frm_display_Window() = default;

// Placed centred for the size the animation ends at, 5250 x 3900 twips.
void Frm_display_Window::Form_Load()
{
    Hauteur_Fenetre = runtime::ToInt16(Height());
    setLeft((forms::Screen::Width() - 5250) / 2);
    setTop((forms::Screen::Height() - Hauteur_Finale) / 2);
    Timer_Display.setEnabled(true);
}

// One step of the opening animation: the window grows downwards, its top edge in place. The tick
// after the last step stops the animation and handles the command line, once.
void Frm_display_Window::Timer_Display_Timer()
{
    if (Hauteur_Fenetre != Hauteur_Finale) {
        Hauteur_Fenetre = static_cast<int16_t>(Hauteur_Fenetre + Pas_Animation);
        setHeight(Hauteur_Fenetre);
    } else {
        Timer_Display.setEnabled(false);
        Traiter_Ligne_Commande();
    }
}

// The splash is centred in the whole window, top bar included; the bar is laid out again only
// when the width changed.
void Frm_display_Window::Form_Resize()
{
    Img_Splash.setLeft((forms::ToPixels(Width()) - Img_Splash.Width()) / 2);
    Img_Splash.setTop((forms::ToPixels(Height()) - Img_Splash.Height()) / 2);
    if (static_cast<float>(Img_Haut_D.Left()) != forms::ToPixels(Width()) - 15)
        Placer_Images_Haut();
}

void Frm_display_Window::Placer_Images_Haut()
{
    const float W = forms::ToPixels(Width());
    Img_Haut_Centre.setWidth(W - 30);
    Img_Haut_D.setLeft(W - 15);
}

void Frm_display_Window::Form_KeyPress(int16_t& KeyAscii) { Frm_Player->Gestion_KeyPress(KeyAscii); }

void Frm_display_Window::Img_Haut_Centre_MouseDown(int16_t, int16_t, float, float)
{
    Module_Interface::Deplacer_Fenetre(*this);
}
