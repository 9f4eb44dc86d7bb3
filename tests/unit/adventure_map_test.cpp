// Loading a world: tiles into the cell labels and the map, objects into their array, and the gate
// of a world whose key was taken on an earlier visit.
#include "adventure_fixture.h"

#include <QFile>
#include <utility>

namespace {

// Fixture for the world-loading tests. Cells are 480 twips square on a grid 16 cells wide, so cell
// index row*16+col sits at left col*480 and top row*480.
class AdventureMap : public AdventureFixture {
protected:
    // Plain ground with gates at (15, 0) and (7, 6); the key or keys given.
    void gateWorld(const QList<MapObjekt>& objects) {
        // Index 15 is cell (15, 0), at left 15*480 = 7200 and top 0. Index 6*16+7 = 103 is cell
        // (7, 6), at left 3360 and top 2880. gateOpen checks exactly these two places.
        QList<int> tiles = plain();
        tiles[15] = 7;
        tiles[6 * 16 + 7] = 7;
        // Landscape set 0 is used, so every picture check reads from Krajina[0]. saveHero("Svet3")
        // makes continueHero load this world rather than the default one.
        writeWorld("Svet3", 0, tiles, objects);
        saveHero("Svet3");
    }
    // The gate counts as open only when both gate cells show the open-gate picture 33. One open
    // cell is not enough.
    bool gateOpen(Form1& f) {
        return cellShows(f.Mapa, 7200, 0, f.Krajina[0].ListImage(33)) &&
               cellShows(f.Mapa, 3360, 2880, f.Krajina[0].ListImage(33));
    }
};

TEST_F(AdventureMap, DrawsTheTilesAndPlacesTheObjectsInFileOrder) {
    saveHero();
    Form1& f = continueHero();
    EXPECT_EQ(f.Tag(), "0");
    EXPECT_EQ(f.CisloKrajiny, 0);
    // A cell's caption is its tile code plus one, and that caption picks the Krajina picture. The
    // gate tile 7 reads "8" in the tests below, and flowers (22) read "23".
    EXPECT_EQ(f.Pole(0).Caption(), "2");
    EXPECT_EQ(f.Pole(15).Caption(), "8");
    EXPECT_EQ(f.Pole(13 * 16).Caption(), "23");
    EXPECT_EQ(f.Pole(2 * 16 + 2).Caption(), "5");
    EXPECT_TRUE(cellShows(f.Mapa, 0, 0, f.Krajina[0].ListImage(2)));
    EXPECT_TRUE(cellShows(f.Mapa, 7200, 0, f.Krajina[0].ListImage(8)));
    // The world file holds six objects. The indices checked below are not consecutive, and object
    // 6 is the first unused slot.
    EXPECT_EQ(f.lblPocetObjektu.Caption(), "6");
    const struct { int index, left, top; const char* tag; } placed[] = {
        {0, 480, 5280, "1"}, {1, 1440, 6240, "3"}, {3, 3840, 4800, "4"}, {5, 5760, 3360, "5"}};
    for (const auto& p : placed) {
        SCOPED_TRACE(p.index);
        EXPECT_EQ(f.Objekt(p.index).Left(), p.left);
        EXPECT_EQ(f.Objekt(p.index).Top(), p.top);
        EXPECT_EQ(f.Objekt(p.index).Tag(), p.tag);
        // The object controls stay hidden, and each object is drawn into the map picture at its
        // own position instead.
        EXPECT_FALSE(f.Objekt(p.index).Visible());
        // The object is seen as its picture painted on the map, not as its own ground.
        EXPECT_FALSE(cellShows(f.Mapa, p.left, p.top, f.Krajina[0].ListImage(1)));
    }
    // An unused slot past the last object is parked at left -1000 with an empty tag.
    EXPECT_EQ(f.Objekt(6).Left(), -1000);
    EXPECT_EQ(f.Objekt(6).Tag(), "");
    // An empty Mapa tag means the gate stays shut. No Hlavni.sav was written here.
    EXPECT_EQ(f.Mapa.Tag(), "");
}

// Both file kinds are read numerically. Tile "07" counts as tile 7, and object "01" counts as the
// key code 1, although the object's Tag keeps the text "01".
TEST_F(AdventureMap, TileCodesAndObjectCodesAreNumbers) {
    // One tile line "07": still the gate.
    QStringList map;
    // 224 = 16 × 14 cells, one line each. The map lines are given here in place of tile numbers.
    for (int i = 0; i < 224; ++i) map << (i == 15 ? "07" : "0");
    writeWorld("Svet3", 0, {}, {{4, 4, "01"}}, map);
    saveHero("Svet3");
    // Listing Svet3 in Hlavni.sav marks it as a world whose key was taken on an earlier visit. The
    // key goes away and the gate opens.
    writeSaveFile("Hlavni.sav", {"Svet3"});
    Form1& f = continueHero();
    EXPECT_EQ(f.Pole(15).Caption(), "8");
    EXPECT_EQ(f.Objekt(0).Tag(), "01");
    // "01" is the key: taken on the earlier visit, so gone and the gate open.
    EXPECT_EQ(f.Objekt(0).Left(), -1000);
    EXPECT_EQ(f.Mapa.Tag(), "odemceno");
    EXPECT_TRUE(cellShows(f.Mapa, 7200, 0, f.Krajina[0].ListImage(33)));
    // The taken key stood at cell (4, 4), which is left and top 1920. That cell is repainted with
    // its ground picture 1.
    EXPECT_TRUE(cellShows(f.Mapa, 1920, 1920, f.Krajina[0].ListImage(1)));
}

// One gate scenario: the world's objects, the lines written to Hlavni.sav, and whether the gate is
// expected open.
struct GateCase {
    const char* name;
    QList<MapObjekt> objects;
    QStringList hlavniSav;
    bool open;
};

// Lets gtest print a failing case by its name instead of by its bytes.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class GateReopening : public AdventureMap, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateReopening, OnlyForAListedWorldWithAKey) {
    const GateCase& c = GetParam();
    gateWorld(c.objects);
    // An empty hlavniSav means no Hlavni.sav file is written at all, which is different from an
    // empty file.
    if (!c.hlavniSav.isEmpty()) writeSaveFile("Hlavni.sav", c.hlavniSav);
    Form1& f = continueHero();
    EXPECT_EQ(f.Mapa.Tag(), c.open ? "odemceno" : "");
    EXPECT_EQ(gateOpen(f), c.open);
    EXPECT_EQ(f.Pole(15).Caption(), "8");
    for (int i = 0; i < c.objects.size(); ++i) {
        SCOPED_TRACE(i);
        // Worked example: object {2, 2, "1"} sits at 960, 960. Only objects with the code "1" are
        // removed, and only when the gate opens. An object with code "2" on the next cell stays
        // where it is.
        const int left = c.objects[i].col * 480, top = c.objects[i].row * 480;
        const bool taken = c.objects[i].kod == "1" && c.open;
        EXPECT_EQ(f.Objekt(i).Left(), taken ? -1000 : left);
        EXPECT_EQ(cellShows(f.Mapa, left, top, f.Krajina[0].ListImage(1)), taken);
    }
}

// The world name is matched as a whole line: "Svet13" does not open Svet3. The match ignores case,
// so "SVET3" does open it. A name listed twice acts like one listing, and two keys are both
// removed.
INSTANTIATE_TEST_SUITE_P(
    Worlds, GateReopening,
    ::testing::Values(GateCase{"OneKey", {{2, 2, "1"}, {3, 3, "2"}}, {"Svet3"}, true},
                      GateCase{"TwoKeys", {{2, 2, "1"}, {3, 3, "1"}}, {"Svet3"}, true},
                      GateCase{"TheNameTwice", {{2, 2, "1"}, {3, 3, "2"}}, {"Svet3", "Svet3"}, true},
                      GateCase{"NoKeyInTheWorld", {{2, 2, "2"}, {3, 3, "4"}}, {"Svet3"}, false},
                      GateCase{"OtherNamesListed", {{2, 2, "1"}}, {"Svet1", "Svet13"}, false},
                      GateCase{"TheNameInAnotherCase", {{2, 2, "1"}}, {"Svet1", "SVET3"}, true},
                      GateCase{"NothingListed", {{2, 2, "1"}}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdventureMap, IgnoresTileLinesAfterTheFirst224) {
    // Landscape set 1 is used. plain(3) fills all 224 tiles with code 3, and the three map lines
    // go after them. Those lines would break the load if they were read, as the BrokenWorlds cases
    // show.
    writeWorld("Svet3", 1, plain(3), {}, {"0", "abc", "999"});
    saveHero("Svet3");
    Form1& f = continueHero();
    EXPECT_FALSE(runtime().ended());
    // Index 223 is cell (15, 13), at left 7200 and top 6240. Its caption is 4, which is tile 3
    // plus one.
    EXPECT_EQ(f.Pole(223).Caption(), "4");
    EXPECT_TRUE(cellShows(f.Mapa, 7200, 6240, f.Krajina[1].ListImage(4)));
}

struct BrokenWorld {
    const char* name;
    QStringList map, obk;  // empty: the file is missing
};

void PrintTo(const BrokenWorld& c, std::ostream* os) { *os << c.name; }

class BrokenWorlds : public AdventureMap, public ::testing::WithParamInterface<BrokenWorld> {
protected:
    // The restore gives up on the world: the load message, then a fresh menu; the game goes on.
    void expectBackInTheMenu() {
        EXPECT_FALSE(runtime().ended());
        EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Varhelin | Vyskytla se chyba při načítání hry!")});
        EXPECT_FALSE(runtime().isLoaded("Form1"));
        EXPECT_TRUE(runtime().isLoaded("Form2"));
    }
};

TEST_P(BrokenWorlds, SendTheHeroBackToTheMenu) {
    const BrokenWorld& c = GetParam();
    saveHero("Svet3");
    // Both files are removed first, so an empty list in the case really leaves that file missing.
    // The rest are written as CRLF Latin-1 lines.
    QFile::remove(gameDir() + "/Maps/Svet3.map");
    QFile::remove(gameDir() + "/Maps/Svet3.obk");
    for (const auto& [file, lines] : {std::pair{QString("Svet3.map"), c.map}, std::pair{QString("Svet3.obk"), c.obk}}) {
        if (lines.isEmpty()) continue;
        QFile out(gameDir() + "/Maps/" + file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(lines.join("\r\n").toLatin1() + "\r\n");
    }
    continueHero();
    expectBackInTheMenu();
}

// A tile file needs 224 numeric lines, each with a picture. An object file holds the landscape
// set, then left, top and code for each object. Each case breaks one rule: a missing file, a
// non-number, too few lines, a code or set without a picture, 2147483648 (just past the 32-bit
// range), positions that are non-numeric, too large or too negative, or a three-line record cut
// short.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenWorlds,
    ::testing::Values(
        BrokenWorld{"NoTileFile", {}, {"0"}},
        BrokenWorld{"NoObjectFile", QStringList(224, "0"), {}},
        BrokenWorld{"ATileThatIsNoNumber", QStringList(223, "0") << "x", {"0"}},
        BrokenWorld{"TooFewTiles", QStringList(200, "0"), {"0"}},
        BrokenWorld{"ATileWithoutAPicture", QStringList(223, "0") << "40", {"0"}},
        BrokenWorld{"AHugeTile", QStringList(223, "0") << "1e308", {"0"}},
        BrokenWorld{"ALandscapeSetThatDoesNotExist", QStringList(224, "0"), {"3"}},
        BrokenWorld{"AHugeLandscapeSet", QStringList(224, "0"), {"2147483648"}},
        BrokenWorld{"APositionThatIsNoNumber", QStringList(224, "0"), {"0", "480", "top", "2"}},
        BrokenWorld{"APositionBeyondWholeNumbers", QStringList(224, "0"), {"0", "1e10", "480", "2"}},
        BrokenWorld{"ANegativeHugePosition", QStringList(224, "0"), {"0", "480", "-40000", "2"}},
        BrokenWorld{"ARecordCutShort", QStringList(224, "0"), {"0", "480", "480"}},
        BrokenWorld{"AnObjectWithoutAPicture", QStringList(224, "0"), {"0", "480", "480", "64"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Gold objects (code "2") laid out row by row: object i goes to cell (i%16, i/16).
QList<MapObjekt> goldEverywhere(int count) {
    QList<MapObjekt> objects;
    for (int i = 0; i < count; ++i) objects.append({i % 16, i / 16, "2"});
    return objects;
}

// Fifty objects is the limit that still loads. Object 49 goes to cell (1, 3), which is left 480
// and top 1440.
TEST_F(AdventureMap, TakesFiftyObjects) {
    writeWorld("Svet3", 0, plain(), goldEverywhere(50));
    saveHero("Svet3");
    Form1& f = continueHero();
    EXPECT_EQ(f.lblPocetObjektu.Caption(), "50");
    EXPECT_EQ(f.Objekt(49).Left(), 480);
    EXPECT_EQ(f.Objekt(49).Top(), 1440);
}

// A 51st object fails the restore the same way a broken file does.
TEST_F(AdventureMap, AFiftyFirstObjectSendsTheHeroBackToTheMenu) {
    writeWorld("Svet3", 0, plain(), goldEverywhere(51));
    saveHero("Svet3");
    continueHero();
    EXPECT_FALSE(runtime().ended());
    EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Varhelin | Vyskytla se chyba při načítání hry!")});
    EXPECT_TRUE(runtime().isLoaded("Form2"));
}

}  // namespace
