#pragma once
// SubViewer subtitle files: the subtitle table of the last file read, its header values, the
// layout of each line for the screen, the cursor of the next subtitle due, and the display switch.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace Module_Subtitle {

struct Type_Sous_Titre {
    QString Debut;              // start time as written, hh:mm:ss ("23:59:59" in the end record)
    QString Ligne1;
    QString Ligne2;
    std::int16_t X_Ligne1 = 0;  // left edge in pixels, centred on the screen
    std::int16_t X_Ligne2 = 0;
    std::int16_t Taille_ST = 0; // fitted size in points; 0 = not yet fitted
};

// Element 0 is never used; 1..n are the subtitles; n + 1 is the end record.
inline std::vector<Type_Sous_Titre> Sous_Titres;
// Record Index of the table (1 up to its last record), nullptr when there is none.
Type_Sous_Titre* Enregistrement_ST(int Index);

// Header values of the last file read.
inline QString ST_Titre;
inline QString ST_Auteur;
inline QString ST_Source;
inline QString ST_Prg;
inline QString ST_Chemin;
inline std::optional<int> ST_Delai; // 0..59 seconds, or none (counts as 0)
inline QString ST_Piste_CD;

// The program-wide error text that each reader fills before it shows its box.
inline QString Msg_Erreur;

// The subtitle cursor: "Aucun" = look the next subtitle up again at the next tick.
inline QString Heure_ST_Suivant;
inline std::int16_t Num_ST_Suivant = 0;

// True while the subtitle display is switched on.
inline bool Affichage_ST = false;

// Reader.
bool Charger_Sous_Titres(const QString& Fichier);
bool Lire_Fichier_Sous_Titres(const QString& Fichier);
void Ouvrir_Fichier_ST(const QString& Fichier);
void Fermer_Fichier_ST();
QString Lire_Ligne_ST();
void Dimensionner_Sous_Titres(int n);
void Afficher_Erreur_ST();

// Layout.
std::int16_t Position_Separateur(const QString& Ligne);
void Decouper_Texte_ST(const QString& Ligne, int Index);
double Calculer_Position_X(const QString& Ligne, int Index);
// Gives the measuring font (the playlist window's) the subtitle look of the settings: face, size,
// boldness and italics. Done once the settings are read and whenever the settings window commits,
// so that every line is measured in the font the band draws with.
void Regler_Police_Mesure();

// Timing.
int Chercher_ST_Suivant(const QString& Heure);
QString Heure_ST(int Index);
QString Ligne1_ST(int Index);
QString Ligne2_ST(int Index);

// What the clock's tick shows on the overlay: the two lines and the record they come from
// (("", "", 1) clears it).
struct Sous_Titre_Du_Moment {
    QString Ligne1;
    QString Ligne2;
    int Index = 1;
};
// One tick of the clock whose text is Heure: moves the cursor and says what to show, nothing
// when the overlay stays as it is. The caller passes the result to
// Frm_Subtitle->Afficher_Sous_Titre. A clock that has passed the cursor's start time without
// showing it (a late tick) sends the cursor back to "Aucun", so the subtitle due is looked up
// again at once instead of waiting for a time that is already gone.
std::optional<Sous_Titre_Du_Moment> Avancer_Curseur_ST(const QString& Heure);

} // namespace Module_Subtitle
