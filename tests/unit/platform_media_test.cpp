// The sound and music player, the file dialog and the screens' cursor.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/commondialog.h"
#include "platform/mmcontrol.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "support/game_fixture.h"

namespace {

class Player : public vb::Form {
public:
    Player() : vb::Form("Player"), Hudba(*this, nullptr, "Hudba"), Dialog1(*this, nullptr, "Dialog1") {}
    vb::MMControl Hudba;
    vb::CommonDialog Dialog1;
};

class MediaTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        runtime().registerScreen<Player>("Player");
    }
    Player& player() { return vb::form<Player>(); }
    // "Open" and "Play" on the real player, then the events until it counts as stopped again.
    void playUntilStopped(vb::MMControl& zvuk) {
        runtime().dispatch([&] {
            zvuk.setCommand("Open");
            zvuk.setCommand("Play");
        });
        QElapsedTimer waited;
        waited.start();
        while (zvuk.Mode() != vb::mciModeStop && waited.elapsed() < 5000) QCoreApplication::processEvents();
        EXPECT_EQ(zvuk.Mode(), vb::mciModeStop);
    }
};

TEST_F(MediaTest, CommandsAreRecordedInOrderWithTheirFile) {
    vb::MMControl& hudba = player().Hudba;
    EXPECT_EQ(hudba.Mode(), vb::mciModeNotOpen);
    hudba.setFileName("/hudba/pisen.mp3");
    hudba.setCommand("Open");
    EXPECT_EQ(hudba.Mode(), vb::mciModeStop);
    hudba.setCommand("Play");
    EXPECT_EQ(hudba.Mode(), vb::mciModePlay);
    hudba.endOfSound();
    EXPECT_EQ(hudba.Mode(), vb::mciModeStop);  // 525: the song has played to its end
    hudba.setCommand("Close");
    EXPECT_EQ(hudba.Mode(), vb::mciModeNotOpen);  // a closed player is not "stopped"
    ASSERT_EQ(session().sounds.size(), 3u);
    EXPECT_EQ(session().sounds[0].command, "Open");
    EXPECT_EQ(session().sounds[0].file, "/hudba/pisen.mp3");
    EXPECT_EQ(session().sounds[2].command, "Close");
}

// Without a recorder the real player is used; a file that cannot be played, or a machine without
// sound, is no error: the player just counts as stopped.
TEST_F(MediaTest, ARealPlayerWithNothingToPlayReportsStoppedWithoutError) {
    vb::MMControl::setRecorder(nullptr);
    vb::MMControl& zvuk = player().Hudba;
    zvuk.setFileName(vb::GameDir() + "\\Zvuk\\neni.wav");
    playUntilStopped(zvuk);
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(runtime().ended());
}

// What reaches the log below the player's filter, as "category | message".
class LoggedWarnings {
public:
    LoggedWarnings() {
        lines().clear();
        previous_ = qInstallMessageHandler(capture);
        vb::MMControl::warnOnce();
    }
    ~LoggedWarnings() { qInstallMessageHandler(previous_); }
    static std::vector<QString>& lines() {
        static std::vector<QString> l;
        return l;
    }

private:
    static void capture(QtMsgType, const QMessageLogContext& context, const QString& message) {
        lines().push_back(QString(context.category ? context.category : "") + " | " + message);
    }
    QtMessageHandler previous_;
};

TEST(MediaWarnings, EachMediaWarningIsLoggedOnceAndNoOtherIsHeldBack) {
    LoggedWarnings logged;
    for (const char* category : {"qt.multimedia.player", "qt.multimedia.player", "qt.multimedia.player",
                                 "qt.multimedia.audio", "qt.widgets", "qt.widgets"})
        QMessageLogger(nullptr, 0, nullptr, category).warning("Warning: no sound output (table)");
    QMessageLogger(nullptr, 0, nullptr, "qt.multimedia.player").warning("Warning: another fault (table)");
    QMessageLogger(nullptr, 0, nullptr, "qt.multimedia.player").info("Playing (table)");
    QMessageLogger(nullptr, 0, nullptr, "qt.multimedia.player").info("Playing (table)");
    EXPECT_EQ(LoggedWarnings::lines(), (std::vector<QString>{
                                           "qt.multimedia.player | Warning: no sound output (table)",
                                           "qt.multimedia.audio | Warning: no sound output (table)",
                                           "qt.widgets | Warning: no sound output (table)",
                                           "qt.widgets | Warning: no sound output (table)",
                                           "qt.multimedia.player | Warning: another fault (table)",
                                           "qt.multimedia.player | Playing (table)",
                                           "qt.multimedia.player | Playing (table)",
                                       }));
}

// A sound played again and again on a machine without sound output (a test machine), or a song
// that no installed decoder plays (MIDI), warns once at most, however often it plays; a song that
// cannot be played names the package of GStreamer's decoders.
TEST_F(MediaTest, ASoundPlayedAgainAndAgainWarnsOnceAtMost) {
    const QString midi = gameDir() + "/Save/pisen.mid";
    {
        QFile file(midi);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromHex("4d546864000000060000000100604d54726b0000000c00903c4060803c4000ff2f00"));
    }
    for (const QString& song : {vb::GameDir() + "\\Zvuk\\zasah.wav", midi}) {
        SCOPED_TRACE(song.toStdString());
        LoggedWarnings logged;
        vb::MMControl::setRecorder(nullptr);
        vb::MMControl& zvuk = player().Hudba;
        zvuk.setFileName(song);
        for (int round = 0; round < 3; ++round) playUntilStopped(zvuk);
        std::vector<QString> media, cannotPlay;
        for (const QString& line : LoggedWarnings::lines()) {
            if (line.startsWith("qt.multimedia") || line.startsWith("varhelin.sound")) media.push_back(line);
            if (line.startsWith("varhelin.sound")) cannotPlay.push_back(line);
        }
        std::vector<QString> distinct = media;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        EXPECT_EQ(media.size(), distinct.size()) << media.front().toStdString();
        for (const QString& line : cannotPlay) {
            EXPECT_TRUE(line.contains(QFileInfo(midi).fileName())) << line.toStdString();
            EXPECT_TRUE(line.contains("gstreamer1.0-plugins-good")) << line.toStdString();
        }
    }
}

TEST_F(MediaTest, ACancelledDialogIsAnErrorOnlyWhenAskedFor) {
    vb::CommonDialog& dialog = player().Dialog1;
    dialog.ShowOpen();  // nothing queued: the player cancelled
    EXPECT_TRUE(dialog.FileName().isEmpty());
    dialog.setCancelError(true);
    try {
        dialog.ShowOpen();
        FAIL() << "a cancelled dialog should be error 32755";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), 32755);
    }
    session().queueFileChoice("/hudba/pisen.mp3");
    dialog.ShowOpen();
    EXPECT_EQ(dialog.FileName(), "/hudba/pisen.mp3");
}

TEST_F(MediaTest, EveryScreenStartsWithTheGamesCursor) {
    EXPECT_EQ(player().MousePointer(), vb::vbCustom);
    EXPECT_EQ(player().MouseIcon().size(), QSize(32, 32));
    EXPECT_EQ(vb::App::Path(), gameDir());
}

}  // namespace
