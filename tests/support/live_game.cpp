#include "support/live_game.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

#include "frontend/form7.h"
#include "frontend/screens.h"
#include "platform/clock.h"
#include "platform/native.h"
#include "platform/paths.h"
#include "platform/screen.h"
#include "support/drive.h"

namespace {
QtMessageHandler qtsOwn = nullptr;
// The offscreen platform cannot raise a window or size it to its hints, as every screen and box
// asks of it; each asking would print a line.
void quietAboutOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith("This plugin does not support ")) qtsOwn(type, context, text);
}
}  // namespace

void LiveGame::SetUp() {
    qtsOwn = qInstallMessageHandler(quietAboutOffscreen);
    ASSERT_TRUE(tmp_.isValid());
    linkBuiltGame(gameDir(), {"Data", "Maps", "Zvuk", "varhelin-sound.so"});
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp_.path() + "/config");
    registerScreens();
    vb::Runtime::instance().reset();
    // As the executable runs: no headless shortcut, the real clock, nobody scripting the boxes.
    vb::setHeadless(false);
    vb::useRealClock();
    vb::setGameDir(gameDir());
    boxWatch_.setInterval(10);
    QObject::connect(&boxWatch_, &QTimer::timeout, [this] { answerBox(); });
    boxWatch_.start();
}

void LiveGame::TearDown() {
    boxWatch_.stop();
    vb::Runtime::instance().reset();
    settle();
    qInstallMessageHandler(qtsOwn);
}

void LiveGame::launch() {
    vb::Runtime::instance().dispatch([] { vb::form<Form7>().Show(); });
}

// The box's safe answer, given as the player gives it: a click on its button.
void LiveGame::answerBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    QAbstractButton* button = box->button(QMessageBox::Ok);
    if (!button) button = box->button(QMessageBox::No);
    if (!button) return;
    answered.push_back(box->windowTitle() + " | " + box->text());
    QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, button->mapTo(box, button->rect().center()));
}

void LiveGame::inLoop(const std::function<void()>& action) {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        action();
        loop.quit();
    });
    loop.exec();
}

bool LiveGame::runUntil(const std::function<bool()>& ready, const char* what, int ms) {
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (ready() || waited.elapsed() > ms) loop.quit();
    });
    poll.start(5);
    if (!ready()) loop.exec();
    const bool done = ready();
    EXPECT_TRUE(done) << "waited " << ms << " ms in vain for " << what;
    return done;
}

void LiveGame::settle() {
    // Two turns of the loop: the first delivers what is posted now, the second what that posted.
    for (int turn = 0; turn < 2; ++turn) inLoop([] {});
}

void LiveGame::click(vb::Control& control) {
    QWidget* widget = control.widget();
    ASSERT_TRUE(widget && widget->isVisible()) << control.Name().toStdString() << " is not shown";
    QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center());
    ASSERT_EQ(window->childAt(at), widget) << control.Name().toStdString() << " is covered";
    inLoop([&] { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at); });
}

void LiveGame::pick(vb::ListControl& list, const QString& entry) {
    bool picked = false;
    inLoop([&] { picked = list.playerPick(entry); });
    ASSERT_TRUE(picked) << list.Name().toStdString() << " has no entry " << entry.toStdString();
}
