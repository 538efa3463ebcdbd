#include "settings_fixture.h"

#include <QDir>
#include <QFile>
#include <QSize>

#include "localisation/Module_Config.h"
#include "platform/forms/dispatch.h"
#include "player/Frm_Player.h"
#include "player/Module_Player.h"
#include "playlist/Module_PlayList.h"
#include "subtitles/Module_Subtitle.h"
#include "support/simulated_input.h"
#include "support/test_support.h"

namespace settings_test {
namespace {

void copy(const QString& from, const QString& to)
{
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
}

QPoint centreInWindow(const forms::Control& control)
{
    QWidget* w = control.widget();
    return w->mapTo(w->window(), w->rect().center());
}

} // namespace

forms::FontDialogResult police(const QString& family, double points, bool bold, bool italic)
{
    forms::FontDialogResult r;
    r.family = family;
    r.pointSize = points;
    r.bold = bold;
    r.italic = italic;
    return r;
}

void Settings::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    copy(test_support::source("data/Lang.ini"), path("Lang.ini"));
    copy(test_support::source("data/lunav.ini"), path("lunav.ini"));
    QDir(dir_.path()).mkdir("skin");
    const QDir skin(test_support::source("skin"));
    for (const QString& svg : skin.entryList({"*.svg"}, QDir::Files))
        copy(skin.filePath(svg), path("skin/" + svg));
    forms::App::setPath(dir_.path());
    forms::App::setArguments({});
    forms::Screen::setPixelSize(QSize(1024, 768));
    Module_Config::Config = {};
    Module_Subtitle::Affichage_ST = false;
    forms::Dispatch([] { Frm_Player.Load(); });
    ASSERT_TRUE(Frm_Player.ifLoaded() && Frm_Player.ifLoaded()->Demarrage_Reussi);
    ASSERT_TRUE(dialogs->boxes.empty());
}

void Settings::TearDown()
{
    forms::UnloadAll();
    Module_Subtitle::Affichage_ST = false;
    Module_PlayList::Playlist = std::vector<Module_PlayList::Entree_Playlist>(1);
    Module_Player::Piste_Courante = 0;
    forms::Screen::setPixelSize(std::nullopt);
}

QByteArray Settings::read(const QString& name) const
{
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Settings::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

Frm_Config_Window& open()
{
    Frm_Config->Show();
    return *Frm_Config;
}

void click(const forms::Control& control, Qt::MouseButton button)
{
    forms::input::Click(control.widget()->window(), centreInWindow(control), button);
}

void press(const forms::Control& control, Qt::MouseButton button)
{
    forms::input::Press(control.widget()->window(), centreInWindow(control), button);
}

void hover(const forms::Control& control)
{
    forms::input::Move(control.widget()->window(), centreInWindow(control));
}

void hoverBody(QPoint at)
{
    forms::input::Move(Frm_Config.ifLoaded(), at);
}

} // namespace settings_test
