#include "platform/graph/media_source.h"

#include <gst/base/gsttypefindhelper.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include <QFileInfo>

#include "platform/graph/descriptor_source.h"
#include "platform/graph/graph_error.h"
#include "platform/graph/mpeg_audio_length.h"
#include "platform/graph/splitter.h"
#include "platform/text/plain_file.h"

namespace graph::detail {
namespace {

GstFlowReturn readRange(GstObject* pad, GstObject*, guint64 offset, guint length, GstBuffer** buffer)
{
    return gst_pad_get_range(GST_PAD(pad), offset, length, buffer);
}

quint32 littleEndian32(const QByteArray& b, int at)
{
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 | quint32(uchar(b[at + 2])) << 16
           | quint32(uchar(b[at + 3])) << 24;
}

gst_ptr<GstPad> sourcePad(GstElement* element)
{
    return gst_ptr<GstPad>::adopt(gst_element_get_static_pad(element, "src"));
}

// Up to `length` bytes of what `pad` gives from `offset`; none when it fails.
QByteArray bytesAt(GstPad* pad, quint64 offset, quint64 length)
{
    GstBuffer* buffer = nullptr;
    QByteArray bytes;
    if (gst_pad_get_range(pad, offset, guint(length), &buffer) != GST_FLOW_OK)
        return bytes;
    GstMapInfo map;
    if (gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        bytes = QByteArray(reinterpret_cast<const char*>(map.data), qsizetype(map.size));
        gst_buffer_unmap(buffer, &map);
    }
    gst_buffer_unref(buffer);
    return bytes;
}

// The size in bytes of what `pad` gives, -1 when unknown.
gint64 sizeOf(GstPad* pad)
{
    gint64 size = -1;
    return gst_pad_query_duration(pad, GST_FORMAT_BYTES, &size) ? size : -1;
}

// What stands at a path in place of a plain file, for the failure log.
QString whatIsThere(mode_t mode)
{
    const char* what = S_ISDIR(mode)    ? "a folder"
                       : S_ISFIFO(mode) ? "a pipe"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "something";
    return QStringLiteral("%1, not a plain file").arg(QLatin1String(what));
}

gst_ptr<GstCaps> typeOf(GstPad* pad, quint64 size, const QByteArray& extension)
{
    return gst_ptr<GstCaps>::adopt(gst_type_find_helper_get_range(GST_OBJECT(pad), nullptr, &readRange, size,
                                                                  extension.isEmpty() ? nullptr : extension.constData(),
                                                                  nullptr));
}

// The tag reader of the registry for a tag of type `caps` (a metadata demuxer), if it is a tag.
gst_ptr<GstElement> tagReaderFor(const GstCaps* caps)
{
    const gst_ptr<GstElementFactory> factory =
        bestFactory(caps, GST_ELEMENT_FACTORY_TYPE_DEMUXER, [](GstElementFactory* f) {
            const char* klass = gst_element_factory_get_metadata(f, GST_ELEMENT_METADATA_KLASS);
            return klass && strstr(klass, "Metadata");
        });
    return factory ? makeElement(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory.get()))) : gst_ptr<GstElement>();
}

// Puts `reader` after `upstream` and has it read its tags at once: pulled from like the splitter
// will pull from it, the reader finds the tags at both ends when asked for its size, and from then
// on gives what lies between them. Returns the size of that content, 0 when no tag was read.
quint64 startTagReader(GstBin* bin, GstElement* reader, GstPad* upstream, quint64 size)
{
    gst_bin_add(bin, reader);
    auto input = gst_ptr<GstPad>::adopt(gst_element_get_static_pad(reader, "sink"));
    auto output = sourcePad(reader);
    gint64 content = -1;
    if (gst_pad_link(upstream, input.get()) != GST_PAD_LINK_OK
        || !gst_pad_activate_mode(output.get(), GST_PAD_MODE_PULL, TRUE)
        || !gst_pad_query_duration(output.get(), GST_FORMAT_BYTES, &content) || content <= 0
        || quint64(content) >= size)
        return 0;
    return quint64(content);
}

// Reads the content that `pad` gives out, pulled from it piece by piece.
ReadContent contentReader(const gst_ptr<GstPad>& pad)
{
    return [pad](uint64_t offset, uint64_t length) { return bytesAt(pad.get(), offset, length); };
}

} // namespace

gst_ptr<GstElement> openSource(const QString& path)
{
    // The file is opened once, here, and read through that descriptor only: a pipe or a device
    // put at the path later (reading one could wait for ever) is never opened.
    text::PlainFileOpening opening = text::openPlainFile(text::systemPath(path));
    if (opening.kind != text::PathKind::PlainFile) {
        const QString cause =
            opening.error ? QString::fromUtf8(g_strerror(opening.error)) : whatIsThere(opening.status.st_mode);
        if (opening.kind == text::PathKind::Missing)
            throw Error(ErrFileNotFound, QStringLiteral("File not found: %1").arg(path), cause);
        throw Error(ErrCannotRender, QStringLiteral("%1 is not a file that can be read.").arg(path), cause);
    }

    auto source = descriptorSource(std::move(opening.file));
    // Started in pull mode now, the source answers type finding at once, and the splitter finds
    // it ready when the pipeline starts.
    auto pad = sourcePad(source.get());
    if (gst_element_set_state(source.get(), GST_STATE_READY) != GST_STATE_CHANGE_SUCCESS
        || !gst_pad_activate_mode(pad.get(), GST_PAD_MODE_PULL, TRUE)) {
        gst_element_set_state(source.get(), GST_STATE_NULL);
        throw Error(ErrCannotRender, QStringLiteral("%1 cannot be read.").arg(path));
    }
    return source;
}

MediaType findMediaType(GstBin* bin, GstElement* source, const QString& path)
{
    const QByteArray extension = QFileInfo(path).suffix().toLower().toUtf8();
    const auto input = sourcePad(source);
    quint64 size = quint64(std::max<gint64>(sizeOf(input.get()), 0));
    MediaType type;
    type.caps = typeOf(input.get(), size, extension);
    // A tag is no medium: what it holds is read through a tag reader, and the content between the
    // tags (maybe another kind of tag) typed again. Each reader takes away at least one tag.
    while (type.caps && type.tagReaders.size() < 4) {
        gst_ptr<GstElement> reader = tagReaderFor(type.caps.get());
        if (!reader)
            break;
        const quint64 content = startTagReader(bin, reader.get(), sourcePad(contentOf(type, source)).get(), size);
        type.tagReaders.push_back(reader);
        type.caps = content ? typeOf(sourcePad(reader.get()).get(), content, extension) : gst_ptr<GstCaps>();
        size = content;
    }
    return type;
}

GstElement* contentOf(const MediaType& type, GstElement* source)
{
    return type.tagReaders.empty() ? source : type.tagReaders.back().get();
}

gint64 countedLength(const MediaType& type, GstElement* source)
{
    const GstStructure* s = type.caps && gst_caps_get_size(type.caps.get()) > 0
                                ? gst_caps_get_structure(type.caps.get(), 0)
                                : nullptr;
    int version = 0;
    if (!s || !gst_structure_has_name(s, "audio/mpeg") || !gst_structure_get_int(s, "mpegversion", &version)
        || version != 1)
        return -1;
    auto pad = sourcePad(contentOf(type, source));
    const gint64 size = sizeOf(pad.get());
    if (size <= 0)
        return -1;
    return variableBitRateLength(contentReader(pad), uint64_t(size));
}

std::optional<WaveBlocks> compressedWaveBlocksOf(const MediaType& type, GstElement* source)
{
    if (!type.caps || gst_caps_get_size(type.caps.get()) == 0
        || !gst_structure_has_name(gst_caps_get_structure(type.caps.get(), 0), "audio/x-wav"))
        return std::nullopt;
    auto pad = sourcePad(contentOf(type, source));
    const gint64 size = sizeOf(pad.get());
    if (size <= 0)
        return std::nullopt;
    return compressedWaveBlocks(contentReader(pad), uint64_t(size));
}

void closeSource(GstElement* source, const MediaType& type)
{
    for (auto r = type.tagReaders.rbegin(); r != type.tagReaders.rend(); ++r)
        gst_pad_activate_mode(sourcePad(r->get()).get(), GST_PAD_MODE_PULL, FALSE);
    gst_element_set_state(source, GST_STATE_NULL);
}

bool isTruncatedAvi(GstElement* source)
{
    const auto pad = sourcePad(source);
    const QByteArray b = bytesAt(pad.get(), 0, 12);
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "AVI ")
        return false;
    return gint64(littleEndian32(b, 4)) + 8 > sizeOf(pad.get());
}

} // namespace graph::detail
