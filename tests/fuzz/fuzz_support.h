#pragma once
// Shared by the fuzz targets: a QApplication on the offscreen platform, message boxes and beeps
// answered without a window, and a scratch program folder for the files under test.
#include <QByteArray>
#include <QString>

namespace fuzz_support {

// Once per process: the application object, the silent dialog handler and the scratch folder.
void init();
// The scratch folder, which is also the program's folder while fuzzing.
QString folder();
// Writes bytes to a file of the scratch folder and returns its path.
QString writeFile(const QString& name, const QByteArray& bytes);
// Stops the run as a crash when the condition does not hold.
inline void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}
// Copies the skin pictures of the sources into the scratch folder (once), for the windows.
void copySkin();

} // namespace fuzz_support
