#include "platform/filefaults.h"

#include "platform/errors.h"

namespace vb {
namespace {
enum class Mode { Off, Watch, Fail, Crash };
struct Plan {
    Mode mode = Mode::Off;
    int at = 0;
    QStringList journal;
};
Plan& plan() {
    static Plan p;
    return p;
}
void arm(Mode mode, int n) {
    FileFaults::clear();
    plan().mode = mode;
    plan().at = n;
}
}  // namespace

void FileFaults::failAt(int n) { arm(Mode::Fail, n); }
void FileFaults::crashAt(int n) { arm(Mode::Crash, n); }
void FileFaults::watch() { arm(Mode::Watch, 0); }
void FileFaults::clear() { plan() = Plan{}; }
const QStringList& FileFaults::journal() { return plan().journal; }

void fileOperation(const QString& kind, const QString& path, const QString& detail) {
    Plan& p = plan();
    if (p.mode == Mode::Off) return;  // the game keeps no journal
    p.journal << kind + ' ' + path;
    if (p.mode == Mode::Watch || p.journal.size() != p.at) return;
    if (p.mode == Mode::Crash) throw SimulatedCrash{p.journal.back()};
    throw RuntimeError(errPathFileAccess, detail);
}

}  // namespace vb
