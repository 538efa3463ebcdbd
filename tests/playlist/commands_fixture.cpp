/*
 * Works the playlist window's buttons through their release handlers and measures the sound that
 * playback produces. A dialog's answer has to be queued before the release that opens the dialog;
 * addMedia and associateAudio keep that order. Playing an entry sets Piste_Courante first, then
 * opens and runs it, and heard listens to the renderer captured last.
 */
#include "commands_fixture.h"

#include "player/Frm_Player.h"
#include "player/Frm_display.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "support/graph_test_support.h"

void CommandsTest::SetUp()
{
    ModelTest::SetUp();
    Frm_display->Timer_Display.setEnabled(false);
}

void CommandsTest::choose(const QStringList& files)
{
    boxes->fileAnswers.push_back(forms::FileDialogResult{files, 0});
}

void CommandsTest::cancelNextDialog() { boxes->fileAnswers.push_back(std::nullopt); }

void CommandsTest::releaseMedia(int16_t index, int16_t shift)
{
    Frm_PlayList->Img_Btn_Vidéo_MouseUp(index, 1, shift, 0, 0);
}

void CommandsTest::releaseAudio(int16_t index) { Frm_PlayList->Img_Btn_Audio_MouseUp(index, 1, 0, 0, 0); }

void CommandsTest::releaseSubtitle(int16_t index) { Frm_PlayList->Img_Btn_Sub_MouseUp(index, 1, 0, 0, 0); }

QStringList CommandsTest::addMedia(const QStringList& names, int16_t shift)
{
    QStringList files;
    for (const QString& name : names)
        files << media(name);
    choose(files);
    releaseMedia(0, shift);
    return rows();
}

void CommandsTest::associateAudio(const QStringList& files)
{
    choose(files);
    releaseAudio(0);
}

void CommandsTest::selectRow(int row) { Frm_PlayList->Lst_Playlist.setListIndex(row); }

void CommandsTest::play(int number)
{
    Module_Player::Piste_Courante = static_cast<int16_t>(number);
    Module_Player::Lire_Entree_Courante();
}

std::shared_ptr<graph::AudioCapture> CommandsTest::lastRenderer() const
{
    const auto all = capture->audio();
    return all.empty() ? nullptr : all.back();
}

double CommandsTest::heard(int ms) const
{
    const auto r = lastRenderer();
    if (!r)
        return 0;
    const auto enough = [&](int wanted) {
        // The rate must be known first: at rate 0 the wanted count would be 0 and an empty buffer
        // would pass. For 300 ms at 44100 samples a second, 13230 samples are needed.
        return r->rate() > 0 && int(r->samples().size()) >= r->rate() * wanted / 1000;
    };
    // What was on its way before is dropped.
    graph_test::waitUntil([&] { return enough(100); }, 3000);
    r->clear();
    graph_test::waitUntil([&] { return enough(ms); }, 3000);
    return graph_test::frequency(r->samples(), r->rate());
}

QStringList CommandsTest::visibleItems(forms::MenuArray& items)
{
    QStringList out;
    // Items are numbered from 1, and the walk ends at the first number that does not exist; hidden
    // items are passed over.
    for (int k = 1; items.Exists(k); ++k)
        if (items(k).Visible())
            out << items(k).Caption();
    return out;
}
