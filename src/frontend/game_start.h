#pragma once
// The game's start once Qt's application object exists: one copy per game folder, then the splash
// screen and Qt's event loop until the game ends.
#include <QString>

// The exit status of a start that does not start: no display to open a window on, or another copy
// running in the same game folder.
constexpr int kStartRefused = 1;

// Runs the game in `gameDir`; returns the program's exit status: kStartRefused after the box that
// says another copy runs, otherwise what the event loop returns when the game ends.
int runGame(const QString& gameDir);
