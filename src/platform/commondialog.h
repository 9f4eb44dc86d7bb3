#pragma once
// The file-open dialog of the options screen.
#include <QString>
#include <functional>

#include "platform/control.h"

namespace vb {

class CommonDialog : public Control {
public:
    CommonDialog(Form& form, Control* container, const QString& name);
    QString kind() const override { return "CommonDialog"; }
    const QString& FileName() const { return fileName_; }
    void setFileName(const QString& file) { fileName_ = file; }
    bool CancelError() const { return cancelError_; }
    void setCancelError(bool on) { cancelError_ = on; }
    // Lets the player choose a file; a cancelled dialog leaves FileName empty, or is run-time
    // error 32755 when CancelError is set.
    void ShowOpen();

    // Tests and the driver answer the dialog instead of a player: the chosen path, or empty for cancel.
    static void setChooser(std::function<QString()> chooser);

private:
    QString fileName_;
    bool cancelError_ = false;
};

}  // namespace vb
