/*
 * Defines a GstBaseSrc subclass that serves a file's bytes from a descriptor it owns. The base
 * class asks for the size and for blocks at given offsets, and each block is read with pread,
 * which leaves the descriptor's own position alone. descriptorSource must move the file in before
 * the element is used, since a new instance starts with a default-constructed descriptor.
 */
#include "platform/graph/descriptor_source.h"

#include <gst/base/gstbasesrc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <utility>

namespace graph::detail {
namespace {

// The parent must stay the first member: the casts between GstBaseSrc and this type rely on both
// starting at the same address.
struct LvxDescriptorSource {
    GstBaseSrc parent;
    text::FileDescriptor file;  // built in place by the instance's init, destroyed by finalize
};

struct LvxDescriptorSourceClass {
    GstBaseSrcClass parent;
};

G_DEFINE_TYPE(LvxDescriptorSource, lvx_descriptor_source, GST_TYPE_BASE_SRC)

int descriptorOf(GstBaseSrc* src) { return reinterpret_cast<LvxDescriptorSource*>(src)->file.get(); }

gboolean getSize(GstBaseSrc* src, guint64* size)
{
    struct stat st {};
    if (::fstat(descriptorOf(src), &st) != 0)
        return FALSE;
    *size = guint64(st.st_size);
    return TRUE;
}

gboolean isSeekable(GstBaseSrc*) { return TRUE; }

GstFlowReturn fill(GstBaseSrc* src, guint64 offset, guint length, GstBuffer* buffer)
{
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_WRITE))
        return GST_FLOW_ERROR;
    gsize done = 0;
    // pread may return less than asked, so reading goes on until the buffer is full or the file
    // ends. Asked for 4096 bytes at 8000 in a file of 9000, it gets 1000, then 0, and the buffer
    // is cut to 1000 with end offset 9000.
    while (done < map.size) {
        const ssize_t n = text::retried(
            [&] { return ::pread(descriptorOf(src), map.data + done, map.size - done, off_t(offset + done)); });
        if (n < 0) {
            // Saved first, because the calls that follow may overwrite errno.
            const int error = errno;
            gst_buffer_unmap(buffer, &map);
            GST_ELEMENT_ERROR(src, RESOURCE, READ, (nullptr), ("%s", g_strerror(error)));
            return GST_FLOW_ERROR;
        }
        if (n == 0)
            break;
        done += gsize(n);
    }
    gst_buffer_unmap(buffer, &map);
    // Only a read that got nothing is the end of the stream; a partial block is still delivered.
    if (done == 0 && length > 0)
        return GST_FLOW_EOS;
    gst_buffer_resize(buffer, 0, gssize(done));
    GST_BUFFER_OFFSET(buffer) = offset;
    GST_BUFFER_OFFSET_END(buffer) = offset + done;
    return GST_FLOW_OK;
}

void finalize(GObject* object)
{
    // GObject frees the instance without running C++ destructors, so the member is destroyed by
    // hand, before the parent's finalize.
    reinterpret_cast<LvxDescriptorSource*>(object)->file.~FileDescriptor();
    G_OBJECT_CLASS(lvx_descriptor_source_parent_class)->finalize(object);
}

void lvx_descriptor_source_class_init(LvxDescriptorSourceClass* klass)
{
    // GstBaseSrc creates its pad from the class template named "src", so the name must stay.
    static GstStaticPadTemplate output = GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS_ANY);
    auto* element = GST_ELEMENT_CLASS(klass);
    gst_element_class_add_static_pad_template(element, &output);
    gst_element_class_set_static_metadata(element, "Descriptor source", "Source/File",
                                          "Reads a plain file through an open descriptor", "Lunavex");
    G_OBJECT_CLASS(klass)->finalize = &finalize;
    auto* base = GST_BASE_SRC_CLASS(klass);
    base->get_size = &getSize;
    base->is_seekable = &isSeekable;
    base->fill = &fill;
}

void lvx_descriptor_source_init(LvxDescriptorSource* self) { new (&self->file) text::FileDescriptor(); }

} // namespace

gst_ptr<GstElement> descriptorSource(text::FileDescriptor file)
{
    auto* element = GST_ELEMENT(g_object_new(lvx_descriptor_source_get_type(), nullptr));
    reinterpret_cast<LvxDescriptorSource*>(element)->file = std::move(file);
    return gst_ptr<GstElement>::adopt(GST_ELEMENT(gst_object_ref_sink(element)));
}

} // namespace graph::detail
