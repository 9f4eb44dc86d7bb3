// The quest log: its lines by the quests' states and outcomes, opening from the menu and with Q
// only while the hero is free, scrolling the wide list and closing.
#include "quest_fixture.h"

namespace {

class QuestLogTest : public QuestFixture {
protected:
    // Gathers every entry of QuestText in order, so each test can compare the whole log at once:
    // the main task, then a blank entry before each quest's line, seven entries in all.
    static QStringList lines(Form1& f) {
        QStringList all;
        for (int i = 0; i < f.QuestText.ListCount(); ++i) all << f.QuestText.List(i);
        return all;
    }
    // The first entry, whatever state the quests are in.
    const QString hlavni =
        QString::fromUtf8("Tvým hlavním úkolem je zabít Dariona, původce zla, pomocí legendárního meče.");
};

TEST_F(QuestLogTest, WithEveryQuestUntakenOnlyTheMainTaskShows) {
    Form1& f = questWorld();
    key(f, vb::vbKeyQ);
    EXPECT_TRUE(f.QuestLog.Visible());
    // With every quest at "Ne" and "nic", all three quest lines stay empty.
    EXPECT_EQ(lines(f), QStringList({hlavni, "", "", "", "", "", ""}));
}

TEST_F(QuestLogTest, EachQuestsLineFollowsItsStateAndOutcome) {
    const struct {
        const char *stav, *vysledek;
        const char* radky[3];
    } cases[] = {
        {"Ano", "nic",
         {"Bard tě požádal, abys mu přinesl flétnu.Měl bys ji najít v 4.světě.",
          "Mocný mág Dahak na tebe naléhá, abys mu přinesl runu světla.",
          "Trpaslík Tě prosí, abys mu pomohl vrátit se domů."}},
        {"Hotovo", "boj",
         {"Bard tě napadl, ale zatím stále žiješ.",
          "Odmítl jsi pomoci Dahakovi. Darion pro Tebe přeci není problém..",
          "Trpaslíkovi jsi nepomohl.To bylo kruté."}},
        {"Hotovo", "uspech",
         {"Tu flétnu jsi Bardovi již donesl.", "Stálo to za to. Jsi imunní vůči Darionovým kouzlům.",
          "Pomohl jsi někomu v nouzi.Možná se ti to vrátí."}},
    };
    // A quest's success is its own item in its Tag label, so "uspech" in the table becomes fletna,
    // runa or dum by the quest's index.
    const char* uspechy[] = {"fletna", "runa", "dum"};
    Form1& f = questWorld();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stav) + " " + c.vysledek);
        // The log reads these labels when Q opens it, so a case only sets them and reopens.
        vb::Label* stavy[] = {&f.Ukol1, &f.Ukol2, &f.Ukol3};
        vb::Label* vysledky[] = {&f.Ukol1Tag, &f.Ukol2Tag, &f.Ukol3Tag};
        for (int i = 0; i < 3; ++i) {
            stavy[i]->setCaption(c.stav);
            vysledky[i]->setCaption(QString(c.vysledek) == "uspech" ? uspechy[i] : c.vysledek);
        }
        key(f, vb::vbKeyQ);
        EXPECT_EQ(lines(f), QStringList({hlavni, "", QString::fromUtf8(c.radky[0]), "", QString::fromUtf8(c.radky[1]),
                                         "", QString::fromUtf8(c.radky[2])}));
        // Closed before the next case, because Q pressed while the log is open does not rebuild it
        // (see the last check of the test at 129).
        click(f.lblBack);
    }
}

TEST_F(QuestLogTest, AClosedQuestWithAnUnknownOutcomeKeepsItsLine) {
    Form1& f = questWorld({"Ano", "Ano", "Ano"});
    key(f, vb::vbKeyQ);
    click(f.lblBack);
    // Quest 1 done with "runa", which is not its item, keeps its "Ano" line; quest 2 set back to
    // "Ne" empties its line.
    f.Ukol1.setCaption("Hotovo");
    f.Ukol1Tag.setCaption("runa");
    f.Ukol2.setCaption("Ne");
    key(f, vb::vbKeyQ);
    EXPECT_EQ(f.QuestText.List(2), QString::fromUtf8("Bard tě požádal, abys mu přinesl flétnu.Měl bys ji najít v 4.světě."));
    EXPECT_EQ(f.QuestText.List(4), "");
}

TEST_F(QuestLogTest, RefusingTheBardIsLoggedAsHisAttack) {
    Form1& f = questWorld();
    meet(f, 28);
    click(f.BardNe);
    // Refusing the bard starts a fight; hiding the arena and resetting the tag ends it by hand,
    // since Q opens the log only while the hero is free.
    f.Arena.setVisible(false);
    f.Hrac.setTag("normal");
    key(f, vb::vbKeyQ);
    EXPECT_EQ(f.QuestText.List(2), QString::fromUtf8("Bard tě napadl, ale zatím stále žiješ."));
}

TEST_F(QuestLogTest, TheMenuItemOpensTheLogOverTheMapAndHidesTheMenu) {
    Form1& f = questWorld();
    click(f.UkazMenu);
    click(f.lblQuestLog);
    EXPECT_TRUE(f.QuestLog.Visible());
    EXPECT_FALSE(f.ObsahMenu.Visible());
    EXPECT_TRUE(f.Mapa.Visible());
    // The hero is tagged "boj" while the log is open, and closing it restores "normal" (see the
    // test at 148).
    EXPECT_EQ(f.Hrac.Tag(), "boj");
}

TEST_F(QuestLogTest, NeitherADialogueNorAFightNorTheOpenLogLetItOpen) {
    Form1& f = questWorld();
    // Meeting Dahak opens his dialogue, during which Q does nothing.
    meet(f, 20);
    key(f, vb::vbKeyQ);
    EXPECT_FALSE(f.QuestLog.Visible());
    click(f.DahakAno);
    f.Hrac.setTag("boj");
    f.Arena.setVisible(true);
    key(f, vb::vbKeyQ);
    EXPECT_FALSE(f.QuestLog.Visible());
    f.Arena.setVisible(false);
    f.Hrac.setTag("normal");
    key(f, vb::vbKeyQ);
    ASSERT_TRUE(f.QuestLog.Visible());
    // A marker entry shows whether a second Q rebuilt the list.
    f.QuestText.setList(0, "x");
    key(f, vb::vbKeyQ);
    EXPECT_EQ(f.QuestText.List(0), "x");
}

TEST_F(QuestLogTest, ScrollingSlidesTheListAndClosingResetsIt) {
    Form1& f = questWorld();
    key(f, vb::vbKeyQ);
    f.HScroll1.setValue(480);
    // The list's Left is 240 minus the scroll value: 480 gives -240 and 2400 gives -2160. Closing
    // sets the value to 0, which puts it back at 240.
    EXPECT_EQ(f.QuestText.Left(), -240);
    f.HScroll1.setValue(2400);
    EXPECT_EQ(f.QuestText.Left(), -2160);
    click(f.lblBack);
    EXPECT_FALSE(f.QuestLog.Visible());
    EXPECT_TRUE(f.Mapa.Visible());
    EXPECT_FALSE(f.ObsahMenu.Visible());
    EXPECT_EQ(f.Hrac.Tag(), "normal");
    EXPECT_EQ(f.HScroll1.Value(), 0);
    EXPECT_EQ(f.QuestText.Left(), 240);
}

}  // namespace
