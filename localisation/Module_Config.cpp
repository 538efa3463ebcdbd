// The settings file lunav.ini: 32 lines in a fixed order, read at start-up and written on quitting.
//
// Lines 1 to 5 are the header line, [VERSION], the release "0.5b", [LANGUE] and the language;
// from line 6 on each item is a key or section line, followed by its value line when it has one;
// line 32 closes the file and is never read. Flags are written "1" or "0", numbers with a blank
// or a minus sign before them and one blank after (" 20 ").
#include "localisation/Module_Config.h"

#include "localisation/Module_Language.h"
#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/letter_case.h"
#include "platform/text/file_handle.h"
#include "player/Module_Player.h"
#include "subtitles/Module_Subtitle.h"

#include <array>
#include <string_view>

namespace Module_Config {

namespace {

using Module_Language::Texte;
using Module_Subtitle::Msg_Erreur;

constexpr std::int32_t Blanc = 0xFFFFFF;

// File handle 2: the reader or the writer, open only within one call of Lire_Config or
// Ecrire_Config.
text::FileHandle& Fichier_Config()
{
    static text::FileHandle fichier;
    return fichier;
}

QString Chemin_Config() { return forms::App::Path() + QStringLiteral("/lunav.ini"); }

QString Texte_Drapeau(bool valeur) { return valeur ? QStringLiteral("1") : QStringLiteral("0"); }

// One item of lines 6 to 31: its key or section line as written, the item's name in the error
// message, and how its value line is read and written (none for a section line without value).
struct Element {
    std::u16string_view cle;
    std::u16string_view nom;
    void (*lire)(const QString& valeur);
    void (*ecrire)(text::AtomicWriter& fichier);
};

Type_Config_ST& ST() { return Config.Sous_Titrage; }

constexpr std::array<Element, 15> Elements{{
    {u"[SOUS TITRAGE]", u"[SOUS TITRAGE]", nullptr, nullptr},
    {u">Police", u">Police",
     [](const QString& v) { ST().Police = v; },
     [](text::AtomicWriter& f) { f.writeLine(ST().Police); }},
    {u">Gras", u">Bold",
     [](const QString& v) { ST().Gras = runtime::ToBoolean(v); },
     [](text::AtomicWriter& f) { f.writeLine(Texte_Drapeau(ST().Gras)); }},
    {u">Italique", u">Italique",
     [](const QString& v) { ST().Italique = runtime::ToBoolean(v); },
     [](text::AtomicWriter& f) { f.writeLine(Texte_Drapeau(ST().Italique)); }},
    {u">Taille", u">Taille",
     [](const QString& v) { ST().Taille = runtime::ToInt16(runtime::Val(v)); },
     [](text::AtomicWriter& f) { f.writeNumberLine(ST().Taille); }},
    {u">Couleur", u">Couleur",
     [](const QString& v) { ST().Couleur = v; },
     [](text::AtomicWriter& f) {
         if (const auto* nombre = std::get_if<std::int32_t>(&ST().Couleur))
             f.writeNumberLine(*nombre);
         else
             f.writeLine(std::get<QString>(ST().Couleur));
     }},
    {u">Transparence", u">Transparence",
     [](const QString& v) { ST().Transparence = runtime::ToFlag(v); },
     [](text::AtomicWriter& f) { f.writeLine(Texte_Drapeau(ST().Transparence)); }},
    {u"[PLAYLIST]", u"[PLAYLIST]", nullptr, nullptr},
    {u">Repeter", u">Repeter",
     [](const QString& v) { Config.Repeter = runtime::ToFlag(v); },
     [](text::AtomicWriter& f) { f.writeLine(Texte_Drapeau(Config.Repeter)); }},
    {u"[LECTEURS]", u"[LECTEURS]", nullptr, nullptr},
    {u">CD1", u">CD1",
     [](const QString& v) { Config.CD1 = v; },
     [](text::AtomicWriter& f) { f.writeLine(Config.CD1); }},
    {u">CD2", u">CD2",
     [](const QString& v) { Config.CD2 = v; },
     [](text::AtomicWriter& f) { f.writeLine(Config.CD2); }},
    // The volume follows its section line directly. The level written is the one playing now.
    {u"[VOLUME]", u"[VOLUME]",
     [](const QString& v) { Config.Volume = runtime::ToInt16(runtime::Val(v)); },
     [](text::AtomicWriter& f) { f.writeNumberLine(Module_Player::Volume); }},
    {u"[CONFIG]", u"[CONFIG]", nullptr, nullptr},
    {u">Enregistrer", u">Enregistrer",
     [](const QString& v) { Config.Enregistrer = runtime::ToFlag(v); },
     [](text::AtomicWriter& f) { f.writeLine(Texte_Drapeau(Config.Enregistrer)); }},
}};

QString Texte_De(std::u16string_view s) { return QString::fromUtf16(s.data(), qsizetype(s.size())); }

// Reads a key or section line; false when it is not `cle` (letter case aside).
bool Lire_Cle(std::u16string_view cle)
{
    return runtime::UpperCase(Lire_Ligne_Config()) == runtime::UpperCase(Texte_De(cle));
}

// Shows the reader's box for a misplaced item and gives false.
bool Element_Absent(std::u16string_view nom)
{
    Msg_Erreur = Texte(1006) + Texte_De(nom);
    Afficher_Erreur_Config();
    return false;
}

// The reading itself; the failures it throws are reported by Lire_Config.
bool Lire_Fichier_Config()
{
    Ouvrir_Config_Lecture();
    if (Lire_Ligne_Config().left(2) != u"<<") {
        Msg_Erreur = Texte(1004);
        Afficher_Erreur_Config();
        return false;
    }
    if (!Lire_Cle(u"[VERSION]"))
        return Element_Absent(u"[VERSION]");
    if (Lire_Ligne_Config() != u"0.5b") {
        Msg_Erreur = Texte(1005);
        Afficher_Erreur_Config();
        return false;
    }
    if (!Lire_Cle(u"[LANGUE]"))
        return Element_Absent(u"[LANGUE]");
    Config.Langue = Lire_Ligne_Config();
    if (!Module_Language::Charger_Langue()) {
        Fermer_Config();
        return false;
    }
    for (const Element& element : Elements) {
        if (!Lire_Cle(element.cle))
            return Element_Absent(element.nom);
        if (element.lire)
            element.lire(Lire_Ligne_Config());
    }
    Fermer_Config();
    return true;
}

// The box of a settings file that cannot be written.
void Afficher_Ecriture_Impossible()
{
    Msg_Erreur = Texte(1003);
    forms::MsgBox(Msg_Erreur, forms::vbOKOnly + forms::vbInformation);
}

} // namespace

bool Lire_Config()
{
    try {
        return Lire_Fichier_Config();
    } catch (const runtime::Failure& echec) {
        Msg_Erreur = Texte_Echec(echec);
        Afficher_Erreur_Config();
        return false;
    }
}

void Ecrire_Config()
{
    if (!Ouvrir_Config_Ecriture())
        return;
    // The lines go to a temporary file that replaces lunav.ini only once all of them are written:
    // a failure on the way (a value holding a line break, a full disc) leaves the previous file
    // whole.
    try {
        text::AtomicWriter& f = Fichier_Config().writer;
        f.writeLine(QStringLiteral("<< Lunavex - configuration file>>"));
        f.writeLine(QStringLiteral("[VERSION]"));
        f.writeLine(QStringLiteral("0.5b"));
        f.writeLine(QStringLiteral("[LANGUE]"));
        f.writeLine(Config.Langue);
        for (const Element& element : Elements) {
            f.writeLine(Texte_De(element.cle));
            if (element.ecrire)
                element.ecrire(f);
        }
        f.writeLine(QStringLiteral("<< Do not change this file >>"));
        Fermer_Config();
    } catch (const runtime::Failure&) {
        Fichier_Config().writer.cancel();
        Afficher_Ecriture_Impossible();
    }
}

void Ouvrir_Config_Lecture() { Fichier_Config().reader.open(Chemin_Config()); }

bool Ouvrir_Config_Ecriture()
{
    try {
        Fichier_Config().writer.open(Chemin_Config());
        return true;
    } catch (const runtime::Failure&) {
        Afficher_Ecriture_Impossible();
        return false;
    }
}

void Fermer_Config()
{
    Fichier_Config().close();
}

QString Lire_Ligne_Config()
{
    Ligne_Lue = Fichier_Config().reader.readLine();
    return Ligne_Lue;
}

void Afficher_Erreur_Config()
{
    forms::MsgBox(Texte(1010) + u'\n' + Msg_Erreur + u'\n' + Texte(1009),
                  forms::vbOKOnly + forms::vbCritical);
    Fermer_Config();
}

QString Texte_Echec(const runtime::Failure& echec)
{
    return Texte(1007) + u'\n' + Texte(1008) + echec.NumberAndDescription() + u'\n' + Texte(1009);
}

std::int32_t Couleur_RGB(const Valeur_Couleur& couleur)
{
    if (const auto* nombre = std::get_if<std::int32_t>(&couleur))
        return *nombre;
    try {
        return runtime::ToInt32(runtime::ToNumber(std::get<QString>(couleur)));
    } catch (const runtime::Failure&) {
        return Blanc;
    }
}

} // namespace Module_Config
