// The chosen files of the last open or save dialog of Dialogue, read into Fichiers_Choisis.
#include "dialogs/Module_Interface.h"

#include "platform/commdlg/file_dialogs.h"
#include "platform/runtime/conversions.h"
#include "player/Module_Player.h"

namespace Module_Interface {
namespace {

constexpr QChar Nul(u'\0');

// Both arrays replaced whole, with room for indexes 0 (empty, never read) to Nb. A count past
// the 16-bit range fails before anything changes.
void Remplir(const QStringList& Noms, const QStringList& Chemins)
{
    const std::int16_t Nb = runtime::ToInt16(static_cast<double>(Noms.size()));
    Fichiers_Choisis.Noms_Fichiers = QStringList{QString()} + Noms;
    Fichiers_Choisis.Chemins_Fichiers = QStringList{QString()} + Chemins;
    Fichiers_Choisis.Nb_Fichiers = Nb;
}

} // namespace

void Lire_Selection_Fichiers()
{
    const QString Tampon = Module_Player::Dialogue->FileName();
    // The pieces up to the first empty one: one full path, or the folder and then the names.
    QStringList Morceaux;
    for (const QString& Morceau : Tampon.split(Nul)) {
        if (Morceau.isEmpty())
            break;
        Morceaux.append(Morceau);
    }

    if (Morceaux.isEmpty()) {
        // Only before any successful open dialog: nothing chosen.
        Remplir({QString()}, {QString()});
        Fichiers_Choisis.Nb_Fichiers = 0;
    } else if (Morceaux.size() == 1) {
        Remplir({commdlg::UntilNul(Module_Player::Dialogue->FileTitle())}, {Morceaux.front()});
    } else {
        QString Dossier = Morceaux.takeFirst();
        if (!Dossier.endsWith(u'/'))
            Dossier += u'/';
        QStringList Chemins;
        for (const QString& Nom : Morceaux)
            Chemins.append(Dossier + Nom);
        Remplir(Morceaux, Chemins);
    }
}

void Lire_Fichier_Choisi()
{
    Remplir({Module_Player::Dialogue->FileTitle()}, {Module_Player::Dialogue->FileName()});
}

} // namespace Module_Interface
