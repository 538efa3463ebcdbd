/*
 * Answers which decoder or parser suits a stream, searching the registry once for each distinct
 * text of its caps and remembering the result. Both functions first turn away caps that name no
 * definite format and deal with raw streams, then go through a LookUps table of their own. A miss
 * is remembered as well, so an unreadable format is not searched for again.
 */
#include "platform/graph/codecs.h"

#include <map>
#include <mutex>

#include "platform/graph/gst_ptr.h"
#include "platform/graph/splitter.h"

namespace graph::detail {
namespace {

bool isRaw(const GstCaps* caps)
{
    // Only the first structure is examined, so callers must rule out empty and ANY caps first,
    // which have none.
    const char* name = gst_structure_get_name(gst_caps_get_structure(caps, 0));
    return g_str_equal(name, "video/x-raw") || g_str_equal(name, "audio/x-raw");
}

// The caps' text without the fields that differ from file to file and choose no element (a
// codec's own set-up data, stream headers): the key of a look-up.
std::string keyOf(const GstCaps* caps)
{
    // The fields are removed from a copy, since the caller's caps must stay unchanged. Width and
    // height remain in the key: 1920x1080 and 1280x720 streams of one codec are looked up
    // separately.
    auto general = gst_ptr<GstCaps>::adopt(gst_caps_copy(caps));
    for (guint i = 0; i < gst_caps_get_size(general.get()); ++i)
        gst_structure_remove_fields(gst_caps_get_structure(general.get(), i), "codec_data", "streamheader", nullptr);
    gchar* text = gst_caps_to_string(general.get());
    std::string key(text);
    g_free(text);
    return key;
}

// Registry look-ups by the caps' text, kept for the life of the program.
template <class Value>
class LookUps {
public:
    template <class Find>
    Value get(const GstCaps* caps, Find find)
    {
        std::string key = keyOf(caps);
        {
            std::lock_guard lock(mutex_);
            if (auto it = found_.find(key); it != found_.end())
                return it->second;
        }
        // The search runs without the lock, so a slow one does not hold up other threads. Two
        // threads may then search for the same key; emplace keeps the value stored first and both
        // return it.
        Value value = find();
        std::lock_guard lock(mutex_);
        return found_.emplace(std::move(key), std::move(value)).first->second;
    }

private:
    std::mutex mutex_;
    std::map<std::string, Value> found_;
};

} // namespace

std::optional<QString> decoderFor(const GstCaps* caps)
{
    if (!caps || gst_caps_is_empty(caps) || gst_caps_is_any(caps))
        return std::nullopt;
    // An empty name means that no decoder is needed and still counts as a value, so
    // Chain::decodable accepts raw streams.
    if (isRaw(caps))
        return QString();
    static LookUps<std::optional<QString>> decoders;
    return decoders.get(caps, [caps]() -> std::optional<QString> {
        if (auto choice = bestFromRegistry(caps, GST_ELEMENT_FACTORY_TYPE_DECODER))
            return choice->name;
        return std::nullopt;
    });
}

std::optional<std::string> parserFor(const GstCaps* caps)
{
    if (!caps || gst_caps_is_empty(caps) || gst_caps_is_any(caps) || isRaw(caps))
        return std::nullopt;
    static LookUps<std::optional<std::string>> parsers;
    return parsers.get(caps, [caps]() -> std::optional<std::string> {
        if (auto choice = bestFromRegistry(caps, GST_ELEMENT_FACTORY_TYPE_PARSER))
            return choice->factory;
        return std::nullopt;
    });
}

} // namespace graph::detail
