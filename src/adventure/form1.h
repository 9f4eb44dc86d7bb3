#pragma once
// Form1, the adventure screen: one world's map with the hero, and the panels over it.
#include "platform/form.h"

class Form1 : public vb::Form {
public:
    Form1();
};
