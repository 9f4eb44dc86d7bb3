#pragma once
// The game as its executable runs it: Qt's own event loop delivers every event, timer tick and
// deferred deletion on the real clock, message boxes are real dialogs answered with a click on
// their button, and the player's clicks come through the screens' windows from inside the loop.
// Only the game folder and the settings store are the test's own.
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "platform/runtime.h"

namespace vb {
class Control;
class ListControl;
}  // namespace vb

class LiveGame : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the splash screen as the executable does.
    void launch();
    // Runs the event loop until `ready` holds; false (and a failure naming `what`) after `ms`.
    bool runUntil(const std::function<bool()>& ready, const char* what, int ms = 5000);
    // Runs the event loop until everything posted so far has been delivered.
    void settle();
    // A left click pressed and released where the control lies in its screen's window, from
    // inside the event loop, as the window system delivers the player's click.
    void click(vb::Control& control);
    // The player's pick of an entry in a list.
    void pick(vb::ListControl& list, const QString& entry);
    // The screen of that name when it is loaded and shown, else nullptr.
    template <class F>
    F* shown(const char* name) const {
        vb::Form* form = vb::Runtime::instance().loadedScreen(name);
        return form && form->Visible() ? static_cast<F*>(form) : nullptr;
    }
    // Every message box answered so far, as "title | text"; each gets its safe answer, OK or No.
    std::vector<QString> answered;
    QString gameDir() const { return tmp_.path() + "/game"; }

private:
    void answerBox();
    // Runs `action` once from inside the event loop.
    void inLoop(const std::function<void()>& action);

    QTemporaryDir tmp_;
    QTimer boxWatch_;
};
