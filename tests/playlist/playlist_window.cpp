#include "playlist_window.h"

#include <QDir>
#include <QFile>

#include "localisation/Module_Language.h"
#include "player/Module_Player.h"
#include "support/test_support.h"

using namespace Module_PlayList;

void PlaylistWindowTest::SetUpTestSuite()
{
    programDir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(programDir_->isValid());
    const QString dir = programDir_->path();
    ASSERT_TRUE(QFile::copy(test_support::source("data/Lang.ini"), dir + "/Lang.ini"));
    QDir().mkpath(dir + "/skin");
    const QDir skin(test_support::source("skin"));
    for (const QString& name : skin.entryList({"*.svg"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(skin.filePath(name), dir + "/skin/" + name));
    forms::App::setPath(dir);
}

void PlaylistWindowTest::TearDownTestSuite()
{
    forms::UnloadAll();
    programDir_.reset();
}

void PlaylistWindowTest::SetUp()
{
    using Module_Language::Entree_Texte;
    Module_Language::Table_Textes = {
        {401, "Media file"}, {402, "Duration:"}, {403, "Size:"},
        {501, "More information"}, {502, "Audio files:"}, {503, "Subtitles:"},
        {504, "Not possible"}, {505, "None"}, {506, "audio streams"},
        {507, "Tracks: "}, {508, " - Duration: "}, {509, "Open"}, {510, "Save"}, {511, "Playlist"},
        {601, "Subtitle file"}, {602, "No subtitle file associated"}, {603, "Title:"},
        {604, "Source:"}, {605, "Author:"}, {606, "Subtitle delay: "}, {607, " seconds"},
        {608, "Associate"}, {609, "Dissociate"}, {610, "Subtitles"},
        {801, "Associated audio file"}, {802, "Duration:"}, {803, "Type:"},
        {804, "Associate"}, {805, "Dissociate"}, {806, "Audio files"},
        {1205, "No audio stream"}, {1206, "1 audio stream"},
    };
    Module_Language::Dernier_Texte = static_cast<int16_t>(Module_Language::Table_Textes.size() - 1);
    Playlist = std::vector<Entree_Playlist>(1);
    Playlist[0].Nb_Streams = -3; // the reset element, as the model leaves it
    Module_Player::Piste_Courante = 0;
    dialogs_ = std::make_unique<forms::ScopedDialogHandler>();
    window().Show();
}

void PlaylistWindowTest::TearDown()
{
    forms::UnloadAll();
    dialogs_.reset();
}

int PlaylistWindowTest::addEntry(Entree_Playlist entry)
{
    window().Lst_Playlist.AddItem(entry.Titre);
    Playlist.push_back(std::move(entry));
    return static_cast<int>(Playlist.size()) - 1;
}

Entree_Playlist PlaylistWindowTest::video(const QString& title, const QString& duration)
{
    Entree_Playlist e;
    e.Titre = title;
    e.Media = "/media/films/" + title;
    e.Duree_Texte = duration;
    e.Taille = "160x120";
    e.Nb_Streams = 1;
    e.Asso_Audio = true;
    e.Audio_Present = true;
    e.Video_Presente = true;
    e.Type_Media = "AVI";
    return e;
}

QPoint PlaylistWindowTest::at(const forms::Control& control)
{
    return at(control, control.widget()->rect().center());
}

QPoint PlaylistWindowTest::at(const forms::Control& control, QPoint inside)
{
    return control.widget()->mapTo(&window(), inside);
}

void PlaylistWindowTest::clickAt(QPoint p)
{
    forms::input::Click(&window(), p);
}

QWidget* PlaylistWindowTest::frontAt(QPoint p)
{
    QWidget* w = window().childAt(p);
    while (w && w->parentWidget() != &window())
        w = w->parentWidget();
    return w;
}
