#include "platform/commondialog.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLayout>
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

// The rows of songs that the list keeps in sight however small the desktop.
constexpr int kRowsInSight = 5;

// Czech sizes, types and dates are wider than Qt's default columns: each of them gets the width of
// its widest entry, and the names take what is left. The list is never so short that it shows
// fewer than kRowsInSight songs: on the smallest desktop it showed two.
void layOutList(QTreeView& list) {
    QHeaderView* columns = list.header();
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < columns->count(); ++c) columns->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    const int row = std::max(list.fontMetrics().height(), list.style()->pixelMetric(QStyle::PM_SmallIconSize)) + 2;
    list.setMinimumHeight(columns->sizeHint().height() + kRowsInSight * row + 2 * list.frameWidth());
}

// Puts the dialog beneath a control of the screen when it is about to show: only then is it laid
// out, and knows the height that its list needs.
class Beneath : public QObject {
public:
    Beneath(QFileDialog& dialog, const QWidget& screen, const QWidget& control)
        : QObject(&dialog), dialog_(dialog), screen_(screen), control_(control) {
        dialog.installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) place();
        return false;
    }
    void place() {
        // The desktop that the game's screen fills: its window, within what the desktop gives.
        const QRect desktop =
            screen_.screen()->availableGeometry() & QRect(screen_.mapToGlobal(QPoint(0, 0)), screen_.size());
        const int below = control_.mapToGlobal(QPoint(0, control_.height())).y();
        const QSize wanted = dialog_.sizeHint();
        // Narrower than it would be, the dialog gives the names the whole width: no places beside
        // the list, no size, type or date (on the smallest desktop they pushed the names out of
        // sight). Set both ways, since Qt keeps a dialog's columns for the next one.
        const bool narrow = wanted.width() > desktop.width();
        if (auto* places = dialog_.findChild<QWidget*>("sidebar")) places->setVisible(!narrow);
        if (auto* list = dialog_.findChild<QTreeView*>())
            for (int c = 1; c < list->header()->count(); ++c) list->header()->setSectionHidden(c, narrow);
        if (QLayout* layout = dialog_.layout()) layout->activate();  // the smallest size without what was hidden
        // The window manager's frame, as a style draws one: its title bar and its edges.
        const int edge = dialog_.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        const QMargins frame(edge, dialog_.style()->pixelMetric(QStyle::PM_TitleBarHeight) + edge, edge, edge);
        const QRect place = placeBeneath(wanted, dialog_.minimumSizeHint(), desktop, below, frame);
        dialog_.setGeometry(place);
    }
    QFileDialog& dialog_;
    const QWidget& screen_;
    const QWidget& control_;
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
    if (auto* list = dialog.findChild<QTreeView*>()) layOutList(*list);
    if (inSight && inSight->widget() && screen && screen->screen()) new Beneath(dialog, *screen, *inSight->widget());
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}
}  // namespace

QRect placeBeneath(const QSize& wanted, const QSize& smallest, const QRect& desktop, int below, const QMargins& frame) {
    constexpr int gap = 6;
    // Where the dialog's own rectangle may lie, so that its frame stays on the desktop too.
    const QRect inside = desktop.marginsRemoved(frame);
    const int top = below + gap + frame.top();
    const int height =
        std::clamp(inside.bottom() + 1 - top, smallest.height(), std::max(wanted.height(), smallest.height()));
    const int width = std::min(wanted.width(), inside.width());
    const int left = inside.left() + (inside.width() - width) / 2;
    return {left, std::max(inside.top(), std::min(top, inside.bottom() + 1 - height)), width, height};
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
