// Attaching a subtitle file or an associated audio file to a playlist entry, and the display
// name of a file.
#include "playlist/Module_PlayList.h"

#include <limits>

#include "localisation/Module_Language.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/failure.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "subtitles/Module_Subtitle.h"

namespace Module_PlayList {

namespace {

// Reading a subtitle file replaces the subtitle lines in memory. They must stay those of the
// entry in play: when the file read is not its own (another entry's, or one that failed), its
// own file is read again. The cursor then looks the subtitle due up afresh.
void Retablir_Sous_Titres_En_Lecture(bool lu_pour_entree_en_lecture)
{
    using namespace Module_Player;
    if (!lu_pour_entree_en_lecture && Media_Ouvert() && Est_Entree(Piste_Courante)) {
        const QString propre = Entree_Courante().Sous_Titre.Fichier;
        if (!propre.isEmpty())
            Module_Subtitle::Charger_Sous_Titres(propre);
    }
    Module_Subtitle::Heure_ST_Suivant = QStringLiteral("Aucun");
}

} // namespace

void Associer_Sous_Titre(const QString& Fichier, const QString& Titre)
{
    using namespace Module_Subtitle;
    if (!Charger_Sous_Titres(Fichier)) {
        Frm_PlayList->Lbl_Fich_ST.setCaption(QString());
        Retablir_Sous_Titres_En_Lecture(false);
        return;
    }
    const int k = Frm_PlayList->Lst_Playlist.ListIndex() + 1;
    if (!Est_Entree(k)) {
        // No row is selected: no entry to receive the file.
        Retablir_Sous_Titres_En_Lecture(false);
        return;
    }
    Infos_ST& st = Playlist[static_cast<std::size_t>(k)].Sous_Titre;
    st.Fichier = Fichier;
    if (ST_Titre.isEmpty())
        ST_Titre = Avant_Premier_Point(Titre);
    st.Titre = ST_Titre;
    st.Source = ST_Source;
    st.Auteur = ST_Auteur;
    st.Decallage = ST_Delai;
    Afficher_Info_ST(k);
    Module_Player::ST_Charge = true;
    Retablir_Sous_Titres_En_Lecture(k == Module_Player::Piste_Courante);
}

void Associer_Audio(int Index, const QString& Fichier, const QString& Nom)
{
    using namespace Module_Player;
    if (!Lire_Infos_Media(Fichier))
        return;
    if (Info_Video_Presente) {
        forms::MsgBox(Module_Language::Texte(1210), forms::vbOKOnly + forms::vbCritical);
        return;
    }
    if (!Est_Entree(Index))
        return;
    Entree_Playlist& e = Playlist[static_cast<std::size_t>(Index)];
    // The count is a 16-bit number: one file more than it holds is an overflow, the entry whole.
    if (e.Nb_Audios == std::numeric_limits<std::int16_t>::max())
        runtime::Raise(runtime::ErrOverflow);
    ++e.Nb_Audios;
    e.Audios.resize(static_cast<std::size_t>(e.Nb_Audios) + 1);
    e.Audios.back() = Audio_Asso{Fichier, Nom, Info_Duree_Texte, Type_Media_Analyse};

    auto& liste = Frm_PlayList->Lst_Audio_Asso;
    liste.AddItem(Nom);
    liste.setListIndex(liste.ListCount() - 1);

    if (Index != Piste_Courante)
        return;
    if (Audio_Courant == 0)
        Audio_Courant = 1;
    Remplir_Menus_Audio();
    if (e.Nb_Audios == 1) {
        // The entry opens again so that its first associated file is rendered into its graph.
        Charger_Entree(Entree_Courante().Media);
        if (Media_Ouvert())
            Arreter_Lecture();
    }
    Afficher_Infos_Lecteur();
}

QString Extraire_Nom_Fichier(const QString& Chemin)
{
    return Avant_Premier_Point(Chemin.mid(Chemin.lastIndexOf(u'/') + 1));
}

QString Avant_Premier_Point(const QString& Nom)
{
    const qsizetype point = Nom.indexOf(u'.');
    return point < 0 ? Nom : Nom.left(point);
}

} // namespace Module_PlayList
