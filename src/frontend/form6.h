#pragma once
// Form6, the options screen, which also owns the background-music player.
#include "platform/form.h"

class Form6 : public vb::Form {
public:
    Form6();
};
