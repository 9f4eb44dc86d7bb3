// Every save of the game stopped, or failed, at each of its file operations, then the player
// continued from the main menu as a player would: the next load finds exactly the old save or
// exactly a new one, never a mix; picked-up gold never lies on the map again with its gold in the
// purse, a gate passage is never counted twice, and nothing of an unfinished save is left behind.
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <map>

#include "adventure/form1.h"
#include "frontend/form2.h"
#include "platform/filefaults.h"
#include "platform/keys.h"
#include "town_fixture.h"

namespace {

using Folder = std::map<QString, QByteArray>;
constexpr int kStart = 13 * 16;  // the start cell (0, 13); the cell above it is (0, 12)

struct Scenario {
    const char* name;
    // The save as it stands before the action, and the screens up to the player's action.
    void (*prepare)(class SaveCrash&);
    // The player's action that saves (with the timers that finish it).
    void (*act)(class SaveCrash&);
    // After the next continue from the menu: the screen agrees with the save it found.
    void (*check)(class SaveCrash&);
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

class SaveCrash : public TownFixture, public ::testing::WithParamInterface<Scenario> {
public:
    void TearDown() override {
        vb::FileFaults::clear();
        TownFixture::TearDown();
    }

    Folder folder() const { return heroFolder(); }
    static std::string describe(const Folder& f) {
        std::string text;
        for (const auto& [name, content] : f) text += name.toStdString() + ": " + content.toStdString() + "\n";
        return text;
    }

    // A new start of the game with no save of the hero.
    void fresh() {
        relaunch();
        QDir(savePath("Hrdina")).removeRecursively();
    }
    // The game started again and its main menu loaded, which finishes any interrupted save.
    Form2& menuAfresh() {
        relaunch();
        runtime().dispatch([] { vb::form<Form2>().Show(); });
        return vb::form<Form2>();
    }
    // The hero picked in the menu's list and continued; his screen's restore has run.
    void continueFromMenu() {
        Form2& menu = vb::Runtime::instance().isLoaded("Form2") ? vb::form<Form2>() : menuAfresh();
        ASSERT_TRUE(menu.LoadHry.playerPick("Hrdina"));
        click(menu.lblPokracovat);
        advance(1000);
    }

    // Runs the scenario with the file layer armed by `arm`; true when the program "crashed".
    bool play(const Scenario& s, const std::function<void()>& arm) {
        fresh();
        s.prepare(*this);
        arm();
        bool crashed = false;
        try {
            s.act(*this);
        } catch (const vb::SimulatedCrash&) {
            crashed = true;
        }
        vb::FileFaults::clear();
        return crashed;
    }

    // Public faces of the fixture's helpers for the scenarios.
    using TownFixture::advance;
    using TownFixture::bag;
    using TownFixture::click;
    using TownFixture::continueHero;
    using TownFixture::iniKey;
    using TownFixture::key;
    using TownFixture::openTown;
    using TownFixture::saveFile;
    using TownFixture::saveFileExists;
    using TownFixture::saveHero;
    using TownFixture::saveTownHero;
    using TownFixture::screen;
    using TownFixture::setKey;
    using TownFixture::showTown;
    using TownFixture::town;
    using TownFixture::writeSaveFile;
    using TownFixture::writeWorld;
    using TownFixture::plain;
};

// Svet3 of plain ground with `objects`; the gate, when asked for, right of the start cell.
void world(SaveCrash& t, const QList<MapObjekt>& objects, bool gate = false) {
    QList<int> tiles = SaveCrash::plain();
    if (gate) tiles[kStart + 1] = 7;
    t.writeWorld("Svet3", 0, tiles, objects);
}

// The gold north of the start cell: picked up and not yet saved. With the gate, its key was taken
// on an earlier visit (Hlavni.sav lists the world), so the gate stands open. A `stray` line in
// Nedokonceno.lvl is left from an earlier visit (Nedohrano 0).
void heroWithPickedGold(SaveCrash& t, bool gate, const char* stray = nullptr) {
    world(t, {{0, 12, "2"}, {5, 5, "1"}}, gate);
    t.saveHero("Svet3");
    if (gate) t.writeSaveFile("Hlavni.sav", {"Svet3"});
    if (stray) {
        t.setKey("Nedohrano", "0");
        t.writeSaveFile("Nedokonceno.lvl", {stray});
    }
    Form1& f = t.continueHero();
    t.key(f, vb::vbKeyUp);
    ASSERT_NE(f.lblPenize.Caption(), "125");
    if (gate) t.key(f, vb::vbKeyDown);
}

// The town with a potion bought at the healer and not yet saved.
void townWithBoughtPotion(SaveCrash& t) {
    t.saveTownHero();
    t.setKey("Nedohrano", "1");
    Form3& town = t.openTown();
    t.click(town.Command1);
    t.click(town.KupLektvar);
    t.click(town.lblOdchod2);
    ASSERT_EQ(town.Konto.Caption(), "25");
}

void saveFromMenu(SaveCrash& t) {
    Form1& f = *t.screen();
    t.click(f.UkazMenu);
    t.click(f.lblSave);
}

// The hero continues, with the gold either in his purse or on the map.
void goldInPurseOrOnMap(SaveCrash& t) {
    Form1* f = t.screen();
    ASSERT_TRUE(f);
    const bool goldSaved = f->lblPenize.Caption() != "125";
    EXPECT_EQ(f->Objekt(0).Left() == -1000, goldSaved) << "gold in the purse and on the map";
}

const Scenario kScenarios[] = {
    {"AdventureSave", [](SaveCrash& t) { heroWithPickedGold(t, false); }, saveFromMenu, goldInPurseOrOnMap},
    {"AdventureSaveBesideAStrayPosition", [](SaveCrash& t) { heroWithPickedGold(t, false, " 4800 "); }, saveFromMenu,
     goldInPurseOrOnMap},
    {"AdventureSaveBesideAStrayText", [](SaveCrash& t) { heroWithPickedGold(t, false, "abc"); }, saveFromMenu,
     goldInPurseOrOnMap},
    {"GateCompletion",
     [](SaveCrash& t) { heroWithPickedGold(t, true); },
     [](SaveCrash& t) {
         t.key(*t.screen(), vb::vbKeyRight);
         t.advance(500);
     },
     [](SaveCrash& t) {
         if (Form3* town = t.town()) {
             EXPECT_EQ(town->lblSvet3.Caption(), "1");
             EXPECT_NE(town->Konto.Caption(), "125");
             return;
         }
         Form1* f = t.screen();
         ASSERT_TRUE(f);
         EXPECT_EQ(f->lblPenize.Caption(), "125");
         EXPECT_NE(f->Objekt(0).Left(), -1000);
         EXPECT_EQ(t.iniKey("Svet3"), "0");
         // The world played again to its gate counts the passage once.
         t.key(*f, vb::vbKeyUp);
         t.key(*f, vb::vbKeyDown);
         t.key(*f, vb::vbKeyRight);
         t.advance(500);
         EXPECT_EQ(t.iniKey("Svet3"), "1");
     }},
    {"TownSave",
     townWithBoughtPotion,
     [](SaveCrash& t) { t.click(t.town()->SaveGame); },
     [](SaveCrash& t) {
         Form3* town = t.town();
         ASSERT_TRUE(town);
         EXPECT_EQ(town->Konto.Caption() == "25", SaveCrash::bag(*town)[3] == "lektvar");
     }},
    {"WorldEntry",
     townWithBoughtPotion,
     [](SaveCrash& t) { t.click(t.town()->Svet1); },
     [](SaveCrash& t) {
         Form3* town = t.town();
         ASSERT_TRUE(town);
         EXPECT_EQ(town->Konto.Caption() == "25", t.iniKey("Nedohrano") == "0");
     }},
    {"EndOfGame",
     [](SaveCrash& t) {
         t.saveTownHero([](profiles::PostavaSav& h) { h.Penize = "2000"; });
         for (int n = 1; n <= 12; ++n) t.setKey("Svet" + QString::number(n), "1");
         t.showTown();
     },
     [](SaveCrash& t) { t.advance(500); },
     [](SaveCrash& t) {
         // Rewarded exactly once, whether this continue or the stopped one paid it.
         EXPECT_EQ(t.saveFile("Postava.sav").value(6), "5000");
         EXPECT_EQ(t.iniKey("Svet12"), "2");
     }},
    {"GateKey",
     [](SaveCrash& t) {
         world(t, {{0, 12, "1"}});
         t.saveHero("Svet3");
         t.continueHero();
     },
     [](SaveCrash& t) { t.key(*t.screen(), vb::vbKeyUp); },
     [](SaveCrash& t) {
         Form1* f = t.screen();
         ASSERT_TRUE(f);
         EXPECT_EQ(f->Mapa.Tag() == "odemceno", t.saveFileExists("Hlavni.sav"));
     }},
};

TEST_P(SaveCrash, TheNextContinueFindsTheOldSaveOrTheNewOneWhole) {
    const Scenario& s = GetParam();
    fresh();
    s.prepare(*this);
    const Folder old = folder();
    vb::FileFaults::watch();
    s.act(*this);
    const QStringList journal = vb::FileFaults::journal();
    vb::FileFaults::clear();
    ASSERT_FALSE(journal.isEmpty());
    std::vector<Folder> whole{old, folder()};
    // Each save of the action whole: the program stopped right after it removed its staging folder.
    for (int i = 0; i + 1 < journal.size(); ++i) {
        if (!journal[i].startsWith("rmdir ") || !journal[i].endsWith("/.ukladani")) continue;
        ASSERT_TRUE(play(s, [&] { vb::FileFaults::crashAt(i + 2); }));
        whole.push_back(folder());
    }

    for (const bool crash : {true, false}) {
        for (int n = 1; n <= journal.size(); ++n) {
            SCOPED_TRACE((crash ? "stopped at " : "failed at ") + journal[n - 1].toStdString() + " (" +
                         std::to_string(n) + ")");
            const bool crashed = play(s, [&] { crash ? vb::FileFaults::crashAt(n) : vb::FileFaults::failAt(n); });
            EXPECT_EQ(crashed, crash);
            menuAfresh();
            const Folder found = folder();
            EXPECT_FALSE(QFileInfo::exists(gameDir() + "/.Hrdina.bod.novy"));
            EXPECT_NE(std::find(whole.begin(), whole.end(), found), whole.end()) << describe(found);
            continueFromMenu();
            s.check(*this);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySave, SaveCrash, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
