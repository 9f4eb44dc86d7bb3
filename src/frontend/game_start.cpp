#include "frontend/game_start.h"

#include <QApplication>

#include "frontend/form7.h"
#include "frontend/screens.h"
#include "platform/gamelock.h"
#include "platform/paths.h"
#include "platform/runtime.h"

int runGame(const QString& gameDir) {
    vb::setGameDir(gameDir);
    const auto lock = vb::claimGameFolder(vb::GameDir());
    if (!lock) return kStartRefused;
    registerScreens();
    vb::Runtime& rt = vb::Runtime::instance();
    rt.onEnd = [] { QCoreApplication::quit(); };
    rt.dispatch([] { vb::form<Form7>().Show(); });
    if (rt.ended()) return 0;
    return QApplication::exec();
}
