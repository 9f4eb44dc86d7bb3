#pragma once
// The file-open dialog of the options screen.
#include <QMargins>
#include <QRect>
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
    // The dialog opens beneath `control`, so it and what lies above it stay in sight (a dialog
    // centred on a screen would hide the small panel that opened it).
    void keepInSight(const Control& control) { inSight_ = &control; }

    // Tests and the driver answer the dialog instead of a player: the chosen path, or empty for cancel.
    static void setChooser(std::function<QString()> chooser);

private:
    QString fileName_;
    bool cancelError_ = false;
    const Control* inSight_ = nullptr;
};

// Where a dialog goes beneath the desktop line `below` (pixels): under it with a small gap, as tall
// as the desktop leaves there within its `wanted` and `smallest` heights, centred across and no
// wider than the desktop; raised only as far as its smallest size needs. `frame` is the window
// manager's frame around the dialog, which lies beneath the line and on the desktop too. The
// rectangle is the dialog's own, inside its frame.
QRect placeBeneath(const QSize& wanted, const QSize& smallest, const QRect& desktop, int below, const QMargins& frame);

}  // namespace vb
