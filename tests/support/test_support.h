#pragma once
// Paths the tests need: the generated media, the sources and the program's folder.
#include <QString>

namespace test_support {

// A file of the generated test media (tools/make-media), e.g. media("two_audio.avi").
QString media(const QString& name);
// A file of the source tree, e.g. source("data/Lang.ini").
QString source(const QString& relative);
// The folder where the build puts lunavex with its Lang.ini, lunav.ini and skin.
QString programDir();

} // namespace test_support
