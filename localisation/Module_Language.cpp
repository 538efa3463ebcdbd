// The language file Lang.ini and the lookup of its texts.
//
// Lang.ini: line 1 the release "0.5b", line 2 empty, line 3 the language names separated by ";",
// line 4 empty, then one line per text ("0101;English text;Texte français"), comments ("#...")
// and blank lines. Only the texts of the current language are kept, in file order.
#include "localisation/Module_Language.h"

#include "localisation/Module_Config.h"
#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/failure.h"
#include "platform/text/line_reader.h"
#include "subtitles/Module_Subtitle.h"

#include <limits>

namespace Module_Language {

namespace {

// File handle 4: open only while a load runs.
text::LineReader& Fichier_Langue()
{
    static text::LineReader fichier;
    return fichier;
}

// Position (from 1) of the first ";" at or after position `debut` (from 1); 0 when there is none.
int Chercher_Separateur(const QString& ligne, int debut)
{
    if (debut > ligne.size())
        return 0;
    return int(ligne.indexOf(u';', debut - 1)) + 1;
}

// The `longueur` characters from position `debut` (from 1), fewer where the line ends first; a
// negative length is a failure.
QString Extraire(const QString& ligne, int debut, int longueur)
{
    if (longueur < 0)
        runtime::Raise(runtime::ErrInvalidCall);
    return ligne.mid(debut - 1, longueur);
}

// The record of one text line, in the language Num_Langue.
Entree_Texte Lire_Entree(const QString& ligne)
{
    Entree_Texte entree;
    entree.Numero = runtime::ToInt16(runtime::ToNumber(ligne.left(4)));
    // Character 5 is the separator; the fields of the languages follow, one ";" between each.
    // A search that finds no ";" starts the next one again at the beginning of the line.
    int p = 5;
    for (int i = 1; i < Num_Langue; ++i)
        p = Chercher_Separateur(ligne, p + 1);
    const int s = p + 1;
    int e = Chercher_Separateur(ligne, s + 1);
    if (e == 0)
        e = int(ligne.size()) + 1;
    entree.Libelle = Extraire(ligne, s, e - s);
    return entree;
}

// Reads the language names of line 3 and finds the current language among them.
void Lire_Noms_Langues()
{
    Nb_Langues = 0;
    Noms_Langues.clear();
    // n separators give n + 1 names; an empty line gives one empty name.
    QStringList noms = Lire_Ligne_Langue().split(u';');
    if (noms.size() > std::numeric_limits<std::int16_t>::max())
        runtime::Raise(runtime::ErrOverflow);
    Noms_Langues = std::move(noms);
    Nb_Langues = std::int16_t(Noms_Langues.size());
    const qsizetype index = Noms_Langues.indexOf(Module_Config::Config.Langue);
    Num_Langue = runtime::ToInt16(index >= 0 ? double(index + 1) : double(Nb_Langues) + 1);
}

void Ajouter_Texte(Entree_Texte entree)
{
    if (Dernier_Texte == std::numeric_limits<std::int16_t>::max())
        runtime::Raise(runtime::ErrOverflow);
    Table_Textes.push_back(std::move(entree));
    ++Dernier_Texte;
}

// The load itself; the file is open on entry and may be left open.
bool Lire_Fichier_Langue()
{
    if (Lire_Ligne_Langue() != u"0.5b") {
        Module_Subtitle::Msg_Erreur = QStringLiteral("The release of Lang.ini is not correct");
        Afficher_Erreur_Langue();
        return false;
    }
    if (!Lire_Ligne_Langue().isEmpty())
        return false;
    Lire_Noms_Langues();
    if (!Lire_Ligne_Langue().isEmpty())
        return false;

    Table_Textes.clear();
    Dernier_Texte = -1;
    do {
        const QString ligne = Lire_Ligne_Langue();
        if (ligne.isEmpty() || ligne.startsWith(u'#'))
            continue;
        Ajouter_Texte(Lire_Entree(ligne));
    } while (!Fichier_Langue().atEnd());
    return true;
}

} // namespace

bool Charger_Langue()
{
    if (!Ouvrir_Langue())
        return false;
    bool charge = false;
    try {
        charge = Lire_Fichier_Langue();
    } catch (...) {
        Fermer_Langue();
        throw;
    }
    Fermer_Langue();
    return charge;
}

bool Ouvrir_Langue()
{
    try {
        Fichier_Langue().open(forms::App::Path() + QStringLiteral("/Lang.ini"));
        return true;
    } catch (const runtime::Failure&) {
        Module_Subtitle::Msg_Erreur = QStringLiteral("Error reading Language file : Lang.ini");
        forms::MsgBox(Module_Subtitle::Msg_Erreur, forms::vbOKOnly + forms::vbInformation);
        return false;
    }
}

void Fermer_Langue() { Fichier_Langue().close(); }

QString Lire_Ligne_Langue() { return Fichier_Langue().readLine(); }

void Afficher_Erreur_Langue()
{
    forms::MsgBox(QStringLiteral("Error in Lang.ini\n") + Module_Subtitle::Msg_Erreur
                      + QStringLiteral("\nThe application can't continue"),
                  forms::vbOKOnly + forms::vbCritical);
    Fermer_Langue();
}

QString Texte(std::int16_t Numero)
{
    for (const Entree_Texte& entree : Table_Textes)
        if (entree.Numero == Numero)
            return entree.Libelle;
    return {};
}

} // namespace Module_Language
