#pragma once
// The subtitle band: a window as wide as the screen along its bottom edge, above every other
// window and never taking the focus. Transparent mode cuts the window to the outline of the
// letters, which show in the window's colour (the subtitle colour); opaque mode shows the lines
// centred in a black label across the band.
#include <cstdint>

#include "platform/forms/forms.h"
#include "platform/gdi/handles.h"

class Frm_Subtitle_Window : public forms::Form {
public:
    Frm_Subtitle_Window();

    void Form_Load() override;

    // Shows two lines at the size and places of record Index; ("", "", n) clears the band.
    void Afficher_Sous_Titre(const QString& Ligne1, const QString& Ligne2, int Index);
    // The region of the letters of the two lines, line 2 40 pixels below line 1, drawn in the
    // window's own font at size Taille (the settings' size when 0, written back into Taille).
    gdi::HRGN Creer_Region_Texte(const QString& Police, std::int16_t& Taille, const QString& Ligne1,
                                 const QString& Ligne2, int Index);
    // Puts the subtitle look of the settings on the band, its label and the measuring font.
    void Appliquer_Police_ST();

    forms::Label Lbl_Subtitle{this, "Lbl_Subtitle"};
};

inline forms::FormRef<Frm_Subtitle_Window> Frm_Subtitle;
