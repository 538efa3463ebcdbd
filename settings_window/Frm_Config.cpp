// The settings window as a whole: its loading from the settings, the keyboard, the drag, the
// clearing of the hover marks, and the OK and Cancel buttons with the commit.
#include "settings_window/Frm_Config.h"

#include "dialogs/Module_Interface.h"
#include "localisation/Module_Config.h"
#include "localisation/Module_Language.h"
#include "platform/runtime/conversions.h"
#include "player/Frm_Player.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "playlist/Module_PlayList.h"
#include "subtitles/Frm_Subtitle.h"
#include "subtitles/Module_Subtitle.h"

using Module_Config::Config;

// Copies the settings into the controls, which then hold the working copy until Valider reads them
// back. Config itself isn't changed here, so closing without OK loses nothing but the edits.
void Frm_Config_Window::Form_Load()
{
    Module_Language::Traduire_Frm_Config();
    Module_Interface::Arrondir_Fenetre(*this, 30);
    // The backgrounds are borrowed from the playlist window, so this window follows its pictures.
    Pic_Langue.setPicture(Frm_PlayList->Pic_Playlist(1).Picture());
    Pic_Cache.setPicture(Frm_PlayList->Pic_Playlist(1).Picture());
    setPicture(Frm_PlayList->Picture());
    Afficher_Liste_Langues();
    Afficher_Fleches_Scroll();
    Langue_Choisie = Config.Langue;
    Langue_Modifiee = false;

    const Module_Config::Type_Config_ST& st = Config.Sous_Titrage;
    Lbl_Couleur_ST.setBackColor(Module_Config::Couleur_RGB(st.Couleur));
    Lbl_Nom_Police.setCaption(st.Police);
    Lbl_Taille.setCaption(QString::number(st.Taille));
    Lbl_Style.setCaption(Nom_Style(st.Gras, st.Italique));
    // The visibility of a check mark is the option's value: Valider reads Visible() back, here and
    // for the repeat and saving boxes.
    Img_Option_Sub(1).setVisible(st.Transparence);
    Module_Config::Afficher_Exemple_Police(st.Police, static_cast<double>(st.Taille), st.Gras,
                                           st.Italique, st.Couleur);
    Lbl_CD(1).setCaption(Config.CD1);
    Lbl_CD(2).setCaption(Config.CD2);
    Img_Option_Playlist1(1).setVisible(Config.Repeter);
    Img_Option_Param1(1).setVisible(Config.Enregistrer);
    Gras_Choisi = st.Gras;
    Italique_Choisi = st.Italique;
}

// Keys go to the player window's handler, by reference, so a change it makes to KeyAscii reaches
// the caller.
void Frm_Config_Window::Form_KeyPress(int16_t& KeyAscii)
{
    Frm_Player->Gestion_KeyPress(KeyAscii);
}

void Frm_Config_Window::Form_MouseDown(int16_t, int16_t, float, float)
{
    Module_Interface::Deplacer_Fenetre(*this);
}

// The pointer reaching the window body means it has left the controls, so every hover mark is
// cleared without asking which one was set.
void Frm_Config_Window::Form_MouseMove(int16_t, int16_t, float, float)
{
    Lbl_ST.setFontUnderline(false);
    Lbl_CD1.setFontUnderline(false);
    Lbl_CD2.setFontUnderline(false);
    Lbl_Couleur_ST.setBorderStyle(forms::vbBSNone);
    Lbl_aide_CD2.setVisible(false);
    Lbl_Aide_ST2.setVisible(false);
}

// Button and caption go down by one unit, from 306 to 307 and from 310 to 311; the release puts
// them back.
void Frm_Config_Window::Img_Btn_MouseDown(int16_t Index, int16_t, int16_t, float, float)
{
    Img_Btn(Index).setTop(307);
    Lbl_OK(Index).setTop(311);
}

// Index 0 stores the edits before the window is unloaded, since they live in its controls; another
// index only closes it.
void Frm_Config_Window::Img_Btn_MouseUp(int16_t Index, int16_t, int16_t, float, float)
{
    if (Index == 0)
        Valider();
    Img_Btn(Index).setTop(306);
    Lbl_OK(Index).setTop(310);
    Frm_Config.Unload();
}

// The caption has mouse events of its own, so it passes them on with the same index and the button
// reacts alike wherever it is pressed.
void Frm_Config_Window::Lbl_OK_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float X, float Y)
{
    Img_Btn_MouseDown(Index, Button, Shift, X, Y);
}

void Frm_Config_Window::Lbl_OK_MouseUp(int16_t Index, int16_t Button, int16_t Shift, float X, float Y)
{
    Img_Btn_MouseUp(Index, Button, Shift, X, Y);
}

void Frm_Config_Window::Lbl_Quiter_Click()
{
    Frm_Config.Unload();
}

// Stores every setting first, then refreshes what depends on them: the calls that follow take no
// settings as arguments, so Config must be complete before them.
void Frm_Config_Window::Valider()
{
    Module_Config::Type_Config_ST& st = Config.Sous_Titrage;
    st.Couleur = Lbl_Couleur_ST.BackColor();
    // Police, size and style are taken from the example label's font, not from the captions that
    // describe it.
    st.Police = Lbl_Ex_Police.FontName();
    st.Taille = runtime::ToInt16(Lbl_Ex_Police.FontSize());
    st.Gras = Lbl_Ex_Police.FontBold();
    st.Italique = Lbl_Ex_Police.FontItalic();
    st.Transparence = Img_Option_Sub(1).Visible();
    Config.Repeter = Img_Option_Playlist1(1).Visible();
    Config.CD1 = Lbl_CD(1).Caption();
    Config.CD2 = Lbl_CD(2).Caption();
    Config.Enregistrer = Img_Option_Param1(1).Visible();
    Config.Langue = Langue_Choisie;

    // Texts are reloaded only after a change of language. This window isn't translated again here,
    // as it is about to close and Form_Load translates it at the next opening.
    if (Langue_Modifiee) {
        Module_Language::Charger_Langue();
        Module_Language::Traduire_Frm_Player();
        Module_Language::Traduire_Frm_PlayList();
    }

    Module_Subtitle::Regler_Police_Mesure();
    // With subtitles on display, the new font is applied at once, then the current entry's file is
    // read again and the displayed subtitle is replaced by empty texts.
    if (Module_Subtitle::Affichage_ST) {
        Frm_Subtitle->Appliquer_Police_ST();
        const auto& playlist = Module_PlayList::Playlist;
        const int piste = Module_Player::Piste_Courante;
        // A number outside the playlist has no subtitle file to read again.
        if (piste >= 0 && static_cast<size_t>(piste) < playlist.size()) {
            const Module_PlayList::Infos_ST& sousTitre = playlist[static_cast<size_t>(piste)].Sous_Titre;
            if (!sousTitre.Fichier.isEmpty()) {
                Module_Subtitle::Charger_Sous_Titres(sousTitre.Fichier);
                Frm_Player->Lbl_Affichage_Sub.setCaption(sousTitre.Titre);
                Frm_Subtitle->Afficher_Sous_Titre(QString(), QString(), 1);
            }
        }
    }

    // Tested on the value just stored: with the box unchecked, the new settings are in force in
    // memory but this commit writes nothing.
    if (Config.Enregistrer)
        Module_Config::Ecrire_Config();
}
