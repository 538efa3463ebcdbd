// Reading and laying out a 5000-subtitle file beside measuring each of its lines once with one
// font's metrics (the reference), in interleaved pairs, and the clock's search over the file.
//
//     build-<you>/bench_subtitles [pairs]
//
// Prints the best and median time of each over the pairs (default 7).
#include "bench_support.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <QSize>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "localisation/Module_Config.h"
#include "platform/forms/screen.h"
#include "platform/runtime/time_text.h"
#include "playlist/Frm_PlayList.h"
#include "subtitles/Module_Subtitle.h"
#include "support/recording_dialogs.h"

namespace {

constexpr int Nombre = 5000;

// The text of subtitle i, lines parted by '|': one or two lines, every seventh too wide for the
// screen.
QByteArray Texte(int i)
{
    switch (i % 7) {
    case 0:
        return "A much longer subtitle line that runs across the whole width of the screen and further still|"
               "and its second line";
    case 1:
    case 4:
        return "Subtitle number " + QByteArray::number(i);
    default:
        return "Line one of subtitle " + QByteArray::number(i) + "|line two, somewhat longer";
    }
}

// Subtitles two seconds apart.
QByteArray fichier()
{
    QByteArray out = "[TITLE]\r\nBenchmark\r\n[AUTHOR]\r\nLunavex\r\n[DELAY]\r\n2\r\n[BEGIN]\r\n"
                     "******** START SCRIPT ********\r\n";
    for (int i = 0; i < Nombre; ++i)
        out += '[' + runtime::ClockTextOf(2 * i + 1).toLatin1() + "]\r\n" + Texte(i) + "\r\n";
    return out + "[END]\r\n";
}

// The reference: every line of the file measured once with one font's metrics.
double Mesurer_Une_Fois(const QStringList& lignes, const QFont& font)
{
    const QFontMetricsF metrics(font);
    double total = 0;
    for (const QString& ligne : lignes)
        total += metrics.horizontalAdvance(ligne);
    return total;
}

struct Mesure : bench::Mesure {
    void print() const
    {
        std::printf("%-44s best %8.2f ms   median %8.2f ms\n", nom, best(), median());
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    forms::ScopedDialogHandler boxes;
    forms::Screen::setPixelSize(QSize(1280, 1024));

    auto& settings = Module_Config::Config.Sous_Titrage;
    settings.Police = QStringLiteral("Arial");
    settings.Taille = 24;
    settings.Gras = true;
    Frm_PlayList->setFontName(settings.Police);
    Frm_PlayList->setFontSize(settings.Taille);
    Frm_PlayList->setFontBold(true);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.sub"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(fichier()) < 0)
        return 1;
    f.close();

    QStringList lignes;
    for (int i = 0; i < Nombre; ++i)
        lignes += QString::fromLatin1(Texte(i)).split(u'|');
    QFont police(settings.Police);
    police.setPointSizeF(settings.Taille);
    police.setBold(settings.Gras);

    Mesure lecture{{"read and lay out 5000 subtitles", {}}};
    Mesure reference{{"each line measured once, one metrics", {}}};
    Mesure recherche{{"search past the last subtitle (x1000)", {}}};
    double largeurs = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        if (!Module_Subtitle::Charger_Sous_Titres(path) || !boxes->boxes.empty()) {
            std::fprintf(stderr, "the benchmark file was refused\n");
            return 1;
        }
        lecture.ms.push_back(t.nsecsElapsed() / 1e6);

        t.restart();
        largeurs += Mesurer_Une_Fois(lignes, police);
        reference.ms.push_back(t.nsecsElapsed() / 1e6);

        t.restart();
        int found = 0;
        for (int i = 0; i < 1000; ++i)
            found += Module_Subtitle::Chercher_ST_Suivant(QStringLiteral("09:00:00"));
        recherche.ms.push_back(t.nsecsElapsed() / 1e6);
        if (found != 0 || largeurs <= 0)
            return 1;
    }
    // A digest of every record's layout, to compare two builds' results.
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (const Module_Subtitle::Type_Sous_Titre& st : Module_Subtitle::Sous_Titres)
        digest.addData(QStringLiteral("%1|%2|%3|%4|%5\n")
                           .arg(st.Ligne1, st.Ligne2)
                           .arg(st.X_Ligne1)
                           .arg(st.X_Ligne2)
                           .arg(st.Taille_ST)
                           .toUtf8());
    std::printf("%zu records, file %lld bytes, %d pairs, layout digest %s\n", Module_Subtitle::Sous_Titres.size(),
                static_cast<long long>(QFile(path).size()), runs, digest.result().toHex().constData());
    lecture.print();
    reference.print();
    recherche.print();
    return 0;
}
