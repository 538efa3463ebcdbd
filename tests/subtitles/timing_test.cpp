// Which subtitle is due: the search, the delay while the playlist window's mark is shown, the
// end record, and the cursor moved by the clock's ticks.
#include <optional>
#include <vector>

#include "subtitle_test_support.h"
#include "subtitles/Module_Subtitle.h"

namespace {

using namespace Module_Subtitle;
using subtitle_test::SubtitleTest;

class SubtitleTiming : public SubtitleTest {
protected:
    // A table of subtitles starting at the given times, with or without the end record.
    static void table(std::initializer_list<const char*> debuts, bool fin = true)
    {
        Sous_Titres.assign(1, {});
        int n = 0;
        for (const char* d : debuts) {
            Type_Sous_Titre st;
            st.Debut = d;
            st.Ligne1 = QStringLiteral("line %1").arg(++n);
            st.Ligne2 = QStringLiteral("second %1").arg(n);
            Sous_Titres.push_back(st);
        }
        if (fin)
            Sous_Titres.push_back({QStringLiteral("23:59:59"), QStringLiteral("Fin"), QStringLiteral("Fin")});
    }
};

TEST_F(SubtitleTiming, SearchWithoutAndWithTheDelay)
{
    table({"00:00:05", "00:00:09"});
    ST_Delai = 3;
    const struct {
        bool marque;
        const char* heure;
        int attendu;
    } cas[] = {
        {false, "00:00:00", 1}, {false, "00:00:05", 1}, {false, "00:00:06", 2},
        {false, "00:00:09", 2}, {false, "00:00:10", 0}, {false, "23:59:59", 0},
        {true, "00:00:06", 1},  {true, "00:00:08", 1},  {true, "00:00:09", 2},
        {true, "00:00:12", 2},  {true, "00:00:13", 0},
    };
    for (const auto& c : cas) {
        marqueDelai(c.marque);
        EXPECT_EQ(Chercher_ST_Suivant(c.heure), c.attendu) << c.heure << (c.marque ? " with" : " without")
                                                           << " the delay";
    }
}

TEST_F(SubtitleTiming, StartTimesInTheClocksForm)
{
    // "0:0:7" is a time of day; its start text still equals the clock's "00:00:07".
    table({"00:00:05", "0:0:7"});
    ST_Delai = 3;
    const struct {
        bool marque;
        int index;
        const char* heure;
    } cas[] = {
        {false, 1, "00:00:05"}, {true, 1, "00:00:08"}, {false, 2, "00:00:07"}, {true, 2, "00:00:10"},
        // Past the table: the end record's time.
        {false, 9, "23:59:59"}, {false, 0, "23:59:59"},
    };
    for (const auto& c : cas) {
        marqueDelai(c.marque);
        EXPECT_EQ(Heure_ST(c.index), c.heure) << c.index;
    }
    // The end record pushed past midnight by the delay equals no clock text.
    marqueDelai(true);
    EXPECT_NE(Heure_ST(3), QStringLiteral("00:00:02"));
    EXPECT_NE(Heure_ST(3), QStringLiteral("23:59:59"));

    // With the mark hidden the delay is ignored, and no delay at all counts as 0.
    ST_Delai.reset();
    EXPECT_EQ(Heure_ST(1), QStringLiteral("00:00:05"));
}

TEST_F(SubtitleTiming, LinesOfARecordOrEmpty)
{
    table({"00:00:05"});
    EXPECT_EQ(Ligne1_ST(1), QStringLiteral("line 1"));
    EXPECT_EQ(Ligne2_ST(1), QStringLiteral("second 1"));
    EXPECT_EQ(Ligne1_ST(2), QStringLiteral("Fin"));
    for (int past : {3, 0, -1}) {
        EXPECT_TRUE(Ligne1_ST(past).isEmpty());
        EXPECT_TRUE(Ligne2_ST(past).isEmpty());
    }
}

TEST_F(SubtitleTiming, SubtitleAt235959IsTakenForTheEnd)
{
    table({"00:00:05", "23:59:59", "23:59:59"}, false);
    EXPECT_EQ(Chercher_ST_Suivant("00:00:04"), 1);
    EXPECT_EQ(Chercher_ST_Suivant("00:00:06"), 0);
}

TEST_F(SubtitleTiming, TableWithoutEndRecord)
{
    table({"00:00:05", "00:00:09"}, false);
    EXPECT_EQ(Chercher_ST_Suivant("00:00:09"), 2);
    EXPECT_EQ(Chercher_ST_Suivant("00:00:10"), 0);
    EXPECT_EQ(Heure_ST(3), QStringLiteral("23:59:59"));
    Sous_Titres.clear();
    EXPECT_EQ(Chercher_ST_Suivant("00:00:00"), 0);
}

// One tick: the clock text and what the overlay is asked to show (nothing: no call).
struct Tick {
    const char* heure;
    std::optional<int> montre; // the record shown, 0 for a clear ("", "", 1)
};

struct Scenario {
    const char* nom;
    bool marque; // the delay mark (3 seconds)
    std::vector<Tick> ticks;
};

TEST_F(SubtitleTiming, TicksMoveTheCursor)
{
    const Scenario scenarios[] = {
        {"in step", false,
         {{"00:00:03", {}}, {"00:00:04", {}}, {"00:00:05", 1}, {"00:00:05", {}}, {"00:00:06", {}},
          {"00:00:09", 2}, {"00:00:10", {}}, {"00:00:20", {}}}},
        {"found and shown in the same tick", false, {{"00:00:05", 1}, {"00:00:09", 2}}},
        {"none left clears at every tick", false, {{"00:00:10", 0}, {"00:00:11", 0}}},
        {"a late tick looks the subtitle due up again", false,
         {{"00:00:04", {}}, {"00:00:06", {}}, {"00:00:07", {}}, {"00:00:09", 2}}},
        {"a late tick onto the next start shows it", false, {{"00:00:04", {}}, {"00:00:09", 2}}},
        {"delay", true, {{"00:00:05", {}}, {"00:00:08", 1}, {"00:00:12", 2}, {"00:00:13", {}}}},
        {"paused after the last subtitle", true, {{"00:00:12", 2}, {"00:00:30", {}}, {"00:09:00", {}}}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.nom);
        table({"00:00:05", "00:00:09"});
        ST_Delai = 3;
        marqueDelai(s.marque);
        Heure_ST_Suivant = QStringLiteral("Aucun");
        Num_ST_Suivant = 1;
        for (const Tick& t : s.ticks) {
            SCOPED_TRACE(t.heure);
            const auto vu = Avancer_Curseur_ST(t.heure);
            ASSERT_EQ(vu.has_value(), t.montre.has_value());
            if (!vu)
                continue;
            if (*t.montre == 0) {
                EXPECT_TRUE(vu->Ligne1.isEmpty());
                EXPECT_TRUE(vu->Ligne2.isEmpty());
                EXPECT_EQ(vu->Index, 1);
                EXPECT_EQ(Heure_ST_Suivant, QStringLiteral("Aucun"));
            } else {
                EXPECT_EQ(vu->Index, *t.montre);
                EXPECT_EQ(vu->Ligne1, Ligne1_ST(*t.montre));
                EXPECT_EQ(vu->Ligne2, Ligne2_ST(*t.montre));
                EXPECT_EQ(Num_ST_Suivant, *t.montre + 1);
                EXPECT_EQ(Heure_ST_Suivant, Heure_ST(*t.montre + 1));
            }
        }
    }
}

} // namespace
