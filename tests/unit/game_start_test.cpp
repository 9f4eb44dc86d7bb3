// Starting the game: one copy per game folder, and a clear word when there is no desktop.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QStringList>

#include <csignal>
#include <ostream>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "frontend/game_start.h"
#include "platform/gamelock.h"
#include "support/displays.h"
#include "support/game_fixture.h"
#include "support/live_game.h"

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

// The lock needs no file: nothing is made in the game folder, so a folder that the player cannot
// write is locked as well, and a link standing where an earlier version kept its lock file is
// never followed (it made a file wherever the link pointed, at every start).
TEST_F(GameLockTest, NoFileIsMadeOrFollowedAndAReadOnlyFolderIsLockedToo) {
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("made-through-the-link");
    ASSERT_TRUE(QFile::link(target, gameDir() + "/varhelin.lock"));
    ASSERT_TRUE(QFile::setPermissions(gameDir(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
    const QStringList before = snapshot(gameDir());

    const auto first = vb::claimGameFolder(gameDir());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(vb::claimGameFolder(gameDir()), nullptr);
    EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Varhelin | Varhelin už běží v jiném okně. Hru lze spustit jen jednou.")});
    EXPECT_EQ(snapshot(gameDir()), before);
    EXPECT_FALSE(QFileInfo::exists(target));
    ASSERT_TRUE(QFile::setPermissions(gameDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Another account's install that the player may enter but not list (the game folder 711 for a
// player who is not its owner, or -wx for its owner), with Save writable: the game folder cannot
// be opened to carry a lock, the players folder can, and it keeps a second copy out. Played in a
// child process as that player: root, whom permissions do not stop, plays "nobody".
TEST_F(GameLockTest, AGameFolderThePlayerCannotListIsLockedThroughItsPlayersFolder) {
    QTemporaryDir install;
    const QString game = install.filePath("game");
    ASSERT_TRUE(QDir().mkpath(game + "/Save"));
    const bool root = geteuid() == 0;
    const auto mode = [](const QString& path, mode_t m) { ASSERT_EQ(chmod(QFile::encodeName(path).constData(), m), 0); };
    mode(install.path(), 0711);
    mode(game + "/Save", 0777);
    mode(game, root ? 0711 : 0311);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (root && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        const auto first = vb::lockGameFolder(game);
        if (!first) _exit(1);
        _exit(vb::lockGameFolder(game) ? 2 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    mode(game, 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no lock for the first copy, 2: a second copy locked it too, 3: no player";
    EXPECT_EQ(QDir(game).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"Save"});
    EXPECT_TRUE(QDir(game + "/Save").isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// A copy in another process holds the lock until it is killed, and not a moment longer.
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
    EXPECT_NE(vb::claimGameFolder(gameDir()), nullptr);
    EXPECT_TRUE(boxes().empty());
}

// A second copy is told in a real box, answered with a click, and its start ends with a status
// that says the game did not start, as a start without a display does.
class SecondCopy : public LiveGame {};

TEST_F(SecondCopy, EndsWithANonZeroStatusAfterItsBox) {
    const auto first = vb::lockGameFolder(gameDir());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(runGame(gameDir()), 0);
    EXPECT_EQ(answered, std::vector<QString>{QString::fromUtf8("Varhelin | Varhelin už běží v jiném okně. Hru lze spustit jen jednou.")});
    EXPECT_EQ(vb::Runtime::instance().loadedScreen("Form7"), nullptr);
}

// The built game, started where no window can open, says why in one line, and nothing else: not Qt's
// abort, nor its own lines about the display, nor, on a Wayland desktop, that Qt has no Wayland
// plugin (the game asks for X unless the player chose).
struct NoWindow {
    const char* name;
    bool display;  // DISPLAY names a display that cannot answer
    const char* wayland;
    const char* says;  // "%1" stands for that display
};

void PrintTo(const NoWindow& c, std::ostream* os) { *os << c.name; }

class GameStartWithoutWindow : public ::testing::TestWithParam<NoWindow> {};

TEST_P(GameStartWithoutWindow, ExplainsInOneLineAndEnds) {
    const NoWindow& c = GetParam();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY", "XDG_SESSION_TYPE"}) env.remove(name);
    const QString display = silentDisplay();
    if (c.display) env.insert("DISPLAY", display);
    if (*c.wayland) {
        env.insert("WAYLAND_DISPLAY", c.wayland);
        env.insert("XDG_SESSION_TYPE", "wayland");
    }
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QString(VARHELIN_BUILT_GAME_DIR) + "/varhelin", {});
    ASSERT_TRUE(game.waitForFinished(30000));
    const QString said = QString::fromUtf8(game.readAllStandardError());
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << said.toStdString();
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_EQ(said, QString("Varhelin: %1 Start it from a terminal of your desktop session, as your own user (not after su -).\n")
                        .arg(c.display ? QString(c.says).arg(display) : QString(c.says)));
}

INSTANTIATE_TEST_SUITE_P(
    Displays, GameStartWithoutWindow,
    ::testing::Values(NoWindow{"NoDisplay", false, "", "there is no desktop display (DISPLAY is not set)."},
                      NoWindow{"UnreachableDisplay", true, "", "cannot open a window on the display %1."},
                      NoWindow{"WaylandDesktop", true, "wayland-97", "cannot open a window on the display %1."},
                      NoWindow{"WaylandWithoutX", false, "wayland-97", "there is no desktop display (DISPLAY is not set)."}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a sound server, or without its sound module, the game plays on in silence and says why in
// one line, however often its song is asked to play: the menu starts it, and restarts it every second
// while it counts as stopped.
struct NoSound {
    const char* name;
    bool module;  // varhelin-sound.so beside the executable
    const char* says;  // %1: the game folder
};
void PrintTo(const NoSound& c, std::ostream* os) { *os << c.name; }

class GameStartWithoutSound : public ::testing::TestWithParam<NoSound> {};

TEST_P(GameStartWithoutSound, SaysWhyInOneLine) {
    const NoSound& c = GetParam();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString built = VARHELIN_BUILT_GAME_DIR, game = tmp.filePath("game");
    ASSERT_TRUE(QDir().mkpath(game + "/Save"));
    ASSERT_TRUE(QFile::copy(built + "/varhelin", game + "/varhelin"));
    if (c.module) {
        ASSERT_TRUE(QFile::copy(built + "/varhelin-sound.so", game + "/varhelin-sound.so"));
    }
    for (const char* folder : {"Data", "Maps", "Zvuk"}) ASSERT_TRUE(QFile::link(built + "/" + folder, game + "/" + folder));
    ASSERT_TRUE(QDir().mkpath(tmp.filePath("config/Varhelin")));
    QFile settings(tmp.filePath("config/Varhelin/Varhelin.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Hudba]\nVypnuta=Ne\nSkladbaLoad=" + QFile::encodeName(game) + "/Zvuk/zasah.wav\n");
    settings.close();
    ASSERT_TRUE(QDir().mkpath(tmp.filePath("run")));
    QFile::setPermissions(tmp.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", tmp.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", tmp.filePath("run"));
    env.insert("PULSE_SERVER", "unix:" + tmp.filePath("no-sound-server"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(game + "/varhelin", {});
    ASSERT_TRUE(process.waitForStarted(10000));
    // The splash gives way to the menu after 4 s; then the song plays, fails and restarts twice.
    QByteArray said;
    QElapsedTimer clock;
    clock.start();
    qint64 heardAt = -1;
    while (clock.elapsed() < 20000 && (heardAt < 0 || clock.elapsed() < heardAt + 2500)) {
        process.waitForReadyRead(100);
        said += process.readAllStandardError();
        if (heardAt < 0 && said.contains("sound")) heardAt = clock.elapsed();
    }
    process.kill();
    process.waitForFinished(10000);
    said += process.readAllStandardError();

    QStringList lines = QString::fromUtf8(said).split('\n', Qt::SkipEmptyParts);
    // Qt's offscreen platform, which only tests use, has its own say about windows.
    lines.removeIf([](const QString& line) { return line.startsWith("This plugin does not support"); });
    EXPECT_EQ(lines, QStringList{QString(c.says).replace("%1", game)});
}

INSTANTIATE_TEST_SUITE_P(
    Sound, GameStartWithoutSound,
    ::testing::Values(NoSound{"NoSoundServer", true,
                              "Varhelin: no sound server (PulseAudio or PipeWire) answers; the game goes on without sound."},
                      NoSound{"NoSoundModule", false, "Varhelin: plays without sound: %1/varhelin-sound.so is missing."}),
    [](const auto& info) { return std::string(info.param.name); });
