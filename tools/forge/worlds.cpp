// Compiles the readable world sources assets/worlds/SvetN.txt into the game's Maps/SvetN.map (224 tile
// codes, row by row) and Maps/SvetN.obk (the landscape set, then Left, Top and code per object).
//
// A source holds, in this order (blank lines and lines starting with "//" are skipped outside the map):
//   set N                    the landscape set, 0 to 2
//   map                      then exactly 14 rows of 16 tile letters (letters: assets/tiles/legend.md)
//   objects                  then one object per line: index column row code-or-name
// The index must count up from 0, so a source states the index that quests and saves depend on.
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>

#include "forge.h"

namespace forge {
namespace {

constexpr int kColumns = 16, kRows = 14, kMaxObjects = 50, kCell = 480;
constexpr int kOpenGate = 33;  // painted by the game over a gate whose key is taken, never by a map

// The pictures each landscape set holds: the volcanic set has no well.
int pictureCount(int set) { return set == 2 ? 33 : 34; }

// Names a source may use instead of an object code; the monsters go by the names the fight shows.
const QHash<QString, int>& objectNames() {
    static const QHash<QString, int> names = [] {
        QHash<QString, int> n{{"klíč", 1}, {"zlato", 2}, {"lektvar", 3}, {"zesílený lektvar", 26},
                              {"darion", 25}, {"bard", 45}, {"flétna", 46}, {"dahak", 47},
                              {"maník", 62}, {"runa", 63}};
        const char* monsters[] = {"Bojovník", "Válečník", "Berserkr", "Gladiátor", "Titán", "Čaroděj",
                                  "Mág", "Arcimág", "Elementární bytost", "Elementární válečník",
                                  "Černý rytíř", "Kamenný válečník", "Kamenný mág", "Pseudo-bytost",
                                  "Pseudo-čaroděj", "Zloděj duší", "Hadí muž", "Ohnivý golem",
                                  "Ohnivý mág", "Pekelný kostlivec", "Strážce brány"};
        int code = 4;
        for (const char* m : monsters) n.insert(QString::fromUtf8(m).toLower(), code++);
        return n;
    }();
    return names;
}

// The letter of every picture, read from the legend's table (column "letter", `x` in backticks).
QHash<QChar, int> readLegend(const QString& assetsDir) {
    const QString path = assetsDir + "/tiles/legend.md";
    QHash<QChar, int> pictureOf;
    int pictureColumn = -1, letterColumn = -1;
    for (const QString& line : readSource(path).split('\n')) {
        if (!line.startsWith('|')) continue;
        const QStringList cells = line.split('|');
        if (pictureColumn < 0) {
            for (int i = 0; i < cells.size(); ++i) {
                if (cells[i].trimmed() == "picture") pictureColumn = i;
                if (cells[i].trimmed() == "letter") letterColumn = i;
            }
            continue;
        }
        bool isNumber = false;
        const int picture = cells.value(pictureColumn).trimmed().toInt(&isNumber);
        const QString letter = cells.value(letterColumn).trimmed();
        if (!isNumber || letter.size() != 3 || !letter.startsWith('`')) continue;
        if (pictureOf.contains(letter[1])) fail(path + ": letter " + letter + " stands for two pictures");
        pictureOf.insert(letter[1], picture);
    }
    if (letterColumn < 0 || pictureOf.isEmpty()) fail(path + ": no table with the columns picture and letter");
    return pictureOf;
}

struct WorldObject { int column, row, code; };
struct World { int set = -1; QList<int> tiles; QList<WorldObject> objects; };

class SourceReader {
public:
    SourceReader(const QString& path, const QHash<QChar, int>& pictureOf) : path_(path), pictureOf_(pictureOf) {}

    World read() {
        const QStringList lines = readSource(path_).split('\n');
        enum { Head, Map, Objects } section = Head;
        for (lineNo_ = 1; lineNo_ <= lines.size(); ++lineNo_) {
            QString line = lines[lineNo_ - 1];
            line.remove('\r');
            if (section == Map && line.trimmed() != "objects") {
                readRow(line);
                if (world_.tiles.size() == kColumns * kRows) section = Head;
                continue;
            }
            line = line.trimmed();
            if (section == Map) shortMap();
            if (line.isEmpty() || line.startsWith("//")) continue;
            if (line.startsWith("set ")) readSet(line.mid(4).trimmed());
            else if (line == "map") {
                if (!world_.tiles.isEmpty()) error("a second map");
                section = Map;
            }
            else if (line == "objects") section = Objects;
            else if (section == Objects) readObject(line);
            else error("expected \"set N\", \"map\" or \"objects\", found \"" + line + "\"");
        }
        if (section == Map) shortMap();
        if (world_.set < 0) error("no \"set N\" line");
        if (world_.tiles.isEmpty()) error("no map");
        return world_;
    }

private:
    [[noreturn]] void error(const QString& what) const { fail(QString("%1:%2: %3").arg(path_).arg(lineNo_).arg(what)); }
    [[noreturn]] void shortMap() const {
        error(QString("the map has %1 rows, expected %2").arg(world_.tiles.size() / kColumns).arg(kRows));
    }

    void readSet(const QString& text) {
        bool ok = false;
        world_.set = text.toInt(&ok);
        if (!ok || world_.set < 0 || world_.set > 2) error("the landscape set must be 0, 1 or 2, not \"" + text + "\"");
    }

    void readRow(const QString& row) {
        if (world_.set < 0) error("\"set N\" must come before the map");
        if (row.size() != kColumns) error(QString("a map row has %1 letters, expected %2").arg(row.size()).arg(kColumns));
        for (QChar letter : row) {
            const int picture = pictureOf_.value(letter, 0);
            if (picture == 0) error(QString("unknown tile letter '%1'").arg(letter));
            if (picture == kOpenGate) error("the open gate is painted by the game, a map cannot hold it");
            if (picture > pictureCount(world_.set))
                error(QString("tile '%1' (picture %2) is not in landscape set %3").arg(letter).arg(picture).arg(world_.set));
            world_.tiles.append(picture - 1);
        }
    }

    void readObject(const QString& line) {
        static const QRegularExpression form(R"(^(\d+)\s+(\d+)\s+(\d+)\s+(.+)$)");
        const QRegularExpressionMatch m = form.match(line);
        if (!m.hasMatch()) error("an object line is \"index column row code-or-name\", not \"" + line + "\"");
        const int index = m.captured(1).toInt(), column = m.captured(2).toInt(), row = m.captured(3).toInt();
        if (index != world_.objects.size()) error(QString("object index %1, expected %2").arg(index).arg(world_.objects.size()));
        if (index >= kMaxObjects) error(QString("more than %1 objects").arg(kMaxObjects));
        if (column >= kColumns || row >= kRows) error(QString("cell (%1, %2) is outside the map").arg(column).arg(row));
        world_.objects.append({column, row, objectCode(m.captured(4).trimmed())});
    }

    int objectCode(const QString& name) const {
        bool isNumber = false;
        const int code = name.toInt(&isNumber);
        if (isNumber) {
            if (code < 1 || code > 63) error(QString("object code %1 is not 1 to 63").arg(code));
            return code;
        }
        const int named = objectNames().value(name.toLower(), 0);
        if (named == 0) error("unknown object \"" + name + "\"");
        return named;
    }

    QString path_;
    const QHash<QChar, int>& pictureOf_;
    int lineNo_ = 0;
    World world_;
};

// The game's text files: one value per line, CR LF, Windows-1250 (digits only here, so plain ASCII).
void writeLines(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) fail("cannot write " + path);
    for (const QString& line : lines) file.write(line.toLatin1() + "\r\n");
    if (!file.commit()) fail("cannot write " + path);
}

void writeWorld(const World& world, const QString& mapsDir, const QString& name) {
    QStringList map;
    for (int code : world.tiles) map << QString::number(code);
    writeLines(mapsDir + "/" + name + ".map", map);
    QStringList objects{QString::number(world.set)};
    for (const WorldObject& o : world.objects)
        objects << QString::number(o.column * kCell) << QString::number(o.row * kCell) << QString::number(o.code);
    writeLines(mapsDir + "/" + name + ".obk", objects);
}

}  // namespace

void forgeWorlds(const QString& assetsDir, const QString& mapsDir) {
    const QHash<QChar, int> pictureOf = readLegend(assetsDir);
    const QDir sources(assetsDir + "/worlds");
    const QStringList files = sources.entryList({"Svet*.txt"}, QDir::Files);
    if (files.isEmpty()) fail("no world sources in " + sources.path());
    for (const QString& file : files) {
        const World world = SourceReader(sources.filePath(file), pictureOf).read();
        writeWorld(world, mapsDir, file.chopped(4));
    }
}

}  // namespace forge
