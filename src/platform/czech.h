#pragma once
// The game speaks Czech everywhere, also on the buttons and dialogs that Qt draws itself.

namespace vb {

// Makes Czech the default locale and loads Qt's own Czech catalogue (message-box buttons, the file
// dialog), whatever language the player's desktop is set to. Safe to call more than once; false
// when the catalogue is not installed (the standard texts then stay English).
bool speakCzech();

}  // namespace vb
