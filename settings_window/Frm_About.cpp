#include "settings_window/Frm_About.h"

#include "dialogs/Module_Interface.h"

using namespace forms;

namespace {

constexpr int32_t Orange = RGB(255, 204, 0);

void placer(Label& label, int left, int top, int width, int32_t colour, double points, bool bold,
            bool italic, int alignment, const QString& caption)
{
    label.Move(left, top, width, 17);
    label.setBackStyle(vbTransparent);
    label.setForeColor(colour);
    label.setFont(ArialFont(points, bold, italic));
    label.setAlignment(alignment);
    label.setWordWrap(false);
    label.setCaption(caption);
}

} // namespace

Frm_About_Window::Frm_About_Window() : Form(QStringLiteral("Frm_About"))
{
    setCaption(QStringLiteral("Lunavex - A propos"));
    setBackColor(vbBlack);
    const float width = ToTwips(312);
    const float height = ToTwips(178);
    Move((Screen::Width() - width) / 2, (Screen::Height() - height) / 2, width, height);

    Image1.setPicture(LoadSkinPicture(QStringLiteral("about_picture")));
    Image1.Move(16, 24, 288, 95);
    placer(Label2, 8, 136, 289, Orange, 6.75, false, false, vbCenter,
           QStringLiteral("Lunavex - un lecteur multimédia libre"));
    placer(Label1, 8, 152, 121, vbWhite, 9, true, false, vbRightJustify, QStringLiteral("Version "));
    placer(Lbl_Version, 128, 152, 33, vbWhite, 9, true, true, vbCenter, QString());
    placer(Label3, 168, 152, 145, vbWhite, 9, true, false, vbLeftJustify,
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
