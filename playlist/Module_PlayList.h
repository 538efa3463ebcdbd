#pragma once
// The playlist: its entries with their associated audio and subtitle files, media analysis, the
// lvx and M3U playlist files, and the information panels of the playlist window.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/graph/automation.h"
#include "playlist/Analyseur_Media.h"

namespace Module_PlayList {

struct Audio_Asso {
    QString Fichier;
    QString Nom;
    QString Duree_Texte;
    QString Type_Media;
};

struct Infos_ST {
    QString Fichier;                  // empty = the entry has no subtitles
    QString Titre;
    QString Source;
    QString Auteur;
    std::optional<int> Decallage;     // 0..59 seconds; empty in a new entry
    bool Option_Decallage = false;
};

struct Entree_Playlist {
    QString Titre;
    QString Media;
    QString Duree_Texte;
    double Duree = 0;
    QString Taille;
    std::int16_t Nb_Streams = 0;      // -3 = no information
    bool Asso_Audio = false;
    std::vector<Audio_Asso> Audios = std::vector<Audio_Asso>(1); // bounds 0..Nb_Audios
    std::int16_t Nb_Audios = 0;
    bool Audio_Present = false;
    bool Video_Presente = false;
    bool Changer_CD = false;
    QString Type_Media;
    Infos_ST Sous_Titre;
};

// Element 0 is never an entry; the entry count is the row count of Lst_Playlist.
inline std::vector<Entree_Playlist> Playlist = std::vector<Entree_Playlist>(1);

struct Type_Bloc_Lvx {
    QString Titre;
    QString Media;
    QStringList Liste_Audio = QStringList{QString()}; // bounds 0..n, element 0 never used
    QString Sous_Titre;
};
inline Type_Bloc_Lvx Bloc_Lvx;

// Results of the last media analysis.
inline double Info_Duree = 0;
inline QString Info_Duree_Texte;
inline std::int32_t Info_Largeur = 0;
inline std::int32_t Info_Hauteur = 0;
inline std::int16_t Info_Nb_Streams = 0;
inline bool Info_Audio_Present = false;
inline bool Info_Video_Presente = false;
inline bool Info_Asso_Audio = false;

// One entry to add, as a playlist file or the add dialog names it, before it is analysed.
struct Entree_Lue {
    int Numero = 0;           // Ajouter_Media's Numero: the lvx block, the M3U line, the place chosen
    QString Titre;
    QString Media;            // full path, an lvx drive placeholder already resolved
    QStringList Audios;       // lvx: the associated audio paths, in order
    bool Changer_CD = false;  // lvx: asked for by "$$CD2$$" without a second drive
    QString Sous_Titre;       // lvx: the subtitle value
    int Cles_Fausses = 0;     // lvx: the lines whose key is not the one expected, a beep each
};

// Playlist model.
void Ajouter_Media(const QString& Fichier, const QStringList& Liste, int NbAudio, bool Changer_CD,
                   const QString& Titre, int Numero, int Mode);
void Ajouter_Entree(const QString& Titre, const QString& Fichier, bool Changer_CD);
void Vider_Playlist();
void Dimensionner_Playlist(int n);
void Selectionner_Derniere_Entree();
void Supprimer_Entree(int Nb, int Index);
void Fermer_Media();
// The number of entries (the row count of Lst_Playlist).
int Nombre_Entrees();
// True when Index (from 1) names an entry of the playlist.
bool Est_Entree(int Index);
// Ajouter_Media, telling whether it appended the entry (false: the medium failed its analysis).
bool Ajouter_Media_Reussi(const QString& Fichier, const QStringList& Liste, int NbAudio, bool Changer_CD,
                          const QString& Titre, int Numero, int Mode);
// The media that adding `Entrees` analyses, in the order Ajouter_Media_Reussi asks for them: each
// entry's medium, then its associated audio files.
QStringList Medias_A_Analyser(const std::vector<Entree_Lue>& Entrees);
// Ajouter_Media for each entry in turn, with no associated file and `Mode`, the media analysed
// ahead meanwhile.
void Ajouter_Medias(const std::vector<Entree_Lue>& Entrees, int Mode);

// Media analysis.
bool Lire_Infos_Media(const QString& Fichier);
// The audio stream count of a graph's filters; sets the sound, video and type findings of
// `Resultat` (through Chercher_Type_Media). Any thread.
std::int16_t Compter_Streams_Audio(const std::vector<graph::IFilterInfo>& Filtres, Resultat_Analyse& Resultat);
// "AVI", "MPEG", "WAV" or "Autre", from the first splitter or parser of the three known names.
QString Chercher_Type_Media(const std::vector<graph::IFilterInfo>& Filtres);
void Liberer_Infos_Media();
void Afficher_Erreur_Media();
// Info_Duree and its text Info_Duree_Texte from a duration in seconds, rounded to whole seconds
// (halves to even); from 32767.5 s on it is a runtime::Failure(ErrOverflow) and the text stays.
void Noter_Duree(double Duree);

// Associations.
void Associer_Sous_Titre(const QString& Fichier, const QString& Titre);
void Associer_Audio(int Index, const QString& Fichier, const QString& Nom);
QString Extraire_Nom_Fichier(const QString& Chemin);
// The characters of a name before its first "."; the whole name when it holds none.
QString Avant_Premier_Point(const QString& Nom);

// Playlist files.
void Charger_Playlist(const QString& Fichier);
void Sauver_Playlist(const QString& Fichier);
void Ouvrir_Playlist_Lecture(const QString& Fichier);
void Ouvrir_Playlist_Ecriture(const QString& Fichier);
void Fermer_Playlist();
QString Lire_Ligne_Playlist();
void Afficher_Erreur_Playlist();

// Information panels of the playlist window.
void Afficher_Infos_Entree(int Index);
void Afficher_Infos_Audio(int Index, int NumAudio);
void Afficher_Info_ST(int Index);
void Activer_Decallage();
void Desactiver_Decallage();
void Afficher_Duree_Playlist();

} // namespace Module_PlayList
