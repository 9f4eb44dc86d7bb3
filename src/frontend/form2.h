#pragma once
// Form2, the main menu, with the character-creation wizard in a second frame over it.
#include "platform/drawn.h"
#include "platform/form.h"

class Form2 : public vb::Form {
public:
    Form2();
    void Form_Load() override;

    vb::Frame Menu;
    vb::Frame Postava;
};
