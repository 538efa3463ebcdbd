// A double-click on the control window's body shows the About box, modeless and without owner.
#include "player/Frm_Player.h"
#include "settings_window/Frm_About.h"

void Frm_Player_Window::Form_DblClick()
{
    Frm_About->Show();
}
