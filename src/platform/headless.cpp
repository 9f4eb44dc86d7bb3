#include "platform/headless.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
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
// Counts the events that Qt delivers while it listens.
class Deliveries : public QObject {
public:
    Deliveries() { qApp->installEventFilter(this); }
    ~Deliveries() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override {
        ++count;
        return false;
    }
};

// What the game's event loop does once an event has returned to it: it delivers everything posted
// meanwhile (repaints, layouts, polish, the deletion of closed screens' widgets), the window
// system's events and Qt's due timers, turn after turn until nothing more comes. A headless run
// has no loop, so the session does it after every event that did not come from Qt (whose own
// event may still be under way), at each advance of the clock and at its end. Outside a loop a
// turn keeps the deferred deletions back; here no event is under way, so they go too.
void deliverPending() {
    static bool delivering = false;
    if (delivering) return;  // an event delivered here ran one of the game's: the turns go on anyway
    const QScopedValueRollback<bool> busy(delivering, true);
    Deliveries seen;
    do {
        seen.count = 0;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (seen.count > 0);
}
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
    rt.onEventReturned = deliverPending;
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
    deliverPending();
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
    deliverPending();
    Scheduler::instance().advance(ms);
}

void HeadlessSession::setDesktop(int width, int height) { setDesktopPixels(QSize(width, height)); }

}  // namespace vb
