#pragma once
// A playlist file, lvx or M3U, read whole into its entries before the first of them is added:
// the entries are then analysed ahead and added, in the file's order, from this one reading.
#include <QString>
#include <functional>
#include <vector>

#include "platform/text/line_reader.h"
#include "playlist/Module_PlayList.h"

namespace Module_PlayList {

enum class Format_Playlist { Inconnu, M3U, Lvx };

struct Playlist_Lue {
    Format_Playlist Format = Format_Playlist::Inconnu;  // from the first line, upper-cased
    std::vector<Entree_Lue> Entrees;
    bool Interrompue = false;  // a line could not be read: the entries read before it stand
};

// Reads the playlist open in `fichier`, each line through `Lire_Ligne`. A file of neither format
// holds no entry; an lvx block, or an M3U announcement, cut short by the end of the file is no
// entry either. M3U paths are completed with the current folder, lvx drive placeholders replaced
// with the drives of the settings.
Playlist_Lue Lire_Playlist(text::LineReader& fichier, const std::function<QString()>& Lire_Ligne);

} // namespace Module_PlayList
