#include "frontend/form2.h"

#include "platform/screen.h"

Form2::Form2() : vb::Form("Form2"), Menu(*this, nullptr, "Menu"), Postava(*this, nullptr, "Postava") {
    setKeyPreview(true);
    Menu.Move(0, 0, 7215, 6015);
    Postava.Move(0, 0, 7215, 6015);
    Postava.setVisible(false);
}

void Form2::Form_Load() {
    vb::sizeToDesktop(*this);
    Menu.setHeight(6015);
    Menu.setWidth(7215);
    vb::centreFrame(Menu, *this);
    Postava.Move(Menu.Left(), Menu.Top(), Menu.Width(), Menu.Height());
}
