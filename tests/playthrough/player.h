#pragma once
// A player who plays the whole game headless, in the game's own process on the virtual clock,
// through the screens' player-facing entry points only: clicks, mouse buttons, released keys and
// list picks. It reads what a player sees: the screens' captions, the bag's pictures, the monsters'
// values as the bestiary gives them, and the world files the game loads. It never writes game state.
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <stdexcept>

#include "playthrough/sheet.h"
#include "playthrough/strength.h"
#include "playthrough/world_map.h"

namespace vb {
class Control;
class Form;
class HeadlessSession;
}  // namespace vb

namespace play {

// The player cannot go on: a control it needs is not there, or the game does not answer.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Race { Kouzelnik, Barbar, Paladin };

struct Options {
    QString name;
    int difficulty = 2;  // 1 hard, 2 medium, 3 easy
    Race race = Race::Kouzelnik;
};

// What one world saw of the hero over the whole game.
struct WorldRow {
    int arrivalLevel = 0;  // on the first entry
    Sheet leaving;         // as the first passage of its gate left it
    int deaths = 0, completions = 0, fights = 0;
};

class Player {
public:
    Player(vb::HeadlessSession& session, QString gameDir, Options options);

    // From the splash screen through the wizard and the twelve worlds to the epilogue.
    void playToEpilogue();
    // The epilogue's button, back to the menu, and the player continued once more into the town.
    void leaveEpilogueAndContinue();

    std::array<WorldRow, 12> rows;
    // One line for every continue that did not restore the character the last save held.
    QStringList mismatches;
    // The character as the last passage of world 12's gate saved it; the town after the continue
    // that followed the epilogue, with its portal counts.
    Sheet atLastGate, afterEpilogue;
    std::array<QString, 12> countsAfterEpilogue;
    QStringList boxesAfterEpilogue;
    int continues = 0, keyPresses = 0, potionsDrunk = 0, abilities = 0, sacrifices = 0;
    // What happened, one line per world entered, death, completion and continue.
    QStringList journal;

private:
    // Input, as a player gives it; each refuses a control that a player could not reach.
    void click(vb::Control& control);
    void mouseUp(vb::Control& control, int button);
    void key(vb::Form& screen, int keyCode);
    void advance(int ms);
    // The message boxes since the last look; true when one of them told of the hero's death.
    bool sawDeath();
    bool shown(const char* screen) const;
    // The screen as a player sees it; Stuck when it is not shown. The template stays in the header:
    // every file that names a screen type instantiates it there.
    vb::Form& shownScreen(const char* name) const;
    template <class F>
    F& screen(const char* name) const {
        return static_cast<F&>(shownScreen(name));
    }

    // The menu: a new hero through the wizard, or the saved one continued.
    void createHero();
    void continueFromMenu();
    void checkRestored(const Sheet& now);

    // One visit of a world, until the hero leaves through the gate or dies.
    enum class Outcome { Left, Died, Walking };
    Outcome playWorld();
    Outcome afterStep(const WorldMap& map, QSet<int>& gone, int cell, int freeBefore);
    int chooseTarget(const WorldMap& map, const QSet<int>& gone, int here, const Sheet& hero, bool& forced) const;
    // What stepping onto each cell costs: the fights there (a wall for one the hero cannot win,
    // unless `forced`), a talk that leads nowhere, and the open gate as a wall once the key is taken.
    CellCosts enterCosts(const WorldMap& map, const QSet<int>& gone, const Sheet& hero, bool keyTaken,
                         bool forced) const;
    double wayOut(const WorldMap& map, const QSet<int>& gone, int from, const Sheet& hero) const;
    bool actionable(const WorldMap& map, const QSet<int>& gone, const MapObject& o, const Sheet& hero) const;
    bool questItem(int code) const;
    // Saves from the in-game menu before a fight that could kill, as a careful player does.
    void saveBeforeRisk(const WorldMap& map, const QSet<int>& gone, int cell);
    void makeRoomFor(const WorldMap& map, const QSet<int>& gone, int cell);
    void dialogue(QSet<int>& gone, const WorldMap& map, int cell);
    void spendPoints();

    // A fight from its set-up to the victory or the death; false on the death.
    bool fight();
    void healInFight(double hit);
    bool drink(const QStringList& order);

    // The town: heal, trade, choose the next world and enter it; false when the epilogue opened.
    bool visitTown();
    void trade();
    void buyPotions(int keepFree);
    int chooseWorld(const std::array<int, 12>& counts, const Sheet& hero) const;

    Stats stats(const Sheet& hero) const;

    vb::HeadlessSession& session_;
    QString gameDir_;
    Options options_;

    // What the player remembers between screens.
    Sheet saved_;                  // what the last save wrote, as the screen showed it then
    bool fromSave_ = false;        // the next screen opens from that save (a continue)
    QSet<int> savedGone_;          // the objects a save in a world had seen taken, for its continue
    QString savedQuest_[3] = {"Ne", "Ne", "Ne"};  // the quests as the last adventure save wrote them
    QSet<int> keysTaken_;          // worlds whose key the hero has picked up: their gates stay open
    QString quest_[3] = {"Ne", "Ne", "Ne"};
    int world_ = 1;                // the world being played

    // A player gives each screen time to open before touching it: the adventure screen restores
    // itself after a second, the town after half a second.
    static constexpr int kAdventureOpens = 1100, kTownOpens = 600, kMenuOpens = 500;
};

}  // namespace play
