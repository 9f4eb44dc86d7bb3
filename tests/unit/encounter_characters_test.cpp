// Meeting a quest character opens his dialogue; meeting anything else without a case of its own
// starts a fight.
#include "fight_fixture.h"

namespace {

using EncounterCharacters = FightFixture;

// Each case sets the character's quest label to a state, puts the marker "naposledy" in his speech
// label, hides his frame, resets the map and the hero's tag, and meets object 0. The speech label
// must then show the case's line. A null speech means the marker must survive, as for code 45 in
// state "Hotovo".
TEST_F(EncounterCharacters, EachCharacterSpeaksByHisQuestState) {
    const struct {
        const char* code;
        const char* state;
        const char* speech;  // nullptr: the label keeps what it showed
    } cases[] = {
        {"45", "Ano", "Zdravím Tě! Už se moc těším domů... Dáš mi mou flétnu?"},
        {"45", "Hotovo", nullptr},
        {"45", "Ne", "Děkuji Ti, že jsi riskoval život a přišel jsi až sem. Potřebuji aby mi někdo donesl mou "
                     "flétnu. Uděláš to pro mně?"},
        {"47", "Ano", "Našels tu Runu? Rychle, není moc času!"},
        {"47", "Ne", "Vítej cizinče, už na tebe čekám. Teď dobře poslouchej co ti řeknu. Teď, když je meč "
                     "nenávratně stracen, bude velice obtížné tvé poslání splnit. Dám ti však radu, jak se "
                     "Darionovi postavit a zůstat ochráněn před jeho smrtelnými kouzly. Dones mi Runu Světla a "
                     "naučím tě to, co jiní neumí."},
        {"62", "Ne", "Prosím, prosím pomoz mi. Vyhodili mě z domu a teď mi ho okupují. Když mi pomůžeš se dostat "
                     "zpátky domů, dobře se ti odměním. Uděláš to pro mě?"},
        {"62", "Ano", "Vyčistils okolí domu?"},
    };
    // One object on the start cell (column 0, row 13). Each case rewrites its tag, so this one
    // world serves all three characters.
    Form1& f = inWorld({{0, 13, "45"}});
    struct Postava { vb::Label& kecy; vb::Label& ukol; vb::Frame& ramec; };
    // Codes 45, 47 and 62 pick their own speech label, quest label and dialogue frame, numbered 1,
    // 2 and 3 in that order.
    const std::map<QString, Postava> postavy{{"45", {f.Kecy1, f.Ukol1, f.Briefing1}},
                                             {"47", {f.Kecy2, f.Ukol2, f.Briefing2}},
                                             {"62", {f.Kecy3, f.Ukol3, f.Briefing3}}};
    // Until a character speaks, his label holds his first line, word for word the same.
    for (const auto& c : cases)
        if (std::string(c.state) == "Ne") {
            // This runs before any meeting, so each "Ne" line is compared with the label's
            // designed caption.
            EXPECT_EQ(postavy.at(c.code).kecy.Caption(), QString::fromUtf8(c.speech)) << c.code;
        }
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.state);
        const Postava& p = postavy.at(c.code);
        p.kecy.setCaption("naposledy");
        p.ukol.setCaption(c.state);
        p.ramec.setVisible(false);
        f.Mapa.setVisible(true);
        f.Hrac.setTag("normal");
        f.Objekt(0).setTag(c.code);
        // After the meeting the dialogue holds the hero: tag "boj", map hidden, no arena, and
        // lblSave's tag set to "ano".
        meet(f);
        EXPECT_EQ(p.kecy.Caption(), c.speech ? QString::fromUtf8(c.speech) : QString("naposledy"));
        EXPECT_TRUE(p.ramec.Visible());
        EXPECT_FALSE(f.Mapa.Visible());
        EXPECT_FALSE(f.Arena.Visible());
        EXPECT_EQ(f.Hrac.Tag(), "boj");
        // The character is not moved off the map as a pick-up would be; he keeps his cell.
        EXPECT_EQ(f.Objekt(0).Left(), kStartLeft);
        EXPECT_EQ(f.lblSave.Tag(), "ano");
    }
}

// The cases run in order on one form. Code 30 follows code 50 and is expected to show the same
// monster name, "Zajatý Bard". ObjektNestvury must be "0", the index of the object met.
TEST_F(EncounterCharacters, MonstersTheBardAndUnknownCodesStartAFight) {
    const struct {
        const char* code;
        const char* name;  // the fight's monster name after the set-up
    } cases[] = {{"4", "Bojovník"}, {"50", "Zajatý Bard"}, {"30", "Zajatý Bard"}, {"25", "DARION"}};
    // The gold at (5, 5) lies away from the start cell, so only object 0 is met.
    Form1& f = inWorld({{0, 13, "4"}, {5, 5, "2"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        f.Objekt(0).setTag(c.code);
        f.Mapa.setVisible(true);
        f.Arena.setVisible(false);
        f.Hrac.setTag("normal");
        // A known status text lets the code-30 case check that a code without a row leaves it
        // unchanged.
        f.lblHlavniInfo.setCaption("Varhelin...");
        meet(f);
        EXPECT_FALSE(f.Mapa.Visible());
        EXPECT_TRUE(f.Arena.Visible());
        EXPECT_EQ(f.Hrac.Tag(), "boj");
        EXPECT_EQ(f.ObjektNestvury.Caption(), "0");
        EXPECT_EQ(f.JmenoNestvury.Caption(), QString::fromUtf8(c.name));
        // A code without a row leaves the status line as it was.
        if (QString(c.code) == "30") { EXPECT_EQ(f.lblHlavniInfo.Caption(), "Varhelin..."); }
    }
}

// Both objects share the start cell. Index 0, the warrior, sets up the fight first, and index 1,
// the potion, is then taken while the arena is already shown.
TEST_F(EncounterCharacters, AMonsterAndAPickUpOnOneCellAreBothMetInIndexOrder) {
    Form1& f = inWorld({{0, 13, "4"}, {0, 13, "3"}});
    meet(f);
    EXPECT_TRUE(f.Arena.Visible());
    EXPECT_EQ(f.JmenoNestvury.Caption(), QString::fromUtf8("Bojovník"));
    EXPECT_EQ(f.ObjektNestvury.Caption(), "0");
    EXPECT_EQ(f.Objekt(0).Left(), kStartLeft);
    // The potion is taken while the fight is already set up.
    EXPECT_EQ(f.Inventar(3).Tag(), "lektvar");
    // Only the potion is moved off the map (Left -1000); the warrior keeps his cell.
    EXPECT_EQ(f.Objekt(1).Left(), -1000);
    EXPECT_EQ(f.lblHlavniInfo.Caption(), QString::fromUtf8("Našel jsi lektvar."));
}

}  // namespace
