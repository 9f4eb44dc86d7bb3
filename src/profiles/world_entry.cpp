// The world entry behind the portals: refuses a world passed twice, otherwise saves the town,
// hands the hero from Postava.sav to a new adventure screen in the chosen world and closes the town.
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "profiles/handover.h"
#include "profiles/player_save.h"
#include "profiles/savefolder.h"
#include "town/form3.h"

void Form3::lblOK_Click() {
    try {
        for (int n = 1; n <= 12; ++n) {
            if (lblSvet.Caption() != "Svet" + QString::number(n)) continue;
            if (vb::CDbl(pocetVstupu(n).Caption()) > 1) {
                vb::MsgBox(QString::fromUtf8("Do tohoto světa už nemůžeš jít!"), vb::vbOKOnly, "Varhelin");
                return;
            }
        }
        const QString jmeno = lblHrac.Caption();
        // The town's save and the new visit's "nothing taken yet" are one save; a save that cannot
        // be written is told and the hero stays in the town. Positions left from elsewhere (the gate
        // removes its own) belong to no object of the new visit, so they go with it.
        profiles::PlayerSave ulozeni(jmeno);
        doUlozeni(ulozeni);
        ulozeni.key("Nedohrano", "0");
        ulozeni.deletePositions();
        if (!ulozeni.commitOrTell()) return;
        profiles::PostavaSav p = profiles::readCharacterFile(jmeno);
        p.Level = lblSvet.Caption();
        profiles::openAdventure(p);
        Unload();
    } catch (const vb::RuntimeError&) {
        profiles::loadFailed(*this);
    }
}
