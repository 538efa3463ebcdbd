// The clock of the control window: every 500 ms while a medium plays it moves the progress bar,
// writes the elapsed or remaining time, ends the medium when its position reaches the entry's
// duration, and shows the subtitle due. The track under the bar seeks on a press and while the
// mouse drags along it; a click on the time switches between elapsed and remaining time.
#include "player/Frm_Player.h"

#include "localisation/Module_Language.h"
#include "platform/runtime/time_text.h"
#include "player/Module_Player.h"
#include "playlist/Module_PlayList.h"
#include "subtitles/Frm_Subtitle.h"
#include "subtitles/Module_Subtitle.h"

namespace {

// The length the graph gives now; the length read when the medium was opened when the graph can
// no longer tell.
double Duree_Graphe()
{
    try {
        return Module_Player::Media_Position.Duration();
    } catch (const graph::Error&) {
        return Module_Player::Duree_Media;
    }
}

// The fill under the mouse at X (twips along the track): empty for a medium of unknown length.
void Remplir_Jusqu_A(Frm_Player_Window& f, float X)
{
    f.Img_Avancement.setWidth(Module_Player::Duree_Media > 0 ? X / forms::TwipsPerPixel : 0);
}

} // namespace

void Frm_Player_Window::Timer_Timer()
{
    using namespace Module_Player;
    // The graph was released with the clock still on: nothing to show.
    if (!Media_Ouvert())
        return;

    Afficher_Avancement();
    const double p = Media_Position.CurrentPosition();
    const bool fin = !(p < Entree_Courante().Duree);
    if (!fin) {
        // A remaining time below zero (a graph shorter than the analysis found) reads 00:00:00.
        Lbl_Affichage_Temps.setCaption(runtime::ClockText(Type_Temps == 1 ? p : Duree_Graphe() - p));
    } else {
        Lire_Suivant();
    }

    // The subtitles follow the elapsed position of the medium open now, in both time modes.
    using namespace Module_Subtitle;
    if (!Media_Ouvert() || Entree_Courante().Sous_Titre.Fichier.isEmpty() || !Affichage_ST)
        return;
    const QString heure = runtime::ClockText(fin ? Media_Position.CurrentPosition() : p);
    if (const auto st = Avancer_Curseur_ST(heure))
        Frm_Subtitle->Afficher_Sous_Titre(st->Ligne1, st->Ligne2, st->Index);
}

// The time text itself follows at the next tick.
void Frm_Player_Window::Lbl_Affichage_Temps_Click()
{
    using Module_Language::Texte;
    using Module_Player::Type_Temps;
    if (Type_Temps != 1) {
        Lbl_Indic_Type_Temps.setCaption(Texte(101));
        Type_Temps = 1;
    } else {
        Lbl_Indic_Type_Temps.setCaption(Texte(102));
        Type_Temps = 2;
    }
}

// A press seeks at once; the overlay is cleared and the next tick looks the subtitle up from the
// new position.
void Frm_Player_Window::Lbl_Avancement_MouseDown(int16_t, int16_t, float X, float)
{
    if (!Module_Player::Media_Ouvert())
        return;
    Glisser_Avancement = true;
    Remplir_Jusqu_A(*this, X);
    Module_Player::Positionner_Avancement(X);
    if (Module_Subtitle::Affichage_ST) {
        Frm_Subtitle->Afficher_Sous_Titre(QString(), QString(), 0);
        Module_Subtitle::Heure_ST_Suivant = QStringLiteral("Aucun");
    }
}

// While the button is held: seeks as long as the mouse stays strictly inside the track's ends.
void Frm_Player_Window::Lbl_Avancement_MouseMove(int16_t, int16_t, float X, float)
{
    if (!Glisser_Avancement || !Module_Player::Media_Ouvert())
        return;
    if (!(X > 0 && X < Lbl_Avancement.Width() * forms::TwipsPerPixel))
        return;
    Remplir_Jusqu_A(*this, X);
    Module_Player::Positionner_Avancement(X);
}

void Frm_Player_Window::Lbl_Avancement_MouseUp(int16_t, int16_t, float, float)
{
    Glisser_Avancement = false;
}
