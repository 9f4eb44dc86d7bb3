#pragma once
// Form7, the splash screen: the maker's lines and the logo on black, then the main menu.
#include "platform/drawn.h"
#include "platform/form.h"
#include "platform/timer.h"

class Form7 : public vb::Form {
public:
    Form7();
    void Form_Load() override;
    void Form_KeyUp(int KeyCode, int Shift) override;
    void Form_Click() override;

    vb::Frame Menu;
    vb::GameTimer Timer1;
    vb::PictureBox Picture1;
    vb::Label Label1, Label2, Label3, Label4;

private:
    void Menu_Click();
    void Timer1_Timer();
};
