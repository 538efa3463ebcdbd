/*
 * Builds a small fixed window in code, centred on the screen, and closes it on a click. The
 * constructor places the controls and wires the picture and one label to their handlers, while the
 * click on the window body arrives through an override. Loading then rounds the window and fills
 * in the version number, which the constructor leaves empty.
 */
#include "settings_window/Frm_About.h"

#include "dialogs/Module_Interface.h"

namespace {

constexpr int32_t Orange = forms::RGB(255, 204, 0);

// Gives a label its place and look in one call; the height of 17 and the transparent background,
// which lets the black window show through, are common to all the labels.
void placer(forms::Label& label, int left, int top, int width, int32_t colour, double points,
            bool bold, bool italic, int alignment, const QString& caption)
{
    label.Move(left, top, width, 17);
    label.setBackStyle(forms::vbTransparent);
    label.setForeColor(colour);
    label.setFont(forms::ArialFont(points, bold, italic));
    label.setAlignment(alignment);
    label.setWordWrap(false);
    label.setCaption(caption);
}

} // namespace

Frm_About_Window::Frm_About_Window() : Form(QStringLiteral("Frm_About"))
{
    setCaption(QStringLiteral("Lunavex - A propos"));
    setBackColor(forms::vbBlack);
    // The window is measured in twips, as the screen is, so its design size is converted; the
    // controls below keep the unconverted design units.
    const float width = forms::ToTwips(312);
    const float height = forms::ToTwips(178);
    Move((forms::Screen::Width() - width) / 2, (forms::Screen::Height() - height) / 2, width, height);

    Image1.setPicture(forms::LoadSkinPicture(QStringLiteral("about_picture")));
    Image1.Move(16, 24, 288, 95);
    placer(Label2, 8, 136, 289, Orange, 6.75, false, false, forms::vbCenter,
           QStringLiteral("Lunavex - un lecteur multimédia libre"));
    placer(Label1, 8, 152, 121, forms::vbWhite, 9, true, false, forms::vbRightJustify,
           QStringLiteral("Version "));
    placer(Lbl_Version, 128, 152, 33, forms::vbWhite, 9, true, true, forms::vbCenter, QString());
    placer(Label3, 168, 152, 145, forms::vbWhite, 9, true, false, forms::vbLeftJustify,
           QStringLiteral("- août 2000"));

    Image1.onClick = [this] { Image1_Click(); };
    Label1.onClick = [this] { Label1_Click(); };
}

void Frm_About_Window::Form_Load()
{
    Module_Interface::Arrondir_Fenetre(*this, 40);
    Lbl_Version.setCaption(QStringLiteral("0.5b"));
}

void Frm_About_Window::Form_Click()
{
    Unload();
}

void Frm_About_Window::Image1_Click()
{
    Unload();
}

void Frm_About_Window::Label1_Click()
{
    Unload();
}
