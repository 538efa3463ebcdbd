// The playback engine: opening an entry (graph, video window, volume, subtitles, sound), playing,
// stopping, moving on at the end of a medium, and releasing the graph.
#include "player/Module_Player.h"

#include <QChar>
#include <QFileInfo>

#include "localisation/Module_Config.h"
#include "localisation/Module_Language.h"
#include "platform/forms/dialogs.h"
#include "player/Frm_Player.h"
#include "player/Frm_display.h"
#include "playlist/Frm_PlayList.h"
#include "playlist/Module_PlayList.h"
#include "subtitles/Frm_Subtitle.h"
#include "subtitles/Module_Subtitle.h"

namespace Module_Player {

namespace {

// The window style of the video window: clip children and clip siblings.
constexpr std::int32_t Style_Video = 0x6000000;

// Moves on to entry `Piste`: the next subtitle is looked for afresh, the audio menus of the entry
// left are emptied, and the entry is played.
void Passer_A_L_Entree(std::int16_t Piste)
{
    Module_Subtitle::Heure_ST_Suivant = QStringLiteral("Aucun");
    const auto& entree = Entree_Courante();
    if (entree.Nb_Streams >= 2 || entree.Nb_Audios >= 1)
        Vider_Menus_Audio(Piste_Courante);
    Piste_Courante = Piste;
    Lire_Entree_Courante();
}

} // namespace

Module_PlayList::Entree_Playlist& Entree_Courante()
{
    return Module_PlayList::Playlist.at(static_cast<std::size_t>(Piste_Courante));
}

void Signaler_Media_Illisible(const QString& Fichier)
{
    using Module_Language::Texte;
    Module_Subtitle::Msg_Erreur = Texte(1201) + Fichier + Texte(1202) + QChar(10) + Texte(1203);
    Module_PlayList::Afficher_Erreur_Media();
}

bool Rendre_Fichier_Associe(const QString& Fichier)
{
    try {
        Media_Control.RenderFile(Fichier);
        return true;
    } catch (const graph::Error&) {
        Signaler_Media_Illisible(Fichier);
        return false;
    }
}

// A file that can no longer be played (moved, damaged since it was added) leaves no medium open
// and the clock off; the box names the file.
void Ouvrir_Media(const QString& Fichier)
{
    // The old graph ends before the new one is built: one playback graph at a time.
    Liberer_Graphe();
    const auto echec = [&Fichier] {
        Liberer_Graphe();
        Frm_Player->Timer.setEnabled(false);
        Lecture_En_Cours = false;
        Signaler_Media_Illisible(Fichier);
    };
    // A file that is gone would fail the graph at once, with the same box: no graph (pipeline,
    // native video window) is built for it. Reading playlists of missing files spent a sixth of
    // its time building graphs only to see them fail.
    if (!QFileInfo::exists(Fichier)) {
        echec();
        return;
    }
    const auto& entree = Entree_Courante();
    try {
        graph::IMediaControl graphe = graph::FilgraphManager();
        graphe.RenderFile(Fichier);
        Media_Control = graphe;
        Basic_Audio = graphe;
        Video_Window = graphe;
        Media_Position = graphe;
        // A medium whose length the graph cannot tell plays all the same, with an empty bar.
        try {
            Duree_Media = Media_Position.Duration();
        } catch (const graph::Error&) {
            Duree_Media = 0;
        }
        if (entree.Video_Presente) {
            Video_Window.WindowStyle(Style_Video);
            Video_Window.Owner(Frm_display->hWnd());
            Video_Window.Left(0);
            Video_Window.Top(20);
            Frm_display->Ajuster_Display_Video();
        } else {
            Frm_display->Afficher_Display_Audio();
        }
        if (entree.Audio_Present)
            Basic_Audio.Volume(Volume_Graphe(Volume));
    } catch (const graph::Error&) {
        echec();
    }
}

void Liberer_Graphe()
{
    Basic_Audio.reset();
    Video_Window.reset();
    Media_Position.reset();
    Media_Control.reset();
    // Without a graph nothing plays: the space bar must start the next medium, not pause it.
    Lecture_En_Cours = false;
}

void Charger_Entree(const QString& Fichier)
{
    Ouvrir_Media(Fichier);
    if (!Media_Ouvert())
        return;
    auto& entree = Entree_Courante();

    if (!entree.Sous_Titre.Fichier.isEmpty()) {
        // A file that cannot be read has been reported by the reader.
        Module_Subtitle::Charger_Sous_Titres(entree.Sous_Titre.Fichier);
        ST_Charge = true;
        Frm_Subtitle->Afficher_Sous_Titre(QString(), QString(), 1);
    } else {
        ST_Charge = false;
    }

    const std::int16_t n = entree.Nb_Streams;
    const std::int16_t m = entree.Nb_Audios;
    const bool splitter = entree.Type_Media == QLatin1String("AVI") || entree.Type_Media == QLatin1String("MPEG");
    if (splitter && entree.Video_Presente && n > 0) {
        Memoriser_Connexions();
        Deconnecter_Streams();
        if (Audio_Courant == 0)
            Audio_Courant = 1;
        if (Audio_Courant > n + m)
            Audio_Courant = 1;
        if (Audio_Courant <= n)
            Connecter_Stream(Audio_Courant);
    } else if (m > 0) {
        Audio_Courant = 1;
    }

    // Only a selection that names an associated file renders one (a negative stream count can
    // point outside the list: nothing is rendered then).
    const int associe = Audio_Courant - n;
    if (Audio_Courant > n && m > 0 && associe >= 1 && associe <= m
        && static_cast<std::size_t>(associe) < entree.Audios.size())
        Rendre_Fichier_Associe(entree.Audios[static_cast<std::size_t>(associe)].Fichier);

    if (entree.Video_Presente && (m > 0 || n > 1))
        Remplir_Menus_Audio();
    Afficher_Infos_Lecteur();
    Frm_PlayList->Lst_Playlist.setListIndex(Piste_Courante - 1);
}

void Lire_Entree_Courante()
{
    Liberer_Graphe();
    if (Entree_Courante().Changer_CD) {
        using Module_Language::Texte;
        if (forms::MsgBox(Texte(1011) + QChar(10) + Texte(1012), forms::vbOKCancel) == forms::vbCancel)
            return;
    }
    Charger_Entree(Entree_Courante().Media);
    if (!Media_Ouvert())
        return;
    Frm_display->Appliquer_Plein_Ecran();
    Lancer_Lecture();
}

void Lire_Suivant()
{
    if (Piste_Courante != Module_PlayList::Nombre_Entrees()) {
        Passer_A_L_Entree(static_cast<std::int16_t>(Piste_Courante + 1));
        return;
    }
    if (Module_Subtitle::Affichage_ST)
        Frm_Subtitle->Afficher_Sous_Titre(QString(), QString(), 0);
    if (Module_Config::Config.Repeter)
        Passer_A_L_Entree(1);
    else
        Arreter_Lecture();
}

void Lancer_Lecture()
{
    Media_Control.Run();
    Lecture_En_Cours = true;
    Frm_Player->Timer.setEnabled(true);
    Frm_PlayList->Img_Onglet_Playlist_MouseUp(0, 0, 0, 0, 0);
}

void Arreter_Lecture()
{
    Media_Control.Stop();
    Frm_Player->Timer.setEnabled(false);
    Lecture_En_Cours = false;
    Media_Position.CurrentPosition(0);
    Afficher_Avancement();
    Frm_Player->Lbl_Affichage_Temps.setCaption(QStringLiteral("00:00:00"));
    // Played again from 0, the medium shows its subtitles from the first one.
    Module_Subtitle::Heure_ST_Suivant = QStringLiteral("Aucun");
}

} // namespace Module_Player
