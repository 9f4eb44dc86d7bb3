#include "frontend/screens.h"

#include <QtGlobal>

#include "frontend/form2.h"
#include "frontend/form7.h"
#include "platform/runtime.h"

void registerScreens() {
    static bool done = false;
    if (done) return;
    done = true;
    Q_INIT_RESOURCE(sets);
    vb::Runtime& rt = vb::Runtime::instance();
    rt.registerScreen<Form2>("Form2");
    rt.registerScreen<Form7>("Form7");
}
