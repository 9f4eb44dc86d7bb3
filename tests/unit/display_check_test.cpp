// The game command's look at the desktop (tools/display-check.sh), which runs before the build: where
// the game could open no window it says what the game itself says, with the game's exit status, and
// it never refuses a display where an X server listens, nor a Qt platform the player chose.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <ostream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "support/displays.h"
#include "support/scripts.h"

namespace {

const QString kCheck = QString(VARHELIN_SOURCE_DIR) + "/tools/display-check.sh";

// A desktop as the game's environment describes it; "%1" in DISPLAY stands for a display number
// that no X server answers on, or that the test's own listener answers on.
struct Desktop {
    const char* name;
    const char* platform;  // QT_QPA_PLATFORM
    const char* display;   // DISPLAY
    const char* wayland;   // WAYLAND_DISPLAY
};
void PrintTo(const Desktop& d, std::ostream* os) { *os << d.name; }

QProcessEnvironment environment(const Desktop& d, int number) {
    QProcessEnvironment env = terminalEnvironment();
    if (*d.platform) env.insert("QT_QPA_PLATFORM", d.platform);
    if (*d.display) env.insert("DISPLAY", QString(d.display).arg(number));
    if (*d.wayland) {
        env.insert("WAYLAND_DISPLAY", d.wayland);
        env.insert("XDG_SESSION_TYPE", "wayland");
    }
    return env;
}

class DisplayCheckRefuses : public ::testing::TestWithParam<Desktop> {};

TEST_P(DisplayCheckRefuses, WithTheGamesOwnLineAndStatus) {
    const QProcessEnvironment env = environment(GetParam(), silentDisplayNumber());
    const Ran game = run(QString(VARHELIN_BUILT_GAME_DIR) + "/varhelin", {}, env, 30000);
    const Ran check = runScript(kCheck, {}, env);
    EXPECT_EQ(game.status, 1) << game.err.toStdString();
    EXPECT_EQ(check.status, game.status);
    EXPECT_EQ(check.err, game.err);
    EXPECT_EQ(check.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, DisplayCheckRefuses,
    ::testing::Values(Desktop{"NoDisplay", "", "", ""}, Desktop{"WaylandWithoutX", "", "", "wayland-97"},
                      Desktop{"SilentDisplay", "", ":%1", ""}, Desktop{"SilentScreen", "", "unix:%1.0", ""},
                      Desktop{"SilentDisplayOnWayland", "", ":%1", "wayland-97"},
                      Desktop{"SilentDisplayOverTcp", "", "127.0.0.1:%1", ""},
                      Desktop{"ChosenXWithoutDisplay", "xcb", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the X server listens: its abstract socket, as Xorg and Xwayland offer it, or its TCP port.
// Listening is all the check looks at; nothing here answers.
enum class Listener { None, Socket, Tcp };
struct Open {
    Desktop desktop;
    Listener listener;
};
void PrintTo(const Open& o, std::ostream* os) { *os << o.desktop.name; }

class XListener {
public:
    XListener(Listener kind, int number) {
        if (kind == Listener::Socket) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray name = "/tmp/.X11-unix/X" + QByteArray::number(number);
            std::copy(name.begin(), name.end(), address.sun_path + 1);  // sun_path[0] '\0': abstract
            listen(AF_UNIX, reinterpret_cast<sockaddr*>(&address), socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size()));
        } else if (kind == Listener::Tcp) {
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(uint16_t(6000 + number));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            listen(AF_INET, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
    }
    ~XListener() {
        if (fd_ >= 0) close(fd_);
    }
    bool listening(Listener kind) const { return kind == Listener::None || listening_; }

private:
    void listen(int family, const sockaddr* address, socklen_t size) {
        fd_ = socket(family, SOCK_STREAM, 0);
        listening_ = fd_ >= 0 && bind(fd_, address, size) == 0 && ::listen(fd_, 4) == 0;
    }
    int fd_ = -1;
    bool listening_ = false;
};

class DisplayCheckLetsThrough : public ::testing::TestWithParam<Open> {};

TEST_P(DisplayCheckLetsThrough, SilentlyWhereTheGameCanOpenAWindow) {
    const Open& o = GetParam();
    const int number = silentDisplayNumber();
    const XListener server(o.listener, number);
    ASSERT_TRUE(server.listening(o.listener));

    const Ran check = runScript(kCheck, {}, environment(o.desktop, number));
    EXPECT_EQ(check.status, 0) << check.err.toStdString();
    EXPECT_EQ(check.out + check.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, DisplayCheckLetsThrough,
    ::testing::Values(Open{{"Display", "", ":%1", ""}, Listener::Socket},
                      Open{{"Screen", "", "unix:%1.0", ""}, Listener::Socket},
                      Open{{"DisplayOnWayland", "", ":%1", "wayland-0"}, Listener::Socket},
                      Open{{"DisplayOverTcp", "", "127.0.0.1:%1", ""}, Listener::Tcp},
                      Open{{"ForwardedBySsh", "", "localhost:%1.0", ""}, Listener::Tcp},
                      Open{{"DisplayOnlyOverTcp", "", ":%1", ""}, Listener::Tcp},
                      Open{{"ChosenPlatform", "offscreen", "", ""}, Listener::None},
                      Open{{"ChosenWayland", "wayland", "", "wayland-0"}, Listener::None}),
    [](const auto& info) { return std::string(info.param.desktop.name); });

// The game command looks before it builds: where no window can open, nothing is built.
struct Start {
    const char* name;
    Desktop desktop;
    const char* steps;  // what ran, in order
    int status;
};
void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }

class GameCommand : public ::testing::TestWithParam<Start> {};

TEST_P(GameCommand, LooksAtTheDesktopBeforeItBuilds) {
    const Start& s = GetParam();
    QTemporaryDir project;
    ASSERT_TRUE(project.isValid());
    ASSERT_TRUE(QDir().mkpath(project.filePath("tools")));
    for (const char* script : {"run-game.sh", "display-check.sh"})
        ASSERT_TRUE(QFile::copy(QString(VARHELIN_SOURCE_DIR) + "/tools/" + script, project.filePath("tools/") + script));
    // The other steps only say that they ran; the refresh lays out a game that does the same.
    const QMap<QString, QByteArray> stubs{
        {"setup-packages.sh", "echo packages >>\"$STEPS\"\n"},
        {"build.sh", "echo build >>\"$STEPS\"\n"},
        {"refresh-game.sh", "echo refresh >>\"$STEPS\"\nmkdir -p \"$2\"\n"
                            "printf '#!/bin/sh\\necho game >>\"$STEPS\"\\n' >\"$2/varhelin\"\nchmod +x \"$2/varhelin\"\n"}};
    for (auto stub = stubs.begin(); stub != stubs.end(); ++stub) {
        QFile file(project.filePath("tools/" + stub.key()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(stub.value());
    }
    QProcessEnvironment env = environment(s.desktop, silentDisplayNumber());
    env.insert("STEPS", project.filePath("steps"));
    env.insert("XDG_DATA_HOME", project.filePath("data"));

    const Ran ran = runScript(project.filePath("tools/run-game.sh"), {}, env);
    EXPECT_EQ(ran.status, s.status) << ran.err.toStdString();
    QFile steps(project.filePath("steps"));
    ASSERT_TRUE(steps.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(steps.readAll()), s.steps);
    EXPECT_EQ(ran.err.count('\n'), s.status == 0 ? 0 : 1) << ran.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, GameCommand,
    ::testing::Values(Start{"NoDisplay", {"", "", "", ""}, "packages\n", 1},
                      Start{"SilentDisplay", {"", "", ":%1", ""}, "packages\n", 1},
                      Start{"ChosenPlatform", {"", "offscreen", "", ""}, "packages\nbuild\nrefresh\ngame\n", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
