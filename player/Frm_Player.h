#pragma once
// The control window: a skinned 600 x 133 window at the bottom of the screen, the program's
// first window. Its load is the program's start-up; its close label ends the program. It holds
// the thirteen picture buttons, the seven stacked volume pictures, the time and progress display
// and the labels that tell what is loaded.
//
// Its code is split by concern: Frm_Player.cpp (the controls, start-up, shut-down, keys and
// drag), Frm_Player_buttons.cpp (the picture buttons), Frm_Player_keys.cpp (the keyboard),
// Frm_Player_clock.cpp (the clock and the seek track), Frm_Player_menus.cpp (the audio pop-up
// menu).
#include <array>
#include <cstdint>

#include "platform/forms/forms.h"

class Frm_Player_Window : public forms::Form {
public:
    Frm_Player_Window();
    ~Frm_Player_Window() override;

    // The window (Frm_Player.cpp).
    void Form_Load() override;
    void Form_DblClick() override;
    void Form_KeyPress(int16_t& KeyAscii) override;
    void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y) override;
    void Lbl_Quitter_Click();

    // Picture buttons (Frm_Player_buttons.cpp).
    void Img_Btn_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Img_Btn_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);

    // The keyboard command table of the program: every window passes its character keys here
    // (Frm_Player_keys.cpp).
    void Gestion_KeyPress(int16_t& KeyAscii);

    // The clock, the seek track and the time mode (Frm_Player_clock.cpp).
    void Timer_Timer();
    void Lbl_Affichage_Temps_Click();
    void Lbl_Avancement_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_Avancement_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_Avancement_MouseUp(int16_t Button, int16_t Shift, float X, float Y);

    // False when the start-up could not read its files: the program then ends with failure,
    // before any window is shown.
    bool Demarrage_Reussi = false;

    // A drag on the progress track is in progress.
    bool Glisser_Avancement = false;
    // Rest Top of each button Img_Btn(i), pixels; a pressed button sits one pixel lower.
    std::array<int16_t, 13> Haut_Btn{};

    // Controls, back to front.

    // The clock of the playing medium: 500 ms, off at design.
    forms::Timer Timer{this, 500, false};

    // Volume level pictures, stacked at the same place; the current level's is in front.
    forms::ControlArray<forms::Image> Img_Vol{this, "Img_Vol"};
    forms::ControlArray<forms::Image> Img_Btn{this, "Img_Btn"};

    // Time and progress.
    forms::Image Image1{this, "Image1"};
    forms::Image Img_Avancement{this, "Img_Avancement"};
    forms::Label Lbl_Avancement{this, "Lbl_Avancement"};
    forms::Label Lbl_Indic_Type_Temps{this, "Lbl_Indic_Type_Temps"};
    forms::Label Lbl_Affichage_Temps{this, "Lbl_Affichage_Temps"};

    // What is loaded.
    forms::Label Lbl_Affichage_Fichier{this, "Lbl_Affichage_Fichier"};
    forms::Label Label1{this, "Label1"};
    forms::Label Lbl_Affichage_Rang{this, "Lbl_Affichage_Rang"};
    forms::ControlArray<forms::Image> Img_Temoin_ST{this, "Img_Temoin_ST"};
    forms::Label Lbl_Affichage_Sub{this, "Lbl_Affichage_Sub"};
    forms::Image Img_Temoin_ML{this, "Img_Temoin_ML"};
    forms::Label Lbl_Affichage_ML{this, "Lbl_Affichage_ML"};

    // The close label over the close mark of the background.
    forms::Label Lbl_Quitter{this, "Lbl_Quitter"};

    // The audio pop-up menu, never part of a menu bar: one item per own audio stream of the
    // entry, one per associated audio file (Frm_Player_menus.cpp).
    void Mnu_Num_Stream_Click(int16_t Index);
    void Mnu_Audio_Secondaire_Click(int16_t Index);
    forms::Menu Mnu_Popup{"Mnu_Popup", "Popup"};
    forms::Menu Mnu_Info{Mnu_Popup, "Mnu_Info", "-"};
    forms::MenuArray Mnu_Num_Stream{Mnu_Popup, "Mnu_Num_Stream", "Stream audio 1"};
    forms::Menu Mnu_Separation{Mnu_Popup, "Mnu_Separation", "-"};
    forms::MenuArray Mnu_Audio_Secondaire{Mnu_Popup, "Mnu_Audio_Secondaire", ""};
    forms::Menu Mnu_Info2{Mnu_Popup, "Mnu_Info2", "-"};
    // Gives the menu items their design state and their handlers, once, with the window.
    bool Preparer_Menus();
    const bool Menus_Prets = Preparer_Menus();
};

inline forms::FormRef<Frm_Player_Window> Frm_Player;
