#pragma once
// Every event handler and timer tick runs through Dispatch: a failure that escapes it is shown
// in a stop box with its number and description, and the program goes on.
#include <functional>

#include <QString>

namespace forms {

// Runs `handler`; a runtime failure or any other exception that escapes it becomes a stop box.
// Returns false when the handler failed.
bool Dispatch(const std::function<void()>& handler);
// The text of the stop box for a failure with a number and a description.
QString FailureText(int number, const QString& description);

} // namespace forms
