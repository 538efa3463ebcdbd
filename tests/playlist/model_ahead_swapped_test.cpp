// A playlist whose entries all name one path that keeps changing under the program, between a
// sound and a pipe, while the media are analysed ahead: the reading comes to its end, and each
// entry is either the sound, analysed whole, or the box of a file that cannot be opened.
#include "model_fixture.h"

#include <QFile>

#include "playlist/Analyses_En_Avance.h"
#include "support/path_swapper.h"

using namespace Module_PlayList;

namespace {

class SwappedAhead : public ModelTest {
protected:
    void TearDown() override
    {
        Reinitialiser_Analyses();
        ModelTest::TearDown();
    }
};

} // namespace

TEST_F(SwappedAhead, APlaylistOfAPathSwappedWithAPipeIsReadToItsEnd)
{
    constexpr int kEntries = 2000;
    const QString sound = path("sound.wav"), swapped = path("swapped.wav");
    ASSERT_TRUE(QFile::copy(media("tone.wav"), sound));
    QByteArray lvx = "#EXTLVX\r\n";
    for (int i = 0; i < kEntries; ++i)
        lvx += "#TRACK\r\nTitre=Entry " + QByteArray::number(i + 1) + "\r\nMedia=" + swapped.toUtf8()
               + "\r\nAudio=\r\nSousT=\r\n";
    write("list.lvx", lvx);
    takeBoxes();
    {
        test_support::PathSwapper swapper(sound, swapped);
        Analyse_Parallele = true;
        Charger_Playlist(path("list.lvx"));
        EXPECT_GT(swapper.swaps(), 100);
    }

    const QStringList boxes = takeBoxes();
    EXPECT_EQ(boxes.count(unreadable(swapped)), boxes.size()) << "every box is that of the file";
    // The first entry is opened for playback as well, which may see a pipe once more.
    EXPECT_GE(Nombre_Entrees() + boxes.size(), kEntries);
    EXPECT_LE(Nombre_Entrees() + boxes.size(), kEntries + 1);
    EXPECT_GT(Nombre_Entrees(), 0);
    EXPECT_FALSE(boxes.isEmpty());
    for (int i = 1; i <= Nombre_Entrees(); ++i) {
        const Entree_Playlist& e = Playlist[static_cast<size_t>(i)];
        EXPECT_EQ(e.Media, swapped);
        EXPECT_EQ(e.Type_Media, "WAV");
        EXPECT_EQ(e.Duree_Texte, "0:00:02");
    }
}
