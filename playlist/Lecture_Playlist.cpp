// Reading a playlist file into its entries.
//
// lvx: the line "#EXTLVX", then one block of five lines per entry:
//     #TRACK
//     Titre=<title>
//     Media=<path, which may begin with $$CD1$$ or $$CD2$$>
//     Audio=<associated audio paths joined by ";">
//     SousT=<subtitle path>
// Extended M3U: the line "#EXTM3U"; each "#EXTINF" line (its title after the first ",") is
// followed by the path of its medium; every other line is passed over.
#include "playlist/Lecture_Playlist.h"

#include <QDir>
#include <array>

#include "localisation/Module_Config.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/letter_case.h"

namespace Module_PlayList {

namespace {

using Lire = std::function<QString()>;

// The media path with its drive placeholder replaced; Changer_CD is set when the second drive is
// asked for and there is none.
QString Resoudre_Lecteur(const QString& media, bool& Changer_CD)
{
    const auto& config = Module_Config::Config;
    const QString debut = media.left(7);
    const QString reste = media.mid(7);
    if (debut == QLatin1String("$$CD1$$"))
        return config.CD1 + reste;
    if (debut == QLatin1String("$$CD2$$")) {
        if (config.CD2 == QLatin1String("Aucun")) {
            Changer_CD = true;
            return config.CD1 + reste;
        }
        return config.CD2 + reste;
    }
    return media;
}

// An M3U path, relative to the current folder unless it is absolute.
QString Chemin_M3U(const QString& chemin)
{
    return chemin.startsWith(u'/') ? chemin : QDir::currentPath() + u'/' + chemin;
}

// The paths of an lvx audio value: none when it is empty; else split at every ";", empty pieces
// included.
QStringList Chemins_Audio(const QString& audio)
{
    return audio.isEmpty() ? QStringList() : audio.split(u';');
}

// The five lines of an lvx block; false when the file ends inside it.
bool Lire_Bloc(text::LineReader& fichier, std::array<QString, 5>& lignes, const Lire& lire)
{
    for (QString& ligne : lignes) {
        if (fichier.atEnd())
            return false;
        ligne = lire();
    }
    return true;
}

void Lire_M3U(text::LineReader& fichier, const Lire& lire, std::vector<Entree_Lue>& entrees)
{
    // Every line counts but a path: a line before the first announcement leaves no entry
    // numbered 1, and the list is then not replaced.
    int compteur = 0;
    while (!fichier.atEnd()) {
        ++compteur;
        const QString ligne = lire();
        if (!ligne.startsWith(QLatin1String("#EXTINF")))
            continue;
        // An announcement on the last line has no path: nothing to add.
        if (fichier.atEnd())
            return;
        const QString chemin = lire();
        const qsizetype virgule = ligne.indexOf(u',');
        Entree_Lue& e = entrees.emplace_back();
        e.Numero = compteur;
        e.Titre = virgule < 0 ? QString() : ligne.mid(virgule + 1);
        e.Media = Chemin_M3U(chemin);
    }
}

void Lire_Lvx(text::LineReader& fichier, const Lire& lire, std::vector<Entree_Lue>& entrees)
{
    int bloc = 0;
    std::array<QString, 5> lignes;
    while (!fichier.atEnd()) {
        ++bloc;
        // A block cut short adds nothing and sounds no beep.
        if (!Lire_Bloc(fichier, lignes, lire))
            return;
        Entree_Lue e;
        e.Numero = bloc;
        if (runtime::UpperCase(lignes[0]) != QLatin1String("#TRACK"))
            ++e.Cles_Fausses;
        // The value of a key line: from its seventh character, whatever its key; keys are
        // compared upper-cased.
        const auto valeur = [&](const QString& ligne, QLatin1String cle) {
            if (runtime::UpperCase(ligne.left(6)) != cle)
                ++e.Cles_Fausses;
            return ligne.mid(6);
        };
        e.Titre = valeur(lignes[1], QLatin1String("TITRE="));
        e.Media = Resoudre_Lecteur(valeur(lignes[2], QLatin1String("MEDIA=")), e.Changer_CD);
        e.Audios = Chemins_Audio(valeur(lignes[3], QLatin1String("AUDIO=")));
        // The path keeps its case, which names the file.
        e.Sous_Titre = valeur(lignes[4], QLatin1String("SOUST="));
        entrees.push_back(std::move(e));
    }
}

} // namespace

Playlist_Lue Lire_Playlist(text::LineReader& fichier, const std::function<QString()>& Lire_Ligne)
{
    Playlist_Lue lue;
    try {
        const QString premiere = fichier.atEnd() ? QString() : runtime::UpperCase(Lire_Ligne());
        if (premiere == QLatin1String("#EXTM3U")) {
            lue.Format = Format_Playlist::M3U;
            Lire_M3U(fichier, Lire_Ligne, lue.Entrees);
        } else if (premiere == QLatin1String("#EXTLVX")) {
            lue.Format = Format_Playlist::Lvx;
            Lire_Lvx(fichier, Lire_Ligne, lue.Entrees);
        }
    } catch (const runtime::Failure&) {
        lue.Interrompue = true;
    }
    return lue;
}

} // namespace Module_PlayList
