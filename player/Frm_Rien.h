#pragma once
// The focus window: 1 x 1 pixel at the top-left corner of the screen, without controls. It holds
// the keyboard while the video fills the screen and passes every character key to the control
// window's command table.
#include <cstdint>

#include "platform/forms/forms.h"

class Frm_Rien_Window : public forms::Form {
public:
    Frm_Rien_Window();
    ~Frm_Rien_Window() override;

    void Form_KeyPress(int16_t& KeyAscii) override;
};

inline forms::FormRef<Frm_Rien_Window> Frm_Rien;
