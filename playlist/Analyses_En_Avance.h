#pragma once
// Analyses run ahead: while the entries of a playlist, or the media chosen in the add dialog, are
// added, their media are analysed on worker threads in the order in which the adding will ask
// for them, and Lire_Infos_Media, still on the UI thread and in that order, takes each result
// when it is ready. A result stands only for the file as it was when it was analysed.
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "playlist/Analyseur_Media.h"

namespace Module_PlayList {

// What tells that a file has changed: its size and its modification and change times.
struct Etat_Fichier {
    bool Existe = false;
    std::int64_t Taille = 0;
    std::int64_t Modifie_ns = 0;
    std::int64_t Change_ns = 0;

    bool operator==(const Etat_Fichier&) const = default;
};
Etat_Fichier Etat_De(const QString& Fichier);

// How the results asked of analyses run ahead were found.
struct Bilan_Analyses {
    int Prises = 0;     // analysed by a worker thread
    int Devancees = 0;  // analysed on the UI thread: no worker had begun them yet
    int Manquees = 0;   // analysed on the UI thread: not where the list had them, or changed since

    Bilan_Analyses& operator+=(const Bilan_Analyses& b)
    {
        Prises += b.Prises;
        Devancees += b.Devancees;
        Manquees += b.Manquees;
        return *this;
    }
};

// The analyses of one list of files, run ahead by `Travailleurs` threads with `analyseur`. Made
// and used on the UI thread; nothing of the program is touched by the threads.
class Analyses_En_Avance {
public:
    Analyses_En_Avance(std::shared_ptr<const Analyseur_Media> analyseur, const QStringList& Fichiers,
                       int Travailleurs);
    // Drops the analyses not begun and waits for those running.
    ~Analyses_En_Avance();
    Analyses_En_Avance(const Analyses_En_Avance&) = delete;
    Analyses_En_Avance& operator=(const Analyses_En_Avance&) = delete;

    // The result for `Fichier`, the next file of that name in the list after the ones taken:
    // analysed here when no thread has begun it, waited for while one analyses it (inside a long
    // task, the windows answer the window system meanwhile). None when the file is not in the
    // rest of the list, or when it has changed since it was analysed; the files of the list
    // passed over to reach it are dropped.
    std::optional<Resultat_Analyse> Prendre(const QString& Fichier);
    // Drops every analysis not begun.
    void Abandonner();
    // How the results taken so far were found; a None is counted as missed, as the caller then
    // analyses the file itself.
    const Bilan_Analyses& Bilan() const { return bilan_; }

private:
    enum class Etape { Attente, En_Cours, Faite, Abandonnee };
    struct Tache {
        QString Fichier;
        Etape etape = Etape::Attente;
        Etat_Fichier etat;
        Resultat_Analyse resultat;
        std::exception_ptr echec;  // what the analyser threw, thrown again to the UI thread
    };
    void Travailler();

    std::shared_ptr<const Analyseur_Media> analyseur_;
    std::mutex mutex_;
    std::condition_variable faite_;
    std::vector<Tache> taches_;
    std::size_t suivante_ = 0;  // the first task no thread has looked at
    std::size_t prise_ = 0;     // the first task the UI thread has not passed
    Bilan_Analyses bilan_;      // UI thread
    std::vector<std::jthread> travailleurs_;
};

// False: every analysis runs on the UI thread when it is asked for, as the entries are added.
inline bool Analyse_Parallele = true;

// The results of every analysis run ahead since the start (or since it was last set back), added
// up as each list of them ends. UI thread.
inline Bilan_Analyses Bilan_En_Avance;

// While one lives, `Fichiers`, the media about to be analysed, are analysed ahead; it replaces
// (and drops the work of) the one made before it, which it puts back when it ends.
class Lecture_En_Avance {
public:
    explicit Lecture_En_Avance(const QStringList& Fichiers);
    ~Lecture_En_Avance();
    Lecture_En_Avance(const Lecture_En_Avance&) = delete;
    Lecture_En_Avance& operator=(const Lecture_En_Avance&) = delete;

private:
    std::unique_ptr<Analyses_En_Avance> analyses_;
    Analyses_En_Avance* precedentes_;
};

// The analysis of `Fichier`: from the analyses run ahead when they hold it, else by the
// analyser in use, now.
Resultat_Analyse Resultat_Analyse_De(const QString& Fichier);

// The analysis module as the program starts: analyses in parallel, the graph's analyser, an
// empty Bilan_En_Avance.
void Reinitialiser_Analyses();

} // namespace Module_PlayList
