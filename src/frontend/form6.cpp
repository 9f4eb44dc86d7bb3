#include "frontend/form6.h"

Form6::Form6() : vb::Form("Form6") {}
