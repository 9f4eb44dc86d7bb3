// A save stopped after its commit marker leaves a staging folder that the next load finishes,
// whatever its files hold: the commit judged them before it wrote the marker. What a crash on a
// damaged disk or a copied or hand-edited save folder leaves there that no commit writes (no
// marker, a marker or entry naming anything but the save's files) is never trusted: the load goes
// on with the previous save whole. Nothing outside the player's folder is touched, and the hero is
// continued from the menu.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <optional>
#include <ostream>

#include "frontend/form2.h"
#include "platform/filefaults.h"
#include "platform/textfile.h"
#include "support/qt_printers.h"
#include "town_fixture.h"

namespace {

using Snapshot = std::map<QString, QByteArray>;

const QString kHero = QStringLiteral("/game/Save/Hrdina/");
const QString kStaging = kHero + ".ukladani";

class SaveRecovery;

// The paths whose entries differ, each with both sides, so a failure names what changed.
QStringList changes(const Snapshot& expected, const Snapshot& found) {
    const auto entry = [](const Snapshot& s, const QString& path) {
        const auto e = s.find(path);
        return e == s.end() ? std::optional<QByteArray>() : e->second;
    };
    const auto shown = [](const std::optional<QByteArray>& bytes) {
        return bytes ? QString::fromLatin1(bytes->toPercentEncoding(" /")) : QString("nothing");
    };
    QStringList differ;
    for (const Snapshot* s : {&expected, &found})
        for (const auto& [path, bytes] : *s) {
            const auto before = entry(expected, path), after = entry(found, path);
            const QString line = path + ": " + shown(before) + " -> " + shown(after);
            if (before != after && !differ.contains(line)) differ << line;
        }
    return differ;
}

// What the load leaves: the previous save, or the staged one, which continue may refuse.
enum Outcome { Previous, Staged, StagedRefused };

struct Damage {
    const char* name;
    // Lays the staging folder, and whatever else the case needs, beside the previous save.
    void (*lay)(SaveRecovery&);
    Outcome outcome;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class SaveRecovery : public TownFixture, public ::testing::WithParamInterface<Damage> {
public:
    using TownFixture::gameDir;
    using TownFixture::savePath;

    void TearDown() override {
        vb::FileFaults::clear();
        TownFixture::TearDown();
    }

    // The previous save: the hero in Svet1 with an object taken there, beside the player's own
    // copies of files, named as a player names them, and folders named as the game's temporary
    // files; a neighbouring player, a score file beside the players folder and a hidden folder of
    // the player's in it. None of these is the game's to touch, nor keeps the hero out.
    void layPrevious() {
        saveHero("Svet1");
        setKey("Nedohrano", "1");
        writeSaveFile("Hlavni.sav", {"Svet1"});
        writeSaveFile("Nedokonceno.lvl", {" 480 ", " 480 "});
        for (const char* own : {"Postava.sav.zaloha", "Postava.sav.kopie1", "Postava.sav.Zaloha", "Svety.ini.BACKUP",
                                "poznamky.txt.verze2", "Postava.sav.AbCdEf"})
            writeSaveFile(own, {"the player's own copy"});
        folderWithAFile(gameDir() + "/.Hrdina.bod.novy");
        folderWithAFile(savePath("Hrdina/.Svety.ini.novy"));
        folderWithAFile(savePath(".Jiny.novy"));
        saveHero("Svet2", "Jiny");
        write(gameDir() + "/Jiny.bod", "Jiny\r\n");

        // The new save, as the town's save after world 1's gate writes it: the hero in the town
        // with more gold, the world counted, its positions deleted (the marker's one line).
        QStringList hero = saveFile("Postava.sav");
        hero[6] = "300";
        hero[20] = "Vyber";
        newFiles_ = {{"Postava.sav", vb::encodeLines(hero)},
                     {"Svety.ini", vb::encodeLines(saveFile("Svety.ini") << "Svet1=1")},
                     {"Hlavni.sav", "Svet1\r\nSvet1\r\n"}};
    }
    const std::map<QString, QByteArray>& newFiles() const { return newFiles_; }
    static QByteArray gameMarker() { return "Nedokonceno.lvl\r\n"; }

    // The new save staged as the game stages it, with `marker` for its marker.
    void stage(const QByteArray& marker) {
        for (const auto& [name, bytes] : newFiles()) stageFile(name, bytes);
        stageFile("hotovo", marker);
    }
    // The new save staged with a marker that also deletes `name`, which is then not staged.
    void stageAllBut(const QString& name) {
        for (const auto& [file, bytes] : newFiles())
            if (file.compare(name, Qt::CaseInsensitive) != 0) stageFile(file, bytes);
        stageFile("hotovo", gameMarker() + name.toUtf8() + "\r\n");
    }
    void stageFile(const QString& name, const QByteArray& bytes) {
        QDir().mkpath(savePath("Hrdina/.ukladani"));
        write(savePath("Hrdina/.ukladani/" + name), bytes);
    }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(bytes);
    }
    void link(const QString& target, const QString& at) { ASSERT_TRUE(QFile::link(target, at)) << at.toStdString(); }
    void fifo(const QString& at) { ASSERT_EQ(mkfifo(QFile::encodeName(at).constData(), 0600), 0); }
    void folderWithAFile(const QString& at) {
        QDir().mkpath(at);
        write(at + "/soubor", "x");
    }

    // What the whole test folder must hold after the load: the previous save, or the new one.
    Snapshot previous(const Snapshot& laid) const {
        Snapshot kept;
        for (const auto& [path, bytes] : laid)
            if (!path.startsWith(kStaging)) kept[path] = bytes;
        return kept;
    }
    // Each staged file over the save's file of its name in any letter case, the positions deleted.
    Snapshot finished(const Snapshot& laid) const {
        Snapshot now = previous(laid);
        for (const auto& [path, bytes] : laid) {
            if (!path.startsWith(kStaging + '/') || path.endsWith("/hotovo")) continue;
            const QString staged = path.mid(kStaging.size() + 1);
            for (const char* file : {"Postava.sav", "Svety.ini", "Hlavni.ini", "Hlavni.sav"})
                if (staged.compare(file, Qt::CaseInsensitive) == 0) now[kHero + file] = bytes;
        }
        now.erase(kHero + "Nedokonceno.lvl");
        return now;
    }

    Form2& openMenu() {
        runtime().dispatch([] { vb::form<Form2>().Show(); });
        return vb::form<Form2>();
    }
    // The neighbouring player, picked in the menu shown and continued where he was saved.
    void expectTheNeighbourContinues() {
        ASSERT_TRUE(vb::form<Form2>().LoadHry.playerPick("Jiny"));
        click(vb::form<Form2>().lblPokracovat);
        advance(1000);
        EXPECT_TRUE(boxes().empty());
        ASSERT_TRUE(screen());
        EXPECT_EQ(screen()->JmenoHrace.Caption(), "Jiny");
        EXPECT_EQ(screen()->Level.Caption(), "Svet2");
    }

private:
    std::map<QString, QByteArray> newFiles_;
};

const Damage kDamages[] = {
    {"AsTheGameWritesIt", [](SaveRecovery& t) { t.stage(t.gameMarker()); }, Staged},
    {"NamesInOtherLetterCases",
     [](SaveRecovery& t) {
         for (const auto& [name, bytes] : t.newFiles()) t.stageFile(name.toUpper(), bytes);
         t.stageFile("hotovo", "nedokonceno.LVL\r\n");
     },
     Staged},
    // A folder named like a temporary file is no leftover of the game's: it stays, and no longer
    // stops the load.
    {"TemporaryNamedFolderBeside",
     [](SaveRecovery& t) {
         t.stage(t.gameMarker());
         t.folderWithAFile(t.savePath("Hrdina/.Postava.sav.novy"));
     },
     Staged},
    {"NoMarker",
     [](SaveRecovery& t) {
         for (const auto& [name, bytes] : t.newFiles()) t.stageFile(name, bytes);
     },
     Previous},
    {"MarkerParentPath", [](SaveRecovery& t) { t.stage(t.gameMarker() + "../Jiny/Postava.sav\r\n"); }, Previous},
    {"MarkerBackslashPath", [](SaveRecovery& t) { t.stage(t.gameMarker() + "..\\Jiny\\Postava.sav\r\n"); }, Previous},
    {"MarkerAbsolutePath",
     [](SaveRecovery& t) { t.stage(t.gameMarker() + QFile::encodeName(t.savePath("Jiny/Postava.sav")) + "\r\n"); },
     Previous},
    {"MarkerTextAfterNul",
     [](SaveRecovery& t) { t.stage(t.gameMarker() + QByteArray("Postava.sav\0Nedokonceno.lvl\r\n", 30)); },
     Previous},
    {"MarkerEmptyLine", [](SaveRecovery& t) { t.stage(t.gameMarker() + "\r\n"); }, Previous},
    {"MarkerOfNulBytes", [](SaveRecovery& t) { t.stage(QByteArray(4096, '\0')); }, Previous},
    {"MarkerDot", [](SaveRecovery& t) { t.stage(".\r\n"); }, Previous},
    {"MarkerDotDot", [](SaveRecovery& t) { t.stage("..\r\n"); }, Previous},
    {"MarkerForeignName", [](SaveRecovery& t) { t.stage("Postava.sav.zaloha\r\n"); }, Previous},
    {"MarkerSameFileTwice", [](SaveRecovery& t) { t.stage(t.gameMarker() + "NEDOKONCENO.LVL\r\n"); }, Previous},
    {"MarkerDeletesAStagedFile", [](SaveRecovery& t) { t.stage(t.gameMarker() + "Postava.sav\r\n"); }, Previous},
    // No save of the game deletes anything but the world's positions.
    {"MarkerDeletesTheHero", [](SaveRecovery& t) { t.stageAllBut("Postava.sav"); }, Previous},
    {"MarkerDeletesTheWorldList", [](SaveRecovery& t) { t.stageAllBut("Hlavni.sav"); }, Previous},
    {"MarkerDeletesTheDifficulty", [](SaveRecovery& t) { t.stageAllBut("Svety.ini"); }, Previous},
    {"MarkerDeletesTheQuests", [](SaveRecovery& t) { t.stageAllBut("HLAVNI.INI"); }, Previous},
    // Behind a marker the save is final, whatever its files hold: the hero then has the save he
    // would have with those files written in place, which continue refuses.
    {"StagedHeroWithTextForGold",
     [](SaveRecovery& t) {
         t.stage(t.gameMarker());
         QStringList hero = vb::decodeLines(t.newFiles().at("Postava.sav"));
         hero[6] = "mnoho";
         t.stageFile("Postava.sav", vb::encodeLines(hero));
     },
     StagedRefused},
    {"StagedHeroCutShort",
     [](SaveRecovery& t) {
         t.stage(t.gameMarker());
         t.stageFile("Postava.sav", "Hrdina\r\n3\r\n");
     },
     StagedRefused},

    {"MarkerIsAFolder",
     [](SaveRecovery& t) {
         for (const auto& [name, bytes] : t.newFiles()) t.stageFile(name, bytes);
         t.folderWithAFile(t.savePath("Hrdina/.ukladani/hotovo"));
     },
     Previous},
    {"MarkerIsALink",
     [](SaveRecovery& t) {
         for (const auto& [name, bytes] : t.newFiles()) t.stageFile(name, bytes);
         t.link(t.gameDir() + "/Jiny.bod", t.savePath("Hrdina/.ukladani/hotovo"));
     },
     Previous},
    {"FolderInStaging",
     [](SaveRecovery& t) {
         t.stage(t.gameMarker());
         t.folderWithAFile(t.savePath("Hrdina/.ukladani/Stare"));
     },
     Previous},
    {"LinkInStaging",
     [](SaveRecovery& t) {
         t.stage(t.gameMarker());
         QFile::remove(t.savePath("Hrdina/.ukladani/Postava.sav"));
         t.link(t.savePath("Jiny/Postava.sav"), t.savePath("Hrdina/.ukladani/Postava.sav"));
     },
     Previous},
    {"FifoInStaging",
     [](SaveRecovery& t) {
         t.stage(t.gameMarker());
         QFile::remove(t.savePath("Hrdina/.ukladani/Svety.ini"));
         t.fifo(t.savePath("Hrdina/.ukladani/Svety.ini"));
     },
     Previous},
    {"ForeignFileInStaging",
     [](SaveRecovery& t) {
         t.stage(t.gameMarker());
         t.stageFile("Postava.sav.zaloha", "overwritten");
     },
     Previous},
    {"SameFileStagedTwice",
     [](SaveRecovery& t) {
         t.stage(t.gameMarker());
         t.stageFile("POSTAVA.SAV", "Hrdina\r\n");
     },
     Previous},
    {"StagingIsALink",
     [](SaveRecovery& t) {
         QDir().mkpath(t.gameDir() + "/Jinde");
         t.write(t.gameDir() + "/Jinde/hotovo", "Postava.sav\r\n");
         t.write(t.gameDir() + "/Jinde/Svety.ini", "[Varhelin]\r\n");
         t.link(t.gameDir() + "/Jinde", t.savePath("Hrdina/.ukladani"));
     },
     Previous},
    {"StagingIsAFile", [](SaveRecovery& t) { t.write(t.savePath("Hrdina/.ukladani"), "hotovo\r\n"); }, Previous},
};

// The menu's list finishes or discards the staging folder; the hero then continues where the
// save that stayed puts him: in the town with the new save, in Svet1 with the previous one.
TEST_P(SaveRecovery, TheLoadGoesOnWithOneSaveWholeAndTouchesNothingElse) {
    const Damage& d = GetParam();
    layPrevious();
    d.lay(*this);
    const Snapshot laid = everything();

    Form2& menu = openMenu();
    EXPECT_EQ(changes(d.outcome == Previous ? previous(laid) : finished(laid), everything()), QStringList());
    vb::FileFaults::clear();

    ASSERT_TRUE(menu.LoadHry.playerPick("Hrdina"));
    click(menu.lblPokracovat);
    if (d.outcome == StagedRefused) {
        EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Varhelin | Vyskytla se chyba při načítání hry!")});
        EXPECT_FALSE(runtime().ended());
        return;
    }
    EXPECT_TRUE(boxes().empty());
    if (d.outcome == Staged) {
        ASSERT_TRUE(town());
        advance(500);
        EXPECT_EQ(town()->lblHrac.Caption(), "Hrdina");
        EXPECT_EQ(town()->Konto.Caption(), "300");
    } else {
        advance(1000);
        ASSERT_TRUE(screen());
        EXPECT_EQ(screen()->JmenoHrace.Caption(), "Hrdina");
        EXPECT_EQ(screen()->Level.Caption(), "Svet1");
        EXPECT_EQ(screen()->lblPenize.Caption(), "125");
    }
}

INSTANTIATE_TEST_SUITE_P(Staging, SaveRecovery, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// What reaches the terminal through Qt's log while it lives.
class TerminalLines {
public:
    TerminalLines() {
        lines().clear();
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) {
            lines() << line;
        });
    }
    ~TerminalLines() { qInstallMessageHandler(previous_); }
    static QStringList& lines() {
        static QStringList l;
        return l;
    }

private:
    QtMessageHandler previous_;
};

class StagingOutOfReach : public SaveRecovery {};

// A staging folder that the player may neither read nor write can be neither finished nor
// discarded: continuing the hero gives the load message and one line in the terminal that names
// the folder, and nothing is touched. The menu's list says nothing of it, and the other player
// is continued as ever.
TEST_F(StagingOutOfReach, TheLoadMessageAndOneTerminalLineNameTheFolder) {
    layPrevious();
    stage(gameMarker());
    const Snapshot laid = everything();
    const TerminalLines terminal;
    vb::FileFaults::refuse("/Hrdina/.ukladani");

    Form2& menu = openMenu();
    EXPECT_EQ(terminal.lines(), QStringList());
    ASSERT_TRUE(menu.LoadHry.playerPick("Hrdina"));
    click(menu.lblPokracovat);
    EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Varhelin | Vyskytla se chyba při načítání hry!")});
    EXPECT_EQ(terminal.lines(),
              QStringList{QString("Varhelin: cannot load the hero Hrdina: an unfinished save in the folder %1 can be "
                                  "neither finished nor discarded. Check that you may read and write it.")
                              .arg(savePath("Hrdina/.ukladani"))});
    EXPECT_EQ(changes(laid, everything()), QStringList());

    expectTheNeighbourContinues();
    EXPECT_EQ(terminal.lines().size(), 1);
}

class HugeFile : public SaveRecovery {
protected:
    // A file of 3.5 GB that takes no room on the disk.
    static void sparse(const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(3584) << 20));
    }
};

// A file of 3.5 GB, a player's own save file or staged behind a marker and so put in place, is
// never read: it keeps neither the menu nor any other player out, and that player alone gets the
// load message.
TEST_F(HugeFile, NeitherEndsTheGameNorKeepsAnyoneElseOut) {
    layPrevious();
    stage(gameMarker());
    sparse(savePath("Hrdina/.ukladani/Hlavni.sav"));
    saveHero("Svet3", "Obr");
    sparse(savePath("Obr/Hlavni.sav"));

    openMenu();
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(QFileInfo::exists(savePath("Hrdina/.ukladani")));
    EXPECT_EQ(QFileInfo(savePath("Hrdina/Hlavni.sav")).size(), qint64(3584) << 20);
    for (const char* hero : {"Obr", "Hrdina"}) {
        SCOPED_TRACE(hero);
        Form2& fresh = vb::form<Form2>();
        ASSERT_TRUE(fresh.LoadHry.playerPick(hero));
        click(fresh.lblPokracovat);
        EXPECT_EQ(boxes(), std::vector<QString>{QString::fromUtf8("Varhelin | Vyskytla se chyba při načítání hry!")});
        EXPECT_FALSE(runtime().ended());
    }

    expectTheNeighbourContinues();
}

}  // namespace
