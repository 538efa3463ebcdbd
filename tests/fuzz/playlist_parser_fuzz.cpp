// The playlist reader and writer at speed: the same program and checks as the playlist target,
// with every media analysis answered at once by an analyser of this harness, on the UI thread.
// Its answer depends on the file's name only (no file needs to exist):
//   ".avi" and ".mpg": video with sound (two and one streams), ".wav" and ".mp3": sound alone,
//   any other name cannot be rendered; a name holding "long" lasts 40000 seconds (too long for a
//   duration text), "nolength" has no duration and "nosize" no picture size.
// Entry 1 is still opened through the playback graph, which fails at once on a missing file.
#include "fuzz_support.h"
#include "playlist_harness.h"

#include "playlist/Analyses_En_Avance.h"
#include "playlist/Analyseur_Media.h"

#include <QSize>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

using Module_PlayList::Resultat_Analyse;

class Analyseur_Par_Nom : public Module_PlayList::Analyseur_Media {
public:
    Resultat_Analyse Analyser(const QString& Fichier) const override
    {
        Resultat_Analyse r;
        const QString nom = Fichier.mid(Fichier.lastIndexOf(u'/') + 1).toLower();
        const bool avi = nom.endsWith(QLatin1String(".avi"));
        const bool mpg = nom.endsWith(QLatin1String(".mpg"));
        const bool wav = nom.endsWith(QLatin1String(".wav"));
        if (!avi && !mpg && !wav && !nom.endsWith(QLatin1String(".mp3")))
            return r;
        r.Rendu = true;
        r.Video_Presente = avi || mpg;
        r.Audio_Present = true;
        r.Nb_Streams = avi ? 2 : 1;
        r.Type_Media = avi ? QStringLiteral("AVI") : mpg ? QStringLiteral("MPEG") : wav ? QStringLiteral("WAV") : QStringLiteral("Autre");
        if (!nom.contains(QLatin1String("nolength")))
            r.Duree = nom.contains(QLatin1String("long")) ? 40000.0 : 2.5;
        if (r.Video_Presente && !nom.contains(QLatin1String("nosize")))
            r.Taille_Video = QSize(320, 240);
        return r;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        fuzz_support::init();
        Module_PlayList::Installer_Analyseur(std::make_shared<Analyseur_Par_Nom>());
        Module_PlayList::Analyse_Parallele = false;
        playlist_harness::startProgram(false);
        return true;
    }();
    (void)ready;
    playlist_harness::loadAndCheck(data, size);
    return 0;
}
