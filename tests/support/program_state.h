#pragma once
// The program's state as it is before its start-up, for tests that drive the program's modules.
namespace test_support {

// No window loaded, no graph, every module's state as the program starts with it (the playlist
// holds its element 0 alone, no texts, no settings, no file open), the screen and the command
// line as the process gives them. The program folder is left as it is.
void resetProgramState();

} // namespace test_support
