// The playlist window's controls: place, size, look and pictures as the window is designed, and
// the wiring of their events to the window's handlers.
#include "playlist/Frm_PlayList.h"

using namespace forms;

namespace {

constexpr int32_t Bleu = RGB(102, 153, 255);
constexpr int32_t Or = RGB(255, 204, 0);
constexpr int32_t Gris = RGB(128, 128, 128);

// Alignment comes last and has a default, so a two-value brace list such as {Or, font} gives
// left-justified text; centred looks name vbCenter as a third value.
struct Look {
    int32_t colour;
    StdFont font;
    int alignment = vbLeftJustify;
};

// The looks the window's labels share.
const Look& listTitle() { static const Look l{Bleu, ArialFont(9, true), vbCenter}; return l; }
// Each shared look is a function-local static: it is built on the first call, not during program
// start-up, and the same object is returned on every later call.
const Look& sectionTitle() { static const Look l{Or, ArialFont(11.25, true)}; return l; }
const Look& fieldLabel() { static const Look l{vbWhite, ArialFont(8.25, false, true)}; return l; }
const Look& boldValue() { static const Look l{vbWhite, ArialFont(9, true)}; return l; }
const Look& pathValue() { static const Look l{vbWhite, ArialFont(8.25, true)}; return l; }
const Look& plainValue() { static const Look l{vbWhite, ArialFont(8.25)}; return l; }

void place(Label& label, int left, int top, int width, int height, const Look& look)
{
    label.Move(left, top, width, height);
    label.setForeColor(look.colour);
    label.setFont(look.font);
    label.setAlignment(look.alignment);
    label.setBackStyle(vbTransparent);
}

void placeList(ListBox& list, int left, int top, int width, int height)
{
    list.Move(left, top, width, height);
    list.setBackColor(vbBlack);
    list.setForeColor(Bleu);
    list.setFont(ArialFont(6.75));
}

// Only left and top are passed to Move, so no width or height is imposed on the image here.
void placeImage(Image& image, int left, int top, const QString& picture)
{
    image.setPicture(LoadSkinPicture(picture));
    image.Move(left, top);
}

void placePanel(PictureBox& panel, int left, int top, int width, int height)
{
    panel.Move(left, top, width, height);
    panel.setBackColor(vbBlack);
}

// A picture button along the bottom, with the caption label lying inside it (if any).
void placeButton(PictureBox& button, int left, int width, const QString& picture, bool visible,
                 bool enabled, Label* caption = nullptr)
{
    // Top and height are fixed, so the buttons form one row from 312 to 336 in a window 348 pixels
    // high; callers choose only the horizontal span.
    button.Move(left, 312, width, 24);
    button.setPicture(LoadSkinPicture(picture));
    button.setVisible(visible);
    button.setEnabled(enabled);
    if (caption) {
        // These coordinates are relative to the button. The caption takes the button's full width,
        // so centring its text centres it on the button; vertically it covers 4 to 18 of the 24
        // pixels.
        caption->Move(0, 4, width, 14);
        caption->setBackStyle(vbTransparent);
        caption->setAlignment(vbCenter);
        caption->setFont(ArialFont(8.25));
    }
}

// Passes an array's mouse events on to two handlers of the window.
template <class C, class W>
void wire(ControlArray<C>& array, W* window,
          void (W::*down)(int16_t, int16_t, int16_t, float, float),
          void (W::*up)(int16_t, int16_t, int16_t, float, float))
{
    // The lambda copies the window pointer and the member pointer, because wire's own parameters
    // end with the call. The window must therefore still exist whenever the event fires.
    array.onMouseDown = [window, down](int16_t i, int16_t b, int16_t s, float x, float y) { (window->*down)(i, b, s, x, y); };
    array.onMouseUp = [window, up](int16_t i, int16_t b, int16_t s, float x, float y) { (window->*up)(i, b, s, x, y); };
}

// Overload for a single control, whose events carry no index. A Label is not a ControlArray, so
// the compiler cannot pick the array version for it.
template <class W>
void wire(Control& label, W* window, void (W::*down)(int16_t, int16_t, float, float),
          void (W::*up)(int16_t, int16_t, float, float))
{
    label.onMouseDown = [window, down](int16_t b, int16_t s, float x, float y) { (window->*down)(b, s, x, y); };
    label.onMouseUp = [window, up](int16_t b, int16_t s, float x, float y) { (window->*up)(b, s, x, y); };
}

} // namespace

Frm_PlayList_Window::Frm_PlayList_Window() : Form(QStringLiteral("Frm_PlayList"))
{
    setCaption(QStringLiteral("Lunavex - Commandes"));
    setBackColor(RGB(192, 192, 192));
    setPicture(LoadSkinPicture(QStringLiteral("playlist_background")));
    // 434 x 348 pixels, centred on the screen.
    const float width = ToTwips(434);
    const float height = ToTwips(348);
    // Half the leftover space goes on each side: on a 1024 x 768 screen the window's corner lands
    // at pixel 295, 210.
    Move((Screen::Width() - width) / 2, (Screen::Height() - height) / 2, width, height);

    placeImage(Image1, 0, 0, QStringLiteral("playlist_title"));
    placeImage(Image6, 8, 28, QStringLiteral("playlist_frame_left"));
    placeImage(Image3, 164, 28, QStringLiteral("playlist_frame_right"));
    placeImage(Image5, 18, 29, QStringLiteral("playlist_frame_top"));
    placeImage(Image4, 18, 298, QStringLiteral("playlist_frame_bottom"));
    placeImage(Image2, 20, 306, QStringLiteral("playlist_button_tray"));

    // Tabs: the playlist tab is current; the two others wait for entries.
    struct TabPlace {
        // A reference, so Add below fills the window's own array even though the loop variable is
        // const.
        ControlArray<Image>& tab;
        int left;
        const char* picture;
        bool current;
    };
    for (const TabPlace& t : {TabPlace{Img_Onglet_Playlist, 13, "playlist_tab_playlist", true},
                              TabPlace{Img_Onglet_Audio, 64, "playlist_tab_audio", false},
                              TabPlace{Img_Onglet_ST, 117, "playlist_tab_subtitles", false}}) {
        const QString picture = QString::fromLatin1(t.picture);
        // The resting top of 37 is repeated in the tab code, where a press sets 38 and
        // Changer_Onglet sets 37 again; change these values together.
        placeImage(t.tab.Add(0), t.left, 37, picture);
        // The highlight's picture name is derived from the tab's: "playlist_tab_audio" gives
        // "playlist_tab_audio_on".
        placeImage(t.tab.Add(1), t.left, 37, picture + QStringLiteral("_on"));
        t.tab(0).setEnabled(t.current);
        // Exactly one highlight starts visible, the playlist's; Changer_Onglet keeps it that way
        // by showing one and hiding the other two.
        t.tab(1).setVisible(t.current);
    }
    wire(Img_Onglet_Playlist, this, &Frm_PlayList_Window::Img_Onglet_Playlist_MouseDown,
         &Frm_PlayList_Window::Img_Onglet_Playlist_MouseUp);
    wire(Img_Onglet_Audio, this, &Frm_PlayList_Window::Img_Onglet_Audio_MouseDown,
         &Frm_PlayList_Window::Img_Onglet_Audio_MouseUp);
    wire(Img_Onglet_ST, this, &Frm_PlayList_Window::Img_Onglet_ST_MouseDown,
         &Frm_PlayList_Window::Img_Onglet_ST_MouseUp);

    // Panels, one pair per tab at the same places; Form_Load gives the information picture to
    // the other two information panels.
    for (ControlArray<PictureBox>* pair : {&Pic_Sub, &Pic_Audio_Asso, &Pic_Playlist}) {
        // Elements 0 and 1 are used without Add, so they must already exist. The three pairs cover
        // one another exactly, and Changer_Onglet chooses the one seen through ZOrder, not by
        // hiding the rest.
        placePanel((*pair)(0), 16, 56, 150, 241);
        placePanel((*pair)(1), 176, 168, 242, 167);
    }
    Pic_Playlist(1).setPicture(LoadSkinPicture(QStringLiteral("panel_info")));

    // The playlist.
    place(Label10, 0, 0, 145, 17, listTitle());
    placeList(Lst_Playlist, 0, 16, 147, 194);
    // The label starts left of zero but keeps the title's centre: -8 + 161 / 2 and 0 + 145 / 2
    // both give 72.5.
    place(Lbl_Durée_Playlist, -8, 224, 161, 17, {vbWhite, ArialFont(6.75), vbCenter});
    place(Label20, 0, 0, 233, 17, sectionTitle());
    place(Label13, 16, 32, 89, 17, fieldLabel());
    place(Lbl_NB_Audio_associé, 104, 32, 121, 17, boldValue());
    place(Label18, 16, 56, 65, 17, fieldLabel());
    place(Lbl_NB_Sub, 88, 56, 153, 17, boldValue());
    Lst_Playlist.onClick = [this] { Lst_Playlist_Click(); };
    Lst_Playlist.onDblClick = [this] { Lst_Playlist_DblClick(); };

    // The subtitle file.
    place(Label11, 0, 0, 145, 17, listTitle());
    placeList(Lst_Sub, 0, 16, 147, 206);
    place(Label7, 0, 0, 233, 17, sectionTitle());
    place(Lbl_Fich_ST, 8, 24, 241, 33, pathValue());
    place(Label1, 16, 64, 33, 17, fieldLabel());
    place(Lbl_Titre, 48, 64, 201, 17, plainValue());
    place(Label4, 16, 80, 41, 17, fieldLabel());
    place(Lbl_Source, 64, 80, 185, 17, plainValue());
    place(Label3, 16, 96, 41, 17, fieldLabel());
    place(Lbl_Auteur, 64, 96, 185, 33, plainValue());
    placeImage(Img_Option.Add(0), 8, 136, QStringLiteral("check_box"));
    placeImage(Img_Option.Add(1), 8, 136, QStringLiteral("check_mark"));
    // The box starts disabled and its mark hidden, which agrees with Option_Decallage being false
    // in a new entry.
    Img_Option(0).setEnabled(false);
    Img_Option(1).setVisible(false);
    Img_Option.onClick = [this](int16_t i) { Img_Option_Click(i); };
    place(Lbl_Decallage, 32, 136, 185, 17, plainValue());
    // Only size and weight are set, so the typeface stays StdFont's default instead of the Arial
    // used by the shared looks.
    const Look delay{Or, [] { StdFont f; f.Size = 12; f.Bold = true; return f; }()};
    for (int i : {0, 1}) {
        Label& l = Lbl_Var_Delai.Add(i);
        // Index 0 is "+" at 216 and index 1 is "-" at 232, leaving 7 pixels between the 9-pixel
        // labels. The click handler receives the same index, so the order matters.
        place(l, 216 + 16 * i, 136, 9, 17, delay);
        l.setCaption(i == 0 ? QStringLiteral("+") : QStringLiteral("-"));
        l.setEnabled(false);
    }
    Lbl_Var_Delai.onClick = [this](int16_t i) { Lbl_Var_Delai_Click(i); };

    // The associated audio files.
    place(Label9, 0, 0, 145, 17, listTitle());
    placeList(Lst_Audio_Asso, 0, 24, 142, 134);
    place(Label12, 0, 168, 145, 65, {vbWhite, ArialFont(6.75)});
    Label12.setCaption(QStringLiteral("Cette fonction permet d'associer des fichiers contenant uniquement des données "
                                      "audio à un fichier multimédia afin de les lire de façon synchronisée."));
    place(Label19, 0, 0, 233, 17, sectionTitle());
    place(Lbl_Audio_Asso, 8, 24, 241, 30, pathValue());
    place(Label21, 16, 64, 73, 17, fieldLabel());
    place(Lbl_Durée_audio, 80, 64, 169, 17, boldValue());
    place(Label23, 16, 80, 73, 17, fieldLabel());
    place(Lbl_Type_Audio, 72, 80, 177, 17, boldValue());
    // Mouse-up is wired instead of click so that the handler also receives the button, the shift
    // state and the position.
    Lst_Audio_Asso.onMouseUp = [this](int16_t b, int16_t s, float x, float y) { Lst_Audio_Asso_MouseUp(b, s, x, y); };

    // The media information of the selected entry.
    place(Label2, 176, 32, 177, 17, sectionTitle());
    place(Lbl_Type_Media, 344, 35, 49, 17, {Gris, ArialFont(9, true, true)});
    place(Lbl_Fich_Video, 184, 56, 241, 46, pathValue());
    place(Label5, 192, 104, 56, 17, fieldLabel());
    // Rows are 16 pixels apart but labels are 17 high, so neighbours overlap by one pixel; the
    // transparent background keeps that harmless.
    place(Label6, 192, 120, 56, 17, fieldLabel());
    place(Label8, 192, 136, 56, 17, fieldLabel());
    Label8.setCaption(QStringLiteral("Audio :"));
    place(Lbl_Info_Vidéo_Durée, 248, 104, 105, 17, boldValue());
    place(Lbl_Info_Vidéo_Taille, 248, 120, 81, 17, boldValue());
    place(Lbl_Info_Stream_Audio, 248, 136, 145, 17, boldValue());

    // The picture buttons.
    placeButton(Img_Btn_Vidéo.Add(0), 26, 19, QStringLiteral("playlist_btn_add"), true, true);
    placeButton(Img_Btn_Vidéo(1), 45, 47, QStringLiteral("playlist_btn_open"), true, true, &Lbl_Btn_Ouvrir);
    // Save and remove start disabled because the list is empty; Activer_Boutons_Entrees enables
    // them once an entry is added.
    placeButton(Img_Btn_Vidéo(2), 92, 48, QStringLiteral("playlist_btn_save"), true, false, &Lbl_Btn_Sauver);
    placeButton(Img_Btn_Vidéo.Add(3), 140, 18, QStringLiteral("playlist_btn_remove"), true, false);
    const QString wide = QStringLiteral("playlist_btn_wide");
    // The audio and subtitle pairs fill the same strip, 26 to 158, as the playlist's buttons. They
    // start hidden because the playlist tab is current, and Changer_Onglet later swaps visibility
    // without touching the enabled state.
    placeButton(Img_Btn_Audio(0), 26, 66, wide, false, true, &Lbl_Btn_asso_Audio);
    placeButton(Img_Btn_Audio(1), 92, 66, wide, false, false, &Lbl_Btn_Disso_Audio);
    placeButton(Img_Btn_Sub(0), 26, 66, wide, false, true, &Lbl_Btn_Asso_Sub);
    placeButton(Img_Btn_Sub(1), 92, 66, wide, false, false, &Lbl_Btn_Disso_Sub);
    using W = Frm_PlayList_Window;
    wire(Img_Btn_Vidéo, this, &W::Img_Btn_Vidéo_MouseDown, &W::Img_Btn_Vidéo_MouseUp);
    wire(Img_Btn_Audio, this, &W::Img_Btn_Audio_MouseDown, &W::Img_Btn_Audio_MouseUp);
    wire(Img_Btn_Sub, this, &W::Img_Btn_Sub_MouseDown, &W::Img_Btn_Sub_MouseUp);
    // The captions lie over their buttons and receive the mouse events there, so each needs its
    // own wiring besides that of the button arrays.
    wire(Lbl_Btn_Ouvrir, this, &W::Lbl_Btn_Ouvrir_MouseDown, &W::Lbl_Btn_Ouvrir_MouseUp);
    wire(Lbl_Btn_Sauver, this, &W::Lbl_Btn_Sauver_MouseDown, &W::Lbl_Btn_Sauver_MouseUp);
    wire(Lbl_Btn_asso_Audio, this, &W::Lbl_Btn_asso_Audio_MouseDown, &W::Lbl_Btn_asso_Audio_MouseUp);
    wire(Lbl_Btn_Disso_Audio, this, &W::Lbl_Btn_Disso_Audio_MouseDown, &W::Lbl_Btn_Disso_Audio_MouseUp);
    wire(Lbl_Btn_Asso_Sub, this, &W::Lbl_Btn_Asso_Sub_MouseDown, &W::Lbl_Btn_Asso_Sub_MouseUp);
    wire(Lbl_Btn_Disso_Sub, this, &W::Lbl_Btn_Disso_Sub_MouseDown, &W::Lbl_Btn_Disso_Sub_MouseUp);

    // The close area: invisible, over the close mark of the background.
    Lbl_Quiter.Move(400, 8, 25, 25);
    Lbl_Quiter.setBackStyle(vbTransparent);
    Lbl_Quiter.onClick = [this] { Lbl_Quiter_Click(); };
}

Frm_PlayList_Window::~Frm_PlayList_Window() = default;
