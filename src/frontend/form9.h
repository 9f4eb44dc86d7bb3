#pragma once
// Form9, the epilogue, shown once when Darion is dead. Whoever shows it writes the player's name
// into its Tag, and "ne" into the hidden lblOdmena when the purse could not take the reward; the
// timer puts that name into the congratulation.
#include "platform/drawn.h"
#include "platform/form.h"
#include "platform/timer.h"

class Form9 : public vb::Form {
public:
    Form9();
    void Form_Load() override;

    vb::Frame Main;
    vb::PictureBox Picture1, Picture2;
    vb::Label lblGratulace;
    vb::Label Label1;
    vb::PictureBox Picture3;
    vb::Label lblOdmena;  // "ano": the 3000 gold were paid
    vb::GameTimer Timer1;

private:
    void Timer1_Timer();
    void Picture3_Click();
};
