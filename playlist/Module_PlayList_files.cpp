// Playlist files: the lvx format, read and written, and the extended M3U format, read. The file
// is read whole first (Lecture_Playlist.h); every entry read is then analysed and appended
// through Ajouter_Media, the first one added as number 1 replacing the playlist.
#include "playlist/Module_PlayList.h"

#include <algorithm>
#include <array>
#include <vector>

#include "localisation/Module_Config.h"
#include "localisation/Module_Language.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/long_task.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/failure.h"
#include "platform/text/encoding.h"
#include "platform/text/file_handle.h"
#include "playlist/Analyses_En_Avance.h"
#include "playlist/Lecture_Playlist.h"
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

// The blocks of an lvx file, added in turn, their media analysed ahead: a block's key lines that
// are not the expected ones beep before its medium is analysed; its subtitle file is read only
// once its entry is added.
void Ajouter_Blocs_Lvx(const std::vector<Entree_Lue>& blocs)
{
    const Lecture_En_Avance avance(Medias_A_Analyser(blocs));
    for (const Entree_Lue& b : blocs) {
        for (int i = 0; i < b.Cles_Fausses; ++i)
            forms::Beep();
        Bloc_Lvx.Titre = b.Titre;
        Bloc_Lvx.Sous_Titre = b.Sous_Titre;
        Bloc_Lvx.Liste_Audio = QStringList{QString()} + b.Audios;
        // The audio count is a 16-bit number: a block naming more files is an overflow of the
        // reading, before its entry is analysed.
        const int nb_audio = runtime::ToInt16(static_cast<double>(b.Audios.size()));
        Bloc_Lvx.Media = b.Media;

        const bool ajoute = Ajouter_Media_Reussi(Bloc_Lvx.Media, Bloc_Lvx.Liste_Audio, nb_audio, b.Changer_CD,
                                                 Bloc_Lvx.Titre, b.Numero, 1);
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
    // The windows stay painted while the file is read and its entries added; the user's input
    // and the timers wait until the reading is over.
    const forms::LongTask lecture;
    Playlist_Lue lue;
    {
        const text::ScopedClose fermeture(fichier);
        lue = Lire_Playlist(fichier, &Lire_Ligne_Playlist);
    }
    try {
        if (lue.Format == Format_Playlist::M3U)
            Ajouter_Medias(lue.Entrees, 1);
        else if (lue.Format == Format_Playlist::Lvx)
            Ajouter_Blocs_Lvx(lue.Entrees);
    } catch (const runtime::Failure&) {
        // The entry that failed ends the reading.
        lue.Interrompue = true;
    }
    // The file could not be read to its end: the entries added before stay.
    if (lue.Interrompue)
        Signaler_Fichier_Playlist(Fichier);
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
