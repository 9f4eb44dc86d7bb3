// A long game in Qt's own event loop, as the executable runs it: the screens a player closes are
// freed trip after trip, what Qt draws of them is drawn again from its cache, and the epilogue still
// answers its OK at the end.
#define Q_TEST_QPIXMAPCACHE  // QPixmapCache::totalUsed(), the cache's size in MB begun
#include <QApplication>
#include <QPixmapCache>
#include <gtest/gtest.h>

#include "adventure/form1.h"
#include "frontend/form2.h"
#include "frontend/form4.h"
#include "frontend/form7.h"
#include "frontend/form9.h"
#include "profiles/savefolder.h"
#include "support/held.h"
#include "support/live_game.h"
#include "support/wizard_hero.h"
#include "town/form3.h"

namespace {

class LongGame : public LiveGame {
protected:
    // From the splash screen to the menu with a click, as a player who does not wait.
    Form2* toMenu() {
        launch();
        if (!runUntil([this] { return shown<Form7>("Form7"); }, "the splash screen")) return nullptr;
        click(shown<Form7>("Form7")->Picture1);
        return menu();
    }
    Form2* menu() {
        return runUntil([this] { return shown<Form2>("Form2"); }, "the menu") ? shown<Form2>("Form2") : nullptr;
    }

    // Menu, "Bestiář", "Zpět": back on the menu.
    Form2* bestiaryTrip(Form2& m) {
        click(m.lblGalerie);
        if (!runUntil([this] { return shown<Form4>("Form4"); }, "the bestiary")) return nullptr;
        click(shown<Form4>("Form4")->cmdBack);
        return menu();
    }

    // Menu, the saved hero continued into the town, the portal of world 1, the in-game menu's
    // "Do menu": back on the menu.
    Form2* townTrip(Form2& m) {
        pick(m.LoadHry, "Hrdina");
        click(m.lblPokracovat);
        Form3* town = nullptr;
        if (!runUntil([&] { return (town = shown<Form3>("Form3")) && town->TakesInput(); }, "the town's restore"))
            return nullptr;
        click(town->Svet1);
        Form1* world = nullptr;
        if (!runUntil([&] { return (world = shown<Form1>("Form1")) && world->TakesInput(); }, "the world's restore"))
            return nullptr;
        click(world->UkazMenu);
        click(world->lblDoMenu);
        return menu();
    }

    // Menu, the saved hero continued into the town, drawn `redraws` times once restored, the town's
    // "Do menu": back on the menu.
    Form2* townVisit(Form2& m, int redraws) {
        pick(m.LoadHry, "Hrdina");
        click(m.lblPokracovat);
        Form3* town = nullptr;
        if (!runUntil([&] { return (town = shown<Form3>("Form3")) && town->TakesInput(); }, "the town's restore"))
            return nullptr;
        redraw(*town, redraws);
        click(town->lblDoMenu);
        return menu();
    }
    static void redraw(vb::Form& screen, int times) {
        for (int i = 0; i < times; ++i) screen.widget()->repaint();
    }

    enum class Trip { Bestiary, Town };
    // Plays `count` trips and checks after each that the game holds what it held after the first.
    Form2* trips(Form2* m, int count, Trip trip) {
        const char* kind = trip == Trip::Town ? "town" : "bestiary";
        Held first{};
        for (int n = 1; n <= count && m; ++n) {
            m = trip == Trip::Town ? townTrip(*m) : bestiaryTrip(*m);
            settle();
            if (n == 1) first = held();
            else EXPECT_EQ(held(), first) << "after " << kind << " trip " << n;
            if (::testing::Test::HasFailure()) return nullptr;
        }
        return m;
    }
};

TEST_F(LongGame, ClosedScreensAreFreedTripAfterTrip) {
    saveWizardHero("Vyber");
    Form2* m = toMenu();
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->widget()->isFullScreen());
    m = trips(m, 30, Trip::Bestiary);
    m = trips(m, 10, Trip::Town);
    ASSERT_TRUE(m);
    EXPECT_TRUE(answered.empty());
}

// Qt's style keeps what it draws of a combo box (the menu's player list, the smith's list) in
// QPixmapCache under a key that holds the palette's: a screen drawn again, or built again for the
// next trip, must find those pictures there rather than add new ones until the cache is full.
TEST_F(LongGame, RedrawnAndRebuiltScreensAddNoPictures) {
    saveWizardHero("Vyber");
    Form2* m = toMenu();
    QPixmapCache::clear();
    int cached = 0;
    for (int trip = 1; trip <= 10 && m; ++trip) {
        redraw(*m, 20);
        m = bestiaryTrip(*m);
        if (m) m = townVisit(*m, 20);
        // The first trips draw every state once.
        if (trip == 2) cached = QPixmapCache::totalUsed();
    }
    ASSERT_TRUE(m);
    EXPECT_EQ(QPixmapCache::totalUsed(), cached) << "MB begun, after trip 10 against trip 2";
}

// After many screens the epilogue's OK still shows the score notice, closes the epilogue and
// opens the menu, from which the game goes on.
TEST_F(LongGame, TheEpilogueAnswersItsOkAfterALongGame) {
    saveWizardHero("Vyber");
    Form2* m = toMenu();
    m = trips(m, 30, Trip::Bestiary);
    m = trips(m, 3, Trip::Town);
    ASSERT_TRUE(m);
    profiles::writeKey("Hrdina", "Svet12", "1");  // Darion's palace passed, the reward still due
    pick(m->LoadHry, "Hrdina");
    click(m->lblPokracovat);
    Form9* epilogue = nullptr;
    ASSERT_TRUE(runUntil([&] { return (epilogue = shown<Form9>("Form9")); }, "the epilogue"));
    ASSERT_TRUE(runUntil([&] { return epilogue->lblGratulace.Caption().startsWith("Gratuluji Hrdina , "); },
                         "the congratulation"));
    click(epilogue->Picture3);
    m = menu();
    ASSERT_TRUE(m);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_TRUE(answered[0].startsWith("Highscore | Byl vytvořen soubor Hrdina.bod v adresáři hry.")) << answered[0].toStdString();
    EXPECT_FALSE(vb::Runtime::instance().isLoaded("Form9"));
    // The menu works on: the hero, rewarded once, is continued into the town.
    pick(m->LoadHry, "Hrdina");
    click(m->lblPokracovat);
    Form3* town = nullptr;
    ASSERT_TRUE(runUntil([&] { return (town = shown<Form3>("Form3")) && town->TakesInput(); }, "the town"));
    EXPECT_EQ(town->lblSvet12.Caption(), "2");
    EXPECT_EQ(town->Konto.Caption(), "3125");
}

}  // namespace
