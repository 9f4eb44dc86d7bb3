/*
 * Counts top-level windows, all Qt widgets and the game's live controls as they are now, and
 * prints them for assertion messages.
 */
#include "support/held.h"

#include <QApplication>

#include "platform/control.h"

std::ostream& operator<<(std::ostream& os, const Held& h) {
    return os << h.windows << " windows, " << h.widgets << " widgets, " << h.controls << " controls";
}

Held held() {
    return {QApplication::topLevelWidgets().size(), QApplication::allWidgets().size(), vb::Control::alive()};
}
