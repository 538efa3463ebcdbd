// The command line, handled once when the opening animation of the video window ends.
#include "player/Frm_display.h"

#include "player/Module_Player.h"
#include "playlist/Module_PlayList.h"

namespace {

bool Demande_Lecture(const QString& argument)
{
    return argument == QLatin1String("--play") || argument == QLatin1String("/");
}

} // namespace

Demande_Ligne_Commande Lire_Ligne_Commande(const QStringList& Arguments, const QString& Dossier)
{
    Demande_Ligne_Commande demande;
    bool nomme = false;
    for (const QString& argument : Arguments) {
        if (Demande_Lecture(argument)) {
            demande.Lecture = true;
        } else if (!nomme) {
            nomme = true;
            demande.Playlist = argument;
        }
    }
    // Nothing is trimmed: a blank at the end of the name stays part of it.
    if (!demande.Playlist.isEmpty() && !demande.Playlist.contains(u'/'))
        demande.Playlist = Dossier + u'/' + demande.Playlist;
    return demande;
}

void Frm_display_Window::Traiter_Ligne_Commande()
{
    const Demande_Ligne_Commande demande = Lire_Ligne_Commande(forms::App::Arguments(), forms::App::Path());
    if (demande.Playlist.isEmpty())
        return;
    Module_PlayList::Charger_Playlist(demande.Playlist);
    if (demande.Lecture && Module_Player::Media_Ouvert())
        Module_Player::Lancer_Lecture();
}
