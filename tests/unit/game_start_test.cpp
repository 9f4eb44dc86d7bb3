// Starting the game: one copy per game folder, and a clear word when there is no desktop.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSysInfo>
#include <QStringList>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/gamelock.h"
#include "support/game_fixture.h"

namespace {

// Every file and folder below `dir` with its size and time, to show that nothing changed.
QStringList snapshot(const QString& dir) {
    QStringList entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        entries << QString("%1 %2 %3").arg(info.filePath()).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
}

}  // namespace

class GameLockTest : public GameFixture {};

TEST_F(GameLockTest, SecondCopyIsToldAndChangesNothing) {
    const auto first = vb::claimGameFolder(gameDir());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(boxes().empty());

    const QStringList before = snapshot(gameDir());
    EXPECT_EQ(vb::claimGameFolder(gameDir()), nullptr);
    EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Varhelin | Varhelin už běží v jiném okně. Hru lze spustit jen jednou.")});
    EXPECT_EQ(snapshot(gameDir()), before);
}

TEST_F(GameLockTest, FolderIsFreeAgainWhenTheFirstCopyEnds) {
    vb::claimGameFolder(gameDir()).reset();
    EXPECT_NE(vb::claimGameFolder(gameDir()), nullptr);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(GameLockTest, OtherGameFoldersAreNotLocked) {
    QTemporaryDir other;
    const auto first = vb::claimGameFolder(gameDir());
    EXPECT_NE(vb::lockGameFolder(other.path()), nullptr);
}

// Only a running holder keeps the folder: a lock file left behind, even one that names a running
// process (a crashed copy's number taken by another program), is taken over at once.
TEST_F(GameLockTest, LockFileWithoutHolderIsTakenOver) {
    QFile left(gameDir() + "/varhelin.lock");
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    // As the earlier QLockFile wrote it: process, application, host, machine and boot.
    left.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n' +
               QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n');
    left.close();
    EXPECT_NE(vb::claimGameFolder(gameDir()), nullptr);
    EXPECT_TRUE(boxes().empty());
}

// A copy in another process holds the lock until it is killed; the lock file it leaves behind does
// not keep the next copy out.
TEST_F(GameLockTest, CopyKilledInAnotherProcessLeavesNoLock) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto lock = vb::lockGameFolder(gameDir());
        const char held = lock ? 'y' : 'n';
        (void)!write(ready[1], &held, 1);
        for (;;) pause();
    }
    close(ready[1]);
    char held = 0;
    pollfd answer{ready[0], POLLIN, 0};
    if (poll(&answer, 1, 10000) == 1) (void)!read(ready[0], &held, 1);
    close(ready[0]);
    if (held != 'y') {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    ASSERT_EQ(held, 'y') << "the other process did not take the lock";

    EXPECT_EQ(vb::lockGameFolder(gameDir()), nullptr);

    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(QFile::exists(gameDir() + "/varhelin.lock"));
    EXPECT_NE(vb::claimGameFolder(gameDir()), nullptr);
    EXPECT_TRUE(boxes().empty());
}

// The built game, started where no window can open, says why in one line instead of Qt's abort.
TEST(GameStart, WithoutDisplayExplainsAndEnds) {
    struct Case {
        const char* display;
        const char* says;
    };
    for (const Case& c : {Case{"", "there is no desktop display"},
                          Case{":97", "cannot open a window on the display :97"}}) {
        SCOPED_TRACE(c.display);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.remove("WAYLAND_DISPLAY");
        env.remove("DISPLAY");
        if (*c.display) env.insert("DISPLAY", c.display);
        QProcess game;
        game.setProcessEnvironment(env);
        game.start(QString(VARHELIN_BUILT_GAME_DIR) + "/varhelin", {});
        ASSERT_TRUE(game.waitForFinished(30000));
        const QString said = QString::fromUtf8(game.readAllStandardError());
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << said.toStdString();
        EXPECT_EQ(game.exitCode(), 1);
        EXPECT_TRUE(said.contains(QString("Varhelin: ") + c.says)) << said.toStdString();
        EXPECT_TRUE(said.contains("not after su -")) << said.toStdString();
        EXPECT_FALSE(said.contains("Reinstalling")) << said.toStdString();
    }
}
