#pragma once
// A test's own game: a temporary game folder with the built data and an empty Save/, a virtual
// clock, scripted message boxes, recorded sounds and a settings store of its own. Screens are
// driven as a player drives them: clicks, mouse buttons and keys.
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "platform/control.h"
#include "platform/headless.h"
#include "platform/runtime.h"

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts the game afresh within one test (a case of a table): a new session with an empty
    // Save/ and an empty settings store.
    void restart();
    // Starts the game afresh on the same game folder and settings store, as after a crash or a
    // quit: the screens and the session go, the files stay.
    void relaunch();

    const QString& gameDir() const { return gameDir_; }
    QString savePath(const QString& relative) const { return gameDir_ + "/Save/" + relative; }
    vb::HeadlessSession& session() { return *session_; }
    vb::Runtime& runtime() { return vb::Runtime::instance(); }

    // A player's click (down, up, click) on a control that a player can reach.
    void click(vb::Control& control, int button = vb::vbLeftButton);
    void mouseDown(vb::Control& control, int button = vb::vbLeftButton);
    void mouseUp(vb::Control& control, int button = vb::vbLeftButton);
    // A key pressed and released on a shown screen.
    void key(vb::Form& screen, int keyCode);
    void advance(qint64 ms) { session_->advance(ms); }
    // The texts of the message boxes shown since the last call, as "title | text".
    std::vector<QString> boxes();

    // Everything under the test's folder (game folder, settings) without following links: each
    // path below it with a file's bytes, "dir" for a folder, "-> target" for a link and "special"
    // for a FIFO (never opened), so any removal or change shows.
    std::map<QString, QByteArray> everything() const;

    // Replaces a data file of this test's game folder (the built ones are shared read-only links).
    void ownCopyOf(const QString& folder);

private:
    QTemporaryDir tmp_;
    QString gameDir_;
    std::unique_ptr<vb::HeadlessSession> session_;
};
