#include "platform/commondialog.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

#include "platform/errors.h"
#include "platform/form.h"

namespace vb {

namespace {
std::function<QString()>& chooser() {
    static std::function<QString()> c;
    return c;
}

// Qt's file list writes sizes and dates as the desktop's locale does and a folder's type from a
// catalogue that lacks it; here they are written as the game's default locale (Czech) writes them.
class FileColumnsInCzech : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole || index.column() == 0) return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        const QLocale czech;
        switch (index.column()) {
        case 1: return info.isDir() ? QString() : czech.formattedDataSize(info.size());
        case 2: return info.isDir() ? QString::fromUtf8("Složka") : QIdentityProxyModel::data(index, role);
        case 3: return czech.toString(info.lastModified(), QLocale::ShortFormat);
        default: return QIdentityProxyModel::data(index, role);
        }
    }
};

// Qt's own dialog, not the desktop's: it speaks the game's Czech whatever the desktop speaks, and it
// belongs to the screen's window. The filter offers what the set-up's GStreamer plugins decode: no
// MIDI synthesizer is installed.
QString chooseSong(QWidget* screen) {
    QFileDialog dialog(screen, "Vyber skladbu", QString(), "Hudba (*.mp3 *.wav *.ogg);;Vše (*)");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setProxyModel(new FileColumnsInCzech(&dialog));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}
}  // namespace

CommonDialog::CommonDialog(Form& form, Control* container, const QString& name) : Control(form, container, name) {
    setVisible(false);
}

void CommonDialog::setChooser(std::function<QString()> c) { chooser() = std::move(c); }

void CommonDialog::ShowOpen() {
    const QString chosen = chooser() ? chooser()() : chooseSong(form().widget());
    fileName_ = chosen;
    if (chosen.isEmpty() && cancelError_) throw RuntimeError(errCancel);
}

}  // namespace vb
