#pragma once
// The language file Lang.ini: its language list, the texts of the current language and their
// lookup by number, and the captions of the windows.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace Module_Language {

struct Entree_Texte {
    std::int16_t Numero = 0;
    QString Libelle;
};

inline std::int16_t Nb_Langues = 0;
inline QStringList Noms_Langues;
inline std::int16_t Num_Langue = 0;
inline std::vector<Entree_Texte> Table_Textes;
inline std::int16_t Dernier_Texte = -1;

bool Charger_Langue();
bool Ouvrir_Langue();
void Fermer_Langue();
QString Lire_Ligne_Langue();
void Afficher_Erreur_Langue();
// The text of a number in the current language; empty when no text has that number.
QString Texte(std::int16_t Numero);

// Captions of the windows.
void Traduire_Frm_Player();
void Traduire_Frm_Config();
void Traduire_Frm_PlayList();

} // namespace Module_Language
