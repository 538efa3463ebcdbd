// Any bytes as Lang.ini: the loader returns, reports its failure or throws a runtime failure, and
// the text table stays whole.
#include "fuzz_support.h"

#include "localisation/Module_Config.h"
#include "localisation/Module_Language.h"
#include "platform/runtime/failure.h"

#include <cstddef>
#include <cstdint>

using namespace Module_Language;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_support::init();
    fuzz_support::writeFile(QStringLiteral("Lang.ini"), QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    // The first byte also picks the language, so that every field position is searched.
    static const char16_t* const languages[] = {u"English", u"Français", u"B", u""};
    Module_Config::Config.Langue = QString::fromUtf16(languages[size ? data[0] % 4 : 0]);

    bool loaded = false;
    try {
        loaded = Charger_Langue();
    } catch (const runtime::Failure&) {
    }
    if (Table_Textes.size() != std::size_t(Dernier_Texte + 1) || Noms_Langues.size() != Nb_Langues)
        __builtin_trap();
    if (loaded && (Num_Langue < 1 || Num_Langue > Nb_Langues + 1))
        __builtin_trap();
    for (std::int16_t n : {std::int16_t(1), std::int16_t(1009), std::int16_t(-1)})
        (void)Texte(n);
    return 0;
}
