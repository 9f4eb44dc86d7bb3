// The main menu's buttons and keys.
#include "frontend/form2.h"
#include "frontend/form4.h"
#include "frontend/form6.h"
#include "platform/keys.h"
#include "platform/runtime.h"

namespace {
// The credits and the prologue are opened by name: those screens come with their own part of the
// game and need nothing from the menu but to be shown.
void showByName(const QString& screen) { vb::Runtime::instance().load(screen).Show(); }
}  // namespace

void Form2::Form_KeyUp(int KeyCode, int) {
    if (KeyCode == vb::vbKeyEscape) vb::End();
}

// The wizard is always in its opening state here: it is left only through its cancel, which
// restores that state, or with the whole screen.
void Form2::lblNova_Click() {
    Menu.setVisible(false);
    Postava.setVisible(true);
    // The name is typed at once, over the hint.
    txtJmeno.SetFocus();
}

void Form2::lblGalerie_Click() {
    Form4& bestiary = vb::form<Form4>();
    bestiary.Show();
    bestiary.Main.setVisible(true);
    bestiary.Main2.setVisible(false);
    Unload();
}

void Form2::lblJakHrat_Click() {
    Form4& bestiary = vb::form<Form4>();
    bestiary.Show();
    bestiary.Main.setVisible(false);
    bestiary.Main2.setVisible(true);
    Unload();
}

void Form2::lblCredits_Click() {
    showByName("Form5");
    Unload();
}

// Only hidden: the options screen's back button shows this same menu again, list and all.
void Form2::lblOptions_Click() {
    vb::form<Form6>().Show();
    Hide();
}

void Form2::lblKonec_Click() { vb::End(); }

void Form2::lblPribeh_Click() { showByName("Form8"); }
