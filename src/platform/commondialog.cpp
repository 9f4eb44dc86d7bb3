#include "platform/commondialog.h"

#include <QFileDialog>

#include "platform/errors.h"
#include "platform/form.h"

namespace vb {

namespace {
std::function<QString()>& chooser() {
    static std::function<QString()> c;
    return c;
}
}  // namespace

CommonDialog::CommonDialog(Form& form, Control* container, const QString& name) : Control(form, container, name) {
    setVisible(false);
}

void CommonDialog::setChooser(std::function<QString()> c) { chooser() = std::move(c); }

void CommonDialog::ShowOpen() {
    // Qt's own dialog, not the desktop's: it speaks the game's Czech whatever the desktop speaks, and
    // it belongs to the screen's window. The filter offers what the set-up's GStreamer plugins
    // decode: no MIDI synthesizer is installed.
    const QString chosen = chooser() ? chooser()()
                                     : QFileDialog::getOpenFileName(form().widget(), "Vyber skladbu", QString(),
                                                                    "Hudba (*.mp3 *.wav *.ogg);;Vše (*)", nullptr,
                                                                    QFileDialog::DontUseNativeDialog);
    fileName_ = chosen;
    if (chosen.isEmpty() && cancelError_) throw RuntimeError(errCancel);
}

}  // namespace vb
