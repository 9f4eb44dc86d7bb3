#include "platform/messagebox.h"

namespace vb {

std::unique_ptr<QMessageBox> makeMessageBox(const MessageBoxShown& box, QWidget* owner) {
    auto dialog = std::make_unique<QMessageBox>(owner);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setWindowTitle(box.title);
    dialog->setText(box.text);
    if (box.buttons & vbCritical) dialog->setIcon(QMessageBox::Critical);
    else if (box.buttons & vbExclamation) dialog->setIcon(QMessageBox::Warning);
    else if (box.buttons & vbInformation) dialog->setIcon(QMessageBox::Information);
    const bool yesNo = (box.buttons & 7) == vbYesNo;
    dialog->setStandardButtons(yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    return dialog;
}

int messageBoxAnswer(int pressed) {
    return pressed == QMessageBox::Yes ? vbYes : pressed == QMessageBox::No ? vbNo : vbOK;
}

}  // namespace vb
