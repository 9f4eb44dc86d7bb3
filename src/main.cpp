// Varhelin: starts the runtime in the game's folder, one copy at a time, and shows the splash screen.
#include <QApplication>
#include <cstdio>

#include "frontend/form7.h"
#include "frontend/screens.h"
#include "platform/czech.h"
#include "platform/display.h"
#include "platform/gamelock.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/screen.h"

int main(int argc, char** argv) {
    // Qt's FFmpeg media backend is unreliable here; GStreamer plays the game's WAV and MP3 files.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    if (!vb::desktopAvailable()) return 1;
    QApplication app(argc, argv);
    vb::desktopOpened();
    if (!vb::speakCzech())
        qWarning("Varhelin: Qt's Czech texts (qtbase_cs.qm) are missing; install the Debian package qt6-translations-l10n");
    vb::setGameDir(QCoreApplication::applicationDirPath());
    const auto lock = vb::claimGameFolder(vb::GameDir());
    if (!lock) return 0;
    registerScreens();
    vb::Runtime& rt = vb::Runtime::instance();
    rt.onEnd = [] { QCoreApplication::quit(); };
    // On a desktop too small for the screens even drawn smaller they are cut: the player is told why.
    if (const QString line = vb::smallDesktopLine(); !line.isEmpty())
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    rt.dispatch([] { vb::form<Form7>().Show(); });
    if (rt.ended()) return 0;
    return app.exec();
}
