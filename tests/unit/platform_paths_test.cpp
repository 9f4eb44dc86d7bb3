/*
 * resolvePath maps a game path, written with backslashes in any letter case, onto the file that
 * exists on a case-sensitive disk. game() gives the spelling the game writes and real() the path
 * on disk.
 */
#include "platform/paths.h"

#include "platform_fixtures.h"

namespace {

class PathsTest : public TempGameDir {};

TEST_F(PathsTest, FindsOneFileUnderEitherSpelling) {
    makeFolder("Data");
    writeBytes("Data/VarLogo.jpg", "x");
    for (const char* spelling : {"Data\\VarLogo.jpg", "Data\\Varlogo.jpg", "DATA\\varlogo.JPG"})
        EXPECT_EQ(vb::resolvePath(game(spelling)), real("Data/VarLogo.jpg")) << spelling;
}

TEST_F(PathsTest, ExactSpellingWinsOverOtherCases) {
    writeBytes("a.txt", "lower");
    writeBytes("A.txt", "upper");
    EXPECT_EQ(vb::resolvePath(game("a.txt")), real("a.txt"));
    EXPECT_EQ(vb::resolvePath(game("A.txt")), real("A.txt"));
    // Neither matches exactly: the first of the sorted listing.
    EXPECT_EQ(vb::resolvePath(game("a.TXT")), real("A.txt"));
}

TEST_F(PathsTest, MissingNamesAreKeptAsWritten) {
    makeFolder("Save");
    // "save" is matched to the existing Save folder. The names below it exist nowhere, so they
    // keep their spelling, with the separators turned to slashes.
    EXPECT_EQ(vb::resolvePath(game("save\\Nový Hráč\\Postava.sav")), real("Save/Nový Hráč/Postava.sav"));
    EXPECT_EQ(vb::resolvePath(game("Save\\")), real("Save/"));
}

TEST_F(PathsTest, GameDirItselfAndPathsOutsideItAreNotMatched) {
    EXPECT_EQ(vb::resolvePath(vb::GameDir()), vb::GameDir());
    // A sibling folder whose name begins with the game folder's name is not below it.
    EXPECT_EQ(vb::resolvePath(vb::GameDir() + "X\\Data"), vb::GameDir() + "X/Data");
    // A path outside the game folder has only its separators changed.
    EXPECT_EQ(vb::resolvePath("C:\\Hudba\\song.mp3"), "C:/Hudba/song.mp3");
}

}  // namespace
