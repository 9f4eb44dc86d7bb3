// Message boxes and the song's file dialog speak Czech on the parts Qt draws, and belong to the
// screen the player is looking at: above its full-screen window, holding every other input.
#include <QAbstractButton>
#include <algorithm>
#include <functional>
#include <utility>
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QTreeView>

#include "frontend/form2.h"
#include "frontend/form6.h"
#include "frontend/form8.h"
#include "platform/commondialog.h"
#include "platform/czech.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "support/game_fixture.h"

namespace {

QString shownText(const QAbstractButton* button) { return button ? button->text().remove('&') : "(none)"; }

class Dialogs : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(vb::speakCzech()) << "Qt's Czech catalogue is not installed (qt6-translations-l10n)";
    }
    // The runtime shows its own box, as in the game, instead of asking the test's answerer.
    struct RealBoxes {
        RealBoxes() {
            vb::Runtime::instance().answerer = nullptr;
            vb::setHeadless(false);
        }
        ~RealBoxes() { vb::setHeadless(true); }
    };
};

TEST_F(Dialogs, YesNoAndOkBoxesReadCzech) {
    struct Case { int buttons; QList<QMessageBox::StandardButton> shown; QStringList texts; };
    for (const Case& c : {Case{vb::vbYesNo, {QMessageBox::Yes, QMessageBox::No}, {"Ano", "Ne"}},
                          Case{vb::vbYesNo | vb::vbExclamation, {QMessageBox::Yes, QMessageBox::No}, {"Ano", "Ne"}},
                          Case{vb::vbOKOnly, {QMessageBox::Ok}, {"OK"}}}) {
        SCOPED_TRACE(c.buttons);
        const auto box = vb::makeMessageBox({"Opravdu?", c.buttons, "Varhelin"}, nullptr);
        EXPECT_EQ(box->buttons().size(), c.shown.size());
        QStringList texts;
        for (QMessageBox::StandardButton b : c.shown) texts << shownText(box->button(b));
        EXPECT_EQ(texts, c.texts);
    }
}

TEST_F(Dialogs, IconFollowsTheStyle) {
    struct Case { int buttons; QMessageBox::Icon icon; };
    for (const Case& c : {Case{vb::vbOKOnly, QMessageBox::NoIcon}, Case{vb::vbCritical, QMessageBox::Critical},
                          Case{vb::vbExclamation, QMessageBox::Warning},
                          Case{vb::vbYesNo | vb::vbExclamation, QMessageBox::Warning},
                          Case{vb::vbInformation, QMessageBox::Information}}) {
        SCOPED_TRACE(c.buttons);
        EXPECT_EQ(vb::makeMessageBox({"Pozor", c.buttons, "Varhelin"}, nullptr)->icon(), c.icon);
    }
}

TEST_F(Dialogs, TheScreenShownLastIsInFront) {
    EXPECT_EQ(runtime().frontScreen(), nullptr);
    runtime().dispatch([] { vb::form<Form2>().Show(); });
    EXPECT_EQ(runtime().frontScreen(), &vb::form<Form2>());
    // The prologue over the menu, then back: the menu is in front again.
    runtime().dispatch([] { vb::form<Form8>().Show(); });
    EXPECT_EQ(runtime().frontScreen(), &vb::form<Form8>());
    click(vb::form<Form8>().lblBack);
    EXPECT_EQ(runtime().frontScreen(), &vb::form<Form2>());
}

// The game's own box, end to end: owned by the screen in front, modal, centred on it, answered
// with a click on its Czech "Ne".
TEST_F(Dialogs, TheGamesBoxBelongsToTheScreenInFrontAndIsAnsweredInCzech) {
    runtime().dispatch([] { vb::form<Form2>().Show(); });
    runtime().dispatch([] { vb::form<Form8>().Show(); });
    QWidget* prologue = vb::form<Form8>().widget();
    RealBoxes real;
    struct Seen { QWidget* parent = nullptr; Qt::WindowModality modality = Qt::NonModal; QPoint centre; QStringList buttons; } seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen = {box->parentWidget(), box->windowModality(), box->frameGeometry().center(),
                {shownText(box->button(QMessageBox::Yes)), shownText(box->button(QMessageBox::No))}};
        box->button(QMessageBox::No)->click();
    });
    // Should the box not be found, it is closed all the same, so the test cannot hang.
    QTimer::singleShot(3000, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) box->reject();
    });
    int answer = 0;
    runtime().dispatch([&] { answer = vb::MsgBox(QString::fromUtf8("Opravdu odejít?"), vb::vbYesNo); });
    EXPECT_EQ(answer, vb::vbNo);
    EXPECT_EQ(seen.parent, prologue);
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    EXPECT_EQ(seen.buttons, QStringList({"Ano", "Ne"}));
    const QPoint centre = prologue->frameGeometry().center();
    EXPECT_LE((seen.centre - centre).manhattanLength(), 4) << seen.centre.x() << "," << seen.centre.y();
}

// Acts once on the song's file dialog as soon as it is open and waits for the player (the click
// that opens it returns only when it has closed). Each step of the session delivers what Qt has
// posted, so the watch looks for the dialog rather than waiting for a posted call to land in it.
// A dialog still open after five seconds is cancelled, so the test cannot hang.
class DialogWatch {
public:
    explicit DialogWatch(std::function<void(QFileDialog&)> act) : act_(std::move(act)) {
        waited_.start();
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (act_) std::exchange(act_, nullptr)(*dialog);
            else if (waited_.elapsed() > 5000) dialog->reject();
        });
        poll_.start(10);
    }

private:
    std::function<void(QFileDialog&)> act_;
    QTimer poll_;
    QElapsedTimer waited_;
};

// The rows of the dialog's detailed list once it has read `folder`: each row's columns joined by
// " | ", the column titles first, then the rows by name.
QStringList listedRows(QFileDialog& dialog, const QString& folder) {
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setDirectory(folder);
    auto* list = dialog.findChild<QTreeView*>();
    if (!list) return {"(no list)"};
    const QAbstractItemModel& rows = *list->model();
    QElapsedTimer waited;
    waited.start();
    while (rows.rowCount(list->rootIndex()) < 2 && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QStringList titles, listed;
    for (int c = 0; c < rows.columnCount(list->rootIndex()); ++c) titles << rows.headerData(c, Qt::Horizontal).toString();
    listed << titles.join(" | ");
    for (int r = 0; r < rows.rowCount(list->rootIndex()); ++r) {
        QStringList row;
        for (int c = 0; c < titles.size(); ++c) row << rows.index(r, c, list->rootIndex()).data().toString();
        listed << row.join(" | ");
    }
    std::sort(listed.begin() + 1, listed.end());  // the list sorts itself a moment after it has read
    return listed;
}

// The options' file dialog as the player meets it, its list in Czech whatever the desktop speaks,
// cancelled with its Czech "Zrušit".
TEST_F(Dialogs, TheSongsFileDialogSpeaksCzechAndBelongsToTheOptions) {
    QTemporaryDir songs;
    ASSERT_TRUE(QDir(songs.path()).mkdir("Hudba"));
    QFile song(songs.filePath("song.mp3"));
    ASSERT_TRUE(song.open(QIODevice::ReadWrite));
    song.write(QByteArray(5000, 'x'));
    song.flush();
    ASSERT_TRUE(song.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(14, 7)), QFileDevice::FileModificationTime));
    song.close();
    runtime().dispatch([] { vb::form<Form6>().Show(); });
    Form6& options = vb::form<Form6>();
    vb::CommonDialog::setChooser(nullptr);  // the player answers, not the session
    struct Seen { QWidget* parent = nullptr; QString title; QStringList buttons, rows; } seen;
    const DialogWatch watch([&](QFileDialog& dialog) {
        seen.parent = dialog.parentWidget();
        seen.title = dialog.windowTitle();
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            if (b->isVisible()) seen.buttons << shownText(b);
        seen.rows = listedRows(dialog, songs.path());
        dialog.reject();
    });
    click(options.lblNahraj);
    EXPECT_EQ(seen.parent, options.widget());
    EXPECT_EQ(seen.title, "Vyber skladbu");
    EXPECT_TRUE(seen.buttons.contains(QString::fromUtf8("Otevřít"))) << seen.buttons.join("|").toStdString();
    EXPECT_TRUE(seen.buttons.contains(QString::fromUtf8("Zrušit"))) << seen.buttons.join("|").toStdString();
    // Titles, the folder's type, the song's size, type and date as Czech writes them.
    EXPECT_EQ(seen.rows, QStringList({QString::fromUtf8("Název | Velikost | Typ | Datum změny"),
                                      QString::fromUtf8("Hudba |  | Složka | ") +
                                          QFileInfo(songs.filePath("Hudba")).lastModified().toString("dd.MM.yy H:mm"),
                                      QString::fromUtf8("song.mp3 | 4,88 KiB | zvuk MP3 | 05.03.26 14:07")}));
    // Cancelled: the game's own message says no song was chosen.
    EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Varhelin | Nebyla vybrána žádná skladba.")});
}

// The dialog lists only what the game plays, in either letter case (no MIDI file, which nothing here
// can synthesize), and opens beneath the button that opened it, so the options stay in sight.
TEST_F(Dialogs, TheSongsFileDialogOffersWhatPlaysAndLeavesTheOptionsInSight) {
    QTemporaryDir songs;
    for (const char* name : {"a.mp3", "B.MP3", "c.wav", "d.ogg", "e.mid", "F.MID", "g.midi", "h.txt"}) {
        QFile file(songs.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    runtime().dispatch([] { vb::form<Form6>().Show(); });
    Form6& options = vb::form<Form6>();
    vb::CommonDialog::setChooser(nullptr);
    QStringList names;
    QRect dialogFrame;
    const DialogWatch watch([&](QFileDialog& dialog) {
        for (const QString& row : listedRows(dialog, songs.path()).mid(1)) names << row.section(" | ", 0, 0);
        dialogFrame = dialog.frameGeometry();
        dialog.reject();
    });
    click(options.lblNahraj);
    names.sort(Qt::CaseInsensitive);
    EXPECT_EQ(names, QStringList({"a.mp3", "B.MP3", "c.wav", "d.ogg"}));
    const QWidget* button = options.lblNahraj.widget();
    EXPECT_GT(dialogFrame.top(), button->mapToGlobal(QPoint(0, button->height())).y());
}

// Beneath the line, title bar and all, where there is room; shorter down to its smallest where
// there is less; raised only where even its smallest would leave the desktop; inside its frame,
// which stays on the desktop.
TEST(DialogPlace, BeneathTheButtonAsTallAsTheDesktopAllows) {
    const QSize wanted(600, 430), smallest(400, 250);
    const QMargins titleBar(0, 30, 0, 0), framed(4, 26, 4, 4);
    struct Case { QRect desktop; int below; QMargins frame; QRect place; };
    const Case cases[] = {
        {QRect(0, 0, 1920, 1080), 560, titleBar, QRect(660, 596, 600, 430)},
        {QRect(0, 0, 1024, 768), 360, titleBar, QRect(212, 396, 600, 372)},
        {QRect(0, 0, 800, 600), 276, titleBar, QRect(100, 312, 600, 288)},
        {QRect(0, 0, 960, 540), 360, titleBar, QRect(180, 290, 600, 250)},
        {QRect(0, 0, 500, 300), 100, titleBar, QRect(0, 50, 500, 250)},
        {QRect(0, 0, 500, 300), 100, framed, QRect(4, 46, 492, 250)},
        {QRect(0, 0, 800, 600), 276, framed, QRect(100, 308, 600, 288)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vb::placeBeneath(wanted, smallest, c.desktop, c.below, c.frame), c.place) << c.desktop.width();
}


// Sizes like "23,4 KiB", types like "zvuk WAV" and the dates are wider than their column titles:
// each column of the list is as wide as its widest entry, so none of them is cut to "zv...AV".
TEST_F(Dialogs, TheSongsFileDialogShowsEveryColumnWhole) {
    QTemporaryDir songs;
    ASSERT_TRUE(QDir(songs.path()).mkdir("Hudba"));
    for (const char* name : {"magie.wav", "zasah.mp3"}) {
        QFile song(songs.filePath(name));
        ASSERT_TRUE(song.open(QIODevice::WriteOnly));
        song.write(QByteArray(23960, 'x'));
    }
    runtime().dispatch([] { vb::form<Form6>().Show(); });
    vb::CommonDialog::setChooser(nullptr);
    QStringList cut;
    bool seen = false;
    const DialogWatch watch([&](QFileDialog& dialog) {
        seen = true;
        listedRows(dialog, songs.path());
        auto* list = dialog.findChild<QTreeView*>();
        const QAbstractItemView& entries = *list;  // the width its entries need is public here
        QCoreApplication::processEvents();
        for (int c = 1; c < list->model()->columnCount(list->rootIndex()); ++c)
            if (list->header()->sectionSize(c) < entries.sizeHintForColumn(c))
                cut << QString("%1: %2 < %3").arg(c).arg(list->header()->sectionSize(c)).arg(entries.sizeHintForColumn(c));
        dialog.reject();
    });
    click(vb::form<Form6>().lblNahraj);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(cut.isEmpty()) << cut.join("; ").toStdString();
}

// On the smallest desktop the game supports, the dialog fits the desktop and its list shows the
// songs' names whole, with room for five rows: the places beside the list and the size, type and
// date columns give way to the names, which they had pushed out of sight. Qt keeps a dialog's
// columns for the next one, and the next dialog on a desktop with room shows them all again, and
// the names beside them.
TEST_F(Dialogs, OnTheSmallestDesktopTheSongsFileDialogShowsTheNames) {
    QTemporaryDir songs;
    const QStringList names = {QString::fromUtf8("Dlouhý název skladby z Varhelinu.mp3"),
                               QString::fromUtf8("Hospoda U Zlatého draka.wav"), "klid.ogg",
                               QString::fromUtf8("Píseň bojovníků.mp3")};
    for (const QString& name : names) {
        QFile song(songs.filePath(name));
        ASSERT_TRUE(song.open(QIODevice::WriteOnly));
        song.write(QByteArray(23960, 'x'));
    }
    struct Seen {
        QRect frame, desktop;
        QStringList inSight;
        int rows = 0, columns = 0;
        bool whole = false, places = false;
    };
    const auto open = [&](const QSize& desktop) {
        session().setDesktop(desktop.width(), desktop.height());
        runtime().dispatch([] { vb::form<Form6>().Show(); });
        vb::CommonDialog::setChooser(nullptr);
        Seen seen;
        const DialogWatch watch([&](QFileDialog& dialog) {
            listedRows(dialog, songs.path());
            QCoreApplication::processEvents();
            auto* list = dialog.findChild<QTreeView*>();
            const QAbstractItemModel& rows = *list->model();
            const QRect viewport = list->viewport()->rect();
            for (int r = 0; r < rows.rowCount(list->rootIndex()); ++r) {
                const QModelIndex name = rows.index(r, 0, list->rootIndex());
                if (viewport.contains(list->visualRect(name))) seen.inSight << name.data().toString();
            }
            const QAbstractItemView& entries = *list;  // the width its entries need is public here
            seen.whole = list->columnWidth(0) >= entries.sizeHintForColumn(0);
            seen.rows = viewport.height() / std::max(1, list->sizeHintForRow(0));
            for (int c = 0; c < list->header()->count(); ++c)
                seen.columns += list->header()->isSectionHidden(c) ? 0 : 1;
            const QWidget* places = dialog.findChild<QWidget*>("sidebar");
            seen.places = places && places->isVisible() && places->width() > 0;
            seen.frame = dialog.frameGeometry();
            const QWidget* window = vb::form<Form6>().widget();
            seen.desktop = QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
            dialog.reject();
        });
        click(vb::form<Form6>().lblNahraj);
        seen.inSight.sort(Qt::CaseInsensitive);
        return seen;
    };
    const Seen small = open(vb::smallestDesktop());
    EXPECT_TRUE(small.desktop.contains(small.frame)) << small.frame.x() << "," << small.frame.y() << " "
                                                     << small.frame.width() << "x" << small.frame.height();
    EXPECT_EQ(small.inSight, names);
    EXPECT_TRUE(small.whole);
    EXPECT_GE(small.rows, 5);
    EXPECT_EQ(small.columns, 1);
    EXPECT_FALSE(small.places);
    relaunch();
    const Seen large = open(QSize(800, 600));
    EXPECT_EQ(large.inSight, names);
    EXPECT_EQ(large.columns, 4);
    EXPECT_TRUE(large.places);
}

}  // namespace
