/*
 * Drives the running playlist program with one arbitrary input at a time and traps when the list
 * and its records disagree. The start-up runs first and once: it fills a scratch folder, makes it
 * the current directory and loads the player window. Each input then clears the list, loads the
 * bytes as a playlist file, takes a snapshot of the entries, saves the list and, if the snapshot
 * holds no line break, loads the saved file and compares a second snapshot. The list, the playback
 * graph and the settings are globals shared with the program, so each run resets those it depends
 * on.
 */
#include "playlist_harness.h"

#include "fuzz_support.h"

#include "localisation/Module_Config.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/screen.h"
#include "platform/text/encoding.h"
#include "player/Frm_Player.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "playlist/Module_PlayList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <unistd.h>
#include <vector>

namespace playlist_harness {

using namespace Module_PlayList;

namespace {

// A 0.1 s mono 8-bit WAV of silence.
QByteArray silence()
{
    // At 8000 samples a second and one byte a sample, 800 samples last 0.1 s and fill 800 bytes,
    // so the one number serves as sample count and data size.
    const quint32 samples = 800;
    const auto le32 = [](quint32 v) {
        const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        return QByteArray(b, 4);
    };
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk with its
    // header, 8 of the data header and the samples, here 36 + 800 = 836.
    QByteArray wav = "RIFF" + le32(36 + samples) + "WAVEfmt " + le32(16);
    // The explicit length of 4 keeps the zero bytes, at which a plain string literal would end.
    wav += QByteArray("\x01\x00\x01\x00", 4) + le32(8000) + le32(8000) + QByteArray("\x01\x00\x08\x00", 4);
    // Unsigned 8-bit samples rest at 0x80, not at 0.
    return wav + "data" + le32(samples) + QByteArray(samples, char(0x80));
}

struct Vue_Entree {
    QString titre, media, sous_titre;
    QStringList audios;
    bool operator==(const Vue_Entree&) const = default;
};

// The entries as the list shows them, checking that the rows and the records agree.
std::vector<Vue_Entree> entrees()
{
    const auto& liste = Frm_PlayList->Lst_Playlist;
    const int n = Nombre_Entrees();
    // Records are counted from 1 and slot 0 is no entry, so n entries need at least n + 1 slots.
    fuzz_support::check(n >= 0 && static_cast<size_t>(n) < Playlist.size());
    fuzz_support::check(Module_Player::Piste_Courante >= 0 && Module_Player::Piste_Courante <= n);
    // A list with entries must have a selected row, and an empty one must have none.
    fuzz_support::check((n == 0) == (liste.ListIndex() == -1));
    std::vector<Vue_Entree> out;
    for (int i = 1; i <= n; ++i) {
        const Entree_Playlist& e = Playlist[static_cast<size_t>(i)];
        // The window's rows count from 0 and the records from 1: row 0 shows record 1.
        fuzz_support::check(liste.List(i - 1) == e.Titre);
        // The audio files also start at index 1, so two of them make a vector of three.
        fuzz_support::check(e.Nb_Audios >= 0 && e.Audios.size() == static_cast<size_t>(e.Nb_Audios) + 1);
        Vue_Entree v{e.Titre, e.Media, e.Sous_Titre.Fichier, {}};
        for (int k = 1; k <= e.Nb_Audios; ++k)
            v.audios += e.Audios[static_cast<size_t>(k)].Fichier;
        out.push_back(v);
    }
    return out;
}

// The entries as a file holds them: half of a character (a surrogate cut from its pair, as
// the seventh-character rule of a key line can do) is written as "?".
std::vector<Vue_Entree> ecrites(std::vector<Vue_Entree> liste)
{
    // The expected entries go through the same loss as the saved file; otherwise a cut surrogate
    // would count as a mismatch.
    const auto ecrit = [](QString& t) { t = text::decode(text::encode(t), text::Encoding::Utf8); };
    for (Vue_Entree& v : liste) {
        ecrit(v.titre);
        ecrit(v.media);
        ecrit(v.sous_titre);
        for (QString& a : v.audios)
            ecrit(a);
    }
    return liste;
}

// The entries for a failure report, one a line, with the code of every character outside ASCII.
QString decrire(const std::vector<Vue_Entree>& liste)
{
    const auto texte = [](const QString& t) {
        QString out;
        for (QChar c : t)
            out += c.unicode() >= 0x20 && c.unicode() < 0x7f ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
        return u'"' + out + u'"';
    };
    QStringList lignes;
    for (const Vue_Entree& v : liste) {
        QStringList audios;
        for (const QString& a : v.audios)
            audios += texte(a);
        lignes += texte(v.titre) + u' ' + texte(v.media) + u' ' + texte(v.sous_titre) + QStringLiteral(" [") + audios.join(u',') + u']';
    }
    return lignes.join(u'\n');
}

// True as soon as one value of one entry holds a line break, which is the case where the save must
// leave no file.
bool coupe_ligne(const std::vector<Vue_Entree>& liste)
{
    for (const Vue_Entree& v : liste) {
        if (text::hasLineBreak(v.titre) || text::hasLineBreak(v.media) || text::hasLineBreak(v.sous_titre))
            return true;
        for (const QString& a : v.audios)
            if (text::hasLineBreak(a))
                return true;
    }
    return false;
}

} // namespace

void startProgram(bool withMedia)
{
    // The source tree is found from this file's own path, two folders up, so the working directory
    // does not matter.
    const QDir sources(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../..")));
    const QString folder = fuzz_support::folder();
    for (const char* name : {"data/Lang.ini", "data/lunav.ini"})
        QFile::copy(sources.filePath(QLatin1String(name)), folder + u'/' + QFileInfo(QLatin1String(name)).fileName());
    fuzz_support::copySkin();
    for (const char* name : {"a.wav", "cd1/a.wav", "cd2/a.wav"}) {
        // The folders are made with or without the media, so "cd1" and "cd2" exist in both kinds
        // of run.
        QDir(folder).mkpath(QFileInfo(QLatin1String(name)).path());
        if (withMedia)
            fuzz_support::writeFile(QLatin1String(name), silence());
    }
    QDir(folder).mkpath(QStringLiteral("saved"));
    fuzz_support::writeFile(QStringLiteral("a.sub"), "[TITLE]\r\nA\r\n[BEGIN]\r\n****\r\n[00:00:01]\r\nHello|World\r\n[END]\r\n");
    // Relative names such as "a.wav" and "cd1" now resolve inside the scratch folder.
    QDir::setCurrent(folder);
    forms::Screen::setPixelSize(QSize(1024, 768));
    forms::Dispatch([] { Frm_Player.Load(); });
    if (!Frm_Player->Demarrage_Reussi)
        qFatal("the program did not start");
}

void loadAndCheck(const uint8_t* data, size_t size)
{
    // Half of the inputs load over a list that already holds an entry.
    Vider_Playlist();
    Module_Player::Liberer_Graphe();
    // An odd size seeds one entry; 9 bytes load over "seed", 10 bytes over an empty list.
    if (size % 2) {
        Info_Video_Presente = false;
        Info_Duree_Texte = QStringLiteral("0:00:00");
        Ajouter_Entree(QStringLiteral("seed"), QStringLiteral("a.wav"), false);
        Selectionner_Derniere_Entree();
    }
    Module_Config::Config.CD1 = QStringLiteral("cd1");
    // A size divisible by 3 sets the second drive to "cd2"; 9 bytes therefore combine it with the
    // seeded entry, 6 bytes with an empty list.
    Module_Config::Config.CD2 = size % 3 ? QStringLiteral("Aucun") : QStringLiteral("cd2");

    const QString playlist = fuzz_support::writeFile(QStringLiteral("list.lvx"),
                                                     QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    Charger_Playlist(playlist);
    const std::vector<Vue_Entree> lues = entrees();

    // Saved in a folder of its own: the writer looks through the folder of the list it saves.
    static const QString saved = fuzz_support::folder() + QStringLiteral("/saved/saved.lvx");
    static const QByteArray chemin = QFile::encodeName(saved);
    ::unlink(chemin.constData());
    Sauver_Playlist(saved);
    // The file was unlinked before the save, so finding it here proves that this save wrote it.
    const bool sauvee = ::access(chemin.constData(), F_OK) == 0;
    if (coupe_ligne(lues)) {
        fuzz_support::check(!sauvee);
    } else {
        fuzz_support::check(sauvee);
        // An empty list is saved as the tag line alone, which reads back as nothing.
        if (!lues.empty()) {
            Vider_Playlist();
            Charger_Playlist(saved);
            const std::vector<Vue_Entree> attendues = ecrites(lues);
            const std::vector<Vue_Entree> relues = entrees();
            if (relues != attendues) {
                qWarning("expected:\n%s\nread back:\n%s", qPrintable(decrire(attendues)), qPrintable(decrire(relues)));
                fuzz_support::check(false);
            }
        }
    }
    // The graph is released again so that the input leaves no medium open behind it.
    Module_Player::Liberer_Graphe();
}

} // namespace playlist_harness
