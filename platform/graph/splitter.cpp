/*
 * Decides how a media file is split and how the splitter's pins are named and listed.
 * chooseSplitter tries fixed choices for AVI, wave and MPEG version 1, then the registry's
 * demuxers, then its parsers. The SplitterKind it returns steers the rest: playsOutput limits the
 * outputs, outputPinNames names them, and outputPinOrder reads the AVI numbers back out of those
 * names, so the two must agree on the format.
 */
#include "platform/graph/splitter.h"

#include <algorithm>
#include <numeric>

#include "platform/graph/gst_ptr.h"

namespace graph::detail {
namespace {

const QString kMpegSplitter = QStringLiteral("MPEG-I Stream Splitter");

// A field that is missing or not an int leaves v untouched, so the fallback comes back.
int intField(const GstStructure* s, const char* field, int fallback)
{
    int v = fallback;
    gst_structure_get_int(s, field, &v);
    return v;
}

bool boolField(const GstStructure* s, const char* field)
{
    gboolean v = FALSE;
    gst_structure_get_boolean(s, field, &v);
    return v;
}

QString longName(GstElementFactory* f)
{
    return QString::fromUtf8(gst_element_factory_get_metadata(f, GST_ELEMENT_METADATA_LONGNAME));
}

// Only the first structure counts; empty and ANY caps have none to read and are turned away first.
StreamKind kindOfCaps(const GstCaps* caps)
{
    if (!caps || gst_caps_is_empty(caps) || gst_caps_is_any(caps))
        return StreamKind::Other;
    const char* name = gst_structure_get_name(gst_caps_get_structure(caps, 0));
    if (g_str_has_prefix(name, "video/") || g_str_has_prefix(name, "image/"))
        return StreamKind::Video;
    if (g_str_has_prefix(name, "audio/"))
        return StreamKind::Audio;
    return StreamKind::Other;
}

// The higher rank is listed earlier: "Stream 02" gives 2, its digits starting at index 7, and MPEG
// sound goes before video.
int rankOf(SplitterKind kind, const QString& name, size_t appearance)
{
    switch (kind) {
    case SplitterKind::Avi:
        return name.mid(7).toInt();  // "Stream NN"
    case SplitterKind::Mpeg:
        return name == QLatin1String("Audio") ? 1 : 0;
    default:
        return int(appearance);
    }
}

} // namespace

gst_ptr<GstElementFactory> bestFactory(const GstCaps* caps, GstElementFactoryListType type,
                                       const std::function<bool(GstElementFactory*)>& suits)
{
    GList* all = gst_element_factory_list_get_elements(type, GST_RANK_MARGINAL);
    // FALSE asks only for an overlap, so a factory that takes just part of the caps still passes.
    GList* fit = gst_element_factory_list_filter(all, caps, GST_PAD_SINK, FALSE);
    fit = g_list_sort(fit, gst_plugin_feature_rank_compare_func);
    gst_ptr<GstElementFactory> best;
    // The list is sorted by falling rank, so the first match wins. It needs its own reference,
    // because freeing the lists drops theirs.
    for (GList* f = fit; f && !best; f = f->next)
        if (!suits || suits(GST_ELEMENT_FACTORY(f->data)))
            best = gst_ptr<GstElementFactory>::ref(GST_ELEMENT_FACTORY(f->data));
    gst_plugin_feature_list_free(fit);
    gst_plugin_feature_list_free(all);
    return best;
}

std::optional<SplitterChoice> bestFromRegistry(const GstCaps* caps, GstElementFactoryListType type)
{
    const gst_ptr<GstElementFactory> f = bestFactory(caps, type);
    if (!f)
        return std::nullopt;
    return SplitterChoice{gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(f.get())), longName(f.get()),
                          SplitterKind::Other};
}

std::optional<SplitterChoice> chooseSplitter(const GstCaps* caps)
{
    if (!caps || gst_caps_is_empty(caps) || gst_caps_is_any(caps))
        return std::nullopt;
    const GstStructure* s = gst_caps_get_structure(caps, 0);
    const char* type = gst_structure_get_name(s);
    const int mpegVersion = intField(s, "mpegversion", 0);
    if (g_str_equal(type, "video/x-msvideo"))
        return SplitterChoice{"avidemux", QStringLiteral("AVI Splitter"), SplitterKind::Avi};
    if (g_str_equal(type, "audio/x-wav"))
        return SplitterChoice{"wavparse", QStringLiteral("Wave Parser"), SplitterKind::Wave};
    if (mpegVersion == 1 && g_str_equal(type, "audio/mpeg"))
        return SplitterChoice{"mpegaudioparse", kMpegSplitter, SplitterKind::Mpeg};
    if (mpegVersion == 1 && g_str_equal(type, "video/mpeg"))
        return SplitterChoice{boolField(s, "systemstream") ? "mpegpsdemux" : "mpegvideoparse",
                              kMpegSplitter, SplitterKind::Mpeg};
    if (auto demuxer = bestFromRegistry(caps, GST_ELEMENT_FACTORY_TYPE_DEMUXER))
        return demuxer;
    return bestFromRegistry(caps, GST_ELEMENT_FACTORY_TYPE_PARSER);
}

StreamKind streamKindOf(GstPad* pad)
{
    auto current = gst_ptr<GstCaps>::adopt(gst_pad_get_current_caps(pad));
    StreamKind kind = kindOfCaps(current.get());
    // The template and the pad name stand in only while no caps are set. Once current caps say
    // neither video nor audio, the answer stays Other whatever the pad is called.
    if (kind == StreamKind::Other && !current) {
        auto templ = gst_ptr<GstCaps>::adopt(gst_pad_get_pad_template_caps(pad));
        kind = kindOfCaps(templ.get());
    }
    if (kind == StreamKind::Other && !current) {
        const char* name = GST_PAD_NAME(pad);
        if (g_str_has_prefix(name, "video"))
            kind = StreamKind::Video;
        else if (g_str_has_prefix(name, "audio"))
            kind = StreamKind::Audio;
    }
    return kind;
}

// The count starts at 0: a second audio output of an MPEG file comes with 1 and gets false, while
// an AVI file's gets true.
bool playsOutput(SplitterKind kind, int earlierOfSameKind)
{
    return !(kind == SplitterKind::Mpeg || kind == SplitterKind::Wave) || earlierOfSameKind == 0;
}

std::vector<QString> outputPinNames(SplitterKind kind, const std::vector<OutputDesc>& outputs)
{
    std::vector<QString> names(outputs.size());
    if (kind == SplitterKind::Avi) {
        // One counter runs through both passes: audio, video, audio become Stream 01, Stream 00,
        // Stream 02. An output of kind Other keeps an empty name.
        int number = 0;
        for (StreamKind pass : {StreamKind::Video, StreamKind::Audio})
            for (size_t i = 0; i < outputs.size(); ++i)
                if (outputs[i].kind == pass)
                    names[i] = QStringLiteral("Stream %1").arg(number++, 2, 10, QLatin1Char('0'));
        return names;
    }
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (kind == SplitterKind::Mpeg)
            names[i] = outputs[i].kind == StreamKind::Video ? QStringLiteral("Video") : QStringLiteral("Audio");
        else if (kind == SplitterKind::Wave)
            names[i] = QStringLiteral("Output");
        else
            names[i] = outputs[i].padName;
    }
    return names;
}

std::vector<size_t> outputPinOrder(SplitterKind kind, const std::vector<QString>& names)
{
    std::vector<size_t> order(names.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Sorts indices, so names[i] still belongs to output i: Stream 01, Stream 00, Stream 02 give
    // 2, 0, 1. Equal ranks stay in order of appearance.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return rankOf(kind, names[a], a) > rankOf(kind, names[b], b);
    });
    return order;
}

} // namespace graph::detail
