#pragma once
// Key codes and mouse buttons as the game's handlers receive them.
#include <Qt>

namespace vb {

enum KeyCodes {
    vbKeyReturn = 13, vbKeyEscape = 27, vbKeySpace = 32,
    vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40,
    vbKeyA = 65, vbKeyQ = 81, vbKeyZ = 90,
};

// The game's code of a Qt key (letters 65-90, digits 48-57, arrows 37-40, ...); 0 for keys it has none for.
int vbKeyCode(int qtKey);
// The game's mouse button: 1 left, 2 right, 4 middle.
int mouseButton(Qt::MouseButton button);
int mouseButtons(Qt::MouseButtons buttons);
// Shift 1, Ctrl 2, Alt 4.
int shiftState(Qt::KeyboardModifiers modifiers);

}  // namespace vb
