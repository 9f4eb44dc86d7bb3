#pragma once
// Form6, the options screen, which also owns the background-music player: it is only ever hidden,
// so the song plays on behind every screen. The menu's load starts the song through Hudba.
#include <initializer_list>

#include "platform/commondialog.h"
#include "platform/drawn.h"
#include "platform/form.h"
#include "platform/mmcontrol.h"
#include "platform/native.h"
#include "platform/timer.h"

class Form6 : public vb::Form {
public:
    Form6();
    void Form_Load() override;

    vb::Frame panel;
    vb::Label Label8;
    vb::Label lblSkladba;
    // The path of the song being played.
    vb::Label Skladba;
    vb::PictureBox lblNahraj, lblSmaz;
    vb::CheckBox chbHudbaVyp;
    vb::Label Label2;
    vb::CheckBox chbZvuky;
    vb::Label Label3;
    vb::PictureBox lblZpet;
    vb::GameTimer tmrHudba;
    vb::CommonDialog Dialog1;
    vb::MMControl Hudba;

private:
    void chbHudbaVyp_Click();
    void chbZvuky_Click();
    void lblNahraj_Click();
    void lblSmaz_Click();
    void lblZpet_Click();
    void tmrHudba_Timer();
    // Sends the commands to the player in the order given.
    void send(std::initializer_list<const char*> commands);
};
