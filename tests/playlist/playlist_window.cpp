/*
 * Prepares the loaded playlist window for its tests and supplies sample entries and simulated
 * clicks. SetUp replaces the text table and shows the window; a test then builds an entry with
 * video(), stores it with addEntry() and calls the display procedures with the returned number.
 * The playlist vector and the rows of Lst_Playlist are shared global state that addEntry() keeps
 * in step, with element 0 reserved. The point helpers turn a control's position into window
 * coordinates, which clickAt() and frontAt() expect.
 */
#include "playlist_window.h"

#include "localisation/Module_Language.h"

using namespace Module_PlayList;

void PlaylistWindowTest::SetUp()
{
    ProgramFolder::SetUp();
    // The table is replaced after the base set-up and before the window is shown, so the tests can
    // compare captions with fixed English words.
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
    // This is the index of the last row, not the highest text number, so it has to be set again
    // whenever the table is replaced.
    Module_Language::Dernier_Texte = static_cast<int16_t>(Module_Language::Table_Textes.size() - 1);
    Playlist[0].Nb_Streams = -3; // the reset element, as the model leaves it
    window().Show();
}

int PlaylistWindowTest::addEntry(Entree_Playlist entry)
{
    // The row is added first because the next line moves the entry away, title included.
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

// childAt gives the innermost widget, perhaps a label inside a panel. The loop climbs until the
// parent is the window itself, and the result is null where the point hits no child.
QWidget* PlaylistWindowTest::frontAt(QPoint p)
{
    QWidget* w = window().childAt(p);
    while (w && w->parentWidget() != &window())
        w = w->parentWidget();
    return w;
}
