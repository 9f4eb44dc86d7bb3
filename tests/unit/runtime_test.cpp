// The forms runtime's contracts: lifecycle, dispatcher, End, uncaught errors, timers, controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/controlarray.h"
#include "platform/drawn.h"
#include "platform/keys.h"
#include "platform/native.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/timer.h"
#include "support/game_fixture.h"

namespace {

// A small screen that records what happens to it.
std::vector<QString> journal;

class Probe : public vb::Form {
public:
    Probe()
        : vb::Form("Probe"), Note(*this, nullptr, "Note"), Box(*this, nullptr, "Box"),
          Fast(*this, nullptr, "Fast", 100, false), Slow(*this, nullptr, "Slow", 250, false),
          Check(*this, nullptr, "Check"), Slots(*this, nullptr, "Slots", 0, 2), Pick(*this, nullptr, "Pick", 2),
          Typed(*this, nullptr, "Typed"), Lines(*this, nullptr, "Lines") {
        Note.setCaption("designed");
        // Each control on a row of its own, so none lies under another where a player clicks.
        int top = 0;
        for (vb::Control* c : std::initializer_list<vb::Control*>{&Note, &Box, &Check, &Pick, &Typed, &Lines})
            c->Move(0, std::exchange(top, top + 1500), 3000, 1200);
        for (int i = 0; i <= 2; ++i) Slots(i).Move(4500, i * 1500, 3000, 1200);
        Fast.Tick = [] { journal.push_back(QString("fast %1").arg(vb::clockMs())); };
        Slow.Tick = [] { journal.push_back(QString("slow %1").arg(vb::clockMs())); };
        Check.Click = [this] { journal.push_back(QString("check %1").arg(Check.Value())); };
        Slots.Click = [](int index) { journal.push_back(QString("slot %1").arg(index)); };
    }
    ~Probe() override { journal.push_back("destroyed"); }
    void Form_Load() override { journal.push_back("load " + Note.Caption()); }
    void Form_KeyUp(int KeyCode, int) override {
        journal.push_back(QString("key %1").arg(KeyCode));
        if (KeyCode == 13) Unload();
    }

    vb::Label Note;
    vb::PictureBox Box;
    vb::GameTimer Fast, Slow;
    vb::CheckBox Check;
    vb::ControlArray<vb::Label> Slots;
    vb::ComboBox Pick, Typed;
    vb::ListBox Lines;
};

class RuntimeTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        runtime().registerScreen<Probe>("Probe");
        journal.clear();
    }
    Probe& probe() { return vb::form<Probe>(); }
};

TEST_F(RuntimeTest, FirstTouchLoadsWithDesignerValuesThenFormLoad) {
    EXPECT_FALSE(runtime().isLoaded("Probe"));
    EXPECT_EQ(probe().Note.Caption(), "designed");
    EXPECT_EQ(journal, std::vector<QString>{"load designed"});
}

TEST_F(RuntimeTest, UnloadGivesAFreshCopyOnTheNextTouch) {
    probe().Note.setCaption("changed");
    probe().Unload();
    EXPECT_FALSE(runtime().isLoaded("Probe"));
    EXPECT_EQ(probe().Note.Caption(), "designed");
    EXPECT_EQ(journal, (std::vector<QString>{"load designed", "destroyed", "load designed"}));
}

TEST_F(RuntimeTest, UnloadInsideAHandlerWaitsUntilTheHandlerReturns) {
    Probe& p = probe();
    p.Show();
    p.Note.Click = [&p] {
        p.Unload();
        journal.push_back("after unload " + p.Note.Caption());  // the screen is still whole here
    };
    click(p.Note);
    EXPECT_EQ(journal, (std::vector<QString>{"load designed", "after unload designed", "destroyed"}));
    EXPECT_FALSE(runtime().isLoaded("Probe"));
}

TEST_F(RuntimeTest, EndStopsTheHandlerAndUnloadsEverything) {
    Probe& p = probe();
    p.Show();
    p.Note.Click = [] {
        vb::End();
        journal.push_back("never");
    };
    click(p.Note);
    EXPECT_TRUE(runtime().ended());
    EXPECT_FALSE(runtime().isLoaded("Probe"));
    EXPECT_EQ(journal.back(), "destroyed");
}

// An uncaught error ends the game with its number and a Czech text; a path in it has one kind of
// separator, however the game joined it.
TEST_F(RuntimeTest, UncaughtErrorShowsItsNumberAndCzechTextAndEnds) {
    struct Case {
        const char* name;
        std::function<void()> fail;
        QString shown;
    };
    const Case cases[] = {
        {"file", [] { vb::LoadPicture(vb::GameDir() + "\\Data\\chybi.bmp"); },
         QString::fromUtf8("Chyba za běhu 53:\n\nSoubor nebyl nalezen: ") + vb::GameDir() + "/Data/chybi.bmp"},
        {"library", [] { throw std::out_of_range("vector::at"); },
         QString::fromUtf8("Chyba za běhu 51:\n\nVnitřní chyba programu")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        Probe& p = probe();
        p.Show();
        p.Note.Click = c.fail;
        click(p.Note);
        EXPECT_EQ(boxes(), std::vector<QString>{"Varhelin | " + c.shown});
        EXPECT_TRUE(runtime().ended());
    }
}

TEST_F(RuntimeTest, MessageBoxWithoutTitleShowsTheGamesName) {
    session().queueAnswer(vb::vbYes);
    int answer = 0;
    runtime().dispatch([&] { answer = vb::MsgBox("Opravdu?", vb::vbYesNo); });
    EXPECT_EQ(answer, vb::vbYes);
    EXPECT_EQ(boxes(), std::vector<QString>{"Varhelin | Opravdu?"});
}

TEST_F(RuntimeTest, TimersFireInTimeOrderOnTheVirtualClock) {
    runtime().dispatch([&] {
        probe().Fast.setEnabled(true);
        probe().Slow.setEnabled(true);
    });
    advance(500);
    EXPECT_EQ(journal, (std::vector<QString>{"load designed", "fast 100", "fast 200", "slow 250", "fast 300",
                                             "fast 400", "fast 500", "slow 500"}));
}

TEST_F(RuntimeTest, NoTickInsideAHandlerOrWhileABoxWaits) {
    Probe& p = probe();
    p.Show();
    p.Fast.setEnabled(true);
    // The handler holds a message box while the clock passes two ticks of the timer.
    runtime().answerer = [this](const vb::MessageBoxShown&) {
        journal.push_back("box open");
        advance(250);
        journal.push_back("box closed");
        return int(vb::vbOK);
    };
    p.Note.Click = [] { vb::MsgBox("Počkej"); };
    click(p.Note);
    EXPECT_EQ(journal, (std::vector<QString>{"load designed", "box open", "box closed"}));
    advance(100);  // the ticks that fell due meanwhile come once, then the rhythm goes on
    EXPECT_EQ(journal, (std::vector<QString>{"load designed", "box open", "box closed", "fast 250", "fast 350"}));
}

TEST_F(RuntimeTest, TimersOfAnUnloadedScreenStop) {
    probe().Fast.setEnabled(true);
    probe().Unload();
    journal.clear();
    advance(1000);
    EXPECT_TRUE(journal.empty());
}

TEST_F(RuntimeTest, CheckBoxSetFromCodeRunsItsClick) {
    runtime().dispatch([&] { probe().Check.setValue(1); });
    runtime().dispatch([&] { probe().Check.setValue(1); });  // no change, no click
    EXPECT_EQ(journal, (std::vector<QString>{"load designed", "check 1"}));
}

TEST_F(RuntimeTest, ControlArrayPassesTheIndexAndRefusesAMissingOne) {
    Probe& p = probe();
    p.Show();
    click(p.Slots(2));
    EXPECT_EQ(journal.back(), "slot 2");
    runtime().dispatch([&] { p.Slots(3); });
    EXPECT_TRUE(boxes().at(0).contains("Chyba za běhu 9"));
}

TEST_F(RuntimeTest, TwipsAreKeptExactly) {
    Probe& p = probe();
    p.Note.Move(-1000, 7, 481, 13);
    EXPECT_EQ(p.Note.Left(), -1000);
    EXPECT_EQ(p.Note.Top(), 7);
    EXPECT_EQ(p.Note.Width(), 481);
    EXPECT_EQ(p.Note.Height(), 13);
}

TEST_F(RuntimeTest, PressLookSinksWhileHeldAndFlattensOnRelease) {
    Probe& p = probe();
    p.Show();
    vb::pressLook(p.Box);
    mouseDown(p.Box, vb::vbRightButton);
    EXPECT_EQ(p.Box.BorderStyle(), 1);
    mouseUp(p.Box, vb::vbRightButton);
    EXPECT_EQ(p.Box.BorderStyle(), 0);
}

TEST_F(RuntimeTest, PaintedPicturesStayInTheBoxUntilCls) {
    Probe& p = probe();
    p.Box.Move(0, 0, 960, 960);
    QImage red(32, 32, QImage::Format_RGB32);
    red.fill(Qt::red);
    p.Box.PaintPicture(red, 480, 480);
    EXPECT_EQ(p.Box.canvas().pixelColor(40, 40), QColor(Qt::red));
    EXPECT_EQ(p.Box.canvas().pixelColor(10, 10).alpha(), 0);
    p.Box.setWidth(1440);  // growing keeps what was painted
    EXPECT_EQ(p.Box.canvas().pixelColor(40, 40), QColor(Qt::red));
    p.Box.Cls();
    EXPECT_EQ(p.Box.canvas().pixelColor(40, 40).alpha(), 0);
}

// Labels lie beneath the picture boxes and frames of their container, as in the game's screens:
// a frame shown over the fight covers the monster's speech even when the label was made later.
TEST_F(RuntimeTest, LabelsLieBeneathWindowedControlsWhateverTheirOrder) {
    Probe& p = probe();
    p.Box.Move(0, 0, 1500, 1500);
    vb::Label late(p, nullptr, "Late");
    late.Move(0, 0, 1500, 1500);
    late.setCaption("under");
    const QObjectList order = p.widget()->children();
    EXPECT_LT(order.indexOf(late.widget()), order.indexOf(p.Box.widget()));
    EXPECT_LT(order.indexOf(p.Note.widget()), order.indexOf(late.widget()));  // labels keep their own order
}

// Real key and mouse events from the window system reach the screen, also when the handler
// closes the screen whose widget Qt is still delivering the event to (the session delivers what
// Qt posted only once Qt's event has returned). The keys go to the screen's window, whose focused
// control gets them, and the click where the label lies, as the window system delivers them.
TEST_F(RuntimeTest, WindowEventsReachTheScreenAndSurviveItsUnload) {
    Probe& p = probe();
    p.setKeyPreview(true);
    runtime().dispatch([&p] { p.Show(); });
    QTest::keyClick(p.widget()->windowHandle(), Qt::Key_Left);
    EXPECT_EQ(journal.back(), "key 37");
    QTest::keyClick(p.widget()->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(journal.back(), "destroyed");
    EXPECT_FALSE(runtime().isLoaded("Probe"));

    Probe& again = probe();
    runtime().dispatch([&again] { again.Show(); });
    again.Note.Move(0, 600, 1500, 600);  // beneath the other controls, which lie at the top left
    again.Note.Click = [&again] { again.Unload(); };
    QTest::mouseClick(again.widget()->windowHandle(), Qt::LeftButton, {}, again.Note.widget()->geometry().center());
    EXPECT_FALSE(runtime().isLoaded("Probe"));
    advance(0);
    EXPECT_FALSE(runtime().ended());
}

// A headless run has no event loop to delete the widgets of a closed screen: the session does
// once the step that closed it has returned, so they do not pile up over a long game.
TEST_F(RuntimeTest, AHeadlessStepDeletesTheWidgetsOfUnloadedScreens) {
    const qsizetype before = QApplication::allWidgets().size();
    Probe& p = probe();
    p.Show();
    ASSERT_GT(QApplication::allWidgets().size(), before);
    runtime().dispatch([&p] { p.Unload(); });
    EXPECT_EQ(QApplication::allWidgets().size(), before);
}

// The release of a key pressed in another window (a message box that closed on the press) is not
// a key of the screen; a whole press and release on it is.
TEST_F(RuntimeTest, AScreenHearsAKeysReleaseOnlyWhenItSawThePress) {
    Probe& p = probe();
    p.setKeyPreview(true);
    p.Show();
    QWidget box;
    box.show();
    QTest::keyPress(&box, Qt::Key_Escape);
    QTest::keyRelease(p.widget(), Qt::Key_Escape);
    p.playerKeyUp(vb::vbKeyEscape, 0);
    EXPECT_EQ(journal.back(), "load designed");

    QTest::keyPress(p.widget(), Qt::Key_Escape);
    QTest::keyRelease(p.widget(), Qt::Key_Escape);
    EXPECT_EQ(journal.back(), "key 27");
    QTest::keyRelease(p.widget(), Qt::Key_Escape);  // a second release without a press
    key(p, vb::vbKeyLeft);
    EXPECT_EQ(journal, (std::vector<QString>{"load designed", "key 27", "key 37"}));
}

// A key released on a screen reaches its key preview, then the control that has the focus; a
// key whose handler closes the screen reaches nothing more: screen and control are gone then.
// (A read of the freed screen shows under valgrind or the address sanitizer.)
TEST_F(RuntimeTest, AKeyThatClosesItsScreenReachesNothingOfItAfterwards) {
    const struct {
        int key;
        std::vector<QString> heard;
    } cases[] = {{vb::vbKeyLeft, {"key 37", "typed 37"}}, {vb::vbKeyReturn, {"key 13", "destroyed"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        restart();
        Probe& p = probe();
        p.setKeyPreview(true);
        p.Show();
        p.Typed.KeyUp = [](int key, int) { journal.push_back(QString("typed %1").arg(key)); };
        journal.clear();
        p.playerKeyStroke(c.key, 0, &p.Typed);
        EXPECT_EQ(journal, c.heard);
        EXPECT_FALSE(runtime().ended());
    }
}

// A screen waiting for its restore ignores the mouse and the keys: nothing runs, neither from the
// window system nor from the driver, and a key pressed then is not heard when it is released later.
TEST_F(RuntimeTest, AScreenThatTakesNoInputIgnoresMouseAndKeys) {
    Probe& p = probe();
    p.setKeyPreview(true);
    p.setTakesInput(false);
    p.Show();
    p.Slots(1).Move(0, 0, 600, 600);
    click(p.Slots(1));
    QTest::mouseClick(p.Slots(1).widget(), Qt::LeftButton);
    p.Check.playerClick();
    QTest::mouseClick(p.Check.widget(), Qt::LeftButton);
    key(p, vb::vbKeyLeft);
    QTest::keyPress(p.widget(), Qt::Key_Right);
    EXPECT_EQ(journal, std::vector<QString>{"load designed"});
    EXPECT_EQ(p.Check.Value(), 0);

    p.setTakesInput(true);
    QTest::keyRelease(p.widget(), Qt::Key_Right);
    EXPECT_EQ(journal.back(), "load designed");
    click(p.Slots(1));
    key(p, vb::vbKeyLeft);
    EXPECT_EQ(journal, (std::vector<QString>{"load designed", "slot 1", "key 37"}));
}

// Adding to a list or removing from it shows the change without rebuilding the widget, and keeps
// the current entry and the typed text, in the list and on screen.
TEST_F(RuntimeTest, AddedAndRemovedEntriesKeepTheCurrentEntryAndTheTypedText) {
    Probe& p = probe();
    p.Show();
    for (const char* item : {"a", "b", "c"}) p.Pick.AddItem(item), p.Lines.AddItem(item);
    p.Pick.setListIndex(1);
    p.Lines.setListIndex(2);
    p.Typed.setText("psáno");
    for (const char* item : {"d", "e"}) p.Pick.AddItem(item), p.Lines.AddItem(item), p.Typed.AddItem(item);

    auto* pick = qobject_cast<QComboBox*>(p.Pick.widget());
    auto* typed = qobject_cast<QComboBox*>(p.Typed.widget());
    auto* lines = qobject_cast<QListWidget*>(p.Lines.widget());
    ASSERT_TRUE(pick && typed && lines);
    EXPECT_EQ(p.Pick.ListCount(), 5);
    EXPECT_EQ(p.Pick.Text(), "b");
    EXPECT_EQ(pick->count(), 5);
    EXPECT_EQ(pick->currentIndex(), 1);
    EXPECT_EQ(pick->itemText(4), "e");
    EXPECT_EQ(p.Lines.Text(), "c");
    EXPECT_EQ(lines->count(), 5);
    EXPECT_EQ(lines->currentRow(), 2);
    EXPECT_EQ(p.Typed.ListIndex(), -1);
    EXPECT_EQ(p.Typed.Text(), QString::fromUtf8("psáno"));
    EXPECT_EQ(typed->count(), 2);
    EXPECT_EQ(typed->currentText(), QString::fromUtf8("psáno"));

    // Removed before the current entry, the current entry moves up with its text; the current one
    // removed, none is current.
    p.Pick.RemoveItem(0);
    p.Lines.RemoveItem(2);
    p.Typed.RemoveItem(1);
    EXPECT_EQ(p.Pick.Text(), "b");
    EXPECT_EQ(pick->count(), 4);
    EXPECT_EQ(pick->currentIndex(), 0);
    EXPECT_EQ(pick->itemText(0), "b");
    EXPECT_EQ(p.Lines.ListIndex(), -1);
    EXPECT_EQ(lines->count(), 4);
    EXPECT_EQ(lines->currentRow(), -1);
    EXPECT_EQ(lines->item(2)->text(), "d");
    EXPECT_EQ(typed->count(), 1);
    EXPECT_EQ(typed->currentText(), QString::fromUtf8("psáno"));
}

// A screen still loaded when the program exits is freed while the timers' scheduler lives: the
// scheduler is made before the runtime, so static destruction frees it after. (A use after free
// shows under valgrind or the address sanitizer; the child must exit cleanly in any build.)
TEST(RuntimeExit, AScreenLeftLoadedAtExitIsFreedBeforeTheScheduler) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            vb::Runtime::instance().registerScreen<Probe>("Probe");
            vb::form<Probe>().Fast.setEnabled(true);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
