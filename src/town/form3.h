#pragma once
// Form3, the town between the worlds. Its openers write only the player's name into lblHrac;
// the rest of the town arrives with its own restore.
#include "platform/drawn.h"
#include "platform/form.h"
#include "platform/timer.h"

class Form3 : public vb::Form {
public:
    Form3();

    vb::Label lblHrac;
    vb::GameTimer tmrLoad;
};
