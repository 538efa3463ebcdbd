#pragma once
// Painting in the middle of a long task of the UI thread.

namespace forms {

// Paints at once what the shown windows have waiting to be painted, and nothing else: no input,
// timer or other event is handled, so no handler of the program runs. For a task that holds the
// UI thread long and should show how far it has come.
void PaintPending();

} // namespace forms
