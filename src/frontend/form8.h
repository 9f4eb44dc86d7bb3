#pragma once
// Form8, the prologue: the story of the hero's father and Darion, opened over the menu's wizard or
// the bestiary, which are seen again unchanged when it closes.
#include "platform/drawn.h"
#include "platform/form.h"

class Form8 : public vb::Form {
public:
    Form8();
    void Form_Load() override;

    vb::Frame Frame;
    vb::Label pribeh;
    vb::PictureBox lblBack;

private:
    void lblBack_Click();
};
