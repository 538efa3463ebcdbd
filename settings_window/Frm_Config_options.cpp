// The three check boxes of the settings window (subtitle transparency, playlist repeat, saving
// on OK) and the paths of the two CD drives, chosen with the folder dialog.
#include "settings_window/Frm_Config.h"

#include "localisation/Module_Language.h"
#include "player/Module_Player.h"

using Module_Language::Texte;
using Module_Player::Dialogue;

namespace {

// A release on the box (element 0) shows the mark; one on the mark (element 1) hides it.
void Basculer(forms::ControlArray<forms::Image>& paire, int16_t Index)
{
    if (Index == 0)
        paire(1).setVisible(true);
    else if (Index == 1)
        paire(1).setVisible(false);
}

// What the folder dialog starts from; still there afterwards when no folder was chosen.
const QString Depart_Dossier = QStringLiteral("4096");

} // namespace

void Frm_Config_Window::Img_Option_Sub_MouseUp(int16_t Index, int16_t, int16_t, float, float)
{
    Basculer(Img_Option_Sub, Index);
}

void Frm_Config_Window::Img_Option_Playlist1_MouseUp(int16_t Index, int16_t, int16_t, float, float)
{
    Basculer(Img_Option_Playlist1, Index);
}

void Frm_Config_Window::Img_Option_Param1_MouseUp(int16_t Index, int16_t, int16_t, float, float)
{
    Basculer(Img_Option_Param1, Index);
}

void Frm_Config_Window::Choisir_Lecteur(forms::Label& chemin)
{
    Dialogue->setHOwner(hWnd());
    Dialogue->setDialogPrompt(Texte(317));
    Dialogue->setInitDir(Depart_Dossier);
    Dialogue->ShowFolder();
    if (Dialogue->InitDir() == Depart_Dossier)
        return;
    QString dossier = Dialogue->InitDir();
    // A mount point's path joins the rest of a path: no closing "/".
    if (dossier.endsWith(u'/'))
        dossier.chop(1);
    chemin.setCaption(dossier);
}

void Frm_Config_Window::Lbl_CD1_Click()
{
    Choisir_Lecteur(Lbl_CD(1));
}

void Frm_Config_Window::Lbl_CD2_MouseDown(int16_t Button, int16_t, float, float)
{
    if (Button == forms::vbLeftButton)
        Choisir_Lecteur(Lbl_CD(2));
    else if (Button == forms::vbRightButton)
        Lbl_CD(2).setCaption(Texte(314));
}

void Frm_Config_Window::Lbl_CD1_MouseMove(int16_t, int16_t, float, float)
{
    Lbl_CD1.setFontUnderline(true);
    Lbl_CD2.setFontUnderline(false);
}

void Frm_Config_Window::Lbl_CD2_MouseMove(int16_t, int16_t, float, float)
{
    Lbl_CD2.setFontUnderline(true);
    Lbl_CD1.setFontUnderline(false);
    Lbl_aide_CD2.setVisible(true);
}
