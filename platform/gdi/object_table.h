#pragma once
// The objects behind the gdi handles (used inside the gdi layer only).
#include <QFont>
#include <QRegion>
#include <QString>

#include "platform/gdi/handles.h"

namespace gdi::detail {

struct FontObject {
    QFont font;
    QString face; // the face name the font was asked for
};

HGDIOBJ addRegion(const QRegion& region);
HGDIOBJ addFont(const FontObject& font);
// The object a handle names, or nullptr.
QRegion* region(HGDIOBJ handle);
const FontObject* font(HGDIOBJ handle);
// Drops a handle without it counting as a deletion by the program (a window took the region).
bool release(HGDIOBJ handle);

// The UTF-8 bytes of the longest run of whole characters from the start of `text` that fits in
// `maxBytes`; `characters` receives how many UTF-16 units that run holds.
QByteArray utf8Within(const QString& text, qsizetype maxBytes, qsizetype* characters = nullptr);

} // namespace gdi::detail
