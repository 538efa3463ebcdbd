#include "playlist/Analyses_En_Avance.h"

#include <sys/stat.h>

#include <QFile>
#include <algorithm>
#include <chrono>
#include <exception>

#include "platform/forms/long_task.h"

namespace Module_PlayList {

namespace {

// No more threads than this, however many cores the machine has: each analysis runs a few
// streaming threads of its own.
constexpr int Travailleurs_Max = 16;

// The analyses of the playlist being read, if any.
Analyses_En_Avance* En_Cours = nullptr;

// While the UI thread waits for an analysis, the windows answer the window system this often.
constexpr std::chrono::milliseconds Attente_Reponse{20};

std::int64_t Nanosecondes(const timespec& t)
{
    return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

} // namespace

Etat_Fichier Etat_De(const QString& Fichier)
{
    struct stat st {};
    if (::stat(QFile::encodeName(Fichier).constData(), &st) != 0)
        return {};
    return {true, std::int64_t(st.st_size), Nanosecondes(st.st_mtim), Nanosecondes(st.st_ctim)};
}

Analyses_En_Avance::Analyses_En_Avance(std::shared_ptr<const Analyseur_Media> analyseur, const QStringList& Fichiers,
                                       int Travailleurs)
    : analyseur_(std::move(analyseur))
{
    taches_.reserve(static_cast<std::size_t>(Fichiers.size()));
    for (const QString& f : Fichiers)
        taches_.emplace_back().Fichier = f;
    const int n = std::min<int>(std::max(Travailleurs, 1), static_cast<int>(taches_.size()));
    for (int i = 0; i < n; ++i)
        travailleurs_.emplace_back([this] { Travailler(); });
}

Analyses_En_Avance::~Analyses_En_Avance()
{
    Abandonner();
    travailleurs_.clear();  // joins
}

void Analyses_En_Avance::Abandonner()
{
    std::lock_guard lock(mutex_);
    for (Tache& t : taches_)
        if (t.etape == Etape::Attente)
            t.etape = Etape::Abandonnee;
}

void Analyses_En_Avance::Travailler()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        while (suivante_ < taches_.size() && taches_[suivante_].etape != Etape::Attente)
            ++suivante_;
        if (suivante_ == taches_.size())
            return;
        Tache& t = taches_[suivante_++];
        t.etape = Etape::En_Cours;
        const QString fichier = t.Fichier;
        lock.unlock();
        // The file as it is before it is read: a change during the analysis counts as a change.
        const Etat_Fichier etat = Etat_De(fichier);
        Resultat_Analyse resultat;
        std::exception_ptr echec;
        try {
            resultat = analyseur_->Analyser(fichier);
        } catch (...) {
            echec = std::current_exception();
        }
        lock.lock();
        t.etat = etat;
        t.resultat = std::move(resultat);
        t.echec = echec;
        t.etape = Etape::Faite;
        faite_.notify_all();
    }
}

std::optional<Resultat_Analyse> Analyses_En_Avance::Prendre(const QString& Fichier)
{
    std::unique_lock lock(mutex_);
    std::size_t i = prise_;
    while (i < taches_.size() && taches_[i].Fichier != Fichier)
        ++i;
    if (i == taches_.size()) {
        ++bilan_.Manquees;
        return std::nullopt;
    }
    for (std::size_t k = prise_; k < i; ++k)
        if (taches_[k].etape == Etape::Attente)
            taches_[k].etape = Etape::Abandonnee;
    prise_ = i + 1;

    Tache& t = taches_[i];
    if (t.etape == Etape::Attente || t.etape == Etape::Abandonnee) {
        // No thread has come to it yet, or none will (the list was dropped): sooner done here
        // than waited for.
        t.etape = Etape::Abandonnee;
        lock.unlock();
        ++bilan_.Devancees;
        return analyseur_->Analyser(Fichier);
    }
    while (!faite_.wait_for(lock, Attente_Reponse, [&] { return t.etape == Etape::Faite; })) {
        lock.unlock();
        forms::AnswerWindowSystem();
        lock.lock();
    }
    if (t.echec) {
        ++bilan_.Prises;
        std::rethrow_exception(t.echec);
    }
    const Etat_Fichier etat = t.etat;
    Resultat_Analyse resultat = std::move(t.resultat);
    lock.unlock();
    if (Etat_De(Fichier) != etat) {
        ++bilan_.Manquees;
        return std::nullopt;
    }
    ++bilan_.Prises;
    return resultat;
}

Lecture_En_Avance::Lecture_En_Avance(const QStringList& Fichiers) : precedentes_(En_Cours)
{
    if (precedentes_)
        precedentes_->Abandonner();
    En_Cours = nullptr;
    if (!Analyse_Parallele || Fichiers.isEmpty())
        return;
    const int coeurs = static_cast<int>(std::thread::hardware_concurrency());
    analyses_ = std::make_unique<Analyses_En_Avance>(Analyseur(), Fichiers, std::clamp(coeurs, 1, Travailleurs_Max));
    En_Cours = analyses_.get();
}

Lecture_En_Avance::~Lecture_En_Avance()
{
    if (analyses_)
        Bilan_En_Avance += analyses_->Bilan();
    analyses_.reset();
    En_Cours = precedentes_;
}

Resultat_Analyse Resultat_Analyse_De(const QString& Fichier)
{
    // While a playlist is read, the windows stay painted: the rows added so far, the entry
    // opened, and what another window uncovers.
    forms::AnswerWindowSystem();
    if (!En_Cours)
        return Analyseur()->Analyser(Fichier);
    if (auto resultat = En_Cours->Prendre(Fichier))
        return *std::move(resultat);
    return Analyseur()->Analyser(Fichier);
}

void Reinitialiser_Analyses()
{
    Analyse_Parallele = true;
    Bilan_En_Avance = {};
    Installer_Analyseur(nullptr);
}

} // namespace Module_PlayList
