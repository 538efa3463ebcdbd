// Which subtitle is due when: start times with the entry's delay, the search for the next
// subtitle, and the cursor that the clock's tick moves forward.
#include "subtitles/Module_Subtitle.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/time_text.h"
#include "playlist/Frm_PlayList.h"

namespace Module_Subtitle {

namespace {

constexpr QLatin1String Heure_Fin("23:59:59");
constexpr QLatin1String Aucun("Aucun");

// The start time as written; the end record's time for a number past the table.
QString Debut_ST(int Index)
{
    const Type_Sous_Titre* st = Enregistrement_ST(Index);
    return st ? st->Debut : QString(Heure_Fin);
}

// The delay in seconds while the playlist window's delay mark is shown, 0 otherwise.
int32_t Delai_Applique()
{
    return Frm_PlayList->Img_Option(1).Visible() ? ST_Delai.value_or(0) : 0;
}

// The start of subtitle Index in seconds since midnight, delay included (past 86399 only for the
// end record); nothing when its start is not a time.
std::optional<int32_t> Secondes_ST(int Index)
{
    const auto debut = runtime::TimeOfDaySeconds(Debut_ST(Index));
    if (!debut)
        return std::nullopt;
    return *debut + Delai_Applique();
}

} // namespace

QString Heure_ST(int Index)
{
    const auto secondes = Secondes_ST(Index);
    return secondes ? runtime::ClockTextOf(*secondes) : Debut_ST(Index);
}

int Chercher_ST_Suivant(const QString& Heure)
{
    const auto maintenant = runtime::TimeOfDaySeconds(Heure);
    if (!maintenant)
        return 0;
    for (int k = 1; const Type_Sous_Titre* st = Enregistrement_ST(k); ++k) {
        if (st->Debut == Heure_Fin)
            return 0;
        const auto debut = Secondes_ST(k);
        if (debut && *debut >= *maintenant)
            return k;
    }
    return 0;
}

QString Ligne1_ST(int Index)
{
    const Type_Sous_Titre* st = Enregistrement_ST(Index);
    return st ? st->Ligne1 : QString();
}

QString Ligne2_ST(int Index)
{
    const Type_Sous_Titre* st = Enregistrement_ST(Index);
    return st ? st->Ligne2 : QString();
}

std::optional<Sous_Titre_Du_Moment> Avancer_Curseur_ST(const QString& Heure)
{
    const auto maintenant = runtime::TimeOfDaySeconds(Heure);
    if (Heure_ST_Suivant != Aucun && maintenant) {
        // A late tick has passed the start of the subtitle due: look it up again. (A start
        // pushed past midnight by the delay, only the end record's, is never passed.)
        const auto attendu = runtime::TimeOfDaySeconds(Heure_ST_Suivant);
        if (attendu && *attendu < *maintenant)
            Heure_ST_Suivant = Aucun;
    }

    std::optional<Sous_Titre_Du_Moment> affichage;
    if (Heure_ST_Suivant == Aucun) {
        const int k = Chercher_ST_Suivant(Heure);
        if (k == 0)
            return Sous_Titre_Du_Moment{QString(), QString(), 1};
        Heure_ST_Suivant = Heure_ST(k);
        Num_ST_Suivant = runtime::ToInt16(k);
    }
    if (Heure_ST_Suivant == Heure) {
        const int n = Num_ST_Suivant;
        affichage = Sous_Titre_Du_Moment{Ligne1_ST(n), Ligne2_ST(n), n};
        Num_ST_Suivant = runtime::ToInt16(n + 1);
        Heure_ST_Suivant = Heure_ST(n + 1);
    }
    return affichage;
}

} // namespace Module_Subtitle
