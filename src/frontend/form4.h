#pragma once
// Form4, the bestiary and the how-to-play page.
#include "platform/form.h"

class Form4 : public vb::Form {
public:
    Form4();
};
