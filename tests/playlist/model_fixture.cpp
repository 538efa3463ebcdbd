#include "model_fixture.h"

#include <QDir>
#include <QFile>
#include <QSize>

#include "localisation/Module_Config.h"
#include "localisation/Module_Language.h"
#include "platform/forms/app.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "player/Frm_Player.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "subtitles/Module_Subtitle.h"
#include "support/test_support.h"

using namespace Module_PlayList;

void ModelTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    const auto copy = [&](const QString& from, const QString& to) {
        ASSERT_TRUE(QFile::copy(from, path(to))) << from.toStdString();
    };
    copy(test_support::source("data/Lang.ini"), "Lang.ini");
    copy(test_support::source("data/lunav.ini"), "lunav.ini");
    QDir(dir.path()).mkdir("skin");
    const QDir skin(test_support::source("skin"));
    for (const QString& svg : skin.entryList({"*.svg"}, QDir::Files))
        copy(skin.filePath(svg), "skin/" + svg);

    forms::App::setPath(dir.path());
    forms::App::setArguments({});
    forms::Screen::setPixelSize(QSize(1024, 768));
    previousFolder_ = QDir::currentPath();
    QDir::setCurrent(dir.path());
    Module_Config::Config = {};
    capture = std::make_unique<graph::CaptureRenderers>();

    forms::Dispatch([] { Frm_Player.Load(); });
    ASSERT_TRUE(Frm_Player.ifLoaded() && Frm_Player.ifLoaded()->Demarrage_Reussi);
    ASSERT_EQ(Module_Language::Texte(1201), "The file ");
}

void ModelTest::TearDown()
{
    Module_Player::Liberer_Graphe();
    Liberer_Infos_Media();
    forms::UnloadAll();
    Playlist = std::vector<Entree_Playlist>(1);
    Module_Player::Piste_Courante = 0;
    Module_Player::Audio_Courant = 0;
    Module_Player::Lecture_En_Cours = false;
    Module_Player::ST_Charge = false;
    Module_Subtitle::Affichage_ST = false;
    capture.reset();
    QDir::setCurrent(previousFolder_);
    forms::Screen::setPixelSize(std::nullopt);
}

void ModelTest::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray ModelTest::read(const QString& name) const
{
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString ModelTest::media(const QString& name) { return test_support::media(name); }

QString ModelTest::unreadable(const QString& file)
{
    return "The file " + file + " cannot be opened.\nIts format is not supported, or the file is damaged.";
}

int ModelTest::addEntry(const QString& title)
{
    Info_Duree = 90;
    Info_Duree_Texte = "0:01:30";
    Info_Largeur = 160;
    Info_Hauteur = 120;
    Info_Nb_Streams = 1;
    Info_Audio_Present = true;
    Info_Video_Presente = true;
    Info_Asso_Audio = true;
    Module_Player::Type_Media_Analyse = "AVI";
    Ajouter_Entree(title, "/films/" + title, false);
    return Nombre_Entrees();
}

QStringList ModelTest::rows()
{
    QStringList out;
    const auto& list = Frm_PlayList->Lst_Playlist;
    for (int i = 0; i < list.ListCount(); ++i)
        out += list.List(i);
    return out;
}

int ModelTest::selectedRow() { return Frm_PlayList->Lst_Playlist.ListIndex(); }

QStringList ModelTest::takeBoxes()
{
    QStringList out;
    for (; boxesSeen_ < boxes->boxes.size(); ++boxesSeen_)
        out += boxes->boxes[boxesSeen_].prompt;
    return out;
}

QByteArray subtitleFile(const QByteArray& line, const QByteArray& title)
{
    QByteArray out;
    if (!title.isEmpty())
        out += "[TITLE]\r\n" + title + "\r\n";
    return out + "[AUTHOR]\r\nSomeone\r\n[SOURCE]\r\nDVD\r\n[DELAY]\r\n3\r\n[BEGIN]\r\n"
                 "******** START SCRIPT ********\r\n[00:00:01]\r\n" + line + "\r\n[END]\r\n";
}
