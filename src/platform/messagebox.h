#pragma once
// The window of a message box as the game shows it.
#include <QMessageBox>
#include <memory>

#include "platform/runtime.h"

namespace vb {

// The box for `box`: its title, text, icon and buttons (OK, or Yes and No). It belongs to `owner`,
// the window of the screen that asked: it stays above that full-screen window, opens centred on it,
// and holds every other input of the game until it is answered, as the dispatcher needs (no event
// may run while a handler waits for an answer).
std::unique_ptr<QMessageBox> makeMessageBox(const MessageBoxShown& box, QWidget* owner);

// The answer of a closed box as MsgBox returns it (vbOK, vbYes, vbNo).
int messageBoxAnswer(int pressed);

}  // namespace vb
