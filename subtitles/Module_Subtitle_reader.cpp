// Reading a SubViewer file: the header of tagged values, then pairs of a time line and a text
// line up to "[END]", each text laid out for the screen as it is read.
#include "subtitles/Module_Subtitle.h"

#include <array>
#include <utility>

#include "localisation/Module_Language.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/letter_case.h"
#include "platform/runtime/time_text.h"
#include "platform/text/file_handle.h"

namespace Module_Subtitle {

namespace {

using Module_Language::Texte;

// File handle 1 and the path it was opened with (the error box names it).
text::LineReader& Fichier_ST()
{
    static text::LineReader reader;
    return reader;
}
QString& Chemin_Fichier_ST()
{
    static QString path;
    return path;
}

// A failure of the file's content, with its message already composed.
struct Erreur_Contenu {
    QString message;
};
[[noreturn]] void Echouer(QString message)
{
    throw Erreur_Contenu{std::move(message)};
}

// The header tags and the value each one fills.
struct Balise {
    const char* nom;
    QString* valeur; // nullptr for "[DELAY]", which is a number
};
std::array<Balise, 7> Balises()
{
    return {{{"[TITLE]", &ST_Titre},
             {"[AUTHOR]", &ST_Auteur},
             {"[SOURCE]", &ST_Source},
             {"[PRG]", &ST_Prg},
             {"[FILEPATH]", &ST_Chemin},
             {"[DELAY]", nullptr},
             {"[CD TRACK]", &ST_Piste_CD}}};
}

void Lire_Delai(const QString& valeur)
{
    const double v = runtime::Val(valeur);
    if (v < 0 || v > 59)
        Echouer(Texte(1301) + QStringLiteral("[DELAY]") + QChar('\n') + Texte(1302));
    ST_Delai = runtime::ToInt16(v);
}

// Reads the header up to "[BEGIN]".
void Lire_En_Tete()
{
    const auto balises = Balises();
    for (;;) {
        const QString ligne = runtime::UpperCase(Lire_Ligne_ST());
        if (ligne == QLatin1String("[BEGIN]"))
            return;
        for (const Balise& balise : balises) {
            if (ligne != QLatin1String(balise.nom))
                continue;
            const QString valeur = Lire_Ligne_ST();
            if (valeur.startsWith(QChar('[')))
                Echouer(Texte(1301) + QLatin1String(balise.nom));
            if (balise.valeur)
                *balise.valeur = valeur;
            else
                Lire_Delai(valeur);
            break;
        }
    }
}

// The start time of a time line (its characters 2 to 9) in seconds since midnight.
int32_t Lire_Debut(const QString& ligne_heure, QString& debut)
{
    debut = ligne_heure.mid(1, 8);
    const auto secondes = runtime::TimeOfDaySeconds(debut);
    if (!secondes)
        Echouer(Texte(1308) + QChar('\n') + Texte(1309));
    return *secondes;
}

// Reads the pairs of time and text lines up to "[END]" and closes the table with its end record.
void Lire_Corps()
{
    Lire_Ligne_ST(); // the line after "[BEGIN]"
    int i = 1;
    int32_t precedent = 0;
    QString ligne_heure = Lire_Ligne_ST();
    while (ligne_heure != QLatin1String("[END]")) {
        // The record number lives on in the 16-bit subtitle cursor.
        if (i >= INT16_MAX)
            runtime::Raise(runtime::ErrOverflow);
        Dimensionner_Sous_Titres(i);
        QString debut;
        const int32_t secondes = Lire_Debut(ligne_heure, debut);
        Sous_Titres[i].Debut = debut;
        if (i > 1 && secondes < precedent)
            Echouer(Texte(1303) + debut + QChar('\n') + Texte(1304));
        if (i > 1 && secondes == precedent)
            Echouer(Texte(1303) + debut + QChar('\n') + Texte(1305));
        precedent = secondes;
        Decouper_Texte_ST(Lire_Ligne_ST(), i);
        ++i;
        ligne_heure = Lire_Ligne_ST();
    }
    Dimensionner_Sous_Titres(i);
    Type_Sous_Titre& fin = Sous_Titres[i];
    fin.Debut = QStringLiteral("23:59:59");
    fin.Ligne1 = QStringLiteral("Fin");
    fin.Ligne2 = QStringLiteral("Fin");
}

} // namespace

bool Charger_Sous_Titres(const QString& Fichier)
{
    return Lire_Fichier_Sous_Titres(Fichier);
}

bool Lire_Fichier_Sous_Titres(const QString& Fichier)
{
    for (const Balise& balise : Balises())
        if (balise.valeur)
            balise.valeur->clear();
    ST_Delai.reset();
    Sous_Titres.clear();
    Dimensionner_Sous_Titres(0);

    const text::ScopedClose fermeture(Fichier_ST());
    try {
        Ouvrir_Fichier_ST(Fichier);
        Lire_En_Tete();
        Lire_Corps();
        return true;
    } catch (const Erreur_Contenu& erreur) {
        Msg_Erreur = erreur.message;
    } catch (const runtime::Failure& failure) {
        Msg_Erreur = Texte(1306) + QChar('\n') + Texte(1307) + failure.NumberAndDescription();
    }
    Afficher_Erreur_ST();
    return false;
}

void Ouvrir_Fichier_ST(const QString& Fichier)
{
    Chemin_Fichier_ST() = Fichier;
    Fichier_ST().open(Fichier);
}

void Fermer_Fichier_ST()
{
    Fichier_ST().close();
}

QString Lire_Ligne_ST()
{
    return Fichier_ST().readLine();
}

Type_Sous_Titre* Enregistrement_ST(int Index)
{
    if (Index < 1 || Index >= static_cast<int>(Sous_Titres.size()))
        return nullptr;
    return &Sous_Titres[static_cast<std::size_t>(Index)];
}

void Dimensionner_Sous_Titres(int n)
{
    Sous_Titres.resize(static_cast<std::size_t>(n < 0 ? 0 : n) + 1);
}

void Afficher_Erreur_ST()
{
    forms::MsgBox(Chemin_Fichier_ST() + Texte(1310) + QChar('\n') + Msg_Erreur,
                  forms::vbOKOnly + forms::vbCritical);
    Fermer_Fichier_ST();
}

} // namespace Module_Subtitle
