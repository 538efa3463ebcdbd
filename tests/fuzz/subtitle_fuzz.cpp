// Any bytes as a subtitle file: the reader returns (its failures end in its box), a table it
// accepts is whole and in order, the measuring font keeps the settings' size, and the clock's
// ticks and the band work on whatever the table holds.
#include "fuzz_support.h"

#include "localisation/Module_Config.h"
#include "platform/forms/screen.h"
#include "platform/runtime/time_text.h"
#include "playlist/Frm_PlayList.h"
#include "subtitles/Frm_Subtitle.h"
#include "subtitles/Module_Subtitle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <cstddef>
#include <cstdint>

using namespace Module_Subtitle;

namespace {

// A table read to its end: times strictly increasing, every line fitted, the end record last.
void checkTable()
{
    fuzz_support::check(Sous_Titres.size() >= 2);
    const Type_Sous_Titre& fin = Sous_Titres.back();
    fuzz_support::check(fin.Debut == QLatin1String("23:59:59") && fin.Ligne1 == QLatin1String("Fin"));
    int32_t previous = -1;
    for (std::size_t i = 1; i + 1 < Sous_Titres.size(); ++i) {
        const auto start = runtime::TimeOfDaySeconds(Sous_Titres[i].Debut);
        fuzz_support::check(start && *start > previous);
        previous = *start;
        fuzz_support::check(Sous_Titres[i].Taille_ST >= 1 && Sous_Titres[i].Taille_ST <= Module_Config::Config.Sous_Titrage.Taille);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_support::init();
    // The playlist window, the measuring surface, draws its skin from the program's folder.
    fuzz_support::copySkin();
    forms::Screen::setPixelSize(QSize(640, 480));
    auto& settings = Module_Config::Config.Sous_Titrage;
    settings.Police = QStringLiteral("Arial");
    settings.Taille = 18;
    settings.Couleur = int32_t{0xFFFFFF};
    settings.Transparence = size % 2 == 0;
    Frm_PlayList->setFontSize(settings.Taille);
    ST_Delai = 0;

    const QString path = fuzz_support::writeFile(QStringLiteral("fuzz.sub"),
                                                 QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (Charger_Sous_Titres(path))
        checkTable();
    fuzz_support::check(Frm_PlayList->FontSize() == settings.Taille);
    fuzz_support::check(!ST_Delai || (*ST_Delai >= 0 && *ST_Delai <= 59));

    // A few ticks over the table, shown on the band, with and without the delay.
    Frm_Subtitle.Load();
    Heure_ST_Suivant = QStringLiteral("Aucun");
    Num_ST_Suivant = 1;
    Frm_PlayList->Img_Option(1).setVisible(size % 3 == 0);
    for (const char* clock : {"00:00:00", "00:00:01", "00:00:02", "00:01:00", "09:06:07"}) {
        if (const auto shown = Avancer_Curseur_ST(QLatin1String(clock)))
            Frm_Subtitle->Afficher_Sous_Titre(shown->Ligne1, shown->Ligne2, shown->Index);
        fuzz_support::check(Num_ST_Suivant >= 0);
    }
    return 0;
}
