// The recovery of an interrupted save, fuzzed: a game folder of its own holds a player's valid
// save, a neighbouring player's folder and a score file beside the players folder; the input lays
// a staging folder and its marker (entries' names, kinds and bytes), entries beside them (the
// player's own files among them) and an unfinished creation of another hero in the players folder,
// then the recovery runs as a load runs it. Afterwards the player's folder is wholly one save: the
// previous one or the staged one, byte for byte, so every entry that is not one of the save's
// files is as it was (only the game's own leftovers ".<file>.novy" go); a staging folder with a
// marker that names only what a commit writes (its files, once each, deleting only the positions,
// nothing in its way) always goes into place, whatever its files hold, as a commit is final; the
// hero can be continued whenever he could before and the previous save stayed; nothing outside the
// player's folder changed but an unfinished creation of nothing but the first files, which goes;
// no staging folder is left; and a second recovery changes nothing.
//
// The input is records separated by the byte 0x1E. A record is a kind, a name up to the first "/"
// and a payload after it. Kinds in small letters lay the entry in the staging folder, in capitals
// in the player's folder, each over what stands there:
//   f  a file holding the payload
//   d  a folder, holding a file "soubor" with the payload when there is one
//   l  a link; the payload's first byte picks its target: the neighbour's save, the neighbour's
//      folder, the score file, the player's Postava.sav, the player's folder, nothing, the game folder
//   p  a FIFO
//   c  a file holding the payload in the unfinished creation ".Novy.novy" of the players folder
//   C  a folder in the players folder, holding a file "soubor" with the payload when there is one
//   !  (no place) the recovery's operation number <name> fails, as a full disk would
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <vector>
#include <string>

#include "platform/diskfile.h"
#include "platform/errors.h"
#include "platform/filefaults.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/transaction.h"
#include "profiles/checked_save.h"
#include "profiles/save_files.h"
#include "profiles/savefolder.h"
#include "targets.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// The hidden folder a creation of the hero "Novy" builds before it renames it into place.
const char* const kCreation = ".Novy.novy";

// Every entry below a folder, links never followed, FIFOs never opened: the path below it with
// the entry's kind and a file's bytes or a link's target.
using Tree = std::map<std::string, std::string>;

Tree treeOf(const fs::path& root) {
    Tree tree;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        const std::string below = path.lexically_relative(root).string();
        const fs::file_status status = fs::symlink_status(path);
        if (fs::is_symlink(status)) {
            tree[below] = "link " + fs::read_symlink(path).string();
        } else if (fs::is_directory(status)) {
            tree[below] = "folder";
        } else if (fs::is_regular_file(status)) {
            std::ifstream in(path, std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            tree[below] = "file " + bytes.str();
        } else {
            tree[below] = "special";
        }
    }
    if (error) throw FuzzFault("the game folder cannot be listed");
    return tree;
}

void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A game folder in the temporary folder, removed whole (links never followed) when the run ends,
// with the game folder the game had before. Writes do not wait for the disk meanwhile: that only
// matters for a power cut.
class GameFolder {
public:
    GameFolder() : previous_(gameDirBefore()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/varhelin-recovery-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) throw FuzzFault("no temporary folder");
        root_ = pattern;
        vb::setGameDir(QFile::decodeName(root_.c_str()));
        vb::disk::setSyncing(false);
    }
    ~GameFolder() {
        vb::FileFaults::clear();
        vb::disk::setSyncing(true);
        vb::setGameDir(previous_);
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;
    const fs::path& root() const { return root_; }

private:
    // Asked once: a process without a game folder of its own has none, and would be told so each time.
    static const QString& gameDirBefore() {
        static const QString before = vb::GameDir();
        return before;
    }

    QString previous_;
    fs::path root_;
};

// One record of the input, laid into the folder (nothing when its entry cannot be made).
void lay(const std::string& record, const fs::path& player, const fs::path& root, std::optional<int>& failAt) {
    if (record.empty()) return;
    const char kind = record[0];
    const std::size_t slash = record.find('/', 1);
    const std::string name = record.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    const std::string payload = slash == std::string::npos ? std::string() : record.substr(slash + 1);
    if (kind == '!') {
        failAt = std::atoi(name.c_str());
        return;
    }
    if (name.empty() || name == "." || name == ".." || name.size() > 100 || name.find('\0') != std::string::npos)
        return;
    std::error_code ignored;
    const fs::path players = root / "Save";
    if (kind == 'c') {
        fs::create_directory(players / kCreation, ignored);
        if (!fs::is_directory(fs::symlink_status(players / kCreation))) return;
        fs::remove_all(players / kCreation / name, ignored);
        write(players / kCreation / name, payload);
        return;
    }
    if (kind == 'C') {
        if (name == "Hrac" || name == "Jiny") return;
        fs::remove_all(players / name, ignored);
        if (fs::create_directory(players / name, ignored) && !payload.empty()) write(players / name / "soubor", payload);
        return;
    }
    const bool beside = std::isupper(static_cast<unsigned char>(kind));
    const fs::path folder = beside ? player : player / ".ukladani";
    const fs::path at = folder / name;
    if (!beside) fs::create_directory(folder, ignored);
    // Laid only into real folders: a link in the staging folder's place is never written through.
    if (!fs::is_directory(fs::symlink_status(folder))) return;
    // Over what stands there: a FIFO of an earlier record is never opened to write it.
    fs::remove_all(at, ignored);
    switch (std::tolower(static_cast<unsigned char>(kind))) {
    case 'f': write(at, payload); break;
    case 'd':
        if (fs::create_directory(at, ignored) && !payload.empty()) write(at / "soubor", payload);
        break;
    case 'l': {
        const fs::path targets[] = {root / "Save/Jiny/Postava.sav", root / "Save/Jiny", root / "Jiny.bod",
                                    player / "Postava.sav", player, root / "nikde", root};
        const unsigned char pick = payload.empty() ? 0 : static_cast<unsigned char>(payload[0]);
        fs::create_symlink(targets[pick % std::size(targets)], at, ignored);
        break;
    }
    case 'p': ::mkfifo(at.c_str(), 0600); break;
    default: break;
    }
}

// The file of the save a name stands for, matched as the game matches names.
std::optional<QString> saveFileNamed(const QString& name) {
    for (const QString& file : profiles::SouboryUlozeni)
        if (file.compare(name, Qt::CaseInsensitive) == 0) return file;
    return std::nullopt;
}

// The same for a name on the disk; none for a name the game cannot spell (bytes that are no text).
std::optional<QString> saveFileNamed(const std::string& raw) {
    const QString name = QFile::decodeName(QByteArray::fromStdString(raw));
    if (QFile::encodeName(name).toStdString() != raw) return std::nullopt;
    return saveFileNamed(name);
}

// The player's folder as a load leaves it when the staging folder goes: without it and without
// the leftovers of an interrupted write of the game's own (".<file>.novy" of a save file in any
// letter case, a regular file); every other entry stays as it was.
Tree previousSave(const Tree& player) {
    Tree kept;
    for (const auto& [path, entry] : player) {
        const bool temporary = path.size() > 6 && path[0] == '.' && path.ends_with(".novy")
                               && saveFileNamed(path.substr(1, path.size() - 6)).has_value();
        const bool leftover = path.find('/') == std::string::npos && entry.rfind("file ", 0) == 0 && temporary;
        const bool staging = path == ".ukladani" || path.rfind(".ukladani/", 0) == 0;
        if (!staging && !leftover) kept[path] = entry;
    }
    return kept;
}

// The same with the staged save in place, when the staging folder has a marker: each staged file
// over the file the game reads under that name, each file the marker names deleted.
std::optional<Tree> stagedSave(const Tree& player, const Tree& previous, const QString& gameFolder) {
    const auto marker = player.find(".ukladani/hotovo");
    if (marker == player.end() || marker->second.rfind("file ", 0) != 0) return std::nullopt;
    const auto target = [&](const QString& file) {
        return QFile::encodeName(QFileInfo(vb::resolvePath(gameFolder + '\\' + file)).fileName()).toStdString();
    };
    Tree staged = previous;
    for (const auto& [path, entry] : player) {
        if (path.rfind(".ukladani/", 0) != 0 || entry.rfind("file ", 0) != 0) continue;
        if (const auto file = saveFileNamed(path.substr(10))) staged[target(*file)] = entry;
    }
    const QByteArray lines = QByteArray::fromStdString(marker->second.substr(5));
    for (const QString& line : vb::decodeLines(lines))
        if (const auto file = saveFileNamed(line)) staged.erase(target(*file));
    return staged;
}

// Whether the staging folder holds what a commit writes: a marker file whose lines each name the
// positions file, every other entry a regular file named after one of the save's files, no file
// named twice (in any letter case, staged or deleted), and no folder where a file goes.
bool isCommit(const Tree& player, const QString& gameFolder) {
    const auto marker = player.find(".ukladani/hotovo");
    if (player.count(".ukladani") == 0 || player.at(".ukladani") != "folder") return false;
    if (marker == player.end() || marker->second.rfind("file ", 0) != 0) return false;
    std::vector<QString> named;
    const auto name = [&](const std::optional<QString>& file) {
        if (!file || std::find(named.begin(), named.end(), *file) != named.end()) return false;
        named.push_back(*file);
        // The file the game reads under that name, in any letter case.
        const QString onDisk = QFileInfo(vb::resolvePath(gameFolder + '\\' + *file)).fileName();
        const auto target = player.find(QFile::encodeName(onDisk).toStdString());
        return target == player.end() || target->second != "folder";
    };
    for (const auto& [path, entry] : player) {
        if (path.rfind(".ukladani/", 0) != 0 || path == ".ukladani/hotovo") continue;
        if (path.find('/', 10) != std::string::npos) continue;  // inside a folder of its own: judged there
        if (entry.rfind("file ", 0) != 0 || !name(saveFileNamed(path.substr(10)))) return false;
    }
    for (const QString& line : vb::decodeLines(QByteArray::fromStdString(marker->second.substr(5)))) {
        const std::optional<QString> file = saveFileNamed(line);
        if (!file || *file != "Nedokonceno.lvl" || line.contains(QChar(0)) || !name(file)) return false;
    }
    return true;
}

// The tree split at the player's folder: what lies below it, and everything else.
std::pair<Tree, Tree> split(const Tree& all) {
    const std::string prefix = "Save/Hrac/";
    Tree player, rest;
    for (const auto& [path, entry] : all) {
        if (path.rfind(prefix, 0) == 0) player[path.substr(prefix.size())] = entry;
        else rest[path] = entry;
    }
    return {player, rest};
}

// The rest of the game folder as the menu's list leaves it: a hidden folder ".<name>.novy" of the
// players folder, named in text, that holds nothing but a creation's first files (regular files)
// goes whole, as an unfinished creation; nothing else changes.
Tree withoutCreations(const Tree& rest) {
    const auto isCreation = [&](const std::string& folder) {
        if (folder.rfind("Save/.", 0) != 0 || rest.at(folder) != "folder") return false;
        const std::string name = folder.substr(5);
        if (!name.ends_with(".novy") || name.find('/') != std::string::npos) return false;
        // A name that is no text is no hero's: the game never made it.
        if (QFile::encodeName(QFile::decodeName(QByteArray::fromStdString(name))).toStdString() != name) return false;
        return std::all_of(rest.begin(), rest.end(), [&](const auto& entry) {
            if (entry.first.rfind(folder + "/", 0) != 0) return true;
            const std::string file = entry.first.substr(folder.size() + 1);
            return (file == "Postava.sav" || file == "Svety.ini") && entry.second.rfind("file ", 0) == 0;
        });
    };
    std::vector<std::string> gone;
    for (const auto& entry : rest)
        if (isCreation(entry.first)) gone.push_back(entry.first);
    Tree kept;
    for (const auto& entry : rest) {
        const std::string& path = entry.first;
        if (std::none_of(gone.begin(), gone.end(), [&](const std::string& g) { return path == g || path.rfind(g + "/", 0) == 0; }))
            kept.insert(entry);
    }
    return kept;
}

// A load of the player as the menu's list and continue run it.
void recoverWithin(const QString& gameFolder) {
    profiles::discardUnfinishedCreations();
    try {
        vb::recoverFolder(gameFolder, profiles::ulozeniHrace("Hrac"));
    } catch (const vb::RuntimeError& e) {
        throw FuzzFault("the recovery failed: " + e.detail().toStdString());
    }
}

// Whether continue can load the hero.
bool continuable() {
    try {
        profiles::nactiZkontrolovanouHru("Hrac");
        return true;
    } catch (const vb::RuntimeError&) {
        return false;
    }
}

}  // namespace

void recovery(const std::uint8_t* data, std::size_t size) {
    const GameFolder game;
    const fs::path root = game.root(), player = root / "Save/Hrac";
    fs::create_directories(player);
    fs::create_directories(root / "Save/Jiny");
    write(player / "Postava.sav", "Hrac\r\n3\r\n1\r\n4\r\n16\r\n16\r\n125\r\nlektvar\r\nnic\r\nnic\r\nnic\r\nnic\r\n"
                                  "nic\r\nnic\r\nnic\r\nnic\r\nnic\r\n1\r\n0\r\n1000\r\nSvet1\r\n");
    write(player / "Svety.ini", "[Varhelin]\r\nObtiznost=2\r\nVec=nic\r\nRasa=Barbar\r\nKrize=10\r\nNedohrano=1\r\n");
    write(player / "Hlavni.ini", "[Varhelin]\r\nMana=50\r\n");
    write(player / "Hlavni.sav", "Svet1\r\n");
    write(player / "Nedokonceno.lvl", " 480 \r\n 480 \r\n");
    write(root / "Save/Jiny/Postava.sav", "Jiny\r\n");
    write(root / "Jiny.bod", "Jiny\r\n");

    const std::string input(reinterpret_cast<const char*>(data), size);
    std::optional<int> failAt;
    std::size_t start = 0;
    for (int records = 0; start <= input.size() && records < 16; ++records) {
        const std::size_t end = std::min(input.find('\x1e', start), input.size());
        lay(input.substr(start, end - start), player, root, failAt);
        start = end + 1;
    }

    const QString gameFolder = vb::GameDir() + "\\Save\\Hrac";
    const auto [laid, outside] = split(treeOf(root));
    const Tree previous = previousSave(laid);
    const std::optional<Tree> staged = stagedSave(laid, previous, gameFolder);
    const bool continuableBefore = continuable();

    if (failAt) {
        // A load stopped by a failing disk: the next load finishes the work.
        vb::FileFaults::failAt(*failAt);
        try {
            profiles::discardUnfinishedCreations();
            vb::recoverFolder(gameFolder, profiles::ulozeniHrace("Hrac"));
        } catch (const vb::RuntimeError&) {
        }
        vb::FileFaults::clear();
    }
    recoverWithin(gameFolder);
    const Tree after = treeOf(root);
    const auto [found, outsideNow] = split(after);
    if (outsideNow != withoutCreations(outside)) throw FuzzFault("something outside the player's folder changed");
    if (found.count(".ukladani")) throw FuzzFault("a staging folder is left");
    if (found != previous && found != staged) throw FuzzFault("the player's folder holds neither save whole");
    if (isCommit(laid, gameFolder) && found != staged) throw FuzzFault("a commit's marker stood and the save did not go in");
    if (continuableBefore && found == previous && !continuable()) throw FuzzFault("the hero cannot be continued");
    recoverWithin(gameFolder);
    if (treeOf(root) != after) throw FuzzFault("a second recovery changed the folder");
}

}  // namespace fuzz
