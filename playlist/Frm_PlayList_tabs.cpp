// The three tabs of the playlist window. A press on a tab sinks it by one pixel; its release
// brings the tab's pair of panels to the front, shows its highlight and its buttons. The
// highlight lies over the tab it marks and takes the clicks there, so a click on the current
// tab (Index 1) changes nothing.
#include "playlist/Frm_PlayList.h"

#include "playlist/Module_PlayList.h"

using forms::ControlArray;
using forms::Image;
using forms::PictureBox;

namespace {

void sink(ControlArray<Image>& onglet, int16_t Index)
{
    if (Index == 0)
        onglet(0).setTop(38);
}

} // namespace

void Frm_PlayList_Window::Changer_Onglet(ControlArray<Image>& onglet)
{
    struct Onglet {
        ControlArray<Image>& onglet;
        ControlArray<PictureBox>& panneaux;
        ControlArray<PictureBox>& boutons;
    };
    const Onglet onglets[] = {{Img_Onglet_Playlist, Pic_Playlist, Img_Btn_Vidéo},
                              {Img_Onglet_Audio, Pic_Audio_Asso, Img_Btn_Audio},
                              {Img_Onglet_ST, Pic_Sub, Img_Btn_Sub}};
    for (const Onglet& o : onglets) {
        if (&o.onglet == &onglet) {
            o.panneaux(0).ZOrder(forms::vbBringToFront);
            o.panneaux(1).ZOrder(forms::vbBringToFront);
        }
    }
    for (const Onglet& o : onglets)
        o.onglet(1).setVisible(&o.onglet == &onglet);
    onglet(0).setTop(37);
    // Only shown or hidden: whether a button is enabled belongs to the playlist's state.
    for (const Onglet& o : onglets)
        o.boutons.forEach([&](int, PictureBox& bouton) { bouton.setVisible(&o.onglet == &onglet); });
}

void Frm_PlayList_Window::Img_Onglet_Playlist_MouseDown(int16_t Index, int16_t, int16_t, float, float)
{
    sink(Img_Onglet_Playlist, Index);
}

void Frm_PlayList_Window::Img_Onglet_Playlist_MouseUp(int16_t Index, int16_t, int16_t, float, float)
{
    if (Index != 0)
        return;
    Changer_Onglet(Img_Onglet_Playlist);
    Module_PlayList::Afficher_Infos_Entree(Lst_Playlist.ListIndex() + 1);
}

void Frm_PlayList_Window::Img_Onglet_Audio_MouseDown(int16_t Index, int16_t, int16_t, float, float)
{
    sink(Img_Onglet_Audio, Index);
}

void Frm_PlayList_Window::Img_Onglet_Audio_MouseUp(int16_t Index, int16_t, int16_t, float, float)
{
    if (Index == 0)
        Changer_Onglet(Img_Onglet_Audio);
}

void Frm_PlayList_Window::Img_Onglet_ST_MouseDown(int16_t Index, int16_t, int16_t, float, float)
{
    sink(Img_Onglet_ST, Index);
}

void Frm_PlayList_Window::Img_Onglet_ST_MouseUp(int16_t Index, int16_t, int16_t, float, float)
{
    if (Index == 0)
        Changer_Onglet(Img_Onglet_ST);
}
