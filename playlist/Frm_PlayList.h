#pragma once
// The playlist window: a skinned 434 x 348 window with three tabs (the playlist, the subtitle
// file of an entry, the audio files associated with an entry). Each tab brings its pair of
// panels to the front and shows its row of picture buttons; the media information of the
// selected entry sits above the information panels. Loaded hidden at start-up and never
// unloaded: its close label only hides it.
//
// Its own font (forms::Form::Font) is not used by any control: the subtitle code sets it and
// measures subtitle lines with TextWidth.
#include <cstdint>

#include "platform/forms/forms.h"

class Frm_PlayList_Window : public forms::Form {
public:
    Frm_PlayList_Window();
    ~Frm_PlayList_Window() override;

    // Button commands (Frm_PlayList_commands.cpp).
    void Img_Btn_Vidéo_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Img_Btn_Audio_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Img_Btn_Sub_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Img_Option_Click(int16_t Index);
    void Lbl_Var_Delai_Click(int16_t Index);

    // Tabs (Frm_PlayList_tabs.cpp). Index 0 is the tab, 1 its highlight.
    void Img_Onglet_Playlist_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Img_Onglet_Playlist_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Img_Onglet_Audio_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Img_Onglet_Audio_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Img_Onglet_ST_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Img_Onglet_ST_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);

    // Pressed look of the picture buttons, and the caption labels passing their mouse events on
    // to their button (Frm_PlayList_buttons.cpp).
    void Img_Btn_Vidéo_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Img_Btn_Audio_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Img_Btn_Sub_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_Btn_Ouvrir_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_Btn_Ouvrir_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_Btn_Sauver_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_Btn_Sauver_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_Btn_asso_Audio_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_Btn_asso_Audio_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_Btn_Disso_Audio_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_Btn_Disso_Audio_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_Btn_Asso_Sub_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_Btn_Asso_Sub_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_Btn_Disso_Sub_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void Lbl_Btn_Disso_Sub_MouseUp(int16_t Button, int16_t Shift, float X, float Y);

    // The window and its lists (Frm_PlayList.cpp).
    void Form_Load() override;
    void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y) override;
    void Form_KeyPress(int16_t& KeyAscii) override;
    void Lbl_Quiter_Click();
    void Lst_Playlist_Click();
    void Lst_Playlist_DblClick();
    void Lst_Audio_Asso_MouseUp(int16_t Button, int16_t Shift, float X, float Y);

private:
    // Switches to a tab (its element 0 was released): panels, highlights, buttons.
    void Changer_Onglet(forms::ControlArray<forms::Image>& onglet);

    // Element `index` of a panel or button array, made on first use: the controls inside a
    // panel are members built after it, with the element as their container.
    template <class C>
    static QWidget* in(forms::ControlArray<C>& array, int index)
    {
        return array.Exists(index) ? &array(index) : &array.Add(index);
    }

public:
    // Decoration pictures; Image4 and Image2 lie behind the buttons.
    forms::Image Image1{this, "Image1"};
    forms::Image Image6{this, "Image6"};
    forms::Image Image3{this, "Image3"};
    forms::Image Image5{this, "Image5"};
    forms::Image Image4{this, "Image4"};
    forms::Image Image2{this, "Image2"};

    // Tabs: element 0 the tab, element 1 its highlight over it.
    forms::ControlArray<forms::Image> Img_Onglet_Playlist{this, "Img_Onglet_Playlist"};
    forms::ControlArray<forms::Image> Img_Onglet_Audio{this, "Img_Onglet_Audio"};
    forms::ControlArray<forms::Image> Img_Onglet_ST{this, "Img_Onglet_ST"};

    // Panels: element 0 the list panel, element 1 the information panel. The playlist pair is
    // made last so that it starts in front.
    forms::ControlArray<forms::PictureBox> Pic_Sub{this, "Pic_Sub"};
    forms::ControlArray<forms::PictureBox> Pic_Audio_Asso{this, "Pic_Audio_Asso"};
    forms::ControlArray<forms::PictureBox> Pic_Playlist{this, "Pic_Playlist"};

    // Pic_Sub(0): the (always empty) subtitle list.
    forms::Label Label11{in(Pic_Sub, 0), "Label11"};
    forms::ListBox Lst_Sub{in(Pic_Sub, 0), "Lst_Sub"};
    // Pic_Sub(1): the subtitle file of the entry and its delay.
    forms::Label Label7{in(Pic_Sub, 1), "Label7"};
    forms::Label Lbl_Fich_ST{in(Pic_Sub, 1), "Lbl_Fich_ST"};
    forms::Label Label1{in(Pic_Sub, 1), "Label1"};
    forms::Label Lbl_Titre{in(Pic_Sub, 1), "Lbl_Titre"};
    forms::Label Label4{in(Pic_Sub, 1), "Label4"};
    forms::Label Lbl_Source{in(Pic_Sub, 1), "Lbl_Source"};
    forms::Label Label3{in(Pic_Sub, 1), "Label3"};
    forms::Label Lbl_Auteur{in(Pic_Sub, 1), "Lbl_Auteur"};
    // Element 0 the delay check box, element 1 its check mark over it.
    forms::ControlArray<forms::Image> Img_Option{in(Pic_Sub, 1), "Img_Option"};
    forms::Label Lbl_Decallage{in(Pic_Sub, 1), "Lbl_Decallage"};
    // Element 0 "+", element 1 "-".
    forms::ControlArray<forms::Label> Lbl_Var_Delai{in(Pic_Sub, 1), "Lbl_Var_Delai"};

    // Pic_Audio_Asso(0): the associated audio files of the entry.
    forms::Label Label9{in(Pic_Audio_Asso, 0), "Label9"};
    forms::ListBox Lst_Audio_Asso{in(Pic_Audio_Asso, 0), "Lst_Audio_Asso"};
    forms::Label Label12{in(Pic_Audio_Asso, 0), "Label12"};
    // Pic_Audio_Asso(1): the associated audio file shown.
    forms::Label Label19{in(Pic_Audio_Asso, 1), "Label19"};
    forms::Label Lbl_Audio_Asso{in(Pic_Audio_Asso, 1), "Lbl_Audio_Asso"};
    forms::Label Label21{in(Pic_Audio_Asso, 1), "Label21"};
    forms::Label Lbl_Durée_audio{in(Pic_Audio_Asso, 1), "Lbl_Durée_audio"};
    forms::Label Label23{in(Pic_Audio_Asso, 1), "Label23"};
    forms::Label Lbl_Type_Audio{in(Pic_Audio_Asso, 1), "Lbl_Type_Audio"};

    // Pic_Playlist(0): the playlist rows (row r shows entry r + 1) and its total.
    forms::Label Label10{in(Pic_Playlist, 0), "Label10"};
    forms::ListBox Lst_Playlist{in(Pic_Playlist, 0), "Lst_Playlist"};
    forms::Label Lbl_Durée_Playlist{in(Pic_Playlist, 0), "Lbl_Durée_Playlist"};
    // Pic_Playlist(1): the associations of the selected entry.
    forms::Label Label20{in(Pic_Playlist, 1), "Label20"};
    forms::Label Label13{in(Pic_Playlist, 1), "Label13"};
    forms::Label Lbl_NB_Audio_associé{in(Pic_Playlist, 1), "Lbl_NB_Audio_associé"};
    forms::Label Label18{in(Pic_Playlist, 1), "Label18"};
    forms::Label Lbl_NB_Sub{in(Pic_Playlist, 1), "Lbl_NB_Sub"};

    // Media information of the selected entry, always visible.
    forms::Label Label2{this, "Label2"};
    forms::Label Lbl_Type_Media{this, "Lbl_Type_Media"};
    forms::Label Lbl_Fich_Video{this, "Lbl_Fich_Video"};
    forms::Label Label5{this, "Label5"};
    forms::Label Label6{this, "Label6"};
    forms::Label Label8{this, "Label8"};
    forms::Label Lbl_Info_Vidéo_Durée{this, "Lbl_Info_Vidéo_Durée"};
    forms::Label Lbl_Info_Vidéo_Taille{this, "Lbl_Info_Vidéo_Taille"};
    forms::Label Lbl_Info_Stream_Audio{this, "Lbl_Info_Stream_Audio"};

    // Picture buttons along the bottom, one row per tab.
    forms::ControlArray<forms::PictureBox> Img_Btn_Vidéo{this, "Img_Btn_Vidéo"};
    forms::ControlArray<forms::PictureBox> Img_Btn_Audio{this, "Img_Btn_Audio"};
    forms::ControlArray<forms::PictureBox> Img_Btn_Sub{this, "Img_Btn_Sub"};
    // Caption labels inside their buttons.
    forms::Label Lbl_Btn_Ouvrir{in(Img_Btn_Vidéo, 1), "Lbl_Btn_Ouvrir"};
    forms::Label Lbl_Btn_Sauver{in(Img_Btn_Vidéo, 2), "Lbl_Btn_Sauver"};
    forms::Label Lbl_Btn_asso_Audio{in(Img_Btn_Audio, 0), "Lbl_Btn_asso_Audio"};
    forms::Label Lbl_Btn_Disso_Audio{in(Img_Btn_Audio, 1), "Lbl_Btn_Disso_Audio"};
    forms::Label Lbl_Btn_Asso_Sub{in(Img_Btn_Sub, 0), "Lbl_Btn_Asso_Sub"};
    forms::Label Lbl_Btn_Disso_Sub{in(Img_Btn_Sub, 1), "Lbl_Btn_Disso_Sub"};

    // The close area, invisible, over the background's close mark.
    forms::Label Lbl_Quiter{this, "Lbl_Quiter"};
};

inline forms::FormRef<Frm_PlayList_Window> Frm_PlayList;
