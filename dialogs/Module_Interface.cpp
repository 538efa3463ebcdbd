// What every skinned window shares: its rounded region and the drag by its body.
#include "dialogs/Module_Interface.h"

#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/gdi/regions.h"
#include "platform/gdi/window_calls.h"
#include "platform/runtime/conversions.h"

namespace Module_Interface {

// The region is made from the window's size now and does not follow later changes of size; the
// window owns it from then on.
void Arrondir_Fenetre(forms::Form& Fenetre, std::int32_t Diametre)
{
    const std::int32_t largeur = runtime::ToInt32(Fenetre.Width() / forms::Screen::TwipsPerPixelX());
    const std::int32_t hauteur = runtime::ToInt32(Fenetre.Height() / forms::Screen::TwipsPerPixelY());
    const gdi::HRGN region = gdi::CreateRoundRectRgn(0, 0, largeur, hauteur, Diametre, Diametre);
    gdi::SetWindowRgn(Fenetre.hWnd(), region, true);
}

// The press that called this becomes a move of the window by the mouse.
void Deplacer_Fenetre(forms::Form& Fenetre)
{
    gdi::ReleaseCapture();
    gdi::SendMessageA(Fenetre.hWnd(), gdi::WM_NCLBUTTONDOWN, gdi::HTCAPTION, 0);
}

} // namespace Module_Interface
