// The in-game menu: open and close it at any time, back to the main menu or quit, neither saving;
// a fight open at that moment is discarded.
#include "fight_fixture.h"

#include <QFile>

#include "frontend/form2.h"

namespace {

class FightMenu : public FightFixture {
protected:
    QByteArray bytes(const QString& file) {
        QFile f(savePath("Hrdina/" + file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(FightMenu, ThePanelOpensDuringAFightWithoutPausingIt) {
    Form1& f = fighting("7");
    f.BojNestvury.setEnabled(true);
    click(f.UkazMenu);
    EXPECT_TRUE(f.ObsahMenu.Visible());
    EXPECT_TRUE(f.BojNestvury.Enabled());
    advance(2000);
    EXPECT_TRUE(f.cmdZautocitMecem.Visible());  // the monster struck while the menu was open
    click(f.SkryjMenu);
    EXPECT_FALSE(f.ObsahMenu.Visible());
}

TEST_F(FightMenu, ButtonsSinkWhilePressed) {
    Form1& f = inWorld({});
    mouseDown(f.UkazMenu);
    EXPECT_EQ(f.UkazMenu.BorderStyle(), vb::vbFixedSingle);
    mouseUp(f.UkazMenu);
    EXPECT_EQ(f.UkazMenu.BorderStyle(), vb::vbBSNone);
    click(f.UkazMenu);
    for (vb::PictureBox* button : {&f.SkryjMenu, &f.lblSave, &f.lblDoMenu, &f.lblKonec}) {
        SCOPED_TRACE(button->Name().toStdString());
        mouseDown(*button);
        EXPECT_EQ(button->BorderStyle(), vb::vbFixedSingle);
        mouseUp(*button);
        EXPECT_EQ(button->BorderStyle(), vb::vbBSNone);
    }
    EXPECT_FALSE(runtime().ended());
}

TEST_F(FightMenu, BackToTheMenuDiscardsTheFightAndEverythingSinceTheLastSave) {
    Form1& f = inWorld({{1, 13, "2"}, {0, 13, "7"}});
    meet(f);
    f.lblPenize.setCaption("999");
    const QByteArray postava = bytes("Postava.sav");
    const QByteArray hlavni = bytes("Hlavni.ini");
    click(f.UkazMenu);
    click(f.lblDoMenu);
    EXPECT_FALSE(runtime().isLoaded("Form1"));
    EXPECT_TRUE(vb::form<Form2>().Visible());
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(bytes("Postava.sav"), postava);
    EXPECT_EQ(bytes("Hlavni.ini"), hlavni);
    EXPECT_FALSE(saveFileExists("Nedokonceno.lvl"));
    // The next fight's timer never fires on a closed screen.
    advance(5000);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(FightMenu, QuitEndsTheGameAtOnceWithoutSaving) {
    Form1& f = inWorld({{0, 13, "2"}});
    meet(f);
    const QByteArray postava = bytes("Postava.sav");
    click(f.UkazMenu);
    click(f.lblKonec);
    EXPECT_TRUE(runtime().ended());
    EXPECT_EQ(bytes("Postava.sav"), postava);
    EXPECT_FALSE(saveFileExists("Nedokonceno.lvl"));
    EXPECT_TRUE(boxes().empty());
}

}  // namespace
