#include "platform/filefaults.h"

#include "platform/errors.h"

namespace vb {
namespace {
enum class Mode { Off, Watch, Fail, Crash };
struct Plan {
    Mode mode = Mode::Off;
    int at = 0;          // the operation that fails or crashes, counted from 1
    QString pathEnding;  // or, when set, the first operation on a path ending so
    QString refused;     // or, when set, every operation on a path holding it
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
void FileFaults::failOn(const QString& pathEnding) {
    arm(Mode::Fail, 0);
    plan().pathEnding = pathEnding;
}
void FileFaults::refuse(const QString& pathPart) {
    arm(Mode::Fail, 0);
    plan().refused = pathPart;
}
void FileFaults::watch() { arm(Mode::Watch, 0); }
void FileFaults::clear() { plan() = Plan{}; }
const QStringList& FileFaults::journal() { return plan().journal; }

void fileOperation(const QString& kind, const QString& path, const QString& detail) {
    Plan& p = plan();
    if (p.mode == Mode::Off) return;  // the game keeps no journal
    p.journal << kind + ' ' + path;
    if (!p.refused.isEmpty()) {
        if (path.contains(p.refused)) throw RuntimeError(errPathFileAccess, detail);
        return;
    }
    const bool chosen = p.pathEnding.isEmpty() ? p.journal.size() == p.at : path.endsWith(p.pathEnding);
    if (p.mode == Mode::Watch || !chosen) return;
    p.pathEnding.clear();
    p.at = 0;
    if (p.mode == Mode::Crash) throw SimulatedCrash{p.journal.back()};
    throw RuntimeError(errPathFileAccess, detail);
}

}  // namespace vb
