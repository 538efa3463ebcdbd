// The audio pop-up menu of the control window: choosing one of the medium's own audio streams or
// one of the entry's associated audio files. An own stream is switched in the running graph; an
// associated file is rendered into it; leaving an associated file builds the graph again from
// the medium alone. Every switch ends with the medium playing.
#include "player/Frm_Player.h"

#include "platform/forms/dispatch.h"
#include "platform/runtime/conversions.h"
#include "player/Frm_display.h"
#include "player/Module_Player.h"
#include "playlist/Module_PlayList.h"

namespace {

void Decocher(forms::MenuArray& items, int k)
{
    if (items.Exists(k))
        items(k).setChecked(false);
}

// A switch the graph refused: the previous sound comes back, in a graph opened afresh at the
// position the medium had before the click, and plays. `refus` is the failure to show, or none
// when its box has been shown already.
void Revenir_Au_Son(std::int16_t Ancien, forms::Menu& Choisi, double Position, const graph::Error* refus)
{
    using namespace Module_Player;
    if (refus)
        forms::MsgBox(forms::FailureText(refus->Number, refus->Description), forms::vbCritical);
    Choisi.setChecked(false);
    Audio_Courant = Ancien;
    Charger_Entree(Entree_Courante().Media);
    if (!Media_Ouvert())
        return;
    Frm_display->Appliquer_Plein_Ecran();
    Position_Sauvee = Position;
    Restaurer_Position();
    Lancer_Lecture();
}

// Leaves the associated file `Audio_Courant` for another sound: its item is unchecked and the
// graph is built again from the medium alone, at the same position (not yet restored), with the
// medium's own streams remembered and disconnected. False when the medium no longer opens.
bool Reconstruire_Sans_Fichier_Associe(forms::MenuArray& Mnu_Audio_Secondaire, std::int16_t n)
{
    using namespace Module_Player;
    Decocher(Mnu_Audio_Secondaire, Audio_Courant - n);
    Sauver_Position();
    Media_Control.Stop();
    Ouvrir_Media(Entree_Courante().Media);
    if (!Media_Ouvert())
        return false;
    Frm_display->Appliquer_Plein_Ecran();
    if (n != 0)
        Memoriser_Connexions();
    Deconnecter_Streams();
    return true;
}

} // namespace

bool Frm_Player_Window::Preparer_Menus()
{
    Mnu_Num_Stream(1).setVisible(false);
    Mnu_Separation.setVisible(false);
    Mnu_Audio_Secondaire(1).setVisible(false);
    Mnu_Num_Stream.onClick = [this](int16_t Index) { Mnu_Num_Stream_Click(Index); };
    Mnu_Audio_Secondaire.onClick = [this](int16_t Index) { Mnu_Audio_Secondaire_Click(Index); };
    return true;
}

void Frm_Player_Window::Mnu_Num_Stream_Click(int16_t Index)
{
    using namespace Module_Player;
    const std::int16_t n = Entree_Courante().Nb_Streams;
    if (Audio_Courant == Index)
        return;
    const std::int16_t ancien = Audio_Courant;
    const double position = Media_Position.CurrentPosition();
    try {
        Mnu_Num_Stream(Index).setChecked(true);
        if (Audio_Courant <= n) {
            // Own stream to own stream: the graph stays as it is.
            Decocher(Mnu_Num_Stream, Audio_Courant);
            Deconnecter_Stream(Audio_Courant);
        } else {
            // An own stream is chosen, so the medium has at least one.
            if (!Reconstruire_Sans_Fichier_Associe(Mnu_Audio_Secondaire, n))
                return;
            Restaurer_Position();
        }
        Audio_Courant = Index;
        Connecter_Stream(Index);
        Afficher_Infos_Lecteur();
        Lancer_Lecture();
    } catch (const graph::Error& refus) {
        Revenir_Au_Son(ancien, Mnu_Num_Stream(Index), position, &refus);
    }
}

void Frm_Player_Window::Mnu_Audio_Secondaire_Click(int16_t Index)
{
    using namespace Module_Player;
    const std::int16_t n = Entree_Courante().Nb_Streams;
    if (n + Index == Audio_Courant)
        return;
    const std::int16_t ancien = Audio_Courant;
    const double position = Media_Position.CurrentPosition();
    try {
        Mnu_Audio_Secondaire(Index).setChecked(true);
        if (Audio_Courant <= n) {
            Decocher(Mnu_Num_Stream, Audio_Courant);
            Sauver_Position();
            Deconnecter_Stream(Audio_Courant);
        } else if (!Reconstruire_Sans_Fichier_Associe(Mnu_Audio_Secondaire, n)) {
            return;
        }
        Audio_Courant = runtime::ToInt16(n + Index);
        const auto& audios = Entree_Courante().Audios;
        const QString fichier = static_cast<std::size_t>(Index) < audios.size() ? audios[static_cast<std::size_t>(Index)].Fichier : QString();
        if (!Rendre_Fichier_Associe(fichier)) {
            Revenir_Au_Son(ancien, Mnu_Audio_Secondaire(Index), position, nullptr);
            return;
        }
        Afficher_Infos_Lecteur();
        Restaurer_Position();
        Lancer_Lecture();
    } catch (const graph::Error& refus) {
        Revenir_Au_Son(ancien, Mnu_Audio_Secondaire(Index), position, &refus);
    }
}
