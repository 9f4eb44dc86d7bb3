/*
 * Shows the splash screen: four centred title lines and the logo in one frame. It leaves for the
 * main menu through Menu_Click on whichever comes first: a click on the frame, a label, the
 * picture or the form, a press of Escape, Enter or Space, or the 4000 ms timer.
 */
#include "frontend/form7.h"

#include "core/studio.h"
#include "frontend/form2.h"
#include "platform/keys.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/screen.h"

Form7::Form7()
    : vb::Form("Form7"),
      Menu(*this, nullptr, "Menu"),
      Timer1(*this, nullptr, "Timer1", 4000, true),
      Picture1(*this, &Menu, "Picture1"),
      Label1(*this, &Menu, "Label1"),
      Label2(*this, &Menu, "Label2"),
      Label3(*this, &Menu, "Label3"),
      Label4(*this, &Menu, "Label4") {
    // Key preview lets Form_KeyUp see the keys whichever control has focus.
    setKeyPreview(true);
    Menu.Move(120, 240, 7335, 6495);
    Picture1.Move(2640, 3000, 2055, 1815);
    const QColor cyan(128, 255, 255);
    struct Line { vb::Label& label; int l, t, w, h; double pt; const char* text; };
    for (const Line& line : {Line{Label1, 240, 240, 6855, 1170, 36, "Studio Khazar"},
                             Line{Label2, 2160, 1680, 2955, 1170, 36, "presents:"},
                             Line{Label3, 480, 5160, 6375, 585, 18, core::kWebStudia},
                             Line{Label4, 1440, 5760, 4230, 585, 18, core::kEmailStudia}}) {
        line.label.Move(line.l, line.t, line.w, line.h);
        line.label.setForeColor(cyan);
        // The handwriting face of the title lines.
        line.label.setFont("Dancing Script", line.pt, true);
        line.label.setAlignment(vb::vbCenter);
        line.label.setCaption(QString::fromUtf8(line.text));
        // Each title line also leads on, so a click anywhere on the splash has the same effect.
        line.label.Click = [this] { Menu_Click(); };
    }
    Menu.Click = [this] { Menu_Click(); };
    Picture1.Click = [this] { Menu_Click(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
}

void Form7::Form_Load() {
    vb::sizeToDesktop(*this);
    vb::centreFrame(Menu, *this);
    Picture1.setPicture(vb::LoadPicture(vb::App::Path() + "\\Data\\VarLogo.jpg"));
}

// The hand-over: the menu loads and shows, then the splash goes (and its timer with it), so it
// happens once whichever way it was asked for.
void Form7::Menu_Click() {
    vb::form<Form2>().Show();
    Unload();
}

void Form7::Form_Click() { Menu_Click(); }

void Form7::Form_KeyUp(int KeyCode, int) {
    // Other keys are ignored, and Shift is never read.
    if (KeyCode == vb::vbKeyEscape || KeyCode == vb::vbKeyReturn || KeyCode == vb::vbKeySpace) Menu_Click();
}

// Fires 4000 ms after the timer starts, if nothing else has led on first.
void Form7::Timer1_Timer() { Menu_Click(); }
