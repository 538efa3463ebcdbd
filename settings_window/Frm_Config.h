#pragma once
// The settings window: a skinned 434 x 348 window, shown modeless, that edits a working copy of
// the settings (language, subtitle font, colour and transparency, playlist repeat, the two CD
// drives, saving on OK) held in its controls and four fields, and stores it into the settings
// on OK. Cancel and the close label store nothing. It is unloaded when it closes, so each opening
// starts again from the settings.
//
// Its code is split by concern: Frm_Config.cpp (the window, its buttons and the commit),
// Frm_Config_layout.cpp (the controls as designed), Frm_Config_language.cpp (the language list),
// Frm_Config_font.cpp (the subtitle font and colour), Frm_Config_options.cpp (the check boxes
// and the CD drives).
#include <cstdint>

#include <QString>

#include "platform/forms/forms.h"

class Frm_Config_Window : public forms::Form {
public:
    // Builds the controls as designed and wires their events (Frm_Config_layout.cpp).
    Frm_Config_Window();

    // The window, its buttons and the commit (Frm_Config.cpp).
    void Form_KeyPress(int16_t& KeyAscii) override;
    void Form_Load() override;
    void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y) override;
    void Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y) override;
    void Img_Btn_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Img_Btn_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_OK_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_OK_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_Quiter_Click();

    // The language list (Frm_Config_language.cpp).
    void Img_Option_Lang_0_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_Scroll_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);

    // The check boxes and the CD drives (Frm_Config_options.cpp).
    void Img_Option_Param1_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Img_Option_Playlist1_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Img_Option_Sub_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_CD1_Click();
    void Lbl_CD1_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_CD2_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_CD2_MouseMove(int16_t Button, int16_t Shift, float X, float Y);

    // The subtitle font and colour (Frm_Config_font.cpp).
    void Lbl_Aide_ST_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_Couleur_ST_Click();
    void Lbl_Couleur_ST_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_ST_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_ST_MouseMove(int16_t Button, int16_t Shift, float X, float Y);

    // The working copy's fields.
    QString Langue_Choisie;
    bool Langue_Modifiee = false;
    bool Gras_Choisi = false;
    bool Italique_Choisi = false;

private:
    void Afficher_Liste_Langues();
    void Decocher_Langues();
    void Afficher_Fleches_Scroll();
    // Stores the working copy into the settings and brings the program up to date.
    void Valider();
    // The folder dialog for a drive's path label.
    void Choisir_Lecteur(forms::Label& chemin);
    // The style name of a font: Texte(901) bold, 902 italic, 903 bold italic, 904 regular.
    static QString Nom_Style(bool Gras, bool Italique);

public:
    // Controls, back to front.
    forms::Image Image1{this, "Image1"};
    forms::Label Lbl_Quiter{this, "Lbl_Quiter"};

    // Subtitles.
    forms::Label Lbl_ST{this, "Lbl_ST"};
    forms::Label Lbl_Aide_ST2{this, "Lbl_Aide_ST2"};
    forms::Label Label3{this, "Label3"};
    forms::Label Lbl_Nom_Police{this, "Lbl_Nom_Police"};
    forms::Label Label1{this, "Label1"};
    forms::Label Lbl_Couleur_ST{this, "Lbl_Couleur_ST"};
    forms::Label Label6{this, "Label6"};
    forms::Label Lbl_Style{this, "Lbl_Style"};
    forms::Label Lbl_Ex_Police{this, "Lbl_Ex_Police"};
    forms::Label Label5{this, "Label5"};
    forms::Label Lbl_Taille{this, "Lbl_Taille"};
    forms::Label Lbl_Aide_ST{this, "Lbl_Aide_ST"};
    // Check boxes: element 0 the box, element 1 the check mark over it.
    forms::ControlArray<forms::Image> Img_Option_Sub{this, "Img_Option_Sub"};
    forms::Label Label9{this, "Label9"};

    // Playlist and language.
    forms::Label Label4{this, "Label4"};
    forms::Label Label10{this, "Label10"};
    forms::ControlArray<forms::Image> Img_Option_Playlist1{this, "Img_Option_Playlist1"};
    forms::Label Label2{this, "Label2"};
    forms::PictureBox Pic_Cache{this, "Pic_Cache"};
    forms::PictureBox Pic_Langue{&Pic_Cache, "Pic_Langue"};
    // The language rows, from 1; element 0 of each is the hidden template.
    forms::ControlArray<forms::Image> Img_Option_Lang_0{&Pic_Langue, "Img_Option_Lang_0"};
    forms::ControlArray<forms::Image> Img_Option_Lang_1{&Pic_Langue, "Img_Option_Lang_1"};
    forms::ControlArray<forms::Label> Lbl_Nom_Lang{&Pic_Langue, "Lbl_Nom_Lang"};
    // 0 up, 1 down.
    forms::ControlArray<forms::Label> Lbl_Scroll{this, "Lbl_Scroll"};
    // The vertical divider.
    forms::Label Line1{this, "Line1"};

    // Drives.
    forms::Label Label7{this, "Label7"};
    forms::Label Lbl_CD1{this, "Lbl_CD1"};
    forms::ControlArray<forms::Label> Lbl_CD{this, "Lbl_CD"};
    forms::Label Lbl_CD2{this, "Lbl_CD2"};
    forms::Label Lbl_aide_CD2{this, "Lbl_aide_CD2"};

    // Saving, and the OK (0) and Cancel (1) buttons with their captions.
    forms::ControlArray<forms::Image> Img_Option_Param1{this, "Img_Option_Param1"};
    forms::Label Label8{this, "Label8"};
    forms::Image Image2{this, "Image2"};
    forms::ControlArray<forms::Image> Img_Btn{this, "Img_Btn"};
    forms::ControlArray<forms::Label> Lbl_OK{this, "Lbl_OK"};
};

inline forms::FormRef<Frm_Config_Window> Frm_Config;
