// The bestiary's page turning and the buttons that leave the bestiary and the how-to-play page.
#include "frontend/form2.h"
#include "frontend/form4.h"
#include "frontend/form8.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/textfile.h"

namespace {
constexpr int kPages = 22;
}  // namespace

void Form4::cmdNext_Click() { turnPage(1); }

void Form4::cmdPrev_Click() { turnPage(-1); }

// A page file holds the name, attack, defence and hit points, then the description, whose lines
// join with nothing between them. A missing or short file is not caught: the data is the game's.
void Form4::turnPage(int step) {
    lblPopis.setCaption("");
    int page = int(vb::Val(frmNepratele.Tag())) + step;
    if (page > kPages) page = 1;
    if (page < 1) page = kPages;
    frmNepratele.setTag(QString::number(page));
    picNepritel.Cls();
    picNepritel.PaintPicture(Gfx.ListImage(page), 0, 0);
    vb::TextReader file(vb::App::Path() + "\\Data\\" + QString::number(page) + ".txt");
    lblJmeno.setCaption(file.lineInput());
    lblUtok.setCaption(file.lineInput());
    lblObrana.setCaption(file.lineInput());
    lblZivoty.setCaption(file.lineInput());
    while (!file.eof()) lblPopis.setCaption(lblPopis.Caption() + file.lineInput());
}

// The prologue opens over the bestiary, which keeps its page beneath.
void Form4::lblPribeh_Click() { vb::form<Form8>().Show(); }

void Form4::cmdBack_Click() {
    vb::form<Form2>().Show();
    Unload();
}
