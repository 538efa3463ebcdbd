// The settings window's controls: place, size, look and pictures as the window is designed, and
// the wiring of their events to the window's handlers.
#include "settings_window/Frm_Config.h"

namespace {

constexpr int32_t Orange = forms::RGB(255, 204, 0);

// Positions are in pixels, unlike the form's own Move, which takes twips. The transparent back
// lets what lies behind the text show through.
void place(forms::Label& label, int left, int top, int width, int height, int32_t colour,
           const forms::StdFont& font)
{
    label.Move(left, top, width, height);
    label.setBackStyle(forms::vbTransparent);
    label.setForeColor(colour);
    label.setFont(font);
}

void heading(forms::Label& label, int left, int top, int width)
{
    place(label, left, top, width, 17, Orange, forms::ArialFont(11.25, true));
}

void caption(forms::Label& label, int left, int top, int width)
{
    place(label, left, top, width, 17, forms::vbWhite, forms::ArialFont(8.25));
}

void placeImage(forms::Image& image, int left, int top, const QString& picture)
{
    image.setPicture(forms::LoadSkinPicture(picture));
    image.Move(left, top);
}

// A check box: the empty box, then the check mark over it.
void checkBox(forms::ControlArray<forms::Image>& pair, int left, int top)
{
    // The indexes matter beyond drawing: the release handlers receive them, and Basculer shows the
    // mark for 0 and hides it for 1.
    placeImage(pair.Add(0), left, top, QStringLiteral("check_box"));
    placeImage(pair.Add(1), left, top, QStringLiteral("check_mark"));
}

// The handler sits on the array and passes the element's index first, so one method serves all its
// elements. The lambda keeps a bare pointer to the window, which must outlive the array's events.
template <class C, class W>
void wireUp(forms::ControlArray<C>& array, W* window, void (W::*up)(int16_t, int16_t, int16_t, float, float))
{
    array.onMouseUp = [window, up](int16_t i, int16_t b, int16_t s, float x, float y) { (window->*up)(i, b, s, x, y); };
}

template <class C, class W>
void wireDown(forms::ControlArray<C>& array, W* window,
              void (W::*down)(int16_t, int16_t, int16_t, float, float))
{
    array.onMouseDown = [window, down](int16_t i, int16_t b, int16_t s, float x, float y) { (window->*down)(i, b, s, x, y); };
}

// For single controls: the same binding as wireUp, but without an index.
template <class W>
forms::MouseHandler handler(W* window, void (W::*f)(int16_t, int16_t, float, float))
{
    return [window, f](int16_t b, int16_t s, float x, float y) { (window->*f)(b, s, x, y); };
}

} // namespace

Frm_Config_Window::Frm_Config_Window() : Form(QStringLiteral("Frm_Config"))
{
    using W = Frm_Config_Window;
    setCaption(QStringLiteral("Lunavex - Paramètres"));
    setBackColor(forms::vbBlack);
    // 434 x 348 pixels, centred on the screen.
    const float width = forms::ToTwips(434);
    const float height = forms::ToTwips(348);
    // Half of the space left over goes on each side. At 15 twips per pixel the width is 6510; on a
    // screen 1024 pixels (15360 twips) wide, left is 4425 twips, or 295 pixels.
    Move((forms::Screen::Width() - width) / 2, (forms::Screen::Height() - height) / 2, width, height);

    placeImage(Image1, 0, 0, QStringLiteral("config_title"));
    Lbl_Quiter.Move(400, 8, 25, 25);

    // Subtitles.
    heading(Lbl_ST, 16, 40, 89);
    place(Lbl_Aide_ST2, 112, 43, 161, 17, forms::vbWhite, forms::ArialFont(6.75));
    Lbl_Aide_ST2.setVisible(false);
    caption(Label3, 24, 64, 49);
    caption(Lbl_Nom_Police, 72, 64, 153);
    caption(Label1, 232, 64, 57);
    Lbl_Couleur_ST.Move(288, 64, 25, 17);
    // A transparent label would not paint its back colour, and the back colour is all that the
    // swatch shows.
    Lbl_Couleur_ST.setBackStyle(forms::vbOpaque);
    Lbl_Couleur_ST.setBackColor(forms::vbWhite);
    caption(Label6, 24, 80, 49);
    caption(Lbl_Style, 72, 80, 81);
    place(Lbl_Ex_Police, 232, 80, 169, 41, forms::vbWhite, forms::ArialFont(20.25, true));
    Lbl_Ex_Police.setWordWrap(false);
    caption(Label5, 24, 96, 49);
    caption(Lbl_Taille, 72, 96, 57);
    // One transparent label spans the three font rows, so a single mouse-move handler covers them:
    // its bottom, 64 + 49 = 113, is that of the size row, 96 + 17. It ends at x 233, short of the
    // swatch at 288.
    Lbl_Aide_ST.Move(24, 64, 209, 49);
    Lbl_Aide_ST.setBackStyle(forms::vbTransparent);
    checkBox(Img_Option_Sub, 24, 120);
    caption(Label9, 56, 122, 249);

    // Playlist and language.
    heading(Label4, 16, 144, 89);
    heading(Label10, 224, 144, 89);
    Label10.setCaption(QStringLiteral("Langue"));
    checkBox(Img_Option_Playlist1, 24, 168);
    caption(Label2, 56, 170, 129);
    // Pic_Cache is the fixed viewport, 60 pixels for three rows of 20, and Pic_Langue the box that
    // slides behind it. With five languages Afficher_Liste_Langues makes the inner box 100 high,
    // so 40 pixels stay hidden, four steps of 10.
    Pic_Cache.Move(224, 168, 169, 60);
    Pic_Cache.setBackColor(forms::vbBlack);
    Pic_Langue.Move(0, 0, 169, 60);
    Pic_Langue.setBackColor(forms::vbBlack);
    // Element 0 of each of the three arrays is the model for the rows that Afficher_Liste_Langues
    // loads from 1 up. It sets only the top of each row, so the left edges given here must suit
    // them all.
    placeImage(Img_Option_Lang_0.Add(0), 0, 0, QStringLiteral("check_box"));
    placeImage(Img_Option_Lang_1.Add(0), 0, 0, QStringLiteral("check_mark"));
    forms::Label& modele = Lbl_Nom_Lang.Add(0);
    caption(modele, 32, 2, 136);
    modele.setCaption(QStringLiteral("Langue 1"));
    modele.setWordWrap(false);
    // The models share the place of row 1 and would show through it, so they stay hidden; the
    // loading loop sets each row's visibility itself.
    for (forms::ControlArray<forms::Image>* a : {&Img_Option_Lang_0, &Img_Option_Lang_1})
        (*a)(0).setVisible(false);
    modele.setVisible(false);
    for (int i : {0, 1}) {
        forms::Label& fleche = Lbl_Scroll.Add(i);
        // Arrow 0, at y 168, scrolls back to the first rows and arrow 1, at 184, goes on down the
        // list. Marlett draws the characters 5 and 6 as up and down triangles.
        place(fleche, 392, 168 + 16 * i, 17, 17, Orange, forms::StdFont{QStringLiteral("Marlett"), 11.25f});
        fleche.setCaption(i == 0 ? QStringLiteral("5") : QStringLiteral("6"));
    }
    // A label one pixel wide serves as the dividing line, painted by its opaque back.
    Line1.Move(208, 160, 1, 96);
    Line1.setBackStyle(forms::vbOpaque);
    Line1.setBackColor(forms::RGB(128, 128, 128));

    // Drives.
    heading(Label7, 16, 192, 113);
    caption(Lbl_CD1, 24, 218, 73);
    // The path labels are numbered from 1, like the drives, and there is no element 0. This one
    // ends at x 257, beyond the list's left edge at 224, which is why stacking order matters
    // below.
    caption(Lbl_CD.Add(1), 96, 216, 161);
    caption(Lbl_CD2, 24, 236, 73);
    caption(Lbl_CD.Add(2), 96, 234, 169);
    for (int i : {1, 2})
        Lbl_CD(i).setWordWrap(false);
    place(Lbl_aide_CD2, 48, 256, 161, 17, forms::vbWhite, forms::ArialFont(8.25));
    Lbl_aide_CD2.setVisible(false);

    // Saving and the buttons.
    checkBox(Img_Option_Param1, 24, 272);
    caption(Label8, 56, 274, 345);
    placeImage(Image2, 129, 298, QStringLiteral("config_button_tray"));
    for (int i : {0, 1})
        placeImage(Img_Btn.Add(i), 136 + 94 * i, 306, QStringLiteral("config_btn"));
    for (int i : {0, 1}) {
        forms::Label& legende = Lbl_OK.Add(i);
        // Each caption starts 4 pixels inside its button picture: 140 over 136, then 234 over 230.
        // It lies over the picture, so presses and releases are wired for both arrays.
        place(legende, 140 + 94 * i, 310, 65, 17, forms::vbBlack, forms::ArialFont(9));
        legende.setAlignment(forms::vbCenter);
    }

    // Labels lie under picture boxes: the first drive's path label reaches under the list.
    Pic_Cache.ZOrder(forms::vbBringToFront);

    // Events.
    wireDown(Img_Btn, this, &W::Img_Btn_MouseDown);
    wireUp(Img_Btn, this, &W::Img_Btn_MouseUp);
    wireDown(Lbl_OK, this, &W::Lbl_OK_MouseDown);
    wireUp(Lbl_OK, this, &W::Lbl_OK_MouseUp);
    Lbl_Quiter.onClick = [this] { Lbl_Quiter_Click(); };
    // Only the boxes get a handler, not the marks, so a release on a language's mark does not
    // untick it, unlike the check box pairs.
    wireUp(Img_Option_Lang_0, this, &W::Img_Option_Lang_0_MouseUp);
    wireUp(Lbl_Scroll, this, &W::Lbl_Scroll_MouseUp);
    wireUp(Img_Option_Param1, this, &W::Img_Option_Param1_MouseUp);
    wireUp(Img_Option_Playlist1, this, &W::Img_Option_Playlist1_MouseUp);
    wireUp(Img_Option_Sub, this, &W::Img_Option_Sub_MouseUp);
    Lbl_CD1.onClick = [this] { Lbl_CD1_Click(); };
    Lbl_CD1.onMouseMove = handler(this, &W::Lbl_CD1_MouseMove);
    // The second drive listens to the press instead of the click because its handler needs the
    // button: left opens the folder dialog, right puts text 314 in place of the path.
    Lbl_CD2.onMouseDown = handler(this, &W::Lbl_CD2_MouseDown);
    Lbl_CD2.onMouseMove = handler(this, &W::Lbl_CD2_MouseMove);
    Lbl_Aide_ST.onMouseMove = handler(this, &W::Lbl_Aide_ST_MouseMove);
    Lbl_Couleur_ST.onClick = [this] { Lbl_Couleur_ST_Click(); };
    Lbl_Couleur_ST.onMouseMove = handler(this, &W::Lbl_Couleur_ST_MouseMove);
    Lbl_ST.onMouseDown = handler(this, &W::Lbl_ST_MouseDown);
    Lbl_ST.onMouseMove = handler(this, &W::Lbl_ST_MouseMove);
}
