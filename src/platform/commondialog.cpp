#include "platform/commondialog.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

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
// belongs to the screen's window. It offers only what the set-up's GStreamer plugins decode (no MIDI
// synthesizer is installed), in either letter case, as Qt's filters match the case they are given.
QString chooseSong(QWidget* screen, const Control* inSight) {
    QFileDialog dialog(screen, "Vyber skladbu", QString(), "Hudba (*.mp3 *.MP3 *.wav *.WAV *.ogg *.OGG)");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setProxyModel(new FileColumnsInCzech(&dialog));
    // Czech sizes, types and dates are wider than Qt's default columns: each of them gets the width
    // of its widest entry, and the names take what is left.
    if (auto* list = dialog.findChild<QTreeView*>()) {
        QHeaderView* columns = list->header();
        columns->setStretchLastSection(false);
        columns->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c < columns->count(); ++c) columns->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    if (inSight && inSight->widget() && screen && screen->screen()) {
        const QWidget* control = inSight->widget();
        const int below = control->mapToGlobal(QPoint(0, control->height())).y();
        const QRect place = placeBeneath(dialog.sizeHint(), dialog.minimumSizeHint(), screen->screen()->availableGeometry(),
                                         below, dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8);
        dialog.resize(place.size());
        dialog.move(place.topLeft());
    }
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}
}  // namespace

QRect placeBeneath(const QSize& wanted, const QSize& smallest, const QRect& desktop, int below, int titleBar) {
    constexpr int gap = 6;
    const int room = desktop.bottom() + 1 - below - gap - titleBar;
    const int height = std::clamp(room, smallest.height(), std::max(wanted.height(), smallest.height()));
    const int width = std::min(wanted.width(), desktop.width());
    const int top = std::max(desktop.top(), std::min(below + gap, desktop.bottom() + 1 - titleBar - height));
    return {desktop.left() + (desktop.width() - width) / 2, top, width, height};
}

CommonDialog::CommonDialog(Form& form, Control* container, const QString& name) : Control(form, container, name) {
    setVisible(false);
}

void CommonDialog::setChooser(std::function<QString()> c) { chooser() = std::move(c); }

void CommonDialog::ShowOpen() {
    const QString chosen = chooser() ? chooser()() : chooseSong(form().widget(), inSight_);
    fileName_ = chosen;
    if (chosen.isEmpty() && cancelError_) throw RuntimeError(errCancel);
}

}  // namespace vb
