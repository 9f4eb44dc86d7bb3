#pragma once
// Form5, the credits: the studio's title picture, who made the game and how to reach them.
#include "platform/controlarray.h"
#include "platform/drawn.h"
#include "platform/form.h"

class Form5 : public vb::Form {
public:
    Form5();
    void Form_Load() override;

    vb::Frame Frame1;
    vb::PictureBox picMain;
    vb::ControlArray<vb::Label> Credits;
    vb::PictureBox lblGalerie;

private:
    void lblGalerie_Click();
};
