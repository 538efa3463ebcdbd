/*
 * Raises the four control array failures with a number and a text naming the element. ControlArray
 * calls these before it changes its elements.
 */
#include "platform/forms/control_array.h"

#include "platform/forms/raise.h"

namespace forms {

void ThrowNoSuchElement(const QString& name, int index)
{
    // The index fills %1 and the name %2, the reverse of the texts below.
    RaiseFailure(340, QStringLiteral("Control array element '%1' doesn't exist (%2)").arg(index).arg(name));
}

void ThrowAlreadyLoaded(const QString& name, int index)
{
    RaiseFailure(360, QStringLiteral("Object already loaded (%1(%2))").arg(name).arg(index));
}

void ThrowDesignElement(const QString& name, int index)
{
    RaiseFailure(362, QStringLiteral("Can't unload controls created at design time (%1(%2))").arg(name).arg(index));
}

void ThrowUnloadInEvent(const QString& name, int index)
{
    RaiseFailure(365, QStringLiteral("Unable to unload within this context (%1(%2))").arg(name).arg(index));
}

} // namespace forms
