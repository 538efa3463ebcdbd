#pragma once
// The playback state and the playback engine: the graph of the open medium, the entry in play,
// the chosen sound, the volume, and the procedures that open, play, stop and release an entry,
// with the progress bar, the control window's information display and the audio stream choice.
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/graph/automation.h"
#include "dialogs/CdlgEx.h"

namespace Module_PlayList {
struct Entree_Playlist;
}

namespace Module_Player {

// The program's one dialog object, created on first use (Dialogue->FileName()).
inline CdlgExRef Dialogue;

// The graph of the open medium; empty = no medium open.
inline graph::IMediaControl Media_Control;
inline graph::IMediaPosition Media_Position;
inline graph::IBasicAudio Basic_Audio;
inline graph::IVideoWindow Video_Window;
inline double Duree_Media = 0;

inline std::int16_t Piste_Courante = 0;
inline std::int16_t Audio_Courant = 0;
inline std::int32_t Volume = 0;
inline bool Plein_Ecran = false;
inline bool Lecture_En_Cours = false;
inline std::int16_t Type_Temps = 1;
inline bool ST_Charge = false;

// The media type found by the last analysis: "AVI", "MPEG", "WAV" or "Autre".
inline QString Type_Media_Analyse;

// Audio stream choice: the splitter of the playback graph, the downstream pin of each of its
// outputs, and the position kept across a switch.
inline graph::IFilterInfo Splitter_Lecture;
inline std::vector<graph::IPinInfo> Pins_Stream;
inline double Position_Sauvee = 0;

// True when a medium is open.
inline bool Media_Ouvert() { return static_cast<bool>(Media_Control); }

// The graph's volume for a level 0..6, in hundredths of a decibel: -3000 (level 0) to 0.
inline std::int32_t Volume_Graphe(std::int32_t Niveau) { return Niveau * 500 - 3000; }

// Playback engine.
void Ouvrir_Media(const QString& Fichier);
void Charger_Entree(const QString& Fichier);
void Lire_Entree_Courante();
void Lire_Suivant();
void Lancer_Lecture();
void Arreter_Lecture();
void Liberer_Graphe();

// Progress bar and seeking.
void Afficher_Avancement();
void Positionner_Avancement(float& X);

// Control window information display.
void Afficher_Infos_Lecteur();

// The playlist entry in play, Playlist(Piste_Courante).
Module_PlayList::Entree_Playlist& Entree_Courante();
// The box for a file the graph cannot play: Texte(1201), the path, Texte(1202), a line feed,
// Texte(1203).
void Signaler_Media_Illisible(const QString& Fichier);
// Renders an associated audio file into the playback graph; a file that cannot be played is
// reported in its box and false is returned, the medium going on without it.
bool Rendre_Fichier_Associe(const QString& Fichier);

// Audio stream choice.
void Chercher_Splitter();
void Memoriser_Connexions();
void Deconnecter_Stream(std::int16_t k);
void Deconnecter_Streams();
void Connecter_Stream(std::int16_t k);
void Sauver_Position();
void Restaurer_Position();
void Remplir_Menus_Audio();
void Vider_Menus_Audio(std::int16_t Indice);

} // namespace Module_Player
