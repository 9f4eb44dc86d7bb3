// The portal hall: a portal chooses its world and asks the world entry to go there. Darion's
// palace opens only once world 11 has been passed.
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "town/form3.h"

void Form3::Svet_Click(int n) {
    if (n == 12 && vb::CDbl(lblSvet11.Caption()) < 1) {
        vb::MsgBox(QString::fromUtf8("Do Darionova paláce můžeš až když projdeš Branou ve Světě 11!"), vb::vbOKOnly,
                   "Varhelin");
        return;
    }
    lblSvet.setCaption("Svet" + QString::number(n));
    lblOK_Click();
}
