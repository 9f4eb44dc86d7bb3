// Plays the adventure scripts of tests/scripts/adventure through varhelin-drive, in a game folder
// whose Maps hold the test worlds and whose Save holds the hero "Hrdina", saved in Svet1 after
// taking its key and a heap of gold. "$GAME" in a script is the game folder, "$OUT" a folder for
// pictures; each script prints what its .expected file holds.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/drive.h"

namespace {

const QString kScripts = QString(VARHELIN_SOURCE_DIR) + "/tests/scripts/adventure";

void write(const QString& path, const QStringList& lines) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write((lines.join("\r\n") + "\r\n").toLatin1());
}

void copyFiles(const QString& from, const QString& to) {
    for (const QString& name : QDir(from).entryList(QDir::Files)) {
        QFile::remove(to + "/" + name);
        QFile::copy(from + "/" + name, to + "/" + name);
    }
}

void makeGame(const QString& game) {
    linkBuiltGame(game, {"Data", "Zvuk"});
    QDir().mkpath(game + "/Maps");
    copyFiles(QString(VARHELIN_BUILT_GAME_DIR) + "/Maps", game + "/Maps");
    copyFiles(QString(VARHELIN_SOURCE_DIR) + "/tests/worlds", game + "/Maps");
    const QString hero = game + "/Save/Hrdina";
    QDir().mkpath(hero);
    write(hero + "/Postava.sav", {"Hrdina", "3", "1", "4", "16", "16", "125", "lektvar", "lektvar", "lektvar",
                                  "nic", "nic", "nic", "nic", "nic", "nic", "nic", "1", "180", "1000", "Svet1"});
    write(hero + "/Svety.ini", {"[Varhelin]", "Obtiznost=2", "Vec=Kyj ochrany", "Rasa=Paladin", "Krize=10",
                                "Nedohrano=1"});
    write(hero + "/Hlavni.sav", {"Svet1"});
    write(hero + "/Nedokonceno.lvl", {" 480 ", " 5280 ", " 960 ", " 5760 "});
}

class AdventureScript : public ::testing::TestWithParam<QString> {};

TEST_P(AdventureScript, PrintsWhatItExpects) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString game = tmp.path() + "/game", out = tmp.path() + "/out";
    QDir().mkpath(out);
    makeGame(game);
    const QString base = kScripts + "/" + GetParam().chopped(4);
    const DriveResult result = drive(readText(base + ".txt"), game, out, tmp.path() + "/config");
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_EQ(result.printed, readText(base + ".expected"));
    // Every picture the script took is a real one.
    for (const QString& shot : QDir(out).entryList({"*.png"}, QDir::Files))
        EXPECT_FALSE(QImage(out + "/" + shot).isNull()) << shot.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scripts, AdventureScript,
                         ::testing::ValuesIn(QDir(kScripts).entryList({"*.txt"}, QDir::Files, QDir::Name)),
                         [](const auto& info) { return info.param.chopped(4).replace('-', '_').toStdString(); });

}  // namespace
