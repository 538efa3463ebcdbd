/*
 * Starts the program for each playlist test, shuts it down again, and supplies the entries, files
 * and expected texts the tests compare with. The helpers for entries and rows work on the
 * program's global model and form, so they need the start in SetUp to have succeeded.
 */
#include "model_fixture.h"

#include <QDir>

#include "localisation/Module_Language.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "support/test_support.h"

using namespace Module_PlayList;

void ModelTest::SetUp()
{
    ProgramFolder::SetUp();
    previousFolder_ = QDir::currentPath();
    QDir::setCurrent(dir.path());
    capture = std::make_unique<graph::CaptureRenderers>();
    // The folder and the capturing renderers have to be in place before the program starts.
    ASSERT_TRUE(startUp());
    // The expected box texts below are English, so a test stops here if another language was
    // loaded.
    ASSERT_EQ(Module_Language::Texte(1201), "The file ");
}

void ModelTest::TearDown()
{
    // The base shuts down first, while the renderers and the current folder are still in place.
    ProgramFolder::TearDown();
    capture.reset();
    QDir::setCurrent(previousFolder_);
}

QString ModelTest::media(const QString& name) { return test_support::media(name); }

QString ModelTest::unreadable(const QString& file)
{
    return "The file " + file + " cannot be opened.\nIts format is not supported, or the file is damaged.";
}

QString ModelTest::videoRefused() { return "This file contains video. Only sound files can be associated."; }

int ModelTest::addEntry(const QString& title)
{
    // Ajouter_Entree takes the analysis from these globals, and they keep their values afterwards.
    // 90 seconds is 0:01:30.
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
    // The position is kept between calls: after two boxes were taken, a third is returned alone.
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
