#include "bench/window_trips.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QThread>
#include <cstdio>

#include "adventure/form1.h"
#include "bench/window_game.h"
#include "frontend/form2.h"
#include "frontend/form4.h"
#include "frontend/form7.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "profiles/savefolder.h"
#include "support/wizard_hero.h"
#include "town/form3.h"

namespace {

QPoint centre(vb::Control& c) { return c.widget()->mapTo(c.widget()->window(), c.widget()->rect().center()); }

// The control's centre and its colour there as its screen draws it with every container shown.
Spot spot(vb::Control& c) {
    for (vb::Control* shown = &c; shown; shown = shown->container()) shown->setVisible(true);
    const QPoint at = centre(c);
    return {at, c.widget()->window()->grab().toImage().pixel(at)};
}

// Says what a trip waited for in vain, and shows the screen it stopped on.
bool step(bool done, const char* what) {
    if (done) return true;
    const QString shot = QDir::temp().filePath("varhelin-window-bench.png");
    QGuiApplication::primaryScreen()->grabWindow(0).save(shot);
    std::fprintf(stderr, "waited in vain for %s (the screen: %s)\n", what, qPrintable(shot));
    return false;
}

// Waits until the colour at the spot is the control's (or, with `shown` false, is no longer).
bool waitForSpot(const Spot& s, bool shown, int ms = 5000) {
    return waitFor([&] { return (pixel(s.at) == s.look) == shown; }, ms);
}

// The hero "Hrdina", alone in the players folder.
void saveHero(const profiles::PostavaSav& hero) {
    QDir(vb::GameDir() + "/Save/" + hero.JmenoHrace).removeRecursively();
    saveWizardHero(hero.Level, hero.JmenoHrace);
    profiles::writeCharacterFile(hero.JmenoHrace, hero);
}

void heroInTown() { saveHero(wizardHero("Vyber")); }

// In world 1 and strong enough that no warrior of its can hurt him or stand two blows.
void fighterInWorld() {
    profiles::PostavaSav hero = wizardHero("Svet1");
    hero.UtokMecem = "100";
    hero.Obrana = "50";
    saveHero(hero);
}

// In world 1 with more experience than his level needs: the level-up panel opens within a second.
void risingHeroInWorld() {
    profiles::PostavaSav hero = wizardHero("Svet1");
    hero.Skusenosti = "1001";
    saveHero(hero);
}

// The menu's hero picked from its list and continued: the town or the adventure screen shows.
bool continueHero(WindowGame& g, const Spots& s) {
    g.click(s.players);
    if (!step(waitFor([&] { return !g.openList().isEmpty(); }, 2000), "the menu's player list")) return false;
    g.keys({"Down", "Return"});
    if (!step(waitFor([&] { return g.openList().isEmpty(); }, 2000), "the pick from the player list")) return false;
    g.click(s.resume);
    return step(g.nextScreen(), "the continued hero's screen");
}

// The adventure screen's restore: its map's first cell stays dark until the map is drawn.
bool worldRestored(const Spots& s) {
    const QRgb waiting = pixel(s.mapCell);
    return step(waitFor([&] { return pixel(s.mapCell) != waiting; }, 5000), "the world's map");
}

// The in-game menu's "Do menu".
bool worldToMenu(WindowGame& g, const Spots& s) {
    g.click(s.gameMenu);
    QThread::msleep(150);
    g.click(s.toMenu);
    return step(g.nextScreen(), "the menu after the in-game menu's \"Do menu\"");
}

// Menu, "Bestiář", "Zpět".
bool bestiaryTrip(WindowGame& g, const Spots& s, std::vector<Entry>&) {
    g.click(s.bestiary);
    if (!step(g.nextScreen(), "the bestiary")) return false;
    g.click(s.back);
    return step(g.nextScreen(), "the menu after \"Zpět\"");
}

// Menu, the hero continued into the town, the portal of world 1, the in-game menu's "Do menu".
bool townTrip(WindowGame& g, const Spots& s, std::vector<Entry>& entries) {
    if (!continueHero(g, s)) return false;
    QThread::msleep(700);  // the town restores itself after half a second
    // The in-game menu's button is dark in the town; the map's first cell stays dark until the
    // restore has drawn the map.
    const QRgb town = pixel(s.gameMenu), waiting = pixel(s.mapCell);
    const double cpuBefore = g.cpuMs();
    QElapsedTimer since;
    since.start();
    g.click(s.portal);
    if (!step(waitFor([&] { return pixel(s.gameMenu) != town; }, 5000), "the adventure screen")) return false;
    const double screenShown = since.nsecsElapsed() / 1e6;
    if (!step(waitFor([&] { return pixel(s.mapCell) != waiting; }, 5000), "the world's map")) return false;
    const double mapShown = since.nsecsElapsed() / 1e6;
    QThread::msleep(300);
    entries.push_back({g.cpuMs() - cpuBefore, screenShown, mapShown});
    if (!step(g.nextScreen(), "the adventure screen's window")) return false;
    return worldToMenu(g, s);
}

// Menu, the hero continued into world 1, two steps north (the gold there taken) and one east into
// a warrior, attacks until he falls, the victory's OK, "Do menu".
bool fightTrip(WindowGame& g, const Spots& s, std::vector<Entry>&) {
    if (!continueHero(g, s) || !worldRestored(s)) return false;
    g.keys({"Up", "Up", "Right"});
    QElapsedTimer fight;
    fight.start();
    // The monster may strike first: the attack shows once he has.
    while (pixel(s.victoryOk.at) != s.victoryOk.look) {
        if (fight.elapsed() > 10000) return step(false, "the victory");
        if (pixel(s.attack.at) == s.attack.look) {
            g.click(s.attack.at);
            QThread::msleep(100);
        }
        QThread::msleep(10);
    }
    g.click(s.victoryOk.at);
    return step(waitForSpot(s.victoryOk, false), "the map after the victory's OK") && worldToMenu(g, s);
}

// Menu, the hero continued into world 1, the level-up panel's three points, "Do menu".
bool levelUpTrip(WindowGame& g, const Spots& s, std::vector<Entry>&) {
    if (!continueHero(g, s) || !step(waitForSpot(s.levelPoint, true), "the level-up panel")) return false;
    // A click before the restore is ignored: clicks go on until the panel has closed for good.
    QElapsedTimer panel;
    panel.start();
    for (;;) {
        if (panel.elapsed() > 10000) return step(false, "the level-up panel to close");
        if (!waitForSpot(s.levelPoint, false, 300)) {
            g.click(s.levelPoint.at);
            QThread::msleep(100);
        } else if (!waitForSpot(s.levelPoint, true, 300)) {
            break;
        }
    }
    return worldToMenu(g, s);
}

// Menu, the hero continued into the town, the smith, the first weapon picked from his list, back
// to the hall, the town's "Do menu".
bool smithTrip(WindowGame& g, const Spots& s, std::vector<Entry>&) {
    if (!continueHero(g, s)) return false;
    // The town takes clicks once it has restored itself, half a second after it shows.
    const bool smith = waitFor([&] {
        g.click(s.smith);
        return waitForSpot(s.smithLeave, true, 300);
    }, 5000);
    if (!step(smith, "the smith")) return false;
    g.click(s.smithList);
    QRect list;
    if (!step(waitFor([&] { return !(list = g.openList()).isEmpty(); }, 2000), "the smith's list")) return false;
    g.click({list.center().x(), list.top() + 10});
    if (!step(waitFor([&] { return g.openList().isEmpty(); }, 2000), "the pick from the smith's list")) return false;
    g.click(s.smithLeave.at);
    if (!step(waitForSpot(s.smithLeave, false), "the hall after the smith")) return false;
    g.click(s.townMenu);
    return step(g.nextScreen(), "the menu after the town's \"Do menu\"");
}

}  // namespace

Spots layOut(const QString& game, const QString& config) {
    vb::HeadlessSession session(game, config);
    const QSize desktop = QGuiApplication::primaryScreen()->size();
    session.setDesktop(desktop.width(), desktop.height());
    Spots s;
    vb::Runtime::instance().dispatch([&] {
        s.splash = centre(vb::form<Form7>().Picture1);
        Form2& menu = vb::form<Form2>();
        s.bestiary = centre(menu.lblGalerie), s.players = centre(menu.LoadHry), s.resume = centre(menu.lblPokracovat);
        s.back = centre(vb::form<Form4>().cmdBack);
        Form3& town = vb::form<Form3>();
        s.portal = centre(town.Svet1), s.smith = centre(town.Command2), s.townMenu = centre(town.lblDoMenu);
        s.smithLeave = spot(town.lblOdchod);
        // The list opens from the arrow at its right end.
        QWidget* list = town.cmbZbrane.widget();
        s.smithList = list->mapTo(list->window(), QPoint(list->width() - 6, list->height() / 2));
        Form1& world = vb::form<Form1>();
        s.gameMenu = centre(world.UkazMenu), s.toMenu = centre(world.lblDoMenu);
        s.mapCell = world.Mapa.widget()->mapTo(world.widget(), QPoint(16, 16));
        s.attack = spot(world.cmdZautocitMecem);
        s.victoryOk = spot(world.lblOK2);
        world.Arena.setVisible(false);
        s.levelPoint = spot(world.cmdPlus1);
    });
    return s;
}

const std::vector<TripKind>& tripKinds() {
    static const std::vector<TripKind> kinds{
        {"bestiary", "bestiary", heroInTown, bestiaryTrip},
        {"town", "town and world", heroInTown, townTrip},
        {"fight", "a fight", fighterInWorld, fightTrip},
        {"levelup", "a level-up", risingHeroInWorld, levelUpTrip},
        {"smith", "the smith", heroInTown, smithTrip},
    };
    return kinds;
}
