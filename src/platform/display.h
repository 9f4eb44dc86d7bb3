#pragma once
// Without a desktop to open windows on, Qt aborts with advice to reinstall the program. The game says
// what is wrong instead: no display set (after `su -`, over ssh), or one that cannot be reached.

namespace vb {

// Call before the application object exists. False, after printing why, when there is no display.
bool desktopAvailable();

}  // namespace vb
