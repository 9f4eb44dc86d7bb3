#include "frontend/form4.h"

Form4::Form4() : vb::Form("Form4") {}
