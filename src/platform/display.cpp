/*
 * Keeps Qt from aborting with its own advice when no desktop display can be opened.
 * desktopAvailable() must run first: it checks the environment and installs guardHandler. From
 * then on, Qt's non-fatal messages are held in a list behind heldMutex, and a fatal
 * platform-plugin message ends the program with the game's one line. desktopOpened() then puts the
 * earlier handler back and replays the held messages through it, in order.
 */
#include "platform/display.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace vb {

namespace {

const char* const kHint = "Start it from a terminal of your desktop session, as your own user (not after su -).";

struct Held {
    QtMsgType type;
    QByteArray category;
    QString message;
};

QtMessageHandler previousHandler = nullptr;
std::mutex heldMutex;
std::vector<Held> held;

void pass(QtMsgType type, const char* category, const QString& message) {
    // Only the category is carried over; file, line and function stay empty.
    const QMessageLogContext context(nullptr, 0, nullptr, category);
    // With no earlier handler, the message is dropped.
    if (previousHandler) previousHandler(type, context, message);
}

// Qt reports a display it cannot open with two warnings of its own and then a fatal "no Qt platform
// plugin could be initialized"; only the game's line is printed for it.
void guardHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && message.contains("platform plugin")) {
        // The variable named in the line follows the platform Qt was asked for, so a Wayland
        // failure reports WAYLAND_DISPLAY.
        const bool wayland = qgetenv("QT_QPA_PLATFORM").startsWith("wayland");
        const QByteArray display = qgetenv(wayland ? "WAYLAND_DISPLAY" : "DISPLAY");
        std::fprintf(stderr, "Varhelin: cannot open a window on the display %s. %s\n", display.constData(), kHint);
        // std::_Exit skips atexit handlers and static destructors, so Qt's own abort never
        // follows.
        std::_Exit(1);
    }
    if (type == QtFatalMsg) {
        pass(type, context.category, message);
        return;
    }
    const std::lock_guard lock(heldMutex);
    // The category is copied into a QByteArray, so the held entry outlives the context it came
    // from.
    held.push_back({type, QByteArray(context.category), message});
}

}  // namespace

bool desktopAvailable() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            std::fprintf(stderr, "Varhelin: there is no desktop display (DISPLAY is not set). %s\n", kHint);
            return false;
        }
        // xcb is set only when the player chose no platform and DISPLAY exists.
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    previousHandler = qInstallMessageHandler(guardHandler);
    return true;
}

void desktopOpened() {
    // Restoring the handler first sends messages logged during the replay straight on, instead of
    // into the list being read.
    qInstallMessageHandler(previousHandler);
    const std::lock_guard lock(heldMutex);
    // A null category stays null rather than becoming an empty string.
    for (const Held& h : held) pass(h.type, h.category.isNull() ? nullptr : h.category.constData(), h.message);
    held.clear();
}

}  // namespace vb
