// Playlist files: the lvx format, read and written, and the extended M3U format, read. Every
// entry read is analysed and appended through Ajouter_Media; the first one added as number 1
// replaces the playlist.
//
// lvx: the line "#EXTLVX", then one block of five lines per entry:
//     #TRACK
//     Titre=<title>
//     Media=<path, which may begin with $$CD1$$ or $$CD2$$>
//     Audio=<associated audio paths joined by ";">
//     SousT=<subtitle path>
#include "playlist/Module_PlayList.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <vector>

#include "localisation/Module_Config.h"
#include "localisation/Module_Language.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/long_task.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/letter_case.h"
#include "platform/text/encoding.h"
#include "platform/text/file_handle.h"
#include "playlist/Analyses_En_Avance.h"
#include "playlist/Frm_PlayList.h"
#include "subtitles/Module_Subtitle.h"

namespace Module_PlayList {

namespace {

using Module_Language::Texte;

// File handle 3: open only during one read or one write.
text::FileHandle& Handle_3()
{
    static text::FileHandle fichier;
    return fichier;
}

void Signaler_Fichier_Playlist(const QString& Fichier)
{
    Module_Subtitle::Msg_Erreur = Fichier + QStringLiteral(" : ") + Texte(1207);
    Afficher_Erreur_Playlist();
}

// The value of a key line: from its seventh character. A key that is not the one expected beeps;
// keys are compared upper-cased.
QString Valeur_Cle(const QString& ligne, QLatin1String cle)
{
    if (runtime::UpperCase(ligne.left(6)) != cle)
        forms::Beep();
    return ligne.mid(6);
}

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

// The five lines of an lvx block, read with `lire`; false when the file ends inside it (a block
// cut short adds nothing and sounds no beep).
template <class Lire>
bool Lire_Bloc(text::LineReader& fichier, std::array<QString, 5>& lignes, Lire lire)
{
    for (QString& ligne : lignes) {
        if (fichier.atEnd())
            return false;
        ligne = lire();
    }
    return true;
}

// The media files that reading the playlist will analyse, in that order: each entry's medium,
// then its associated audio files. Read from a reader of its own, silently: a line it cannot
// read ends the list. Only a plain file is read twice, as the line reader opens nothing else:
// from a pipe the lines would be lost to the reading itself. Analysed one after another, the
// media need no list ahead.
QStringList Medias_A_Analyser(const QString& Fichier)
{
    QStringList medias;
    if (!Analyse_Parallele)
        return medias;
    try {
        text::LineReader fichier(Fichier);
        const auto lire = [&fichier] { return fichier.readLine(); };
        const QString premiere = fichier.atEnd() ? QString() : runtime::UpperCase(lire());
        if (premiere == QLatin1String("#EXTM3U")) {
            while (!fichier.atEnd())
                if (lire().startsWith(QLatin1String("#EXTINF")) && !fichier.atEnd())
                    medias += Chemin_M3U(lire());
        } else if (premiere == QLatin1String("#EXTLVX")) {
            std::array<QString, 5> lignes;
            while (!fichier.atEnd() && Lire_Bloc(fichier, lignes, lire)) {
                bool changer_cd = false;
                medias += Resoudre_Lecteur(lignes[2].mid(6), changer_cd);
                medias += Chemins_Audio(lignes[3].mid(6));
            }
        }
    } catch (const runtime::Failure&) {
        // What was read so far is analysed ahead; the rest when it is asked for.
    }
    return medias;
}

void Lire_M3U()
{
    auto& fichier = Handle_3().reader;
    int compteur = 0;
    while (!fichier.atEnd()) {
        ++compteur;
        const QString ligne = Lire_Ligne_Playlist();
        if (!ligne.startsWith(QLatin1String("#EXTINF")))
            continue;
        const qsizetype virgule = ligne.indexOf(u',');
        const QString titre = virgule < 0 ? QString() : ligne.mid(virgule + 1);
        // An announcement on the last line has no path: nothing to add.
        if (fichier.atEnd())
            return;
        Ajouter_Media(Chemin_M3U(Lire_Ligne_Playlist()), Bloc_Lvx.Liste_Audio, 0, false, titre, compteur, 1);
    }
}

void Lire_Lvx()
{
    auto& fichier = Handle_3().reader;
    int bloc = 0;
    while (!fichier.atEnd()) {
        ++bloc;
        std::array<QString, 5> lignes;
        if (!Lire_Bloc(fichier, lignes, &Lire_Ligne_Playlist))
            return;

        if (runtime::UpperCase(lignes[0]) != QLatin1String("#TRACK"))
            forms::Beep();
        Bloc_Lvx.Titre = Valeur_Cle(lignes[1], QLatin1String("TITRE="));
        const QString media = Valeur_Cle(lignes[2], QLatin1String("MEDIA="));
        const QString audio = Valeur_Cle(lignes[3], QLatin1String("AUDIO="));
        // The key is compared upper-cased; the path keeps its case, which names the file.
        Bloc_Lvx.Sous_Titre = Valeur_Cle(lignes[4], QLatin1String("SOUST="));

        Bloc_Lvx.Liste_Audio = QStringList{QString()} + Chemins_Audio(audio);
        // The audio count is a 16-bit number: a block naming more files is an overflow of the
        // reading, before its entry is analysed.
        const int nb_audio = runtime::ToInt16(static_cast<double>(Bloc_Lvx.Liste_Audio.size() - 1));

        bool changer_cd = false;
        Bloc_Lvx.Media = Resoudre_Lecteur(media, changer_cd);

        const bool ajoute = Ajouter_Media_Reussi(Bloc_Lvx.Media, Bloc_Lvx.Liste_Audio, nb_audio, changer_cd,
                                                 Bloc_Lvx.Titre, bloc, 1);
        const qsizetype longueur = Bloc_Lvx.Sous_Titre.size();
        if (longueur > 6) {
            if (ajoute)
                Associer_Sous_Titre(Bloc_Lvx.Sous_Titre, QStringLiteral(" "));
        } else if (longueur > 0) {
            Module_Subtitle::Msg_Erreur = Texte(1208);
            Afficher_Erreur_Playlist();
        }
    }
}

// The five lines of entry i.
std::array<QString, 5> Lignes_Lvx(const Entree_Playlist& e)
{
    QStringList audios;
    const int n = std::min<int>(e.Nb_Audios, static_cast<int>(e.Audios.size()) - 1);
    for (int k = 1; k <= n; ++k)
        audios += e.Audios[static_cast<std::size_t>(k)].Fichier;
    return {QStringLiteral("#TRACK"), QStringLiteral("Titre=") + e.Titre, QStringLiteral("Media=") + e.Media,
            QStringLiteral("Audio=") + audios.join(u';'), QStringLiteral("SousT=") + e.Sous_Titre.Fichier};
}

} // namespace

void Charger_Playlist(const QString& Fichier)
{
    Ouvrir_Playlist_Lecture(Fichier);
    auto& fichier = Handle_3().reader;
    if (!fichier.isOpen())
        return;
    const text::ScopedClose fermeture(fichier);
    // The windows stay painted while the entries are added; the user's input and the timers
    // wait until the reading is over.
    const forms::LongTask lecture;
    // The media are analysed ahead while the entries are read and added one by one.
    const Lecture_En_Avance avance(Medias_A_Analyser(Fichier));
    try {
        const QString premiere = fichier.atEnd() ? QString() : runtime::UpperCase(Lire_Ligne_Playlist());
        if (premiere == QLatin1String("#EXTM3U"))
            Lire_M3U();
        else if (premiere == QLatin1String("#EXTLVX"))
            Lire_Lvx();
    } catch (const runtime::Failure&) {
        // The file could not be read to its end: the entries read before stay.
        Fermer_Playlist();
        Signaler_Fichier_Playlist(Fichier);
    }
}

void Sauver_Playlist(const QString& Fichier)
{
    const int n = std::min<int>(Nombre_Entrees(), static_cast<int>(Playlist.size()) - 1);
    std::vector<std::array<QString, 5>> blocs;
    for (int i = 1; i <= n; ++i) {
        blocs.push_back(Lignes_Lvx(Playlist[static_cast<std::size_t>(i)]));
        // A line break inside a value would break every later line of the file.
        for (const QString& ligne : blocs.back())
            if (text::hasLineBreak(ligne)) {
                Signaler_Fichier_Playlist(Fichier);
                return;
            }
    }
    try {
        Ouvrir_Playlist_Ecriture(Fichier);
        auto& ecriture = Handle_3().writer;
        ecriture.writeLine(QStringLiteral("#EXTLVX"));
        for (const auto& bloc : blocs)
            for (const QString& ligne : bloc)
                ecriture.writeLine(ligne);
        Fermer_Playlist();
    } catch (const runtime::Failure&) {
        // The previous file stays whole.
        Handle_3().writer.cancel();
        Signaler_Fichier_Playlist(Fichier);
    }
}

void Ouvrir_Playlist_Lecture(const QString& Fichier)
{
    try {
        Handle_3().reader.open(Fichier);
    } catch (const runtime::Failure&) {
        Signaler_Fichier_Playlist(Fichier);
    }
}

void Ouvrir_Playlist_Ecriture(const QString& Fichier)
{
    Handle_3().writer.open(Fichier);
}

void Fermer_Playlist()
{
    Handle_3().close();
}

QString Lire_Ligne_Playlist()
{
    Module_Config::Ligne_Lue = Handle_3().reader.readLine();
    return Module_Config::Ligne_Lue;
}

void Afficher_Erreur_Playlist()
{
    forms::MsgBox(Module_Subtitle::Msg_Erreur, forms::vbOKOnly + forms::vbCritical);
}

} // namespace Module_PlayList
