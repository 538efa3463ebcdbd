// Any bytes as lunav.ini, with a valid Lang.ini: the reader never throws, and settings it accepts
// are written and read back unchanged.
#include "fuzz_support.h"

#include "localisation/Module_Config.h"
#include "player/Module_Player.h"
#include "platform/text/encoding.h"

#include <cstddef>
#include <cstdint>

using namespace Module_Config;

namespace {

// Texts 1003 to 1010 in two languages, for instance "1003;E1003;F1003", so that an input naming
// English or Français finds its column.
void writeLanguageFile()
{
    // The literal is split after \xa7 because a hex escape takes every hex digit that follows, and
    // the "a" of "ais" is one.
    QByteArray bytes = "0.5b\r\n\r\nEnglish;Fran\xc3\xa7" "ais\r\n\r\n";
    for (int n = 1003; n <= 1010; ++n)
        bytes += QByteArray::number(n) + ";E" + QByteArray::number(n) + ";F" + QByteArray::number(n) + "\r\n";
    fuzz_support::writeFile(QStringLiteral("Lang.ini"), bytes);
}

// Colours are compared in the form they are held in, so the text " 255 " and the number 255
// differ.
bool sameSettings(const Type_Config& a, const Type_Config& b)
{
    const Type_Config_ST& x = a.Sous_Titrage;
    const Type_Config_ST& y = b.Sous_Titrage;
    return a.Langue == b.Langue && x.Couleur == y.Couleur && x.Police == y.Police && x.Taille == y.Taille
           && x.Gras == y.Gras && x.Italique == y.Italique && x.Transparence == y.Transparence
           && a.Repeter == b.Repeter && a.CD1 == b.CD1 && a.CD2 == b.CD2 && a.Volume == b.Volume
           && a.Enregistrer == b.Enregistrer;
}

bool holdsLineBreak(const Type_Config& c)
{
    // A colour is text or a number, and get_if gives null for the number, which cannot hold a line
    // break.
    const auto* couleur = std::get_if<QString>(&c.Sous_Titrage.Couleur);
    return text::hasLineBreak(c.Langue) || text::hasLineBreak(c.Sous_Titrage.Police) || text::hasLineBreak(c.CD1)
           || text::hasLineBreak(c.CD2) || (couleur && text::hasLineBreak(*couleur));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        fuzz_support::init();
        writeLanguageFile();
        return true;
    }();
    (void)ready;
    fuzz_support::writeFile(QStringLiteral("lunav.ini"), QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    // The record outlives a call, so it is emptied before each read; otherwise an item left unread
    // could pass with its old value.
    Config = {};
    if (!Lire_Config() || holdsLineBreak(Config))
        return 0;
    // The writer's lines are read back as the reader first took them.
    const Type_Config first = Config;
    // The writer takes the level from the player and not from the record, so the two must match
    // for the volume to come back unchanged.
    Module_Player::Volume = Config.Volume;
    Ecrire_Config();
    Config = {};
    if (!Lire_Config() || !sameSettings(first, Config))
        __builtin_trap();
    (void)Couleur_RGB(Config.Sous_Titrage.Couleur);
    return 0;
}
