#include "adventure/form1.h"

Form1::Form1() : vb::Form("Form1") {}
