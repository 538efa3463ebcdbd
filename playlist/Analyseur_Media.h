#pragma once
// What one media analysis finds, and the analyser that finds it. Lire_Infos_Media takes every
// result through the analyser in use, whether the file was analysed ahead on a worker thread or
// at the moment it is asked for; a test or a fuzz harness can install an analyser of its own.
//
//     class Faux : public Module_PlayList::Analyseur_Media { ... Analyser(...) const override; };
//     Module_PlayList::Installer_Analyseur(std::make_shared<Faux>());
//     ...
//     Module_PlayList::Installer_Analyseur(nullptr);   // the graph's analyser again
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace Module_PlayList {

// The findings in the order Lire_Infos_Media reads them: a step that failed leaves the later
// ones empty.
struct Resultat_Analyse {
    bool Rendu = false;                 // the file was rendered into a graph
    std::int16_t Nb_Streams = 0;        // renderers whose name begins "Default Direct"
    bool Audio_Present = false;
    bool Video_Presente = false;        // a filter whose name begins "Video Renderer"
    QString Type_Media;                 // "AVI", "MPEG", "WAV" or "Autre"
    std::optional<double> Duree;        // seconds; empty when the graph cannot tell
    std::optional<QSize> Taille_Video;  // read only when there is video; empty when that failed

    bool operator==(const Resultat_Analyse&) const = default;
};

// Analyses one media file. Called from several worker threads at once: it reads nothing of the
// program's state and shows nothing.
class Analyseur_Media {
public:
    virtual ~Analyseur_Media() = default;
    virtual Resultat_Analyse Analyser(const QString& Fichier) const = 0;
};

// The analyser in use (the graph's, unless another was installed). UI thread.
std::shared_ptr<const Analyseur_Media> Analyseur();
// Installs `analyseur` for every later analysis; null puts the graph's analyser back. UI thread,
// while no playlist is being read.
void Installer_Analyseur(std::shared_ptr<const Analyseur_Media> analyseur);

// The graph's analyser: a graph built only as far as the results need, released at once.
class Analyseur_Graphe : public Analyseur_Media {
public:
    Resultat_Analyse Analyser(const QString& Fichier) const override;
};

} // namespace Module_PlayList
