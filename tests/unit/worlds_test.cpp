// The twelve worlds the game ships (Maps/SvetN.map and .obk, read from the built game folder as the
// game reads them) and the forge's compiler that makes them from assets/worlds/.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>

#include "adventure/form1.h"
#include "platform/textfile.h"
#include "support/game_fixture.h"

namespace {

// The map is 16 columns by 14 rows, so 224 cells, and each cell is 480 twips wide. An object in
// the last column therefore stands at left 15 × 480 = 7200, and one in the last row at top 13 ×
// 480 = 6240.
constexpr int kColumns = 16, kRows = 14, kCell = 480, kWorlds = 12;
// These are picture numbers, one more than the code stored in the .map file. The compiler test
// writes 7 for its gate letter, and 7 + 1 = 8.
constexpr int kGate = 8, kHouse = 32, kOpenGate = 33;
// These are object codes as the .obk file stores them in the third line of each record.
constexpr int kKey = 1, kGold = 2, kPotion = 3, kDarion = 25, kStrongPotion = 26;
constexpr int kBard = 45, kFlute = 46, kDahak = 47, kDwarf = 62, kRune = 63;

struct Cell {
    int column, row;
    // The defaulted equality lets `reachable` compare a neighbouring cell with the cell to avoid.
    bool operator==(const Cell&) const = default;
};
struct MapObject {
    int left, top, code;
    // Integer division turns a twip corner into a cell. For example, left 7200 and top 1440 give
    // column 15 and row 3.
    Cell cell() const { return {left / kCell, top / kCell}; }
};
struct World {
    // `set` stays -1 when the .obk file has no lines, so a missing object file fails the
    // landscape-set check.
    int number = 0, set = -1;
    QList<int> pictures;  // 224 tile pictures (file code + 1), row by row
    QList<MapObject> objects;

    // Cells are stored row by row. The start cell (0, 13) is index 13 × 16 + 0 = 208.
    int picture(Cell c) const { return pictures[c.row * kColumns + c.column]; }
    // The positions are returned in file order, and those positions are the object indexes the
    // quest tests pin down.
    QList<int> indexesOf(int code) const {
        QList<int> found;
        for (int i = 0; i < objects.size(); ++i)
            if (objects[i].code == code) found << i;
        return found;
    }
};

bool isMonster(int code) { return code >= 4 && code <= 24; }
// The monster table lists the codes 4 to 24 in level order, from level 1.
int monsterLevel(int code) { return code - 3; }

// The passable pictures of the movement rule.
bool passable(int picture) {
    // The gate (8) is in the set, so a gate cell can be entered. The house (32) is not, so it
    // blocks the way.
    static const QSet<int> walk{1, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 23, 24, 25, 26, 27};
    return walk.contains(picture);
}

// On text that is not a number this records a non-fatal failure and returns 0 from
// `QString::toInt`. The calling test then goes on and reports its later checks too.
int toInt(const QString& line, const std::string& where) {
    bool ok = false;
    const int value = line.trimmed().toInt(&ok);
    EXPECT_TRUE(ok) << where << ": \"" << line.toStdString() << "\" is no whole number";
    return value;
}

World readWorld(const QString& mapsDir, int number) {
    World world;
    world.number = number;
    const QString name = mapsDir + QString("/Svet%1").arg(number);
    const QStringList map = vb::readLines(name + ".map");
    EXPECT_EQ(map.size(), kColumns * kRows) << name.toStdString() << ".map";
    // The map file stores zero-based codes, so each one is shifted by one to match the picture
    // numbers used everywhere else.
    for (const QString& line : map) world.pictures << toInt(line, name.toStdString() + ".map") + 1;
    // Padding or cutting the list to 224 keeps `picture()` inside the list even when the line
    // count is wrong. That wrong count has already been reported just above.
    world.pictures.resize(kColumns * kRows);
    const QStringList obk = vb::readLines(name + ".obk");
    if (obk.isEmpty()) return world;
    world.set = toInt(obk[0], name.toStdString() + ".obk");
    EXPECT_EQ((obk.size() - 1) % 3, 0) << name.toStdString() << ".obk has a cut record";
    // The first line holds the landscape set, and every three lines after it are left, top and
    // code. With 10 lines the loop reads records at 1, 4 and 7. A trailing partial record is
    // dropped by `i + 2 < size` and flagged by the check above.
    for (qsizetype i = 1; i + 2 < obk.size(); i += 3) {
        const std::string where = name.toStdString() + ".obk";
        world.objects << MapObject{toInt(obk[i], where), toInt(obk[i + 1], where), toInt(obk[i + 2], where)};
    }
    return world;
}

const QList<World>& shippedWorlds() {
    // The twelve worlds are read once per test process and shared by every test that asks for
    // them.
    static const QList<World> worlds = [] {
        QList<World> all;
        for (int n = 1; n <= kWorlds; ++n) all << readWorld(QString(VARHELIN_BUILT_GAME_DIR) + "/Maps", n);
        return all;
    }();
    return worlds;
}

// The hero starts at the bottom-left cell, which is the twip corner (0, 6240).
const Cell kStart{0, 13};

// The cells the hero can walk to from the start, never stepping on `avoid`.
QSet<int> reachable(const World& world, std::optional<Cell> avoid = {}) {
    // The start cell is counted as seen without checking whether it is passable. `takeLast` makes
    // this a depth-first walk, but the set of cells found is the same in any order.
    QSet<int> seen{kStart.row * kColumns + kStart.column};
    QList<Cell> queue{kStart};
    while (!queue.isEmpty()) {
        const Cell c = queue.takeLast();
        for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            const Cell next{c.column + step.column, c.row + step.row};
            if (next.column < 0 || next.column >= kColumns || next.row < 0 || next.row >= kRows) continue;
            const int index = next.row * kColumns + next.column;
            // The avoided cell is treated like a wall, which lets a test ask whether one object
            // alone blocks every way.
            if (seen.contains(index) || !passable(world.picture(next)) || (avoid && *avoid == next)) continue;
            seen.insert(index);
            queue << next;
        }
    }
    return seen;
}

bool anyGateIn(const World& world, const QSet<int>& cells) {
    return std::any_of(cells.begin(), cells.end(), [&](int i) { return world.pictures[i] == kGate; });
}

// Worlds 1–5 use landscape set 0, worlds 6–10 use set 1, and worlds 11–12 use set 2. For example,
// world 7 gives 1.
int expectedSet(int world) { return world <= 5 ? 0 : world <= 10 ? 1 : 2; }

TEST(Worlds, TilesComeFromTheWorldsLandscapeSet) {
    for (const World& world : shippedWorlds()) {
        SCOPED_TRACE(world.number);
        EXPECT_EQ(world.set, expectedSet(world.number));
        // Set 2 offers 33 pictures and the others offer 34. In the compiler test, picture 34 is
        // rejected in set 2.
        const int pictures = world.set == 2 ? 33 : 34;
        for (int picture : world.pictures) {
            EXPECT_GE(picture, 1);
            EXPECT_LE(picture, pictures);
            EXPECT_NE(picture, kOpenGate) << "only the game paints the open gate";
        }
    }
}

TEST(Worlds, ObjectsStandOnCellCornersOfTheMap) {
    const QSet<int> known{kKey, kGold, kPotion, kStrongPotion, kDarion, kBard, kFlute, kDahak, kDwarf, kRune};
    for (const World& world : shippedWorlds()) {
        SCOPED_TRACE(world.number);
        // 50 is the same object limit the compiler enforces in its "more than 50 objects" case.
        EXPECT_LE(world.objects.size(), 50);
        for (const MapObject& o : world.objects) {
            EXPECT_EQ(o.left % kCell, 0);
            EXPECT_EQ(o.top % kCell, 0);
            // 7200 and 6240 are the corners of the last column and the last row.
            EXPECT_TRUE(o.left >= 0 && o.left <= 7200 && o.top >= 0 && o.top <= 6240) << o.left << ", " << o.top;
            EXPECT_TRUE(isMonster(o.code) || known.contains(o.code)) << "code " << o.code;
        }
    }
}

TEST(Worlds, StartCellIsPlainGroundWithNothingOnIt) {
    for (const World& world : shippedWorlds()) {
        SCOPED_TRACE(world.number);
        // The game paints plain ground over the start cell once the hero has walked a while.
        EXPECT_EQ(world.picture(kStart), 1);
        // (0, 6240) is the twip corner of the start cell.
        for (const MapObject& o : world.objects) EXPECT_FALSE(o.left == 0 && o.top == 6240);
    }
}

TEST(Worlds, OneKeyAndTheGateAndEveryObjectCanBeReached) {
    for (const World& world : shippedWorlds()) {
        SCOPED_TRACE(world.number);
        EXPECT_EQ(world.indexesOf(kKey).size(), 1);
        // Each object's own cell must be reachable, so no object may stand on a tile the hero
        // cannot walk onto.
        const QSet<int> cells = reachable(world);
        EXPECT_TRUE(anyGateIn(world, cells));
        for (int i = 0; i < world.objects.size(); ++i) {
            const Cell c = world.objects[i].cell();
            EXPECT_TRUE(cells.contains(c.row * kColumns + c.column)) << "object " << i << " at " << c.column << ", " << c.row;
        }
    }
}

TEST(Worlds, EveryWorldOffersGoldPotionsAndMonsters) {
    for (const World& world : shippedWorlds()) {
        SCOPED_TRACE(world.number);
        EXPECT_GE(world.indexesOf(kGold).size(), 3);
        // Ordinary and strong potions count together toward the four.
        EXPECT_GE(world.indexesOf(kPotion).size() + world.indexesOf(kStrongPotion).size(), 4);
        EXPECT_GE(std::count_if(world.objects.begin(), world.objects.end(), [](const MapObject& o) { return isMonster(o.code); }), 10);
    }
}

// Every world holding `code`, as (world number, object index) pairs.
QList<std::pair<int, int>> placesOf(int code) {
    QList<std::pair<int, int>> places;
    for (const World& world : shippedWorlds())
        for (int i : world.indexesOf(code)) places << std::pair{world.number, i};
    return places;
}

struct QuestPlace {
    const char* who;
    int code, index, left, top;
};

TEST(Worlds, QuestCharactersStandWhereTheirQuestsLookForThem) {
    // Each character must appear exactly once across all twelve worlds, at this object index and
    // twip corner.
    const QuestPlace places[] = {{"the bard", kBard, 28, 7200, 1440},
                                 {"Dahak", kDahak, 20, 0, 2880},
                                 {"the dwarf", kDwarf, 31, 0, 4320}};
    for (const QuestPlace& p : places) {
        SCOPED_TRACE(p.who);
        const auto found = placesOf(p.code);
        ASSERT_EQ(found.size(), 1);
        const MapObject& o = shippedWorlds()[found[0].first - 1].objects[found[0].second];
        EXPECT_EQ(found[0].second, p.index);
        EXPECT_EQ(o.left, p.left);
        EXPECT_EQ(o.top, p.top);
    }
    // The bard is additionally pinned to world 2.
    EXPECT_EQ(placesOf(kBard)[0].first, 2);
}

TEST(Worlds, DwarfsHouseIsHeldByFiveMonstersAroundIt) {
    const auto dwarf = placesOf(kDwarf);
    ASSERT_EQ(dwarf.size(), 1);
    const World& world = shippedWorlds()[dwarf[0].first - 1];
    // These object indexes of the dwarf's world must each hold a monster standing on or next to a
    // house tile.
    for (int i : {0, 4, 6, 7, 8}) {
        SCOPED_TRACE(i);
        const MapObject& o = world.objects[i];
        EXPECT_TRUE(isMonster(o.code));
        bool besideHouse = false;
        // All eight neighbours and the cell itself are checked. Neighbours that fall off the map
        // are skipped.
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr) {
                const Cell c{o.cell().column + dc, o.cell().row + dr};
                if (c.column >= 0 && c.column < kColumns && c.row >= 0 && c.row < kRows)
                    besideHouse = besideHouse || world.picture(c) == kHouse;
            }
        EXPECT_TRUE(besideHouse);
    }
}

TEST(Worlds, FluteRuneAndDarionLieWhereThePlayerLooksForThem) {
    const auto flute = placesOf(kFlute), rune = placesOf(kRune), darion = placesOf(kDarion), dahak = placesOf(kDahak);
    ASSERT_EQ(flute.size(), 1);
    EXPECT_EQ(flute[0].first, 4) << "the quest log sends the player to the fourth world";
    ASSERT_EQ(rune.size(), 1);
    ASSERT_EQ(dahak.size(), 1);
    // A world number that is equal or higher allows the rune and Dahak to share a world.
    EXPECT_GE(rune[0].first, dahak[0].first) << "the rune must be found after meeting Dahak";
    ASSERT_EQ(darion.size(), 1);
    EXPECT_EQ(darion[0].first, 12);
}

TEST(Worlds, DarionBarsEveryWayToTheLastGate) {
    const World& last = shippedWorlds()[kWorlds - 1];
    const auto darion = last.indexesOf(kDarion);
    ASSERT_EQ(darion.size(), 1);
    EXPECT_TRUE(anyGateIn(last, reachable(last)));
    // With Darion's cell blocked the gate must drop out of reach, while without the block it must
    // be reachable.
    EXPECT_FALSE(anyGateIn(last, reachable(last, last.objects[darion[0]].cell())));
}

TEST(Worlds, MonsterLevelsRiseFromWorldToWorld) {
    // Each world's weakest and strongest monster must be at least as strong as the previous
    // world's. Starting both at 0 lets world 1 pass with any levels.
    int lowest = 0, highest = 0;
    for (const World& world : shippedWorlds()) {
        SCOPED_TRACE(world.number);
        QList<int> levels;
        for (const MapObject& o : world.objects)
            if (isMonster(o.code)) levels << monsterLevel(o.code);
        ASSERT_FALSE(levels.isEmpty());
        const auto [low, high] = std::minmax_element(levels.begin(), levels.end());
        EXPECT_GE(*low, lowest);
        EXPECT_GE(*high, highest);
        lowest = *low;
        highest = *high;
    }
    // Code 24 is level 24 − 3 = 21, the top of the monster table.
    EXPECT_EQ(highest, monsterLevel(24)) << "the gate guardians wait in the last world";
}

// Each world as the adventure screen's own loader reads it: tiles, landscape set and objects.
class WorldLoading : public GameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(WorldLoading, AdventureScreenPlacesEveryTileAndObject) {
    const World& world = shippedWorlds()[GetParam() - 1];
    // The screen finds its world through the caption of `Level`, so that caption is set before
    // `NahrajMapu` loads the map.
    auto& screen = static_cast<Form1&>(runtime().load("Form1"));
    screen.Level.setCaption(QString("Svet%1").arg(world.number));
    screen.NahrajMapu();
    // The landscape set must show up both in the screen's `Tag` and in `CisloKrajiny`.
    EXPECT_EQ(screen.Tag(), QString::number(world.set));
    EXPECT_EQ(screen.CisloKrajiny, world.set);
    // Each tile label's caption must hold the picture number, that is, the file code plus one.
    for (int k = 0; k < kColumns * kRows; ++k) EXPECT_EQ(screen.Pole(k).Caption(), QString::number(world.pictures[k])) << k;
    ASSERT_EQ(screen.lblPocetObjektu.Caption(), QString::number(world.objects.size()));
    for (int i = 0; i < world.objects.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(screen.Objekt(i).Left(), world.objects[i].left);
        EXPECT_EQ(screen.Objekt(i).Top(), world.objects[i].top);
        EXPECT_EQ(screen.Objekt(i).Tag(), QString::number(world.objects[i].code));
    }
}

// `Range` excludes its end, so the parameters are 1 to 12 and the tests are named Svet1 to Svet12.
INSTANTIATE_TEST_SUITE_P(Shipped, WorldLoading, ::testing::Range(1, kWorlds + 1),
                         [](const auto& info) { return "Svet" + std::to_string(info.param); });

// The forge run on a copy of the assets whose only world source is `source`.
class WorldCompiler : public ::testing::Test {
protected:
    // Returns the forge's exit code; its error output is kept in `errors`.
    int forge(const QByteArray& source) {
        // The real assets are linked into the temporary folder, leaving out `worlds`, so the
        // test's Svet1.txt is the only world source the forge sees.
        const QDir real(QString(VARHELIN_SOURCE_DIR) + "/assets");
        QDir().mkpath(tmp.filePath("assets/worlds"));
        for (const QString& entry : real.entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot))
            if (entry != "worlds") QFile::link(real.filePath(entry), tmp.filePath("assets/" + entry));
        // `WriteOnly` truncates the file, so each call's source replaces the one before it in the
        // same temporary folder.
        QFile file(tmp.filePath("assets/worlds/Svet1.txt"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(source);
        file.close();
        QProcess forge;
        forge.start(VARHELIN_FORGE, {"--assets", tmp.filePath("assets"), "--game", tmp.filePath("game"), "--gen", tmp.filePath("gen")});
        // The forge gets up to 120000 ms, that is, two minutes.
        EXPECT_TRUE(forge.waitForFinished(120000));
        errors = QString::fromUtf8(forge.readAllStandardError());
        return forge.exitCode();
    }
    QByteArray built(const char* file) {
        QFile f(tmp.filePath(QString("game/Maps/") + file));
        // A file the forge did not write reads as empty, so the comparison fails rather than the
        // test stopping.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The folder and everything the forge wrote into it go away when the fixture is destroyed.
    QTemporaryDir tmp;
    QString errors;
};

// A valid source: grass everywhere but the gate and a wall in the top row.
QByteArray sourceWith(const QByteArray& set, const QByteArray& topRow, const QByteArray& objects, int rows = kRows) {
    QByteArray text = "// a test world\nset " + set + "\nmap\n" + topRow + "\n";
    for (int r = 1; r < rows; ++r) text += "................\n";
    return text + "objects\n" + objects;
}

TEST_F(WorldCompiler, WritesTheGamesMapAndObjectFiles) {
    // Object lines read as index, column, row, then a name or a numeric code.
    ASSERT_EQ(forge(sourceWith("1", "G#..............", " 0  1  2  klíč\n 1 15 13  Strážce brány\n 2  3  0  26\n")), 0)
        << errors.toStdString();
    // 'G' becomes 7 (the gate) and '#' becomes 20, while every dot becomes 0. Lines end in CR LF.
    QByteArray map = "7\r\n20\r\n";
    for (int i = 2; i < kColumns * kRows; ++i) map += "0\r\n";
    EXPECT_EQ(built("Svet1.map"), map);
    // The set comes first. Cell (1, 2) becomes 480, 960 with code 1. Cell (15, 13) becomes 7200,
    // 6240, and its name becomes code 24. Cell (3, 0) becomes 1440, 0 with the code 26 given as a
    // number.
    EXPECT_EQ(built("Svet1.obk"), "1\r\n480\r\n960\r\n1\r\n7200\r\n6240\r\n24\r\n1440\r\n0\r\n26\r\n");
}

struct BadSource {
    const char* what;
    QByteArray source;
    const char* message;  // what the forge must say, after "Svet1.txt:"
};

TEST_F(WorldCompiler, NamesTheFileAndLineOfAnError) {
    QByteArray tooMany;
    for (int i = 0; i <= 50; ++i) tooMany += QByteArray::number(i) + " 1 1 zlato\n";
    const BadSource cases[] = {
        {"unknown letter", sourceWith("0", "....Q...........", ""), "4: unknown tile letter 'Q'"},
        {"short row", sourceWith("0", "...............", ""), "4: a map row has 15 letters, expected 16"},
        {"missing rows", sourceWith("0", "................", "", kRows - 1), "17: the map has 13 rows, expected 14"},
        {"well in the volcanic land", sourceWith("2", "W...............", ""), "4: tile 'W' (picture 34) is not in landscape set 2"},
        {"more than 50 objects", sourceWith("0", "................", tooMany), "69: more than 50 objects"},
        {"index out of order", sourceWith("0", "................", "0 1 1 zlato\n2 1 2 zlato\n"), "20: object index 2, expected 1"},
        {"unknown object", sourceWith("0", "................", "0 1 1 drak\n"), "19: unknown object \"drak\""},
        {"object off the map", sourceWith("0", "................", "0 16 1 zlato\n"), "19: cell (16, 1) is outside the map"},
    };
    // Every case must fail the run and name Svet1.txt and the line number in the error output.
    for (const BadSource& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(forge(c.source), 0);
        EXPECT_TRUE(errors.contains(QString("Svet1.txt:") + QString::fromUtf8(c.message))) << errors.toStdString();
    }
}

}  // namespace
