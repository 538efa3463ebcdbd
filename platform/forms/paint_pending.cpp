#include "platform/forms/paint_pending.h"

#include <QCoreApplication>
#include <QEvent>

namespace forms {

void PaintPending()
{
    // A widget that changed asks for its window to be painted with a posted update request.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

} // namespace forms
