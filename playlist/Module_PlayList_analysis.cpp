// Media analysis: a file is rendered into an analysis graph of its own, which is inspected for
// its duration, video size, sound and video renderers and container, and released again. The
// graph plays nothing, so nothing is shown or heard. The UI thread takes each result from the
// analyser in use, or from the analyses run ahead while a playlist is read.
#include "playlist/Module_PlayList.h"

#include "platform/forms/dialogs.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/time_text.h"
#include "player/Module_Player.h"
#include "playlist/Analyses_En_Avance.h"
#include "subtitles/Module_Subtitle.h"

namespace Module_PlayList {

namespace {

// The first characters of a renderer's name that tell what it renders.
constexpr QLatin1String Prefixe_Video("Video Renderer");
constexpr QLatin1String Prefixe_Son("Default Direct");

std::shared_ptr<const Analyseur_Media>& Analyseur_Installe()
{
    static std::shared_ptr<const Analyseur_Media> installe;
    return installe;
}

// Copies a result into the analysis values, step by step as the graph gave them: false where a
// step failed, with the values of the steps before it already written.
bool Noter_Resultat(const Resultat_Analyse& r)
{
    if (!r.Rendu)
        return false;
    Module_Player::Type_Media_Analyse = r.Type_Media;
    Info_Video_Presente = r.Video_Presente;
    Info_Asso_Audio = r.Video_Presente;
    Info_Audio_Present = r.Audio_Present;
    Info_Nb_Streams = r.Nb_Streams;
    if (!r.Duree)
        return false;
    try {
        Noter_Duree(*r.Duree);
    } catch (const runtime::Failure&) {
        return false;  // too long for its text
    }
    if (Info_Video_Presente) {
        if (!r.Taille_Video)
            return false;
        Info_Hauteur = r.Taille_Video->height();
        Info_Largeur = r.Taille_Video->width();
    }
    return true;
}

} // namespace

std::shared_ptr<const Analyseur_Media> Analyseur()
{
    static const auto graphe = std::make_shared<const Analyseur_Graphe>();
    const auto& installe = Analyseur_Installe();
    return installe ? installe : graphe;
}

void Installer_Analyseur(std::shared_ptr<const Analyseur_Media> analyseur)
{
    Analyseur_Installe() = std::move(analyseur);
}

Resultat_Analyse Analyseur_Graphe::Analyser(const QString& Fichier) const
{
    Resultat_Analyse r;
    try {
        // The graph is released before the result is handed on.
        const graph::IMediaControl graphe = graph::AnalysisGraph();
        graphe.RenderFile(Fichier);
        r.Rendu = true;
        const std::vector<graph::IFilterInfo> filtres = graphe.FilterCollection();
        r.Nb_Streams = Compter_Streams_Audio(filtres, r);
        r.Duree = graph::IMediaPosition(graphe).Duration();
        if (r.Video_Presente) {
            const graph::IBasicVideo video = graphe;
            r.Taille_Video = QSize(video.VideoWidth(), video.VideoHeight());
        }
    } catch (const runtime::Failure&) {
        // The graph's failures: the steps after the one that failed stay empty.
    }
    return r;
}

bool Lire_Infos_Media(const QString& Fichier)
{
    if (Noter_Resultat(Resultat_Analyse_De(Fichier)))
        return true;
    Module_Player::Signaler_Media_Illisible(Fichier);
    return false;
}

void Noter_Duree(double Duree)
{
    Info_Duree = Duree;
    Info_Duree_Texte = runtime::DurationText(Duree);
}

std::int16_t Compter_Streams_Audio(const std::vector<graph::IFilterInfo>& Filtres, Resultat_Analyse& Resultat)
{
    Resultat.Type_Media = Chercher_Type_Media(Filtres);
    Resultat.Video_Presente = false;
    Resultat.Audio_Present = false;
    std::int16_t n = 0;
    for (const graph::IFilterInfo& filtre : Filtres) {
        const QString nom = filtre.Name();
        if (nom.startsWith(Prefixe_Video)) {
            Resultat.Video_Presente = true;
        } else if (nom.startsWith(Prefixe_Son)) {
            Resultat.Audio_Present = true;
            ++n;
        }
    }
    return n;
}

QString Chercher_Type_Media(const std::vector<graph::IFilterInfo>& Filtres)
{
    // The type of the first splitter or parser of the three known names, in the graph's order.
    for (const graph::IFilterInfo& filtre : Filtres) {
        const QString nom = filtre.Name();
        if (nom == QLatin1String("AVI Splitter"))
            return QStringLiteral("AVI");
        if (nom == QLatin1String("MPEG-I Stream Splitter"))
            return QStringLiteral("MPEG");
        if (nom == QLatin1String("Wave Parser"))
            return QStringLiteral("WAV");
    }
    return QStringLiteral("Autre");
}

void Liberer_Infos_Media()
{
    // Each analysis releases its graph inside the analyser, before its result is handed on:
    // nothing of an analysis graph is held here.
}

void Afficher_Erreur_Media()
{
    forms::MsgBox(Module_Subtitle::Msg_Erreur, forms::vbOKOnly + forms::vbCritical);
}

} // namespace Module_PlayList
