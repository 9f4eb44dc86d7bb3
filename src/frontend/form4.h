#pragma once
// Form4, the bestiary and the how-to-play page. The menu shows it with one of its two panels and
// borrows the story button's face from its set Tlac.
#include "platform/controlarray.h"
#include "platform/drawn.h"
#include "platform/form.h"
#include "platform/imagelist.h"

class Form4 : public vb::Form {
public:
    Form4();
    void Form_Load() override;

    // The bestiary.
    vb::Frame Main;
    vb::Frame frmNepratele;
    vb::PictureBox picNepritel;
    vb::Label lblJmeno;
    vb::Label Label1, Label2, Label3;
    vb::Label lblUtok, lblObrana, lblZivoty;
    vb::Label lblPopis;
    vb::PictureBox cmdPrev, cmdNext;
    vb::PictureBox lblPribeh, cmdBack;
    // Button faces: 1 previous, 2 next, 3 back, 4 story.
    vb::ImageList Tlac{"Tlac"};
    // One picture per bestiary page.
    vb::ImageList Gfx{"Gfx"};

    // How to play.
    vb::Frame Main2;
    vb::ControlArray<vb::Label> Popisek;
    vb::ControlArray<vb::Label> Odpoved;
    vb::PictureBox picZpet;

private:
    void cmdNext_Click();
    void cmdPrev_Click();
    // Shows the page `step` away from the current one, wrapping round the 22 pages.
    void turnPage(int step);
    void lblPribeh_Click();
    void cmdBack_Click();
};
