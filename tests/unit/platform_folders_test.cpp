/*
 * Tests the game's folder services against a temporary game folder holding an empty Save
 * subfolder. It checks which folder names are refused, and how making, listing, testing and
 * deleting folders treat letter case, files, missing paths and dot names. Paths go in through
 * game() in the game's backslash form, and are checked on disk through real() with slashes.
 * Failures are read as run-time error numbers through errorOf, which gives 0 when nothing is
 * thrown.
 */
#include "platform/folders.h"

#include "platform_fixtures.h"

namespace {

// Every test starts with an empty Save folder, since the paths used below all lead through it.
class FoldersTest : public TempGameDir {
protected:
    void SetUp() override {
        TempGameDir::SetUp();
        makeFolder("Save");
    }
    // Leaves only read permission for owner and group, so DeleteFolder meets a read-only file; its
    // folder stays writable.
    void makeReadOnly(const QString& relative) const {
        ASSERT_TRUE(QFile::setPermissions(real(relative), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    }
};

// Refused: empty and dot names, separators and other reserved characters, and control characters.
// A trailing blank or dot is refused too, as are device names in any letter case, also with an
// extension or a blank before the dot.
TEST(FolderNames, RefusedNames) {
    const QString refused[] = {
        "", ".", "..", "a\\b", "a/b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b",
        QString("a") + QChar(0x01) + "b", "a\tb", "Hrdina ", "Hrdina.",
        "CON", "con", "Prn", "aux", "NUL", "com1", "COM9", "lpt1", "LPT9", "con.txt", "Nul.abc", "AUX .x",
    };
    for (const QString& name : refused) EXPECT_FALSE(vb::isValidFolderName(name)) << name.toStdString();
}

// Accepted: a leading blank, non-ASCII letters, and names that only begin like a device name or
// carry a number past 9.
TEST(FolderNames, AcceptedNames) {
    const QString accepted[] = {
        "Hrdina", " Hrdina", QString::fromUtf8("Žluťoučký kůň"), "CONAN", "con1x", "COM10", "LPT", "a.b", "Nul-abc",
    };
    for (const QString& name : accepted) EXPECT_TRUE(vb::isValidFolderName(name)) << name.toStdString();
}

TEST_F(FoldersTest, MkDirMakesTheFolder) {
    vb::MkDir(game(QString::fromUtf8("save\\Žofie")));
    EXPECT_TRUE(QFileInfo(real(QString::fromUtf8("Save/Žofie"))).isDir());
}

// Save\Soubor collides with the file soubor, so a file of the name blocks the folder too; the
// listing shows nothing new was made.
TEST_F(FoldersTest, MkDirRefusesNamesThatExistInAnyLetterCase) {
    makeFolder("Save/Hrdina");
    writeBytes("Save/soubor", "x");
    for (const char* name : {"Save\\Hrdina", "Save\\hrdina", "Save\\HRDINA", "Save\\Soubor"})
        EXPECT_EQ(errorOf([&] { vb::MkDir(game(name)); }), vb::errPathFileAccess) << name;
    EXPECT_EQ(QDir(real("Save")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"Hrdina", "soubor"}));
}

TEST_F(FoldersTest, MkDirRefusesBadNamesAndMissingParents) {
    for (const char* path : {"Save\\CON", "Save\\Hrdina.", "Save\\", "Chybi\\Hrdina"})
        EXPECT_EQ(errorOf([&] { vb::MkDir(game(path)); }), vb::errPathFileAccess) << path;
    EXPECT_TRUE(QDir(real("Save")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(real("Chybi")));
}

// Files are listed alongside folders. An empty folder gives an empty list, while a missing path or
// a file gives errPathNotFound.
TEST_F(FoldersTest, ListingIsSortedIgnoringCaseWithoutDots) {
    for (const char* name : {"Save/beta", "Save/Alfa", "Save/gama"}) makeFolder(name);
    writeBytes("Save/delta.txt", "x");
    EXPECT_EQ(vb::listFolder(game("Save")), QStringList({"Alfa", "beta", "delta.txt", "gama"}));
    EXPECT_EQ(vb::listFolder(game("Save\\Alfa")), QStringList());
    EXPECT_EQ(errorOf([&] { vb::listFolder(game("Chybi")); }), vb::errPathNotFound);
    EXPECT_EQ(errorOf([&] { vb::listFolder(game("Save\\delta.txt")); }), vb::errPathNotFound);
}

// SAVE finds Save, so the letter case of the path does not matter here.
TEST_F(FoldersTest, FolderExistsOnlyForFolders) {
    writeBytes("Save/soubor", "x");
    EXPECT_TRUE(vb::folderExists(game("SAVE")));
    EXPECT_FALSE(vb::folderExists(game("Save\\soubor")));
    EXPECT_FALSE(vb::folderExists(game("Save\\Nikdo")));
}

// Hidden files and nested folders go too; the folder is found as hrdina, and its parent Save
// stays.
TEST_F(FoldersTest, DeleteFolderRemovesEverything) {
    makeFolder("Save/Hrdina/Pod/Hloub");
    writeBytes("Save/Hrdina/Postava.sav", "x");
    writeBytes("Save/Hrdina/Pod/.skryty", "x");
    writeBytes("Save/Hrdina/Pod/Hloub/a", "x");
    vb::DeleteFolder(game("Save\\hrdina"));
    EXPECT_FALSE(QFileInfo::exists(real("Save/Hrdina")));
    EXPECT_TRUE(QFileInfo(real("Save")).isDir());
}

// Deletion goes on past the read-only file: everything else goes, and Pod stays only because it
// still holds Svety.ini. The call then reports errPermissionDenied.
TEST_F(FoldersTest, ReadOnlyFileStaysAndTheRestGoes) {
    makeFolder("Save/Hrdina/Pod");
    makeFolder("Save/Hrdina/Jiny");
    writeBytes("Save/Hrdina/Postava.sav", "x");
    writeBytes("Save/Hrdina/Pod/Svety.ini", "x");
    writeBytes("Save/Hrdina/Pod/Hlavni.ini", "x");
    writeBytes("Save/Hrdina/Jiny/a", "x");
    makeReadOnly("Save/Hrdina/Pod/Svety.ini");

    EXPECT_EQ(errorOf([&] { vb::DeleteFolder(game("Save\\Hrdina")); }), vb::errPermissionDenied);
    EXPECT_EQ(QDir(real("Save/Hrdina")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"Pod"}));
    EXPECT_EQ(QDir(real("Save/Hrdina/Pod")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"Svety.ini"}));
}

// Dot names and an empty last name are refused like a missing folder, and a file given as the
// folder is left where it is.
TEST_F(FoldersTest, DeleteFolderRefusesMissingFoldersAndDotNames) {
    writeBytes("Save/soubor", "x");
    makeFolder("Save/Hrdina");
    for (const char* path : {"Save\\Nikdo", "Save\\soubor", "Save\\", "Save\\.", "Save\\.."})
        EXPECT_EQ(errorOf([&] { vb::DeleteFolder(game(path)); }), vb::errPathNotFound) << path;
    EXPECT_TRUE(QFileInfo(real("Save/Hrdina")).isDir());
    EXPECT_TRUE(QFileInfo(real("Save/soubor")).isFile());
}

}  // namespace
