// The keyboard command table of the program: the character keys of every window end here. The
// digits follow a numeric keypad (8 above 5 raises the volume, 2 below lowers it, 4 and 6 step
// back and forward, 5 in the middle plays); letters are compared exactly, so "b" and "F" are
// other keys.
#include "player/Frm_Player.h"

#include "player/Module_Player.h"
#include "playlist/Module_PlayList.h"

namespace {

// The button whose release a key runs, or -1.
int16_t Bouton_De_Touche(int16_t KeyAscii)
{
    switch (KeyAscii) {
    case '5': return 1;  // play
    case '4': return 12; // previous
    case '6': return 10; // next
    case '8': return 8;  // volume up
    case '2': return 9;  // volume down
    case '1': return 2;  // stop
    case '3': return 3;  // pause
    case '0': return 0;  // open
    case 'f': return 4;  // full screen
    default: return -1;
    }
}

} // namespace

void Frm_Player_Window::Gestion_KeyPress(int16_t& KeyAscii)
{
    using namespace Module_Player;
    switch (KeyAscii) {
    case ' ':
        if (!Media_Ouvert())
            return;
        if (Lecture_En_Cours) {
            Media_Control.Pause();
            Lecture_En_Cours = false;
        } else {
            Lancer_Lecture();
        }
        return;
    case 'B':
        if (Media_Ouvert())
            Media_Position.CurrentPosition(Media_Position.CurrentPosition() + 2);
        return;
    default:
        break;
    }

    if (const int16_t bouton = Bouton_De_Touche(KeyAscii); bouton >= 0) {
        Img_Btn_MouseUp(bouton, 0, 0, 0, 0);
        return;
    }

    // Any other key brings the control window back, restored when it was minimised, and shows
    // the pointer over the video again (a medium without video has no pointer to show).
    setWindowState(forms::vbNormal);
    ZOrder(forms::vbBringToFront);
    if (Media_Ouvert() && Entree_Courante().Video_Presente)
        Video_Window.HideCursor(false);
}
