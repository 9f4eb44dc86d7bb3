#pragma once
// The file layer's one fault-injection point, for tests. Every operation the game does on a file or
// folder (a read, a write, a rename, a removal, a folder made or removed) passes fileOperation()
// first, which counts it, notes it in a journal and, when a test has armed it, fails or "crashes"
// at the chosen one, before the disk is touched:
//
//   vb::FileFaults::failAt(3);   // the 3rd operation from now throws RuntimeError 75 naming its file
//   vb::FileFaults::crashAt(3);  // the 3rd operation throws vb::SimulatedCrash: the program stops
//   vb::FileFaults::failOn("/Svety.ini");  // the first operation on a path ending so fails
//   vb::FileFaults::refuse("/.ukladani");  // every operation on a path holding it fails, as in a
//                                          // folder the player may neither read nor write
//   vb::FileFaults::watch();     // no fault, only the journal, to learn a save's operations
//   vb::FileFaults::journal();   // the operations since the last arming, "rename <path>" each
//   vb::FileFaults::clear();     // disarmed and no journal, as in the game
//
// A test walks N over every operation of a save: crashAt(N), play the save, catch SimulatedCrash,
// start the game afresh on the same folder and check what the next load finds.
#include <QString>
#include <QStringList>

namespace vb {

// Thrown at the armed operation in crash mode. It is no std::exception, so no handler of the game
// and not the dispatcher catches it: it unwinds to the test like a killed process.
struct SimulatedCrash {
    QString operation;
};

class FileFaults {
public:
    static void failAt(int n);
    static void crashAt(int n);
    static void failOn(const QString& pathEnding);
    static void refuse(const QString& pathPart);
    static void watch();
    static void clear();
    // Operations since the last arming or watch(), in order: the kind ("read", "write", "rename", "remove",
    // "mkdir", "rmdir") and the path on disk.
    static const QStringList& journal();
};

// Called by the file layer before each operation: counts it, then fails or crashes when armed.
// `detail` is the path the game knows the file by, named in the error.
void fileOperation(const QString& kind, const QString& path, const QString& detail);

}  // namespace vb
