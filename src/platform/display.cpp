#include "platform/display.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace vb {

namespace {

const char* const kHint = "Start it from a terminal of your desktop session, as your own user (not after su -).";

QtMessageHandler previousHandler = nullptr;

// Qt reports a display it cannot open as a fatal "no Qt platform plugin could be initialized".
void guardHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && message.contains("platform plugin")) {
        const QByteArray display = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? qgetenv("DISPLAY")
                                                                                   : qgetenv("WAYLAND_DISPLAY");
        std::fprintf(stderr, "Varhelin: cannot open a window on the display %s. %s\n", display.constData(), kHint);
        std::_Exit(1);
    }
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

bool desktopAvailable() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "Varhelin: there is no desktop display (DISPLAY is not set). %s\n", kHint);
        return false;
    }
    previousHandler = qInstallMessageHandler(guardHandler);
    return true;
}

}  // namespace vb
