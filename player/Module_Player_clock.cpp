// The progress bar of the control window: the fill follows the position of the open medium, and
// a point of the track (310 pixels wide) stands for the same share of the medium's length.
#include "player/Module_Player.h"

#include "player/Frm_Player.h"

namespace Module_Player {

namespace {

// The track's width in pixels.
float Largeur_Piste() { return static_cast<float>(Frm_Player->Lbl_Avancement.Width()); }

} // namespace

// A medium whose length is unknown (or no medium at all) shows an empty bar.
void Afficher_Avancement()
{
    Frm_Player_Window& f = *Frm_Player;
    if (!Media_Ouvert() || Duree_Media <= 0) {
        f.Img_Avancement.setWidth(0);
        return;
    }
    const double p = Media_Position.CurrentPosition();
    f.Img_Avancement.setWidth(static_cast<float>(p / Duree_Media * Largeur_Piste()));
}

// X comes in twips and goes back to the caller in pixels. A medium of unknown length cannot be
// sought into.
void Positionner_Avancement(float& X)
{
    X = X / forms::TwipsPerPixel;
    if (!Media_Ouvert() || Duree_Media <= 0)
        return;
    Media_Position.CurrentPosition(X / Largeur_Piste() * Duree_Media);
}

} // namespace Module_Player
