#pragma once
// Displays for the tests of a start without a window: a number that no X server answers on.
#include <QString>

// A display number that no X server can answer on this machine now: neither its socket nor its lock
// file in /tmp, nor its abstract socket, which a server with a /tmp of its own still offers, nor its
// TCP port, which libxcb tries last (a fixed number such as :97 was answered on a shared machine).
int silentDisplayNumber();

// The same as a display name, ":N".
QString silentDisplay();
