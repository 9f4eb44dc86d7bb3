// Saves of several files written all or nothing: the new contents, the failures found before
// anything is written, the recovery of a save stopped at any operation, and special files.
#include "platform/transaction.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/filefaults.h"
#include "platform/ini.h"
#include "platform/textfile.h"
#include "platform_fixtures.h"

namespace {

using Folder = std::map<QString, QByteArray>;

// The files the saves of these tests write, and the one they may delete.
const vb::SaveFiles kFiles{{"Postava.sav", "Svety.ini", "Hlavni.ini", "Hlavni.sav", "Nedokonceno.lvl", "A.ini", "B.ini"},
                           {"Nedokonceno.lvl"}};

class Transaction : public TempGameDir {
protected:
    void SetUp() override {
        TempGameDir::SetUp();
        makeFolder("Hrac");
    }
    void TearDown() override {
        vb::FileFaults::clear();
        TempGameDir::TearDown();
    }
    static QString folder() { return game("Hrac"); }
    // Every entry of the player's folder, hidden ones included, with the bytes of each file.
    Folder contents() const {
        Folder all;
        const QDir dir(real("Hrac"));
        for (const QFileInfo& e : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            all[e.fileName()] = e.isFile() ? readBytes("Hrac/" + e.fileName()) : QByteArray("<folder>");
        return all;
    }
    // A player's folder before a save, and the save that changes every kind of file.
    void oldSave() const {
        writeBytes("Hrac/Postava.sav", "Hrac\r\nSvet2\r\n");
        writeBytes("Hrac/Svety.ini", "[Varhelin]\r\nVec=nic\r\nSvet1=1\r\n");
        writeBytes("Hrac/Nedokonceno.lvl", " 480 \r\n");
        writeBytes("Hrac/Hlavni.sav", "Svet1\r\n");
    }
    // The operations of newSave() up to and including its marker's rename, learnt from its journal.
    int operationsUpToTheMarker() {
        const Folder previous = contents();
        vb::FileFaults::watch();
        newSave().commit(folder());
        const QStringList journal = vb::FileFaults::journal();
        vb::FileFaults::clear();
        QDir(real("Hrac")).removeRecursively();
        makeFolder("Hrac");
        for (const auto& [name, bytes] : previous) writeBytes("Hrac/" + name, bytes);
        for (int i = 0; i < journal.size(); ++i)
            if (journal[i].startsWith("rename ") && journal[i].endsWith("/.ukladani/hotovo")) return i + 1;
        ADD_FAILURE() << "no marker in " << journal.join('\n').toStdString();
        return 0;
    }
    static vb::FileTransaction newSave() {
        vb::FileTransaction t(kFiles);
        t.writeLines("Postava.sav", {"Hrac", "Vyber"});
        t.setIniKey("Svety.ini", "Varhelin", "Svet2", "1");
        t.setIniKey("svety.ini", "Varhelin", "Vec", "Runa");
        t.appendLines("Hlavni.sav", {"Svet2"});
        t.appendLines("Nedokonceno.lvl", {" 960 "});
        t.remove("Nedokonceno.lvl");
        t.setIniKey("Hlavni.ini", "Varhelin", "Mana", "50");
        return t;
    }
};

TEST_F(Transaction, WritesEveryFileInItsOwnFormat) {
    oldSave();
    newSave().commit(folder());
    EXPECT_EQ(contents(), (Folder{{"Postava.sav", "Hrac\r\nVyber\r\n"},
                                  {"Svety.ini", "[Varhelin]\r\nVec=Runa\r\nSvet1=1\r\nSvet2=1\r\n"},
                                  {"Hlavni.sav", "Svet1\r\nSvet2\r\n"},
                                  {"Hlavni.ini", "[Varhelin]\r\nMana=50\r\n"}}));
}

// A key set in a save gives the bytes the INI call writes for it alone.
TEST_F(Transaction, KeysAndAppendsMatchTheSingleFileWrites) {
    writeBytes("Hrac/A.ini", "; hand-made\n[Jine]\nx = 1\n\n[varhelin]\nKRIZE=3\n");
    writeBytes("Hrac/B.ini", "; hand-made\n[Jine]\nx = 1\n\n[varhelin]\nKRIZE=3\n");
    vb::WritePrivateProfileString("Varhelin", "Krize", "12", game("Hrac\\A.ini"));
    vb::WritePrivateProfileString("Varhelin", "Vec", "Runa", game("Hrac\\A.ini"));
    vb::FileTransaction t(kFiles);
    t.setIniKey("B.ini", "Varhelin", "Krize", "12");
    t.setIniKey("B.ini", "Varhelin", "Vec", "Runa");
    t.appendLines("Nedokonceno.lvl", {vb::printForm(480), vb::printForm(6240)});
    t.commit(folder());
    EXPECT_EQ(readBytes("Hrac/B.ini"), readBytes("Hrac/A.ini"));

    vb::FileTransaction more(kFiles);
    more.appendLines("Nedokonceno.lvl", {vb::printForm(-1000)});
    more.commit(folder());
    EXPECT_EQ(readBytes("Hrac/Nedokonceno.lvl"), " 480 \r\n 6240 \r\n-1000 \r\n");
}

// The old text of a file is written again in the game's own form before the new lines: a file
// without a last line end, with LF ends, or saved by an editor in Unicode with its mark.
TEST_F(Transaction, AppendedLinesFollowTheOldTextInTheGamesOwnForm) {
    const struct { const char* what; QByteArray old; } cases[] = {
        {"no last line end", "Svet1"},
        {"LF ends", "Svet1\n"},
        {"UTF-8 with its mark", "\xEF\xBB\xBFSvet1\r\n"},
        {"UTF-16 LE with its mark", QByteArray("\xFF\xFES\0v\0e\0t\0" "1\0\r\0\n\0", 16)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes("Hrac/Hlavni.sav", c.old);
        vb::FileTransaction t(kFiles);
        t.appendLines("Hlavni.sav", {"Svet2"});
        t.commit(folder());
        EXPECT_EQ(readBytes("Hrac/Hlavni.sav"), "Svet1\r\nSvet2\r\n");
    }
}

// A save the game could not load is refused before anything is written, naming the file the
// check finds at fault; the check sees the folder as the save would leave it, files it does not
// touch included and deleted ones gone.
TEST_F(Transaction, ASaveTheGameCouldNotLoadIsRefusedBeforeAnythingIsWritten) {
    oldSave();
    vb::SaveFiles files = kFiles;
    vb::SaveFiles::State seen;
    files.refused = [&](const vb::SaveFiles::State& state) {
        seen = state;
        return state.at("Postava.sav").contains("mnoho") ? QString("Postava.sav") : QString();
    };
    const Folder before = contents();
    vb::FileTransaction t(files);
    t.writeLines("Postava.sav", {"Hrac", "mnoho"});
    t.remove("Nedokonceno.lvl");
    vb::FileFaults::watch();
    try {
        t.commit(folder());
        ADD_FAILURE() << "the save went in";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), vb::errTypeMismatch);
        EXPECT_EQ(e.detail(), game("Hrac\\Postava.sav").replace('\\', '/'));
    }
    for (const QString& operation : vb::FileFaults::journal())
        EXPECT_TRUE(operation.startsWith("read ") || operation.startsWith("list ")) << operation.toStdString();
    EXPECT_EQ(contents(), before);
    EXPECT_EQ(seen, (vb::SaveFiles::State{{"Postava.sav", "Hrac\r\nmnoho\r\n"},
                                          {"Svety.ini", "[Varhelin]\r\nVec=nic\r\nSvet1=1\r\n"},
                                          {"Hlavni.sav", "Svet1\r\n"}}));
}

// Once its marker stands a save is final: the recovery puts it in place whatever its files hold,
// as the commit judged them before the marker.
TEST_F(Transaction, AMarkerThatStandsIsFinishedWhateverTheFilesHold) {
    oldSave();
    vb::SaveFiles files = kFiles;
    files.refused = [](const vb::SaveFiles::State&) { return QString("Postava.sav"); };
    makeFolder("Hrac/.ukladani");
    writeBytes("Hrac/.ukladani/Postava.sav", "mnoho\r\n");
    writeBytes("Hrac/.ukladani/hotovo", "Nedokonceno.lvl\r\n");
    vb::recoverFolder(folder(), files);
    EXPECT_EQ(contents(), (Folder{{"Postava.sav", "mnoho\r\n"},
                                  {"Svety.ini", "[Varhelin]\r\nVec=nic\r\nSvet1=1\r\n"},
                                  {"Hlavni.sav", "Svet1\r\n"}}));
}

// A marker that stands but cannot be read now (a passing fault of the disk) is left with its save
// for a later load, which finishes it: the load fails meanwhile, and the save is never discarded.
TEST_F(Transaction, AMarkerThatCannotBeReadNowIsLeftForALaterLoad) {
    oldSave();
    makeFolder("Hrac/.ukladani");
    writeBytes("Hrac/.ukladani/Postava.sav", "Hrac\r\nVyber\r\n");
    writeBytes("Hrac/.ukladani/hotovo", "Nedokonceno.lvl\r\n");
    const Folder laid = contents();
    vb::FileFaults::failOn("/.ukladani/hotovo");
    EXPECT_EQ(errorOf([&] { vb::recoverFolder(folder(), kFiles); }), vb::errPermissionDenied);
    vb::FileFaults::clear();
    EXPECT_EQ(contents(), laid);
    vb::recoverFolder(folder(), kFiles);
    EXPECT_EQ(contents(), (Folder{{"Postava.sav", "Hrac\r\nVyber\r\n"},
                                  {"Svety.ini", "[Varhelin]\r\nVec=nic\r\nSvet1=1\r\n"},
                                  {"Hlavni.sav", "Svet1\r\n"}}));
}

TEST_F(Transaction, AMissingFolderFailsWith76) {
    vb::FileTransaction t(kFiles);
    t.appendLines("Hlavni.sav", {"x"});
    EXPECT_EQ(errorOf([&] { t.commit(game("Nikdo")); }), vb::errPathNotFound);
    EXPECT_FALSE(QFileInfo::exists(real("Nikdo")));
}

TEST_F(Transaction, DeletingAMissingFileIsNoFailure) {
    vb::FileTransaction t(kFiles);
    t.remove("Nedokonceno.lvl");
    t.commit(folder());
    EXPECT_TRUE(contents().empty());
}

// Whatever stands in a file's place and cannot take the new file fails before anything is
// written, naming that file: the other files keep the previous save.
TEST_F(Transaction, AFolderOrFifoInAFilesPlaceFailsBeforeAnythingIsWritten) {
    for (const char* file : {"Postava.sav", "Svety.ini", "Hlavni.sav", "Nedokonceno.lvl", "Hlavni.ini"}) {
        for (const bool fifo : {false, true}) {
            SCOPED_TRACE(std::string(file) + (fifo ? " FIFO" : " folder"));
            QDir(real("Hrac")).removeRecursively();
            makeFolder("Hrac");
            oldSave();
            QFile::remove(real("Hrac/") + file);
            if (fifo) ASSERT_EQ(mkfifo(QFile::encodeName(real("Hrac/") + file).constData(), 0600), 0);
            else makeFolder(QString("Hrac/") + file);
            const Folder before = contents();
            try {
                newSave().commit(folder());
                ADD_FAILURE() << "no error";
            } catch (const vb::RuntimeError& e) {
                EXPECT_TRUE(e.number() == vb::errPathFileAccess || e.number() == vb::errFileNotFound) << e.number();
                EXPECT_EQ(e.detail(), QString(game("Hrac\\") + file).replace('\\', '/'));  // one separator
            }
            EXPECT_EQ(contents(), before);
        }
    }
}

// A save stopped at any of its operations, then the folder loaded again: exactly the old save or
// exactly the new one, and nothing of the unfinished save left behind. A save that fails at an
// operation tells so; loaded again, the folder likewise holds one save whole.
TEST_F(Transaction, StoppedOrFailedAtAnyOperationTheNextLoadFindsOneSaveWhole) {
    oldSave();
    const Folder before = contents();
    vb::FileFaults::watch();
    newSave().commit(folder());
    const int operations = int(vb::FileFaults::journal().size());
    const Folder after = contents();
    ASSERT_GT(operations, 10) << vb::FileFaults::journal().join('\n').toStdString();

    for (const bool crash : {true, false}) {
        for (int n = 1; n <= operations; ++n) {
            SCOPED_TRACE((crash ? "crash at " : "failure at ") + std::to_string(n));
            QDir(real("Hrac")).removeRecursively();
            makeFolder("Hrac");
            oldSave();
            crash ? vb::FileFaults::crashAt(n) : vb::FileFaults::failAt(n);
            if (crash) EXPECT_THROW(newSave().commit(folder()), vb::SimulatedCrash);
            else EXPECT_EQ(errorOf([&] { newSave().commit(folder()); }), vb::errPathFileAccess);
            vb::FileFaults::clear();
            vb::recoverFolder(folder(), kFiles);
            const Folder found = contents();
            EXPECT_TRUE(found == before || found == after);
        }
    }
}

// The recovery of a save stopped after its marker, itself stopped or failed at each of its
// operations, then loaded again: one save whole, whichever operation it was. A staging folder
// that cannot be finished (a foreign file in it) is never finished by a later load either, even
// when its removal stopped halfway.
TEST_F(Transaction, ARecoveryStoppedOrFailedAtAnyOperationEndsInOneSaveWhole) {
    oldSave();
    const Folder before = contents();
    const int marker = operationsUpToTheMarker();
    for (const bool damaged : {false, true}) {
        // The old save, and the new one staged with its marker as a stop right after it leaves it.
        const auto stopped = [&] {
            QDir(real("Hrac")).removeRecursively();
            makeFolder("Hrac");
            oldSave();
            vb::FileFaults::crashAt(marker + 1);
            EXPECT_THROW(newSave().commit(folder()), vb::SimulatedCrash);
            vb::FileFaults::clear();
            if (damaged) writeBytes("Hrac/.ukladani/Cizi.txt", "not of the save");
        };
        stopped();
        vb::FileFaults::watch();
        vb::recoverFolder(folder(), kFiles);
        const int operations = int(vb::FileFaults::journal().size());
        const Folder after = contents();
        ASSERT_EQ(after == before, damaged);
        // Discarded, whatever order the disk lists the rest in, the marker goes first.
        const QStringList journal = vb::FileFaults::journal();
        const auto removal = std::find_if(journal.begin(), journal.end(),
                                          [](const QString& op) { return op.startsWith("remove "); });
        ASSERT_NE(removal, journal.end());
        EXPECT_EQ(removal->endsWith("/.ukladani/hotovo"), damaged) << removal->toStdString();
        ASSERT_GT(operations, 5) << vb::FileFaults::journal().join('\n').toStdString();

        for (const bool crash : {true, false}) {
            for (int n = 1; n <= operations; ++n) {
                SCOPED_TRACE(std::string(damaged ? "damaged, " : "") + (crash ? "crash at " : "failure at ")
                             + std::to_string(n));
                stopped();
                crash ? vb::FileFaults::crashAt(n) : vb::FileFaults::failAt(n);
                try {
                    vb::recoverFolder(folder(), kFiles);
                } catch (const vb::SimulatedCrash&) {
                } catch (const vb::RuntimeError&) {
                }
                vb::FileFaults::clear();
                vb::recoverFolder(folder(), kFiles);
                const Folder found = contents();
                EXPECT_TRUE(found == before || found == after);
            }
        }
    }
}

// A folder standing where the staged save puts a file, or deletes one, cannot take it: the
// staging folder goes, and the folder holds the previous save.
TEST_F(Transaction, AFolderWhereTheStagedSaveGoesKeepsThePreviousSave) {
    for (const char* file : {"Hlavni.sav", "Nedokonceno.lvl"}) {
        SCOPED_TRACE(file);
        QDir(real("Hrac")).removeRecursively();
        makeFolder("Hrac");
        oldSave();
        vb::FileFaults::crashAt(operationsUpToTheMarker() + 1);
        EXPECT_THROW(newSave().commit(folder()), vb::SimulatedCrash);
        vb::FileFaults::clear();
        QFile::remove(real("Hrac/") + file);
        makeFolder(QString("Hrac/") + file);
        Folder expected = contents();
        expected.erase(".ukladani");
        vb::recoverFolder(folder(), kFiles);
        EXPECT_EQ(contents(), expected);
    }
}

// Names the disk holds in bytes that are no text, a folder within, a link to another folder:
// the staging folder goes whole, and nothing a link leads to is touched.
TEST_F(Transaction, ADamagedStagingFolderGoesWholeWithoutFollowingLinks) {
    oldSave();
    const Folder before = contents();
    makeFolder("Jinde");
    writeBytes("Jinde/Postava.sav", "someone else\r\n");
    for (const bool marker : {false, true}) {
        SCOPED_TRACE(marker ? "with its marker" : "without its marker");
        makeFolder("Hrac/.ukladani/Stare");
        const QByteArray staging = QFile::encodeName(real("Hrac/.ukladani"));
        for (const QByteArray& name : {staging + "/\xff\xfe", staging + "/Stare/\xc3"}) {
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT, 0600);
            ASSERT_GE(fd, 0);
            ::close(fd);
        }
        ASSERT_TRUE(QFile::link(real("Jinde"), real("Hrac/.ukladani/Stare/odkaz")));
        ASSERT_TRUE(QFile::link(real("Jinde/Postava.sav"), real("Hrac/.ukladani/Postava.sav")));
        if (marker) writeBytes("Hrac/.ukladani/hotovo", "");
        vb::recoverFolder(folder(), kFiles);
        EXPECT_EQ(contents(), before);
        EXPECT_EQ(readBytes("Jinde/Postava.sav"), "someone else\r\n");
    }
}

// Every step names its file in any letter case; two spellings are one file.
TEST_F(Transaction, StepsOnOneFileInTwoSpellingsWriteOneFile) {
    vb::FileTransaction t(kFiles);
    t.setIniKey("Svety.ini", "Varhelin", "Svet2", "1");
    t.setIniKey("SVETY.INI", "Varhelin", "Vec", "Runa");
    t.commit(folder());
    EXPECT_EQ(contents(), (Folder{{"Svety.ini", "[Varhelin]\r\nSvet2=1\r\nVec=Runa\r\n"}}));
}

// A save can stage only the files its recovery finishes: anything else would be lost after a stop,
// and delete only the one its recovery lets a marker delete.
TEST_F(Transaction, AStepOnAnyOtherFileIsAFaultOfTheProgram) {
    vb::FileTransaction t(kFiles);
    for (const char* name : {"../Jiny/Postava.sav", "Postava.sav.zaloha", "hotovo", ".ukladani", ""}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(t.writeLines(name, {"x"}), std::invalid_argument);
        EXPECT_THROW(t.remove(name), std::invalid_argument);
    }
    // A save deletes only what its folder's saves delete.
    for (const char* name : {"Postava.sav", "Svety.ini", "HLAVNI.SAV"}) EXPECT_THROW(t.remove(name), std::invalid_argument);
    t.commit(folder());
    EXPECT_TRUE(contents().empty());
}

// Only what the game's own writes leave goes, by its exact name: a temporary copy ".<file>.novy"
// of one of the save's files (in the letter case the disk gives the file), a regular file. The
// random-suffix copies of earlier versions ("Postava.sav.Ab12Cd") look like a player's own copies
// ("Postava.sav.Zaloha") and stay with them.
TEST_F(Transaction, RecoveryDiscardsAStagingFolderWithoutItsMarkerAndOnlyTheGamesLeftovers) {
    oldSave();
    makeFolder("Hrac/.Hlavni.sav.novy");
    writeBytes("Hrac/.Hlavni.sav.novy/soubor", "a folder is the player's");
    for (const char* own : {"Postava.sav.Ab12Cd", "Postava.sav.kopie1", "Postava.sav.Zaloha", "Svety.ini.BACKUP",
                            "poznamky.txt.verze2", ".poznamky.txt.novy", ".Postava.sav.novy.txt", "Postava.sav.novy"})
        writeBytes(QString("Hrac/") + own, "the player's own");
    const Folder before = contents();
    makeFolder("Hrac/.ukladani");
    writeBytes("Hrac/.ukladani/Postava.sav", "half\r\n");
    writeBytes("Hrac/.Svety.ini.novy", "[Varhelin]\r\n");
    writeBytes("Hrac/.POSTAVA.SAV.novy", "Hrac\r\n");
    ASSERT_TRUE(QFile::link(real("Hrac/Svety.ini"), real("Hrac/.Hlavni.ini.novy")));
    vb::recoverFolder(folder(), kFiles);
    Folder kept = before;
    kept[".Hlavni.ini.novy"] = readBytes("Hrac/Svety.ini");  // a link is not what a write leaves
    EXPECT_EQ(contents(), kept);
}

// A link in the staging folder's place is removed, never followed.
TEST_F(Transaction, RecoveryRemovesALinkInTheStagingFoldersPlace) {
    makeFolder("Jinde");
    writeBytes("Jinde/hotovo", "");
    writeBytes("Jinde/Postava.sav", "someone else\r\n");
    ASSERT_TRUE(QFile::link(real("Jinde"), real("Hrac/.ukladani")));
    vb::recoverFolder(folder(), kFiles);
    EXPECT_TRUE(contents().empty());
    EXPECT_EQ(readBytes("Jinde/Postava.sav"), "someone else\r\n");
}

TEST_F(Transaction, ARefusedOrEmptySaveDoesNoFileOperation) {
    vb::FileFaults::watch();
    vb::FileTransaction(kFiles).commit(folder());
    EXPECT_TRUE(vb::FileFaults::journal().isEmpty());
}

class SpecialFiles : public TempGameDir {
protected:
    void TearDown() override {
        vb::FileFaults::clear();
        TempGameDir::TearDown();
    }
    void fifo(const QString& name) const {
        ASSERT_EQ(mkfifo(QFile::encodeName(real(name)).constData(), 0600), 0);
    }
};

// A FIFO where a file belongs is never opened for waiting: every read and write fails at once.
TEST_F(SpecialFiles, AFifoIsNeitherReadNorWrittenAndNeverBlocks) {
    fifo("Svety.ini");
    EXPECT_EQ(errorOf([&] { vb::readLines(game("Svety.ini")); }), vb::errFileNotFound);
    EXPECT_EQ(errorOf([&] { vb::GetPrivateProfileString("Varhelin", "Rasa", "Paladin", 10, game("Svety.ini")); }),
              vb::errFileNotFound);
    EXPECT_EQ(errorOf([&] { vb::writeLines(game("Svety.ini"), {"x"}); }), vb::errPathFileAccess);
    vb::WritePrivateProfileString("Varhelin", "Vec", "nic", game("Svety.ini"));
    const QFileInfo still(real("Svety.ini"));
    EXPECT_TRUE(still.exists() && !still.isFile() && !still.isDir());
}

// Only a missing INI file reads as the defaults; one that cannot be read is an error, not a
// Paladin without his item.
TEST_F(SpecialFiles, OnlyAMissingIniFileReadsAsTheDefault) {
    EXPECT_EQ(vb::GetPrivateProfileString("Varhelin", "Rasa", "Paladin", 10, game("Svety.ini")), "Paladin");
    makeFolder("Svety.ini");
    EXPECT_EQ(errorOf([&] { vb::GetPrivateProfileString("Varhelin", "Rasa", "Paladin", 10, game("Svety.ini")); }),
              vb::errFileNotFound);
    vb::FileFaults::failAt(1);
    QDir(real("")).rmdir("Svety.ini");
    writeBytes("Svety.ini", "[Varhelin]\r\nRasa=Barbar\r\n");
    EXPECT_EQ(errorOf([&] { vb::GetPrivateProfileString("Varhelin", "Rasa", "Paladin", 10, game("Svety.ini")); }),
              vb::errPathFileAccess);
}

}  // namespace
