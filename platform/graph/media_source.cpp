#include "platform/graph/media_source.h"

#include <gst/base/gsttypefindhelper.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>

#include "platform/graph/graph_error.h"

namespace graph::detail {
namespace {

GstFlowReturn readRange(GstObject* pad, GstObject*, guint64 offset, guint length, GstBuffer** buffer)
{
    return gst_pad_get_range(GST_PAD(pad), offset, length, buffer);
}

QByteArray head(const QString& path, qint64 bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

quint32 littleEndian32(const QByteArray& b, int at)
{
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 | quint32(uchar(b[at + 2])) << 16
           | quint32(uchar(b[at + 3])) << 24;
}

// The length of an ID3v2 tag at the start of the file, header and footer included.
quint64 id3Length(const QString& path)
{
    const QByteArray b = head(path, 10);
    if (b.size() < 10 || !b.startsWith("ID3"))
        return 0;
    const quint64 body = quint64(b[6] & 0x7f) << 21 | quint64(b[7] & 0x7f) << 14
                         | quint64(b[8] & 0x7f) << 7 | quint64(b[9] & 0x7f);
    return 10 + body + ((b[5] & 0x10) ? 10 : 0);
}

gst_ptr<GstCaps> typeAfterTag(GstPad* pad, quint64 offset)
{
    GstBuffer* buffer = nullptr;
    if (gst_pad_get_range(pad, offset, 64 * 1024, &buffer) != GST_FLOW_OK)
        return {};
    auto owned = gst_ptr<GstBuffer>::adopt(buffer);
    return gst_ptr<GstCaps>::adopt(gst_type_find_helper_for_buffer(nullptr, buffer, nullptr));
}

} // namespace

gst_ptr<GstElement> openSource(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw Error(ErrFileNotFound, QStringLiteral("File not found: %1").arg(path));
    // Only a plain file: reading a pipe or a device could wait for ever.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode) || !info.isReadable())
        throw Error(ErrCannotRender, QStringLiteral("%1 is not a file that can be read.").arg(path));

    auto source = makeElement("filesrc");
    g_object_set(source.get(), "location", QFile::encodeName(path).constData(), nullptr);
    // Started in pull mode now, the source answers type finding at once, and the splitter finds
    // it ready when the pipeline starts.
    auto pad = gst_ptr<GstPad>::adopt(gst_element_get_static_pad(source.get(), "src"));
    if (gst_element_set_state(source.get(), GST_STATE_READY) != GST_STATE_CHANGE_SUCCESS
        || !gst_pad_activate_mode(pad.get(), GST_PAD_MODE_PULL, TRUE)) {
        gst_element_set_state(source.get(), GST_STATE_NULL);
        throw Error(ErrCannotRender, QStringLiteral("%1 cannot be read.").arg(path));
    }
    return source;
}

MediaType findMediaType(GstElement* source, const QString& path)
{
    auto pad = gst_ptr<GstPad>::adopt(gst_element_get_static_pad(source, "src"));
    const QByteArray extension = QFileInfo(path).suffix().toLower().toUtf8();
    MediaType type;
    type.caps = gst_ptr<GstCaps>::adopt(gst_type_find_helper_get_range(
        GST_OBJECT(pad.get()), nullptr, &readRange, quint64(QFileInfo(path).size()),
        extension.isEmpty() ? nullptr : extension.constData(), nullptr));
    if (type.caps && gst_structure_has_name(gst_caps_get_structure(type.caps.get(), 0), "application/x-id3")) {
        type.tagged = true;
        const quint64 tag = id3Length(path);
        type.caps = tag ? typeAfterTag(pad.get(), tag) : gst_ptr<GstCaps>();
    }
    return type;
}

bool isTruncatedAvi(const QString& path)
{
    const QByteArray b = head(path, 12);
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "AVI ")
        return false;
    return quint64(littleEndian32(b, 4)) + 8 > quint64(QFileInfo(path).size());
}

} // namespace graph::detail
