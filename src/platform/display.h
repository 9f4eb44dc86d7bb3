#pragma once
// Without a desktop to open windows on, Qt aborts with advice to reinstall the program. The game says
// what is wrong instead, in one line: no display set (after `su -`, over ssh), or one that cannot be
// reached.

namespace vb {

// Call before the application object exists. False, after printing why, when there is no display.
// Unless the player chose a Qt platform, the game asks for X (XWayland on a Wayland desktop): its
// screens place themselves, full-screen and centred, which Wayland does not let a program do.
// Until desktopOpened(), Qt's messages are held back: if no window can open, the game's line
// replaces them.
bool desktopAvailable();

// Call once the application object exists: what Qt said while it opened the display is passed on.
void desktopOpened();

}  // namespace vb
