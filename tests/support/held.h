#pragma once
// What a long game must not pile up, trip after trip: its windows, its widgets and the game's live
// controls.
#include <QtGlobal>
#include <ostream>

struct Held {
    qsizetype windows, widgets;
    int controls;
    bool operator==(const Held&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Held& h);

// What the game holds now.
Held held();
