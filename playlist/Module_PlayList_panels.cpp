// The information panels of the playlist window: they copy an entry's fields into the window's
// labels and lists and change nothing in the playlist. A call for an entry or an associated file
// that does not exist shows nothing.
#include "playlist/Module_PlayList.h"

#include <algorithm>

#include "localisation/Module_Language.h"
#include "platform/runtime/time_text.h"
#include "playlist/Frm_PlayList.h"

namespace Module_PlayList {

using Module_Language::Texte;

namespace {

// Gives the element for Index, or null when it lies outside Playlist, which lets the panel methods
// end quietly on a bad number. With a size of 4, indexes 0 to 3 pass while -1 and 4 give null. The
// pointer aims into Playlist itself, so use it at once and don't keep it across a change of the
// playlist.
const Entree_Playlist* entree(int Index)
{
    if (Index < 0 || static_cast<size_t>(Index) >= Playlist.size())
        return nullptr;
    return &Playlist[static_cast<size_t>(Index)];
}

// The counts 0 and 1 have whole texts of their own; another number is put before Texte(506), so 2
// gives "2 " and that text. The value -3 leaves the label empty.
QString texteStreams(int16_t Nb_Streams)
{
    switch (Nb_Streams) {
    case -3: return {}; // no information
    case 0: return Texte(1205);
    case 1: return Texte(1206);
    default: return QString::number(Nb_Streams) + u' ' + Texte(506);
    }
}

// Switches the delay controls together. The check mark, Img_Option(1), is left alone, as its
// visibility carries the option's state.
void activerDelai(bool actif)
{
    Frm_PlayList->Img_Option(0).setEnabled(actif);
    Frm_PlayList->Lbl_Var_Delai(0).setEnabled(actif);
    Frm_PlayList->Lbl_Var_Delai(1).setEnabled(actif);
}

} // namespace

// Fills the video and audio labels, then rebuilds the associated audio list from nothing. The
// subtitle panel isn't touched: Afficher_Info_ST fills it.
void Afficher_Infos_Entree(int Index)
{
    const Entree_Playlist* e = entree(Index);
    if (!e)
        return;
    auto& f = *Frm_PlayList;
    f.Lbl_Fich_Video.setCaption(e->Media);
    f.Lbl_Info_Vidéo_Durée.setCaption(e->Duree_Texte);
    f.Lbl_Info_Vidéo_Taille.setCaption(e->Taille);
    f.Lbl_Info_Stream_Audio.setCaption(texteStreams(e->Nb_Streams));
    // From one associated file on, the label shows their number; with none, Asso_Audio chooses
    // between two fixed texts.
    if (e->Nb_Audios >= 1)
        f.Lbl_NB_Audio_associé.setCaption(QString::number(e->Nb_Audios));
    else
        f.Lbl_NB_Audio_associé.setCaption(Texte(e->Asso_Audio ? 505 : 504));
    f.Img_Onglet_Audio(0).setEnabled(e->Asso_Audio);
    // Emptied and disabled first, so that an entry without associated audio doesn't keep the rows
    // or the active button of the entry shown before.
    f.Lst_Audio_Asso.Clear();
    f.Img_Btn_Audio(1).setEnabled(false);
    if (e->Nb_Audios >= 1) {
        // Associated files are numbered from 1 and slot 0 of Audios holds none, hence the size
        // less one. The smaller bound wins: a count of 3 with an Audios of size 3 lists only files
        // 1 and 2.
        const int n = std::min<int>(e->Nb_Audios, static_cast<int>(e->Audios.size()) - 1);
        for (int i = 1; i <= n; ++i)
            f.Lst_Audio_Asso.AddItem(e->Audios[static_cast<size_t>(i)].Nom);
        // Row 0 of the list is file 1 of Audios, the same file whose details are shown just below.
        if (f.Lst_Audio_Asso.ListCount() > 0)
            f.Lst_Audio_Asso.setListIndex(0);
        f.Img_Btn_Audio(1).setEnabled(true);
        Afficher_Infos_Audio(Index, 1);
    }
    f.Lbl_Type_Media.setCaption(e->Type_Media);
}

void Afficher_Infos_Audio(int Index, int NumAudio)
{
    const Entree_Playlist* e = entree(Index);
    if (!e || NumAudio < 0 || static_cast<size_t>(NumAudio) >= e->Audios.size())
        return;
    const Audio_Asso& a = e->Audios[static_cast<size_t>(NumAudio)];
    auto& f = *Frm_PlayList;
    f.Lbl_Audio_Asso.setCaption(a.Fichier);
    f.Lbl_Durée_audio.setCaption(a.Duree_Texte);
    f.Lbl_Type_Audio.setCaption(a.Type_Media);
}

// Whether a subtitle file is attached decides both the file label and the state of the delay
// controls; the other labels are filled in either case.
void Afficher_Info_ST(int Index)
{
    const Entree_Playlist* e = entree(Index);
    if (!e)
        return;
    const Infos_ST& s = e->Sous_Titre;
    auto& f = *Frm_PlayList;
    if (s.Fichier.isEmpty()) {
        f.Lbl_Fich_ST.setCaption(Texte(602));
        Desactiver_Decallage();
    } else {
        f.Lbl_Fich_ST.setCaption(s.Fichier);
        Activer_Decallage();
    }
    f.Lbl_Titre.setCaption(s.Titre);
    f.Lbl_Auteur.setCaption(s.Auteur);
    f.Lbl_Source.setCaption(s.Source);
    // The seconds of the delay as the two last digits of its "00:00:00" text.
    const QString secondes = s.Decallage ? runtime::ClockTextOf(*s.Decallage).right(2) : QString();
    f.Lbl_Decallage.setCaption(Texte(606) + secondes + Texte(607));
    f.Img_Option(1).setVisible(s.Option_Decallage);
}

void Activer_Decallage()
{
    activerDelai(true);
}

// Also hides the check mark, which Activer_Decallage doesn't bring back: Afficher_Info_ST sets it
// afterwards from the entry's own option.
void Desactiver_Decallage()
{
    activerDelai(false);
    Frm_PlayList->Img_Option(1).setVisible(false);
}

// Adds up the duration texts, turned back into seconds: entries worth 200 and 100 seconds make a
// total of 300. A text that can't be read as a time counts as zero and doesn't stop the sum.
void Afficher_Duree_Playlist()
{
    auto& f = *Frm_PlayList;
    const int n = f.Lst_Playlist.ListCount();
    int64_t total = 0;
    // Entry i stands in list row i - 1, so the loop starts at 1. The second test keeps it inside
    // Playlist if the list has more rows than there are entries.
    for (int i = 1; i <= n && static_cast<size_t>(i) < Playlist.size(); ++i)
        total += runtime::TimeOfDaySeconds(Playlist[static_cast<size_t>(i)].Duree_Texte).value_or(0);
    f.Lbl_Durée_Playlist.setCaption(Texte(507) + QString::number(n) + Texte(508) + runtime::DurationTextOf(total));
}

} // namespace Module_PlayList
