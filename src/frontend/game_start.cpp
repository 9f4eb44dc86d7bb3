#include "frontend/game_start.h"

#include <QApplication>
#include <cstdio>

#include "frontend/form7.h"
#include "frontend/screens.h"
#include "platform/gamelock.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/screen.h"

int runGame(const QString& gameDir) {
    vb::setGameDir(gameDir);
    const auto lock = vb::claimGameFolder(vb::GameDir());
    if (!lock) return kStartRefused;
    registerScreens();
    vb::Runtime& rt = vb::Runtime::instance();
    rt.onEnd = [] { QCoreApplication::quit(); };
    // On a desktop too small for the screens even drawn smaller they are cut: the player is told why.
    if (const QString line = vb::smallDesktopLine(); !line.isEmpty())
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    rt.dispatch([] { vb::form<Form7>().Show(); });
    if (rt.ended()) return 0;
    return QApplication::exec();
}
