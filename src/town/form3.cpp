#include "town/form3.h"

Form3::Form3() : vb::Form("Form3") {}
