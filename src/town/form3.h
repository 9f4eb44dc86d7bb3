#pragma once
// Form3, the town between the worlds.
#include "platform/form.h"

class Form3 : public vb::Form {
public:
    Form3();
};
