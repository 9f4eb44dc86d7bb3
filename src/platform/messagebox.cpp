/*
 * Builds the Qt window for a message box the game asks for, and turns the button pressed back into
 * the game's answer code.
 */
#include "platform/messagebox.h"

namespace vb {

std::unique_ptr<QMessageBox> makeMessageBox(const MessageBoxShown& box, QWidget* owner) {
    auto dialog = std::make_unique<QMessageBox>(owner);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setWindowTitle(box.title);
    dialog->setText(box.text);
    // The icon is one value of the bits 16 to 64 (exclamation, 48, shares a bit with critical, 16).
    const int icon = box.buttons & 0x70;
    if (icon == vbCritical) dialog->setIcon(QMessageBox::Critical);
    else if (icon == vbExclamation) dialog->setIcon(QMessageBox::Warning);
    else if (icon == vbInformation) dialog->setIcon(QMessageBox::Information);
    // The low three bits pick the buttons; any set other than Yes and No is shown with OK alone.
    const bool yesNo = (box.buttons & 7) == vbYesNo;
    dialog->setStandardButtons(yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    return dialog;
}

int messageBoxAnswer(int pressed) {
    return pressed == QMessageBox::Yes ? vbYes : pressed == QMessageBox::No ? vbNo : vbOK;
}

}  // namespace vb
