// The language texts on the playlist window's captions.
#include "localisation/Module_Language.h"
#include "playlist_window.h"

using W = Frm_PlayList_Window;

class PlaylistWindowCaptions : public PlaylistWindowTest {};

TEST_F(PlaylistWindowCaptions, TheWindowLoadsWithItsTextsAndTakesANewLanguage)
{
    // The number is the key under which the window looks up its text; both languages are checked
    // against the same label.
    struct Case {
        forms::Label W::*label;
        QString english;
        int16_t number;
        QString french;
    } const cases[] = {
        {&W::Label2, "Media file", 401, "Fichier multimédia"},
        {&W::Label20, "More information", 501, "Autres informations"},
        {&W::Label10, "Playlist", 511, "Liste"},
        {&W::Lbl_Btn_Sauver, "Save", 510, "Sauver"},
        {&W::Label9, "Audio files", 806, "Fichiers audio"},
        {&W::Lbl_Btn_Disso_Audio, "Dissociate", 805, "Dissocier"},
        {&W::Label3, "Author:", 605, "Auteur :"},
        {&W::Lbl_Decallage, "Subtitle delay: ", 606, "Décalage : "},
        {&W::Lbl_Btn_Asso_Sub, "Associate", 608, "Associer"},
    };
    W& w = window();
    for (const Case& c : cases)
        EXPECT_EQ((w.*c.label).Caption(), c.english) << c.number;

    // The table is emptied before the French texts go in, so it holds just the nine numbers listed
    // above. A caption whose number is not among them, such as that of Label5, then has nothing to
    // show and becomes empty.
    Module_Language::Table_Textes.clear();
    for (const Case& c : cases)
        Module_Language::Table_Textes.push_back({c.number, c.french});
    // Applies the new table to the window that is already loaded; the second round of checks reads
    // the same labels as the first.
    Module_Language::Traduire_Frm_PlayList();
    for (const Case& c : cases)
        EXPECT_EQ((w.*c.label).Caption(), c.french) << c.number;
    // A number the language lacks gives an empty caption; the fixed texts stay.
    EXPECT_EQ(w.Label5.Caption(), "");
    // This text and the three below do not come from the table, so emptying it leaves them as they
    // were.
    EXPECT_EQ(w.Label8.Caption(), "Audio :");
    EXPECT_TRUE(w.Label12.Caption().startsWith("Cette fonction permet d'associer"));
    EXPECT_EQ(w.Lbl_Var_Delai(0).Caption(), "+");
    EXPECT_EQ(w.Lbl_Var_Delai(1).Caption(), "-");
}
