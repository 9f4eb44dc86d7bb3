// The quest dialogues: accepting, handing in with and without the item or the cleared house,
// refusing, the rewards and the way back to the map.
#include "quest_fixture.h"

namespace {

// Adds the flute's item name and two checks that the quest tests below share.
class QuestDialogue : public QuestFixture {
protected:
    // The flute as it sits in a bag slot. When it is handed in, the quest's tag becomes the
    // lowercase "fletna" instead.
    const QString fletna = QString::fromUtf8("Flétna");
    // The answer is shown in place of the yes and no buttons.
    static void expectAnswer(vb::PictureBox& ano, vb::PictureBox& ne, vb::PictureBox& odpoved) {
        // An answered dialogue hides both choice buttons, so the answer button is the only way out
        // of the frame.
        EXPECT_FALSE(ano.Visible());
        EXPECT_FALSE(ne.Visible());
        EXPECT_TRUE(odpoved.Visible());
    }
    // Used after a quest giver leaves (his Left goes to -1000). It confirms that his square at
    // (left, top) is drawn with image 1 of Krajina[0].
    bool plainGround(Form1& f, int left, int top) {
        return cellShows(f.Mapa, left, top, f.Krajina[0].ListImage(1));
    }
};

// Quest one starts unanswered here. Meeting object 28 opens Briefing1.
TEST_F(QuestDialogue, AcceptingClosesTheFrameAndTheNextMeetingReminds) {
    Form1& f = questWorld();
    meet(f, 28);
    ASSERT_TRUE(f.Briefing1.Visible());
    // While a quest frame is open, the hero's tag is "boj". It returns to "normal" only when the
    // frame closes.
    ASSERT_EQ(f.Hrac.Tag(), "boj");
    click(f.BardAno);
    EXPECT_EQ(f.Ukol1.Caption(), "Ano");
    EXPECT_FALSE(f.Briefing1.Visible());
    EXPECT_TRUE(f.Mapa.Visible());
    EXPECT_EQ(f.Hrac.Tag(), "normal");
    EXPECT_FALSE(f.BardOdpoved.Visible());
    meet(f, 28);
    EXPECT_EQ(f.Kecy1.Caption(), QString::fromUtf8("Zdravím Tě! Už se moc těším domů... Dáš mi mou flétnu?"));
}

// The three captions are the starting states of Ukol1 to Ukol3, so the bard's quest is already
// accepted.
TEST_F(QuestDialogue, TheBardWithoutTheFluteWaitsAndWithItInSlotSevenPaysAndLeaves) {
    Form1& f = questWorld({"Ano", "Ne", "Ne"});
    meet(f, 28);
    click(f.BardAno);
    EXPECT_EQ(f.Kecy1.Caption(), QString::fromUtf8("Ale vždyť ji nemáš! Prosím přines ji co nejdříve!"));
    EXPECT_EQ(f.Ukol1.Caption(), "Ano");
    expectAnswer(f.BardAno, f.BardNe, f.BardOdpoved);
    click(f.BardOdpoved);
    EXPECT_FALSE(f.Briefing1.Visible());
    EXPECT_TRUE(f.Mapa.Visible());
    EXPECT_EQ(f.Hrac.Tag(), "normal");
    EXPECT_TRUE(f.BardAno.Visible());
    EXPECT_TRUE(f.BardNe.Visible());
    EXPECT_FALSE(f.BardOdpoved.Visible());

    // Slot seven is the last one checked here; the flute is found there as well as in an earlier
    // slot.
    f.Inventar(7).setTag(fletna);
    meet(f, 28);
    click(f.BardAno);
    EXPECT_EQ(f.Inventar(7).Tag(), "nic");
    EXPECT_TRUE(f.Kecy1.Caption().startsWith(QString::fromUtf8("Děkuji Ti mnohokrát! Tady máš 300 zlatých.")));
    EXPECT_EQ(f.Ukol1.Caption(), "Hotovo");
    EXPECT_EQ(f.Ukol1Tag.Caption(), "fletna");
    // The purse starts at 125 (see the flute test below), and 125 + 300 = 425.
    EXPECT_EQ(f.lblPenize.Caption(), "425");
    // The bard is taken off the map and his square is redrawn as ground.
    EXPECT_EQ(f.Objekt(28).Left(), -1000);
    EXPECT_TRUE(plainGround(f, 7200, 1440));
    expectAnswer(f.BardAno, f.BardNe, f.BardOdpoved);
    click(f.BardOdpoved);
    EXPECT_TRUE(f.Mapa.Visible());
    EXPECT_EQ(f.Hrac.Tag(), "normal");
}

// With flutes in slots 2 and 5, only slot 2 is emptied and the 300 is paid once, so the purse
// reaches 425, not 725.
TEST_F(QuestDialogue, OnlyTheFirstOfTwoFlutesIsHandedIn) {
    Form1& f = questWorld({"Ano", "Ne", "Ne"});
    f.Inventar(2).setTag(fletna);
    f.Inventar(5).setTag(fletna);
    meet(f, 28);
    click(f.BardAno);
    EXPECT_EQ(f.Inventar(2).Tag(), "nic");
    EXPECT_EQ(f.Inventar(5).Tag(), fletna);
    EXPECT_EQ(f.lblPenize.Caption(), "425");
}

// The flute is first clicked out of slot 4, then shown by the weapon slot. Both times the hand-in
// fails: the quest stays "Ano" and the purse keeps its 125.
TEST_F(QuestDialogue, ACarriedOrEquippedFluteDoesNotCount) {
    Form1& f = questWorld({"Ano", "Ne", "Ne"});
    f.Inventar(4).setTag(fletna);
    click(f.Inventar(4));
    meet(f, 28);
    click(f.BardAno);
    EXPECT_EQ(f.Ukol1.Caption(), "Ano");
    click(f.BardOdpoved);
    click(f.PouzivanaZbran);
    ASSERT_EQ(f.JmenoZbrane.Caption(), fletna);
    meet(f, 28);
    click(f.BardAno);
    EXPECT_EQ(f.Ukol1.Caption(), "Ano");
    EXPECT_EQ(f.lblPenize.Caption(), "125");
}

// "Tady máš 300 zlatých." is true whatever the purse already holds; a purse that cannot take them
// gets none, and his thanks do not name them.
TEST_F(QuestDialogue, TheBardPaysHisThreeHundredWhole) {
    // Example: 32600 + 300 = 32900 passes the 16-bit limit of 32767. 2147483347 + 300 lands
    // exactly on the 32-bit maximum 2147483647. One more gold would overflow, so that purse stays
    // unchanged and the thanks drop the amount.
    struct Case { const char* before; const char* after; bool paid; };
    for (const Case& c : {Case{"32600", "32900", true}, Case{"40000", "40300", true},
                          Case{"2147483347", "2147483647", true}, Case{"2147483348", "2147483348", false}}) {
        SCOPED_TRACE(c.before);
        // Each case needs a fresh world, because a paid quest is already "Hotovo" on the next
        // pass.
        restart();
        Form1& f = questWorld({"Ano", "Ne", "Ne"});
        f.lblPenize.setCaption(c.before);
        f.Inventar(0).setTag(fletna);
        meet(f, 28);
        click(f.BardAno);
        EXPECT_EQ(f.Ukol1.Caption(), "Hotovo");
        EXPECT_EQ(f.Ukol1Tag.Caption(), "fletna");
        EXPECT_EQ(f.lblPenize.Caption(), c.after);
        EXPECT_EQ(f.Kecy1.Caption().contains(QString::fromUtf8("Tady máš 300 zlatých.")), c.paid);
        EXPECT_EQ(f.Kecy1.Caption().contains(QString::fromUtf8("Tvůj měšec už je plný")), !c.paid);
        // A purse that cannot take the gold still closes the quest, and the game keeps running.
        EXPECT_FALSE(runtime().ended());
    }
}

TEST_F(QuestDialogue, RefusingTheBardInEitherOpenStateStartsTheFightWithHim) {
    Form1& f = questWorld();
    for (const char* stav : {"Ne", "Ano"}) {
        SCOPED_TRACE(stav);
        // Frame, arena, map and hero tag are reset every pass, because the previous fight left the
        // arena open and the hero in "boj".
        f.Ukol1.setCaption(stav);
        f.Ukol1Tag.setCaption("nic");
        f.Arena.setVisible(false);
        f.Mapa.setVisible(true);
        f.Hrac.setTag("normal");
        meet(f, 28);
        click(f.BardNe);
        EXPECT_EQ(f.Ukol1.Caption(), "Hotovo");
        EXPECT_EQ(f.Ukol1Tag.Caption(), "boj");
        EXPECT_FALSE(f.Briefing1.Visible());
        EXPECT_TRUE(f.Arena.Visible());
        EXPECT_EQ(f.JmenoNestvury.Caption(), QString::fromUtf8("Zajatý Bard"));
        EXPECT_EQ(f.ObjektNestvury.Caption(), "28");
        EXPECT_EQ(f.Hrac.Tag(), "boj");
    }
}

// Dahak's "No" after an accepted quest only hurries the player; the quest stays "Ano".
TEST_F(QuestDialogue, DahaksNoAfterYesOnlyHurriesAndTheRuneIsRewarded) {
    Form1& f = questWorld();
    meet(f, 20);
    click(f.DahakAno);
    meet(f, 20);
    EXPECT_EQ(f.Kecy2.Caption(), QString::fromUtf8("Našels tu Runu? Rychle, není moc času!"));
    click(f.DahakNe);
    EXPECT_EQ(f.Kecy2.Caption(), QString::fromUtf8("Rychle, není času nazbyt."));
    EXPECT_EQ(f.Ukol2.Caption(), "Ano");
    expectAnswer(f.DahakAno, f.DahakNe, f.DahakOdpoved);
    click(f.DahakOdpoved);
    meet(f, 20);
    click(f.DahakAno);
    EXPECT_EQ(f.Kecy2.Caption(), QString::fromUtf8("Hmm, zdá se, že ji nemáš. Jdi a najdi ji. Jinak jsme ztraceni."));
    click(f.DahakOdpoved);

    f.Inventar(3).setTag("Runa");
    // Handing in the rune adds 4000 experience: 900 becomes 4900.
    f.lblSkusenosti.setCaption("900");
    meet(f, 20);
    click(f.DahakAno);
    EXPECT_EQ(f.Inventar(3).Tag(), "nic");
    EXPECT_EQ(f.Ukol2.Caption(), "Hotovo");
    EXPECT_EQ(f.Ukol2Tag.Caption(), "runa");
    EXPECT_EQ(f.lblSkusenosti.Caption(), "4900");
    EXPECT_EQ(f.Objekt(20).Left(), -1000);
    EXPECT_TRUE(plainGround(f, 0, 2880));
    expectAnswer(f.DahakAno, f.DahakNe, f.DahakOdpoved);
}

// Refusing before accepting closes the quest as "boj" and removes Dahak from the map. No arena
// check is made here, unlike with the bard.
TEST_F(QuestDialogue, RefusingDahakSendsHimAway) {
    Form1& f = questWorld();
    meet(f, 20);
    click(f.DahakNe);
    EXPECT_TRUE(f.Kecy2.Caption().startsWith(QString::fromUtf8("Dobrá, vidím, že máš svoji hlavu.")));
    EXPECT_EQ(f.Ukol2.Caption(), "Hotovo");
    EXPECT_EQ(f.Ukol2Tag.Caption(), "boj");
    EXPECT_EQ(f.Objekt(20).Left(), -1000);
    EXPECT_TRUE(plainGround(f, 0, 2880));
    expectAnswer(f.DahakAno, f.DahakNe, f.DahakOdpoved);
    EXPECT_EQ(f.Hrac.Tag(), "boj");
}

// The four beaten occupiers (0, 4, 6, 7) are not enough. Beating 8 as well makes five, and only
// then does the hand-in succeed.
TEST_F(QuestDialogue, TheDwarfWantsAllFiveOccupiersGone) {
    Form1& f = questWorld({"Ne", "Ne", "Ano"});
    beat(f, {0, 4, 6, 7});
    meet(f, 31);
    click(f.ManikAno);
    EXPECT_EQ(f.Kecy3.Caption(), QString::fromUtf8("Prosím vyčisti okolí mého domu od příšer."));
    EXPECT_EQ(f.Ukol3.Caption(), "Ano");
    click(f.ManikOdpoved);

    beat(f, {8});
    f.lblSkusenosti.setCaption("120");
    meet(f, 31);
    click(f.ManikAno);
    EXPECT_EQ(f.Kecy3.Caption(), QString::fromUtf8("Velice ti děkuji."));
    EXPECT_EQ(f.Ukol3.Caption(), "Hotovo");
    EXPECT_EQ(f.Ukol3Tag.Caption(), "dum");
    // The cleared house is worth 5000 experience: 120 becomes 5120.
    EXPECT_EQ(f.lblSkusenosti.Caption(), "5120");
    EXPECT_EQ(f.Objekt(31).Left(), -1000);
    EXPECT_TRUE(plainGround(f, 0, 4320));
    expectAnswer(f.ManikAno, f.ManikNe, f.ManikOdpoved);
    // The hero stays while the thanks are shown; their button lets him walk on.
    EXPECT_EQ(f.Hrac.Tag(), "boj");
    // While the tag is "boj", the up key leaves the hero at 4320. After the answer it moves him
    // one step of 480 to 3840.
    key(f, vb::vbKeyUp);
    EXPECT_EQ(f.Hrac.Top(), 4320);
    click(f.ManikOdpoved);
    EXPECT_EQ(f.Hrac.Tag(), "normal");
    key(f, vb::vbKeyUp);
    EXPECT_EQ(f.Hrac.Top(), 3840);
}

// After accepting, the dwarf's "No" only encourages and the state stays "Ano". Setting it back to
// "Ne" tests a real refusal.
TEST_F(QuestDialogue, TheDwarfsNoRefusesBeforeAndEncouragesAfterAccepting) {
    Form1& f = questWorld({"Ne", "Ne", "Ano"});
    meet(f, 31);
    click(f.ManikNe);
    EXPECT_EQ(f.Kecy3.Caption(), QString::fromUtf8("Tak to zkus znova. Vím, že to dokážeš."));
    EXPECT_EQ(f.Ukol3.Caption(), "Ano");
    click(f.ManikOdpoved);

    f.Ukol3.setCaption("Ne");
    meet(f, 31);
    click(f.ManikNe);
    EXPECT_EQ(f.Kecy3.Caption(), QString::fromUtf8("Ach, co si počnu. Asi zemřu hlady."));
    EXPECT_EQ(f.Ukol3.Caption(), "Hotovo");
    EXPECT_EQ(f.Ukol3Tag.Caption(), "boj");
    // Unlike Dahak, the refused dwarf stays on the map at Left 0.
    EXPECT_EQ(f.Objekt(31).Left(), 0);
}

// Meeting a closed quest again shows its last line and skips the yes/no choice.
TEST_F(QuestDialogue, AClosedQuestsFrameShowsItsLastLineWithTheAnswerButton) {
    Form1& f = questWorld();
    meet(f, 31);
    click(f.ManikNe);
    click(f.ManikOdpoved);
    EXPECT_TRUE(f.Mapa.Visible());
    meet(f, 31);
    EXPECT_EQ(f.Kecy3.Caption(), QString::fromUtf8("Ach, co si počnu. Asi zemřu hlady."));
    expectAnswer(f.ManikAno, f.ManikNe, f.ManikOdpoved);
    click(f.ManikOdpoved);
    EXPECT_FALSE(f.Briefing3.Visible());
    EXPECT_EQ(f.Hrac.Tag(), "normal");
    EXPECT_EQ(f.Ukol3.Caption(), "Hotovo");
    EXPECT_EQ(f.Ukol3Tag.Caption(), "boj");
}

// These states simulate a loaded save: Dahak rewarded ("runa"), the dwarf refused ("boj").
TEST_F(QuestDialogue, AfterALoadAClosedQuestsYesOrNoOnlyLeadsBackToTheMap) {
    Form1& f = questWorld({"Ne", "Hotovo", "Hotovo"}, {"nic", "runa", "boj"});
    struct { int objekt; vb::Frame& frame; vb::PictureBox& tlacitko; } cases[] = {
        {20, f.Briefing2, f.DahakAno}, {20, f.Briefing2, f.DahakNe},
        {31, f.Briefing3, f.ManikAno}, {31, f.Briefing3, f.ManikNe}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.tlacitko.Name().toStdString());
        c.frame.setVisible(false);
        // All four choice buttons are shown again each pass, as a load would leave them, even
        // though the previous answer hid them.
        for (vb::PictureBox* b : {&f.DahakAno, &f.DahakNe, &f.ManikAno, &f.ManikNe}) b->setVisible(true);
        const QString skusenosti = f.lblSkusenosti.Caption();
        meet(f, c.objekt);
        ASSERT_TRUE(c.frame.Visible());
        click(c.tlacitko);
        EXPECT_FALSE(c.frame.Visible());
        EXPECT_TRUE(f.Mapa.Visible());
        EXPECT_EQ(f.Hrac.Tag(), "normal");
        // Neither button changes experience or the quests' tags; each only returns to the map.
        EXPECT_EQ(f.lblSkusenosti.Caption(), skusenosti);
    }
    EXPECT_EQ(f.Ukol2Tag.Caption(), "runa");
    EXPECT_EQ(f.Ukol3Tag.Caption(), "boj");
}

}  // namespace
