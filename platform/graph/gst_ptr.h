#pragma once
// Owning references to GStreamer objects: one reference each, released when the holder goes.
#include <gst/gst.h>

#include <utility>

namespace graph {

// How a type is referenced and released: GstObject and its subclasses by default, mini
// objects (caps, messages, buffers, samples, events) by their own functions.
template <class T>
struct GstRefTraits {
    static void ref(T* p) { gst_object_ref(p); }
    static void unref(T* p) { gst_object_unref(p); }
};
#define LVX_GST_MINI_OBJECT_TRAITS(T)                                                   \
    template <>                                                                         \
    struct GstRefTraits<T> {                                                            \
        static void ref(T* p) { gst_mini_object_ref(GST_MINI_OBJECT_CAST(p)); }         \
        static void unref(T* p) { gst_mini_object_unref(GST_MINI_OBJECT_CAST(p)); }     \
    };
LVX_GST_MINI_OBJECT_TRAITS(GstCaps)
LVX_GST_MINI_OBJECT_TRAITS(GstMessage)
LVX_GST_MINI_OBJECT_TRAITS(GstBuffer)
LVX_GST_MINI_OBJECT_TRAITS(GstSample)
LVX_GST_MINI_OBJECT_TRAITS(GstEvent)
#undef LVX_GST_MINI_OBJECT_TRAITS

template <class T>
class gst_ptr {
public:
    gst_ptr() = default;
    // Takes over a reference the caller owns (the result of a *_get_* or *_new call).
    static gst_ptr adopt(T* p) { return gst_ptr(p); }
    // Adds a reference of its own to an object the caller only borrows.
    static gst_ptr ref(T* p)
    {
        if (p)
            GstRefTraits<T>::ref(p);
        return gst_ptr(p);
    }

    gst_ptr(const gst_ptr& other) : p_(other.p_)
    {
        if (p_)
            GstRefTraits<T>::ref(p_);
    }
    gst_ptr(gst_ptr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    gst_ptr& operator=(gst_ptr other) noexcept
    {
        std::swap(p_, other.p_);
        return *this;
    }
    ~gst_ptr() { reset(); }

    void reset()
    {
        if (T* p = std::exchange(p_, nullptr))
            GstRefTraits<T>::unref(p);
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const gst_ptr& other) const { return p_ == other.p_; }

private:
    explicit gst_ptr(T* p) : p_(p) {}
    T* p_ = nullptr;
};

// A new element of a factory, owned (its floating reference sunk); empty when the factory is
// missing.
inline gst_ptr<GstElement> makeElement(const char* factory)
{
    GstElement* e = gst_element_factory_make(factory, nullptr);
    return e ? gst_ptr<GstElement>::adopt(GST_ELEMENT(gst_object_ref_sink(e))) : gst_ptr<GstElement>();
}

} // namespace graph
