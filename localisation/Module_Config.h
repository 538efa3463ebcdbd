#pragma once
// The settings record and the settings file lunav.ini in the program's folder.
#include <QString>
#include <cstdint>
#include <variant>

namespace runtime { struct Failure; }

namespace Module_Config {

// The subtitle colour holds the text of its line as read until the settings window stores a
// number; its users convert it with Couleur_RGB.
using Valeur_Couleur = std::variant<QString, std::int32_t>;

struct Type_Config_ST {
    Valeur_Couleur Couleur;
    QString Police;
    std::int16_t Taille = 0;
    bool Gras = false;
    bool Italique = false;
    bool Transparence = false;
};

struct Type_Config {
    QString Langue;
    Type_Config_ST Sous_Titrage;
    bool Repeter = false;
    QString CD1;
    QString CD2;
    std::int16_t Volume = 0;
    bool Enregistrer = false;
};

inline Type_Config Config;
// The last line read by the settings reader or the playlist reader.
inline QString Ligne_Lue;

bool Lire_Config();
void Ecrire_Config();
void Ouvrir_Config_Lecture();
bool Ouvrir_Config_Ecriture();
void Fermer_Config();
QString Lire_Ligne_Config();
void Afficher_Erreur_Config();

// The subtitle colour as an RGB number (red in the low byte), blanks around the text ignored.
std::int32_t Couleur_RGB(const Valeur_Couleur& couleur);

// The message of a failure met while reading the settings or the language file: Texte(1007), a
// line feed, Texte(1008), the failure's number, ", ", its description, a line feed, Texte(1009).
// Lire_Config shows it in its error box.
QString Texte_Echec(const runtime::Failure& echec);

// Draws the font sample of the settings window (Frm_Config's Lbl_Ex_Police): font name, size in
// points (a text is read as its number), bold, italic and text colour, set in that order.
using Valeur_Taille = std::variant<QString, double>;
void Afficher_Exemple_Police(const QString& Police, const Valeur_Taille& Taille, bool Gras,
                             bool Italique, const Valeur_Couleur& Couleur);

} // namespace Module_Config
