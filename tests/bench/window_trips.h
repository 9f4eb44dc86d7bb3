#pragma once
// The trips of the window benchmark: each starts and ends on the menu, played with the mouse and
// the keys on the real executable's windows, and waits for what the player sees.
#include <QPoint>
#include <QRgb>
#include <QString>
#include <vector>

class WindowGame;

// A place on a screen: a control's centre in its full-screen window, and the colour shown there
// while the control is shown.
struct Spot {
    QPoint at;
    QRgb look = 0;
};

// Where the player clicks and what he waits for, laid out by the game's own screens on a desktop
// of the display's size (loaded and drawn headless, never shown).
struct Spots {
    QPoint splash, bestiary, players, resume, back;
    QPoint portal, smith, smithList, townMenu;
    QPoint gameMenu, toMenu, mapCell;
    Spot attack, victoryOk, levelPoint, smithLeave;
};
Spots layOut(const QString& game, const QString& config);

// One world entry: its CPU time, and when the adventure screen and then its map first show,
// in milliseconds from the portal's click.
struct Entry {
    double cpu, screenShown, mapShown;
};

// A kind of trip, with the hero it needs saved in the game folder before the game starts.
struct TripKind {
    const char* name;  // as the benchmark's argument names it
    const char* title;
    void (*saveHero)();
    bool (*play)(WindowGame& game, const Spots& spots, std::vector<Entry>& entries);
};
const std::vector<TripKind>& tripKinds();
