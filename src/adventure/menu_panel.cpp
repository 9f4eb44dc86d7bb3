// The in-game menu: open and close the panel, back to the main menu or quit, neither saving.
#include "adventure/form1.h"
#include "frontend/form2.h"
#include "platform/runtime.h"

void Form1::UkazMenu_Click() { ObsahMenu.setVisible(true); }

void Form1::SkryjMenu_Click() { ObsahMenu.setVisible(false); }

void Form1::lblDoMenu_Click() {
    Unload();
    vb::form<Form2>().Show();
}

void Form1::lblKonec_Click() { vb::End(); }
