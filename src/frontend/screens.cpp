/*
 * Registers every screen class with the runtime under its own class name, which is the name
 * Runtime::load looks up for screens opened by name. It first runs Q_INIT_RESOURCE so the compiled
 * "sets" resource can be read.
 */
#include "frontend/screens.h"

#include <QtGlobal>

#include "adventure/form1.h"
#include "frontend/form2.h"
#include "frontend/form4.h"
#include "frontend/form5.h"
#include "frontend/form6.h"
#include "frontend/form7.h"
#include "frontend/form8.h"
#include "frontend/form9.h"
#include "platform/runtime.h"
#include "town/form3.h"

void registerScreens() {
    static bool done = false;
    // A static flag makes every later call return here and do nothing.
    if (done) return;
    done = true;
    Q_INIT_RESOURCE(sets);
    vb::Runtime& rt = vb::Runtime::instance();
    rt.registerScreen<Form1>("Form1");
    rt.registerScreen<Form2>("Form2");
    rt.registerScreen<Form3>("Form3");
    rt.registerScreen<Form4>("Form4");
    rt.registerScreen<Form5>("Form5");
    rt.registerScreen<Form6>("Form6");
    rt.registerScreen<Form7>("Form7");
    rt.registerScreen<Form8>("Form8");
    rt.registerScreen<Form9>("Form9");
}
