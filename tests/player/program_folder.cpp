/*
 * Gives each test a fresh program folder and a known starting state. SetUp fills the folder,
 * points the forms layer at it and resets module globals, since those outlive a single test. A
 * test may then edit the copied files through read, write and replaceLine, and must do so before
 * startUp, which loads the control window. TearDown unloads the windows while the folder still
 * exists, because the directory member is destroyed only afterwards.
 */
#include "program_folder.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QSize>

#include "dialogs/Module_Interface.h"
#include "localisation/Module_Config.h"
#include "platform/forms/app.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "player/Frm_Player.h"
#include "player/Module_Player.h"
#include "support/test_support.h"

namespace {

void copy(const QString& from, const QString& to)
{
    // QFile::copy refuses to overwrite, so an existing target has to go first; the result of the
    // removal doesn't matter.
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
}

} // namespace

void ProgramFolder::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    copy(test_support::source("data/Lang.ini"), path("Lang.ini"));
    copy(test_support::source("data/lunav.ini"), path("lunav.ini"));
    QDir(dir.path()).mkdir("skin");
    const QDir skin(test_support::source("skin"));
    for (const QString& svg : skin.entryList({"*.svg"}, QDir::Files))
        copy(skin.filePath(svg), path("skin/" + svg));

    forms::App::setPath(dir.path());
    forms::App::setArguments({});
    forms::Screen::setPixelSize(QSize(1024, 768));
    Module_Config::Config = {};
    Module_Player::Volume = 0;
    Module_Player::Type_Temps = 0;
    Module_Interface::Filtre_Media.clear();
    Module_Interface::Filtre_Sous_Titre.clear();
    Module_Interface::Filtre_Playlist.clear();
    Module_Interface::Filtre_Playlist_Sauver.clear();
    Module_Interface::Filtre_Audio.clear();
}

void ProgramFolder::TearDown()
{
    forms::UnloadAll();
    forms::Screen::setPixelSize(std::nullopt);
    forms::App::setArguments({});
}

QByteArray ProgramFolder::read(const QString& name) const
{
    QFile f(path(name));
    // A file that can't be opened reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ProgramFolder::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void ProgramFolder::replaceLine(const QString& name, int number, const QByteArray& line) const
{
    QList<QByteArray> lines = read(name).split('\n');
    ASSERT_LT(number - 1, lines.size());
    // Splitting at the line feed leaves the carriage return on each line, so the new line needs
    // its own.
    lines[number - 1] = line + '\r';
    write(name, lines.join('\n'));
}

bool ProgramFolder::startUp()
{
    // As the program does: a failure of the load is shown in a stop box.
    forms::Dispatch([] { Frm_Player.Load(); });
    return Frm_Player.ifLoaded() && Frm_Player.ifLoaded()->Demarrage_Reussi;
}
