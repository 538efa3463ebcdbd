/*
 * Starts GStreamer inside a function-local static's initialiser, so concurrent first callers wait
 * for one attempt.
 */
#include "platform/graph/gst_init.h"

#include <gst/gst.h>

#include "platform/graph/graph_error.h"

namespace graph::detail {

void ensureGStreamer()
{
    static const bool ready = [] {
        GError* error = nullptr;
        const bool ok = gst_init_check(nullptr, nullptr, &error);
        const QString why = error ? QString::fromUtf8(error->message) : QString();
        g_clear_error(&error);
        // Throwing leaves the static uninitialised, so the next call tries again instead of
        // passing.
        if (!ok)
            throw Error(ErrCannotRender, QStringLiteral("GStreamer cannot start: %1").arg(why));
        return ok;
    }();
    (void)ready;
}

} // namespace graph::detail
