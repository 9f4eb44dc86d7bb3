// Varhelin: starts the runtime in the game's folder, one copy at a time, and shows the splash screen.
#include <QApplication>

#include "frontend/game_start.h"
#include "platform/czech.h"
#include "platform/display.h"

int main(int argc, char** argv) {
    // Qt's FFmpeg media backend is unreliable here; GStreamer plays the game's WAV and MP3 files.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    if (!vb::desktopAvailable()) return kStartRefused;
    QApplication app(argc, argv);
    vb::desktopOpened();
    if (!vb::speakCzech())
        qWarning("Varhelin: Qt's Czech texts (qtbase_cs.qm) are missing; install the Debian package qt6-translations-l10n");
    return runGame(QCoreApplication::applicationDirPath());
}
