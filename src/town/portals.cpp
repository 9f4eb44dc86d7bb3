// The portal hall: a portal chooses its world and asks the world entry to go there. Darion's
// palace opens only once world 11 has been passed, and no portal is taken while an item would be
// left behind.
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "town/form3.h"

void Form3::Svet_Click(int n) {
    if (n == 12 && vb::CDbl(lblSvet11.Caption()) < 1) {
        vb::MsgBox(QString::fromUtf8("Do Darionova paláce můžeš až když projdeš Branou ve Světě 11!"), vb::vbOKOnly,
                   "Varhelin");
        return;
    }
    // The world entry saves only the bag and the equipped item: what is carried or lies on the
    // smith's counter would be lost, so the portal waits until it is put away or sold.
    if (lblStav.Caption() == "prenos") {
        vb::MsgBox(QString::fromUtf8("Nejdřív odlož předmět, který neseš."), vb::vbOKOnly, "Varhelin");
        return;
    }
    if (picProdavana.Tag() != "nic") {
        vb::MsgBox(QString::fromUtf8("Na kovářově pultu ti zůstal předmět. Prodej ho, nebo si ho vezmi zpět."),
                   vb::vbOKOnly, "Varhelin");
        return;
    }
    lblSvet.setCaption("Svet" + QString::number(n));
    lblOK_Click();
}
