// The picture buttons of the playlist window sink by one pixel while pressed (their release runs
// the command, Frm_PlayList_commands.cpp); the caption label drawn on a button passes its mouse
// events on to the button with the button's index.
#include "playlist/Frm_PlayList.h"

namespace {

// An absolute position, not an offset: a second press without a release leaves the button at 313
// instead of sinking it further.
constexpr int Enfonce = 313; // the top of a pressed button; 312 at rest

} // namespace

void Frm_PlayList_Window::Img_Btn_Vidéo_MouseDown(int16_t Index, int16_t, int16_t, float, float)
{
    // The release runs the command before raising the button, so it stays sunk while a file dialog
    // is open.
    Img_Btn_Vidéo(Index).setTop(Enfonce);
}

void Frm_PlayList_Window::Img_Btn_Audio_MouseDown(int16_t Index, int16_t, int16_t, float, float)
{
    // Unlike the other two rows, this one is raised before its command runs.
    Img_Btn_Audio(Index).setTop(Enfonce);
}

void Frm_PlayList_Window::Img_Btn_Sub_MouseDown(int16_t Index, int16_t, int16_t, float, float)
{
    Img_Btn_Sub(Index).setTop(Enfonce);
}

void Frm_PlayList_Window::Lbl_Btn_Ouvrir_MouseDown(int16_t Button, int16_t Shift, float X, float Y)
{
    // Index 1 is the button that contains this label, and the case that opens a playlist; the
    // container in the header and both handlers must agree on it.
    Img_Btn_Vidéo_MouseDown(1, Button, Shift, X, Y);
}

void Frm_PlayList_Window::Lbl_Btn_Ouvrir_MouseUp(int16_t Button, int16_t Shift, float X, float Y)
{
    Img_Btn_Vidéo_MouseUp(1, Button, Shift, X, Y);
}

void Frm_PlayList_Window::Lbl_Btn_Sauver_MouseDown(int16_t Button, int16_t Shift, float X, float Y)
{
    Img_Btn_Vidéo_MouseDown(2, Button, Shift, X, Y);
}

void Frm_PlayList_Window::Lbl_Btn_Sauver_MouseUp(int16_t Button, int16_t Shift, float X, float Y)
{
    // Case 2 saves the playlist; the total duration is then shown again, even when the dialog was
    // cancelled.
    Img_Btn_Vidéo_MouseUp(2, Button, Shift, X, Y);
}

void Frm_PlayList_Window::Lbl_Btn_asso_Audio_MouseDown(int16_t Button, int16_t Shift, float X, float Y)
{
    Img_Btn_Audio_MouseDown(0, Button, Shift, X, Y);
}

void Frm_PlayList_Window::Lbl_Btn_asso_Audio_MouseUp(int16_t Button, int16_t Shift, float X, float Y)
{
    // Index 0 associates the chosen audio files with the entry of the selected row.
    Img_Btn_Audio_MouseUp(0, Button, Shift, X, Y);
}

void Frm_PlayList_Window::Lbl_Btn_Disso_Audio_MouseDown(int16_t Button, int16_t Shift, float X, float Y)
{
    Img_Btn_Audio_MouseDown(1, Button, Shift, X, Y);
}

void Frm_PlayList_Window::Lbl_Btn_Disso_Audio_MouseUp(int16_t Button, int16_t Shift, float X, float Y)
{
    // Index 1 dissociates the selected audio file; taking away the last one disables this button.
    Img_Btn_Audio_MouseUp(1, Button, Shift, X, Y);
}

void Frm_PlayList_Window::Lbl_Btn_Asso_Sub_MouseDown(int16_t Button, int16_t Shift, float X, float Y)
{
    Img_Btn_Sub_MouseDown(0, Button, Shift, X, Y);
}

void Frm_PlayList_Window::Lbl_Btn_Asso_Sub_MouseUp(int16_t Button, int16_t Shift, float X, float Y)
{
    Img_Btn_Sub_MouseUp(0, Button, Shift, X, Y);
}

void Frm_PlayList_Window::Lbl_Btn_Disso_Sub_MouseDown(int16_t Button, int16_t Shift, float X, float Y)
{
    Img_Btn_Sub_MouseDown(1, Button, Shift, X, Y);
}

void Frm_PlayList_Window::Lbl_Btn_Disso_Sub_MouseUp(int16_t Button, int16_t Shift, float X, float Y)
{
    // Index 1 asks for confirmation before forgetting the subtitle file; the button rises again
    // whatever the answer.
    Img_Btn_Sub_MouseUp(1, Button, Shift, X, Y);
}
