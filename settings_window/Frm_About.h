#pragma once
// The About box: a small skinned 312 x 178 window on a black background with the About picture,
// a credit line and the version line. A click on its body, its picture or its "Version " label
// closes it; it has no keyboard commands.
#include "platform/forms/forms.h"

class Frm_About_Window : public forms::Form {
public:
    Frm_About_Window();

    void Form_Click() override;
    void Form_Load() override;
    void Image1_Click();
    void Label1_Click();

    forms::Image Image1{this, "Image1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label1{this, "Label1"};
    forms::Label Lbl_Version{this, "Lbl_Version"};
    forms::Label Label3{this, "Label3"};
};

inline forms::FormRef<Frm_About_Window> Frm_About;
