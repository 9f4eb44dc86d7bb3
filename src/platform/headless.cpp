#include "platform/headless.h"

#include <QCoreApplication>
#include <QSettings>

#include "platform/clock.h"
#include "platform/commondialog.h"
#include "platform/diskfile.h"
#include "platform/mmcontrol.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "platform/screen.h"
#include "platform/timer.h"

namespace vb {

namespace {
// Qt's deferred deletions, which the game's event loop delivers once the running event has
// returned: the widgets of closed screens go here, where no event of theirs can be under way.
void deliverDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
}  // namespace

HeadlessSession::HeadlessSession(const QString& gameDir, const QString& configDir, double timerSeconds) {
    Runtime& rt = Runtime::instance();
    rt.reset();
    setHeadless(true);
    disk::setSyncing(false);
    setGameDir(gameDir);
    useVirtualClock(timerSeconds);
    resetRnd();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configDir);
    rt.answerer = [this](const MessageBoxShown& box) {
        if (!answers_.empty()) {
            const int answer = answers_.front();
            answers_.pop_front();
            return answer;
        }
        return (box.buttons & 7) == vbYesNo ? int(vbNo) : int(vbOK);
    };
    MMControl::setRecorder([this](const MMControl& player, const QString& command) {
        sounds.push_back({player.form().Name(), player.Name(), command, player.FileName()});
    });
    CommonDialog::setChooser([this] {
        if (fileChoices_.empty()) return QString();
        const QString choice = fileChoices_.front();
        fileChoices_.pop_front();
        return choice;
    });
}

HeadlessSession::~HeadlessSession() {
    Runtime::instance().reset();
    deliverDeletions();
    disk::setSyncing(true);
    setDesktopPixels({});
    MMControl::setRecorder(nullptr);
    CommonDialog::setChooser(nullptr);
}

std::vector<MessageBoxShown> HeadlessSession::takeBoxes() {
    const auto& all = Runtime::instance().boxesShown;
    std::vector<MessageBoxShown> fresh(all.begin() + std::min(boxesRead_, all.size()), all.end());
    boxesRead_ = all.size();
    return fresh;
}

void HeadlessSession::advance(qint64 ms) {
    deliverDeletions();
    Scheduler::instance().advance(ms);
}

void HeadlessSession::setDesktop(int width, int height) { setDesktopPixels(QSize(width, height)); }

}  // namespace vb
