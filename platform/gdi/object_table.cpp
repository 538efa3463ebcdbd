/*
 * Keeps regions and fonts in one map, keyed by handle. Callers add a copy, get a number back and
 * look the object up by it; a pointer from region() or font() holds until the entry is erased by
 * release() or DeleteObject.
 */
#include "platform/gdi/object_table.h"

#include <map>
#include <variant>

namespace gdi {
namespace detail {
namespace {

struct Table {
    std::map<HGDIOBJ, std::variant<QRegion, FontObject>> objects;
    HGDIOBJ next = 0x2000;
};

Table& table()
{
    static Table t;
    return t;
}

HGDIOBJ add(std::variant<QRegion, FontObject> object)
{
    Table& t = table();
    const HGDIOBJ h = t.next;
    t.next += 4;
    t.objects.emplace(h, std::move(object));
    return h;
}

} // namespace

HGDIOBJ addRegion(const QRegion& r) { return add(r); }
HGDIOBJ addFont(const FontObject& f) { return add(f); }

QRegion* region(HGDIOBJ handle)
{
    auto it = table().objects.find(handle);
    // get_if gives nullptr for a font's handle, so a handle of the wrong kind reads like an
    // unknown one.
    return it == table().objects.end() ? nullptr : std::get_if<QRegion>(&it->second);
}

const FontObject* font(HGDIOBJ handle)
{
    auto it = table().objects.find(handle);
    return it == table().objects.end() ? nullptr : std::get_if<FontObject>(&it->second);
}

bool release(HGDIOBJ handle)
{
    return table().objects.erase(handle) != 0;
}

QByteArray utf8Within(const QString& text, qsizetype maxBytes, qsizetype* characters)
{
    QByteArray bytes;
    qsizetype i = 0;
    while (i < text.size()) {
        // A surrogate pair is encoded as one piece: with maxBytes 5, two ASCII letters and a
        // four-byte character stop at 2 bytes.
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray piece = text.mid(i, n).toUtf8();
        if (bytes.size() + piece.size() > maxBytes)
            break;
        bytes += piece;
        i += n;
    }
    if (characters)
        *characters = i;
    return bytes;
}

} // namespace detail

BOOL DeleteObject(HGDIOBJ object)
{
    return detail::release(object) ? 1 : 0;
}

int LiveObjects()
{
    return static_cast<int>(detail::table().objects.size());
}

} // namespace gdi
