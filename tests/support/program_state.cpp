/*
 * Puts the global variables of the program's modules back to fixed start values, so that nothing
 * one test did reaches the next. The one public function runs a helper for each area in a set
 * order: graphs, then windows, then the variables of each module. Where a module has its own
 * closing call, that call comes before its variables are overwritten.
 */
#include "support/program_state.h"

#include "dialogs/Module_Interface.h"
#include "localisation/Module_Config.h"
#include "localisation/Module_Language.h"
#include "platform/forms/app.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "player/Module_Player.h"
#include "playlist/Analyses_En_Avance.h"
#include "playlist/Module_PlayList.h"
#include "subtitles/Module_Subtitle.h"

namespace test_support {
namespace {

// The graphs go first: the playback graph draws into the video window.
void releaseGraphs()
{
    Module_Player::Liberer_Graphe();
    Module_PlayList::Liberer_Infos_Media();
}

void resetForms()
{
    forms::UnloadAll();
    // No value drops a size set by a test, such as the 1024 x 768 of ProgramFolder.
    forms::Screen::setPixelSize(std::nullopt);
    forms::App::setArguments({});
}

void resetLanguage()
{
    using namespace Module_Language;
    Fermer_Langue();
    Nb_Langues = 0;
    Noms_Langues.clear();
    Num_Langue = 0;
    Table_Textes.clear();
    Dernier_Texte = -1;
}

void resetConfig()
{
    Module_Config::Fermer_Config();
    Module_Config::Config = {};
    Module_Config::Ligne_Lue.clear();
}

void resetInterface()
{
    using namespace Module_Interface;
    Fichiers_Choisis = {};
    Filtre_Media.clear();
    Filtre_Sous_Titre.clear();
    Filtre_Playlist.clear();
    Filtre_Playlist_Sauver.clear();
    Filtre_Audio.clear();
}

void resetPlayer()
{
    using namespace Module_Player;
    Duree_Media = 0;
    Piste_Courante = 0;
    Audio_Courant = 0;
    Volume = 0;
    Plein_Ecran = false;
    Lecture_En_Cours = false;
    // Unlike the numbers around it, this one starts at 1.
    Type_Temps = 1;
    ST_Charge = false;
    Type_Media_Analyse.clear();
    Splitter_Lecture.reset();
    Pins_Stream.clear();
    Position_Sauvee = 0;
}

void resetPlaylist()
{
    using namespace Module_PlayList;
    Fermer_Playlist();
    // A vector of size 1, not an empty one: element 0 exists even when nothing is listed.
    Playlist = std::vector<Entree_Playlist>(1);
    Bloc_Lvx = {};
    Info_Duree = 0;
    Info_Duree_Texte.clear();
    Info_Largeur = 0;
    Info_Hauteur = 0;
    Info_Nb_Streams = 0;
    Info_Audio_Present = false;
    Info_Video_Presente = false;
    Info_Asso_Audio = false;
    Reinitialiser_Analyses();
}

void resetSubtitle()
{
    using namespace Module_Subtitle;
    Fermer_Fichier_ST();
    Sous_Titres.clear();
    ST_Titre.clear();
    ST_Auteur.clear();
    ST_Source.clear();
    ST_Prg.clear();
    ST_Chemin.clear();
    ST_Delai.reset();
    ST_Piste_CD.clear();
    Msg_Erreur.clear();
    Heure_ST_Suivant.clear();
    Num_ST_Suivant = 0;
    Affichage_ST = false;
}

} // namespace

// Runs at both ends of a ScratchProgram and in ProgramFolder::TearDown, so several times in a row
// for one test; each step must therefore also work when nothing is loaded.
void resetProgramState()
{
    releaseGraphs();
    resetForms();
    resetLanguage();
    resetConfig();
    resetInterface();
    resetPlayer();
    resetPlaylist();
    resetSubtitle();
}

} // namespace test_support
