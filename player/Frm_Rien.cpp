// The focus window: 1 x 1 pixel at the top-left corner of the screen.
#include "player/Frm_Rien.h"

#include "player/Frm_Player.h"

Frm_Rien_Window::Frm_Rien_Window() : forms::Form(QStringLiteral("Frm_Rien"))
{
    setCaption(forms::App::Title());
    Move(0, 0, 15, 15);
}

Frm_Rien_Window::~Frm_Rien_Window() = default;

void Frm_Rien_Window::Form_KeyPress(int16_t& KeyAscii) { Frm_Player->Gestion_KeyPress(KeyAscii); }
