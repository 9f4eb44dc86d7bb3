// The adventure save: the character, the taken positions, the quests, mana and critical meter, and
// its refusal while a fight, the level-up panel or a dialogue holds the screen.
#include "adventure_fixture.h"

#include <QFile>

namespace {

// Fixture for the adventure save, which starts from a freshly restored default hero.
class AdventureSave : public AdventureFixture {
protected:
    Form1& restored() {
        saveHero();
        return continueHero();
    }
    // The player opens the menu panel and presses the save button.
    void save(Form1& f) {
        f.ObsahMenu.setVisible(true);
        click(f.lblSave);
    }
};

// Postava.sav is 21 lines: the name at 0, lives at 4, money at 6, bag slots 0 to 9 at 7 to 16,
// experience at 18 and the world at 20. Mana and the quests go to Hlavni.ini. The critical meter
// and the weapon go to the keys read by iniKey.
TEST_F(AdventureSave, WritesTheScreensCharacterAndState) {
    Form1& f = restored();
    f.lblZivoty.setCaption("12");
    f.lblPenize.setCaption("200");
    f.Inventar(3).setTag("Runa");
    f.lblSkusenosti.setCaption("30");
    f.Kriticak.setCaption("24");
    f.JmenoZbrane.setCaption(QString::fromUtf8("Meč Bastard"));
    f.Mana.setValue(64.5);
    f.Ukol2.setCaption("Ano");
    f.Ukol3Tag.setCaption("boj");
    save(f);
    EXPECT_EQ(saveFile("Postava.sav"),
              QStringList({"Hrdina", "3", "1", "4", "12", "16", "200", "lektvar", "lektvar", "lektvar", "Runa",
                           "nic", "nic", "nic", "nic", "nic", "nic", "1", "30", "1000", "Svet1"}));
    EXPECT_EQ(saveFile("Hlavni.ini"), QStringList({"[Varhelin]", "Mana=64.5", "Ukol1=Ne", "Ukol2=Ano", "Ukol3=Ne",
                                                  "Tag1=nic", "Tag2=nic", "Tag3=boj"}));
    EXPECT_EQ(iniKey("Krize"), "24");
    EXPECT_EQ(iniKey("Vec"), QString::fromUtf8("Meč Bastard"));
    // With nothing taken, the position file is still created, but empty.
    EXPECT_EQ(saveFile("Nedokonceno.lvl"), QStringList());
    EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Hra úspěšně uložena!"));
    EXPECT_FALSE(f.ObsahMenu.Visible());
}

// Each taken position is written padded with spaces, after the pairs already in the file. Saving
// empties the list, so a second save adds nothing, and a file deleted in between is made again,
// empty.
TEST_F(AdventureSave, AppendsTheTakenPositionsInOrderAndEmptiesTheList) {
    Form1& f = restored();
    setKey("Nedohrano", "1");
    writeSaveFile("Nedokonceno.lvl", {" 480 ", " 480 "});
    for (const char* p : {"1440", "960", "7200", "6240"}) f.cmbSebrano.AddItem(p);
    save(f);
    EXPECT_EQ(saveFile("Nedokonceno.lvl"), QStringList({" 480 ", " 480 ", " 1440 ", " 960 ", " 7200 ", " 6240 "}));
    EXPECT_EQ(f.cmbSebrano.ListCount(), 0);
    save(f);
    EXPECT_EQ(saveFile("Nedokonceno.lvl").size(), 6);
    QFile::remove(savePath("Hrdina/Nedokonceno.lvl"));
    save(f);
    EXPECT_EQ(saveFile("Nedokonceno.lvl"), QStringList());
}

// Each panel refuses the save on its own. The menu stays open, no file changes, and the taken list
// keeps its entry.
TEST_F(AdventureSave, IsRefusedWhileAPanelHoldsTheScreenAndWritesNothing) {
    Form1& f = restored();
    f.cmbSebrano.AddItem("480");
    const QStringList before = saveFile("Postava.sav");
    vb::Control* panels[] = {&f.Arena, &f.DalsiLevel, &f.Briefing1, &f.Briefing2, &f.Briefing3};
    for (vb::Control* panel : panels) {
        SCOPED_TRACE(panel->Name().toStdString());
        f.lblZivoty.setCaption("1");
        f.lblHlavniInfo.setCaption("Varhelin...");
        panel->setVisible(true);
        save(f);
        EXPECT_EQ(f.lblHlavniInfo.Caption(),
                  QString::fromUtf8("Nelze ukládat hru při boji nebo při postupu do dalšího levelu!"));
        EXPECT_TRUE(f.ObsahMenu.Visible());
        panel->setVisible(false);
    }
    EXPECT_EQ(saveFile("Postava.sav"), before);
    EXPECT_FALSE(saveFileExists("Hlavni.ini"));
    EXPECT_FALSE(saveFileExists("Nedokonceno.lvl"));
    EXPECT_EQ(f.cmbSebrano.ListCount(), 1);
}

TEST_F(AdventureSave, ACarriedItemIsInNoSlotAndDoesNotStopTheSave) {
    Form1& f = restored();
    f.lblStav.setCaption("prenos");
    f.lblStav.setTag("lektvar");
    f.Inventar(1).setTag("nic");
    save(f);
    EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Hra úspěšně uložena!"));
    EXPECT_EQ(saveFile("Postava.sav").mid(7, 3), QStringList({"lektvar", "nic", "lektvar"}));
}

// Nedohrano is written as "1" only after lblSave reads "ano". A second hero shows that a save
// without a meeting keeps the key's existing "0".
TEST_F(AdventureSave, MarksTheWorldUnfinishedOnlyOnceAnObjectWasMet) {
    Form1& f = restored();
    save(f);
    EXPECT_FALSE(saveFile("Svety.ini").join('\n').contains("Nedohrano"));
    f.lblSave.setTag("ano");
    save(f);
    EXPECT_EQ(iniKey("Nedohrano"), "1");
    runtime().dispatch([&] { f.Unload(); });

    // A world entered from the town has "0"; a save without a meeting leaves it.
    saveHero("Svet1", "Druha");
    setKey("Nedohrano", "0", "Druha");
    Form1& g = continueHero("Druha");
    save(g);
    EXPECT_EQ(iniKey("Nedohrano", "Druha"), "0");
}

// Empty captions still give a line each, so Postava.sav keeps all 21 lines.
TEST_F(AdventureSave, EmptyCaptionsAreWrittenAsEmptyValues) {
    Form1& f = restored();
    f.Inventar(3).setTag("");
    f.Ukol1Tag.setCaption("");
    save(f);
    const QStringList postava = saveFile("Postava.sav");
    ASSERT_EQ(postava.size(), 21);
    EXPECT_EQ(postava[10], "");
    EXPECT_TRUE(saveFile("Hlavni.ini").contains("Tag1="));
}

// 40000 is past the 16-bit limit of 32767. The save ends the program after showing one message
// box.
TEST_F(AdventureSave, APositionBeyondSixteenBitsEndsTheGame) {
    Form1& f = restored();
    f.cmbSebrano.AddItem("40000");
    save(f);
    EXPECT_TRUE(runtime().ended());
    EXPECT_EQ(boxes().size(), 1u);
}

}  // namespace
