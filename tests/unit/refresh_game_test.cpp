// The game command's refresh of the player's game folder from the build: the game's own files are
// replaced, the player's saves and scores never are, and a running copy is left alone.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/file.h>

#include "platform/gamelock.h"

namespace {

// What the build puts into a game folder, one file of each part.
constexpr const char* kGameFiles[] = {"varhelin", "varhelin-sound.so", "Data/ok.bmp", "Maps/Svet1.map", "Zvuk/mec.wav"};

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class RefreshGame : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(built_.isValid() && player_.isValid());
        for (const char* file : kGameFiles) write(built(file), QByteArray("new ") + file);
        QFile(built("varhelin")).setPermissions(QFile::permissions(built("varhelin")) | QFile::ExeOwner);
        QDir(built_.path()).mkdir("Save");
    }
    QString built(const QString& file) const { return built_.filePath(file); }
    QString player(const QString& file) const { return player_.filePath(file); }
    QString playerDir() const { return player_.path(); }
    // Runs the refresh; returns what it printed on either channel.
    QString refresh() {
        QProcess script;
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start("bash", {QString(VARHELIN_SOURCE_DIR) + "/tools/refresh-game.sh", built_.path(), player_.path()});
        EXPECT_TRUE(script.waitForFinished(30000));
        const QString printed = QString::fromUtf8(script.readAll());
        EXPECT_EQ(script.exitCode(), 0) << printed.toStdString();
        return printed;
    }

private:
    QTemporaryDir built_, player_;
};

}  // namespace

// The first run lays out the whole folder and takes over the heroes an earlier version saved in the
// build's own game folder.
TEST_F(RefreshGame, FirstRunLaysOutTheWholeGameFolder) {
    write(built("Save/Arkon/Postava.sav"), "hero in the build");
    write(built("Arkon.bod"), "score in the build");
    QDir(playerDir()).removeRecursively();
    refresh();
    for (const char* file : kGameFiles) EXPECT_EQ(read(player(file)), QByteArray("new ") + file) << file;
    EXPECT_TRUE(QFileInfo(player("varhelin")).isExecutable());
    EXPECT_EQ(read(player("Save/Arkon/Postava.sav")), "hero in the build");
    EXPECT_EQ(read(player("Arkon.bod")), "score in the build");
}

TEST_F(RefreshGame, ReplacesTheGamesFilesAndKeepsSavesAndScores) {
    write(player("varhelin"), "old game");
    write(player("varhelin-sound.so"), "old sound");
    write(player("Data/ok.bmp"), "old picture");
    write(player("Data/gone.txt"), "a file the new build no longer has");
    write(player("Save/Arkon/Postava.sav"), "hero");
    write(player("Save/Arkon/Hlavni.sav"), "worlds");
    write(player("Arkon.bod"), "score");
    write(built("Save/Arkon/Postava.sav"), "an older hero in the build");
    write(built("Arkon.bod"), "an older score in the build");

    refresh();

    EXPECT_EQ(read(player("varhelin")), "new varhelin");
    EXPECT_EQ(read(player("varhelin-sound.so")), "new varhelin-sound.so");
    EXPECT_EQ(read(player("Data/ok.bmp")), "new Data/ok.bmp");
    EXPECT_FALSE(QFile::exists(player("Data/gone.txt")));
    EXPECT_EQ(read(player("Save/Arkon/Postava.sav")), "hero");
    EXPECT_EQ(read(player("Save/Arkon/Hlavni.sav")), "worlds");
    EXPECT_EQ(read(player("Arkon.bod")), "score");
    EXPECT_FALSE(QFile::exists(player("Data.new")));
}

TEST_F(RefreshGame, LeavesTheFolderOfARunningCopyAlone) {
    write(player("Data/ok.bmp"), "old picture");
    const auto running = vb::lockGameFolder(playerDir());
    ASSERT_NE(running, nullptr);

    EXPECT_EQ(refresh(), "");  // the game's own Czech box says it, not an English line before it
    EXPECT_EQ(read(player("Data/ok.bmp")), "old picture");
    EXPECT_FALSE(QFile::exists(player("varhelin")));
}

// A copy of an earlier version, started before the update, holds the lock file it kept then.
TEST_F(RefreshGame, LeavesTheFolderOfACopyOfAnEarlierVersionAlone) {
    write(player("Data/ok.bmp"), "old picture");
    QFile lock(player("varhelin.lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    ASSERT_EQ(::flock(lock.handle(), LOCK_EX | LOCK_NB), 0);

    EXPECT_EQ(refresh(), "");
    EXPECT_EQ(read(player("Data/ok.bmp")), "old picture");
    lock.close();
    refresh();
    EXPECT_EQ(read(player("Data/ok.bmp")), "new Data/ok.bmp");
}
