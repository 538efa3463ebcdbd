#pragma once
// What every skinned window shares: the rounded region, the drag by the body, the chosen files of
// the last open or save dialog, and the file-type filters of the dialogs.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace forms { class Form; }

namespace Module_Interface {

struct Type_Fichiers_Choisis {
    QStringList Noms_Fichiers;     // used from index 1; index 0 empty
    QStringList Chemins_Fichiers;  // same indexes
    std::int16_t Nb_Fichiers = 0;
};
inline Type_Fichiers_Choisis Fichiers_Choisis;

// "description NUL patterns", built once at start-up.
inline QString Filtre_Media;
inline QString Filtre_Sous_Titre;
inline QString Filtre_Playlist;
inline QString Filtre_Playlist_Sauver;
inline QString Filtre_Audio;

void Arrondir_Fenetre(forms::Form& Fenetre, std::int32_t Diametre);
void Deplacer_Fenetre(forms::Form& Fenetre);
void Lire_Selection_Fichiers();
void Lire_Fichier_Choisi();

} // namespace Module_Interface
