// The monster table: which codes have a row, and the rules every row keeps.
#include <gtest/gtest.h>

#include "core/monsters.h"

namespace {

// Codes without a row give nullptr; the list probes both sides of 4 to 25, each of which has a
// row, as does the bard's code.
TEST(MonsterTable, OnlyMonsterCodesHaveARow) {
    for (int kod : {-1, 0, 1, 2, 3, 26, 45, 46, 47, 49, 51, 62, 63, 64})
        EXPECT_EQ(core::TabulkaNestvur(kod), nullptr) << kod;
    for (int kod = 4; kod <= 25; ++kod) EXPECT_NE(core::TabulkaNestvur(kod), nullptr) << kod;
    EXPECT_NE(core::TabulkaNestvur(core::KodBarda), nullptr);
}

// Codes 4 to 24 in order: level is the code minus 3 (4 gives 1), the picture is the code, hit
// points rise strictly, and attack and defence do not fall.
TEST(MonsterTable, EachMonsterIsOneLevelAboveTheLastAndStronger) {
    const core::Nestvura* predchozi = nullptr;
    for (int kod = 4; kod <= 24; ++kod) {
        SCOPED_TRACE(kod);
        const core::Nestvura& n = *core::TabulkaNestvur(kod);
        EXPECT_EQ(n.kod, kod);
        EXPECT_EQ(n.uroven, kod - 3);
        EXPECT_EQ(n.obrazek, kod);
        EXPECT_FALSE(n.jmeno.isEmpty());
        EXPECT_FALSE(n.text.isEmpty());
        if (predchozi) {
            EXPECT_GT(n.zivoty, predchozi->zivoty);
            EXPECT_GE(n.utok, predchozi->utok);
            EXPECT_GE(n.obrana, predchozi->obrana);
        }
        predchozi = &n;
    }
}

// The bard's picture 45 is itself a code that has no row of its own.
TEST(MonsterTable, DarionAndTheBard) {
    const core::Nestvura& darion = *core::TabulkaNestvur(core::KodDariona);
    EXPECT_EQ(darion.jmeno, "DARION");
    EXPECT_EQ(darion.uroven, 22);
    EXPECT_EQ(darion.obrazek, 25);
    const core::Nestvura& bard = *core::TabulkaNestvur(core::KodBarda);
    EXPECT_EQ(bard.jmeno, QString::fromUtf8("Zajatý Bard"));
    EXPECT_EQ(bard.obrazek, 45);
    EXPECT_EQ(bard.uroven, 3);
}

}  // namespace
