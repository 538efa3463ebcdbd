// The audio stream choice: which splitter output feeds which downstream pin, disconnecting and
// reconnecting the medium's own audio outputs, the position kept across a switch, and the items
// of the control window's audio pop-up menu.
#include "player/Module_Player.h"

#include <algorithm>

#include "player/Frm_Player.h"
#include "playlist/Module_PlayList.h"
#include "subtitles/Module_Subtitle.h"

namespace Module_Player {

namespace {

const QString Splitter_AVI = QStringLiteral("AVI Splitter");
const QString Splitter_MPEG = QStringLiteral("MPEG-I Stream Splitter");

enum class Sorte { Aucun, AVI, MPEG };

Sorte Sorte_Splitter()
{
    if (!Splitter_Lecture)
        return Sorte::Aucun;
    const QString nom = Splitter_Lecture.Name();
    if (nom == Splitter_AVI)
        return Sorte::AVI;
    if (nom == Splitter_MPEG)
        return Sorte::MPEG;
    return Sorte::Aucun;
}

// "Stream " and k with at least two digits on the AVI splitter.
QString Nom_Pin_AVI(int k) { return QStringLiteral("Stream ") + QString::number(k).rightJustified(2, u'0'); }

// The name of splitter output k, or an empty text when the splitter has no such output.
QString Nom_Pin(std::int16_t k)
{
    switch (Sorte_Splitter()) {
    case Sorte::AVI:
        return k >= 0 ? Nom_Pin_AVI(k) : QString();
    case Sorte::MPEG:
        return k == 0 ? QStringLiteral("Video") : k == 1 ? QStringLiteral("Audio") : QString();
    case Sorte::Aucun:
        break;
    }
    return {};
}

// The downstream pin of a splitter output, or none when it is not connected.
graph::IPinInfo En_Aval(const graph::IPinInfo& pin)
{
    try {
        return pin.ConnectedTo();
    } catch (const graph::Error&) {
        return {};
    }
}

// Shows element k of an item array, making it when it does not exist yet.
forms::Menu& Element_Montre(forms::MenuArray& items, int k)
{
    forms::Menu& item = items.Exists(k) ? items(k) : items.Load(k);
    item.setVisible(true);
    return item;
}

// Clears the elements 1..count of an item array: unchecked, 2 and up removed, 1 hidden.
void Vider_Elements(forms::MenuArray& items, int count)
{
    for (int k = 1; k <= count; ++k) {
        if (!items.Exists(k))
            continue;
        items(k).setChecked(false);
        if (k >= 2)
            items.Unload(k);
    }
    items(1).setVisible(false);
}

} // namespace

void Chercher_Splitter()
{
    // A graph without either splitter records none.
    Splitter_Lecture.reset();
    for (const graph::IFilterInfo& filtre : Media_Control.FilterCollection()) {
        const QString nom = filtre.Name();
        if (nom == Splitter_AVI || nom == Splitter_MPEG)
            Splitter_Lecture = filtre;
    }
}

// Element k of Pins_Stream is the downstream pin of output k. The AVI outputs are told apart by
// their names, whatever the order the splitter lists them in; outputs numbered past the entry's
// stream count are left out (the array has room for the entry's streams only).
void Memoriser_Connexions()
{
    const std::int16_t n = Entree_Courante().Nb_Streams;
    Chercher_Splitter();
    Pins_Stream.assign(static_cast<std::size_t>(std::max<int>(n, 0)) + 1, graph::IPinInfo());
    switch (Sorte_Splitter()) {
    case Sorte::AVI:
        for (const graph::IPinInfo& pin : Splitter_Lecture.Pins()) {
            const QString nom = pin.Name();
            if (nom == Nom_Pin_AVI(0))
                break;
            for (int k = 1; k <= n; ++k)
                if (nom == Nom_Pin_AVI(k))
                    Pins_Stream[static_cast<std::size_t>(k)] = En_Aval(pin);
        }
        break;
    case Sorte::MPEG:
        Pins_Stream.resize(std::max<std::size_t>(Pins_Stream.size(), 2));
        Pins_Stream[1] = En_Aval(Splitter_Lecture.FindPin(QStringLiteral("Audio")));
        Pins_Stream[0] = En_Aval(Splitter_Lecture.FindPin(QStringLiteral("Video")));
        break;
    case Sorte::Aucun:
        break;
    }
}

void Deconnecter_Stream(std::int16_t k)
{
    Media_Control.Stop();
    const QString nom = Nom_Pin(k);
    if (!nom.isEmpty())
        Splitter_Lecture.FindPin(nom).Disconnect();
}

void Deconnecter_Streams()
{
    for (std::int16_t k = Entree_Courante().Nb_Streams; k >= 1; --k)
        Deconnecter_Stream(k);
}

void Connecter_Stream(std::int16_t k)
{
    const QString nom = Nom_Pin(k);
    if (nom.isEmpty())
        return;
    if (k < 0 || static_cast<std::size_t>(k) >= Pins_Stream.size() || !Pins_Stream[static_cast<std::size_t>(k)])
        throw graph::Error(graph::ErrCannotConnect, QStringLiteral("The output %1 has no recorded connection.").arg(nom));
    Splitter_Lecture.FindPin(nom).Connect(Pins_Stream[static_cast<std::size_t>(k)]);
}

void Sauver_Position() { Position_Sauvee = Media_Position.CurrentPosition(); }

void Restaurer_Position() { Media_Position.CurrentPosition(Position_Sauvee); }

void Remplir_Menus_Audio()
{
    const auto& entree = Entree_Courante();
    if (!entree.Video_Presente)
        return;
    const int n = entree.Nb_Streams;
    const int m = entree.Nb_Audios;
    Frm_Player_Window& fenetre = *Frm_Player;
    if (n > 0) {
        fenetre.Mnu_Num_Stream(1).setVisible(true);
        for (int k = 2; k <= n; ++k)
            Element_Montre(fenetre.Mnu_Num_Stream, k).setCaption(QStringLiteral("Stream audio %1").arg(k));
        if (Audio_Courant >= 1 && Audio_Courant <= n)
            fenetre.Mnu_Num_Stream(Audio_Courant).setChecked(true);
    }
    for (int k = 1; k <= m && static_cast<std::size_t>(k) < entree.Audios.size(); ++k)
        Element_Montre(fenetre.Mnu_Audio_Secondaire, k).setCaption(entree.Audios[static_cast<std::size_t>(k)].Nom);
    if (n > 0 && m > 0)
        fenetre.Mnu_Separation.setVisible(true);
    if (Audio_Courant > n && fenetre.Mnu_Audio_Secondaire.Exists(Audio_Courant - n))
        fenetre.Mnu_Audio_Secondaire(Audio_Courant - n).setChecked(true);
}

void Vider_Menus_Audio(std::int16_t Indice)
{
    const auto& entree = Module_PlayList::Playlist.at(static_cast<std::size_t>(Indice));
    if (!entree.Video_Presente)
        return;
    Module_Subtitle::Heure_ST_Suivant = QStringLiteral("Aucun");
    Frm_Player_Window& fenetre = *Frm_Player;
    Vider_Elements(fenetre.Mnu_Num_Stream, entree.Nb_Streams);
    Vider_Elements(fenetre.Mnu_Audio_Secondaire, entree.Nb_Audios);
    fenetre.Mnu_Separation.setVisible(false);
}

} // namespace Module_Player
