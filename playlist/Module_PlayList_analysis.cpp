// Media analysis: a file is rendered into a graph of its own, which is inspected for its
// duration, video size, sound and video renderers and container, and released again. The graph
// is never run, so nothing is shown or heard.
#include "playlist/Module_PlayList.h"

#include "platform/forms/dialogs.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/time_text.h"
#include "player/Module_Player.h"
#include "subtitles/Module_Subtitle.h"

namespace Module_PlayList {

namespace {

// The first characters of a renderer's name that tell what it renders.
constexpr QLatin1String Prefixe_Video("Video Renderer");
constexpr QLatin1String Prefixe_Son("Default Direct");

} // namespace

bool Lire_Infos_Media(const QString& Fichier)
{
    try {
        // A new graph replaces any graph still held from an earlier analysis.
        Liberer_Infos_Media();
        Info_Graphe = graph::FilgraphManager();
        Info_Graphe.RenderFile(Fichier);
        Info_Position = Info_Graphe;
        Info_Video = Info_Graphe;
        Info_Nb_Streams = Compter_Streams_Audio();
        Noter_Duree(Info_Position.Duration());
        if (Info_Video_Presente) {
            Info_Hauteur = Info_Video.VideoHeight();
            Info_Largeur = Info_Video.VideoWidth();
        }
        Liberer_Infos_Media();
        return true;
    } catch (const runtime::Failure&) {
        // The graph's failures, and a duration too long for its text.
    }
    // The graph of a failed analysis is never used again.
    Liberer_Infos_Media();
    Module_Player::Signaler_Media_Illisible(Fichier);
    return false;
}

void Noter_Duree(double Duree)
{
    Info_Duree = Duree;
    Info_Duree_Texte = runtime::DurationText(Duree);
}

std::int16_t Compter_Streams_Audio()
{
    Chercher_Type_Media();
    Info_Video_Presente = false;
    Info_Audio_Present = false;
    Info_Asso_Audio = false;
    std::int16_t n = 0;
    for (const graph::IFilterInfo& filtre : Info_Graphe.FilterCollection()) {
        const QString debut = filtre.Name().left(Prefixe_Video.size());
        if (debut == Prefixe_Video) {
            Info_Video_Presente = true;
            Info_Asso_Audio = true;
        } else if (debut == Prefixe_Son) {
            Info_Audio_Present = true;
            ++n;
        }
    }
    Info_Asso_Audio = Info_Video_Presente;
    return n;
}

void Chercher_Type_Media()
{
    // The type of the first splitter or parser of the three known names, in the graph's order.
    Module_Player::Type_Media_Analyse = QStringLiteral("Autre");
    for (const graph::IFilterInfo& filtre : Info_Graphe.FilterCollection()) {
        const QString nom = filtre.Name();
        if (nom == QLatin1String("AVI Splitter")) {
            Module_Player::Type_Media_Analyse = QStringLiteral("AVI");
            return;
        }
        if (nom == QLatin1String("MPEG-I Stream Splitter")) {
            Module_Player::Type_Media_Analyse = QStringLiteral("MPEG");
            return;
        }
        if (nom == QLatin1String("Wave Parser")) {
            Module_Player::Type_Media_Analyse = QStringLiteral("WAV");
            return;
        }
    }
}

void Liberer_Infos_Media()
{
    Info_Position.reset();
    Info_Video.reset();
    Info_Graphe.reset();
}

void Afficher_Erreur_Media()
{
    forms::MsgBox(Module_Subtitle::Msg_Erreur, forms::vbOKOnly + forms::vbCritical);
}

} // namespace Module_PlayList
