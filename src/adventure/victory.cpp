// lblOK2_Click: the victory confirmed (or Darion's opening speech closed), back to the map.
#include "adventure/form1.h"
#include "platform/numbers.h"

void Form1::lblOK2_Click() {
    // Darion's frame opens twice: with his speech before the fight, where the button closes it and
    // puts the victory words back for his defeat, and after his defeat, which clears the throne
    // room's door like any other victory.
    if (JmenoNestvury.Caption() == "DARION" && vb::Val(ZivotyStvury.Caption()) >= 1) {
        frmZabito.setVisible(false);
        lblZabito1.Move(2280, 1320, 3615, 2055);
        lblZabito1.setCaption(QString::fromUtf8("Zvítězil jsi nad tímto nepřítelem"));
        return;
    }
    BojNestvury.setEnabled(false);
    lblNestvura.setCaption(QString::fromUtf8("Zabiju Tě!!!"));
    lblInfo.setCaption(QString::fromUtf8("Jsi na řadě..."));
    Mapa.setVisible(true);
    Arena.setVisible(false);
    pustHrace();
    pridejZkusenosti(vb::CInt(UrovenNestvury.Caption()) * 150 + 65);
    cmdZautocitMecem.setVisible(true);
    cmdZautocitMagii.setVisible(true);
    const int index = vb::CInt(ObjektNestvury.Caption());
    odeberObjekt(index, pudaObjektu(index));
    frmZabito.setVisible(false);
    lblHlavniInfo.setCaption("Varhelin...");
    lblZabito1.setCaption(QString::fromUtf8("Zvítězil jsi nad tímto nepřítelem"));
    lblZabito1.Move(2280, 1320, 3615, 2055);
    lblSave.setTag("ano");
}
