// The splash screen hands over to the menu once: after 4000 ms, on a click anywhere, on Esc,
// Enter or Space.
#include <QFile>
#include <gtest/gtest.h>

#include "frontend/form2.h"
#include "frontend/form7.h"
#include "platform/keys.h"
#include "support/game_fixture.h"

namespace {

// Each test restarts or starts fresh, shows the splash through start() and judges the result with
// handedOver().
class SplashTest : public GameFixture {
protected:
    Form7& start() {
        runtime().dispatch([] { vb::form<Form7>().Show(); });
        return vb::form<Form7>();
    }
    // Counts as handed over only when the splash is unloaded and the menu is loaded and visible; a
    // hidden menu or a lingering splash fails.
    bool handedOver() const {
        return !vb::Runtime::instance().isLoaded("Form7") && vb::Runtime::instance().isLoaded("Form2") &&
               vb::Runtime::instance().loadedScreen("Form2")->Visible();
    }
    // The menu is not loaded a second time: a mark on it survives the splash's old timer.
    void expectHandedOverOnce() {
        ASSERT_TRUE(handedOver());
        vb::form<Form2>().setTag("first");
        // 10000 ms is more than twice the splash's 4000 ms, so any leftover timer tick would have
        // fired by now.
        advance(10000);
        EXPECT_EQ(vb::form<Form2>().Tag(), "first");
    }
};

TEST_F(SplashTest, HandsOverAfterFourSeconds) {
    Form7& splash = start();
    EXPECT_FALSE(splash.Picture1.picture().isNull());
    // At 3999 ms the menu must still be absent; the next millisecond reaches exactly 4000 and must
    // hand over.
    advance(3999);
    EXPECT_FALSE(runtime().isLoaded("Form2"));
    advance(1);
    expectHandedOverOnce();
}

TEST_F(SplashTest, AClickAnywhereHandsOverAtOnce) {
    // The empty name stands for a click on the bare screen; each case restarts, so no hand-over
    // carries into the next.
    for (const QString name : {"Label1", "Label2", "Label3", "Label4", "Picture1", "Menu", ""}) {
        SCOPED_TRACE(name.toStdString());
        restart();
        Form7& splash = start();
        // Waiting 1000 ms, well short of 4000, shows that the click and not the timer hands over.
        advance(1000);
        if (name.isEmpty())
            splash.playerClick();  // the bare screen around the frame
        else
            click(*splash.findControl(name));
        expectHandedOverOnce();
    }
}

TEST_F(SplashTest, OnlyEscEnterAndSpaceHandOverOnTheirRelease) {
    struct Case { int key; bool handsOver; };
    for (const Case c : {Case{vb::vbKeyEscape, true}, Case{vb::vbKeyReturn, true}, Case{vb::vbKeySpace, true},
                         Case{vb::vbKeyLeft, false}, Case{vb::vbKeyDown, false}, Case{vb::vbKeyA, false},
                         Case{vb::vbKeyQ, false}}) {
        SCOPED_TRACE(c.key);
        restart();
        // No time passes before the key, so only the key can hand over.
        key(start(), c.key);
        EXPECT_EQ(handedOver(), c.handsOver);
        if (c.handsOver) expectHandedOverOnce();
    }
}

TEST_F(SplashTest, AMissingOrUnreadableLogoEndsTheGameNamingTheFile) {
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing" : "unreadable");
        restart();
        ownCopyOf("Data");
        const QString logo = gameDir() + "/Data/VarLogo.jpg";
        ASSERT_TRUE(QFile::remove(logo));
        if (!missing) {
            // The file exists but holds text, so it cannot be read as a picture: 481 rather than
            // 53.
            QFile broken(logo);
            ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
            broken.write("not a picture");
        }
        runtime().dispatch([] { vb::form<Form7>().Show(); });
        const auto shown = boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].contains(missing ? "Chyba za běhu 53" : "Chyba za běhu 481")) << shown[0].toStdString();
        EXPECT_TRUE(shown[0].contains("VarLogo.jpg")) << shown[0].toStdString();
        EXPECT_TRUE(runtime().ended());
    }
}

}  // namespace
