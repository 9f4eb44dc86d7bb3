// The README's pictures of a world and a fight are retaken with tools/screens.sh, which plays
// tools/screens/world-fight.txt with the mid-game hero of tools/screens/hero. The script must still
// play with that hero (a screen or a save format that changes would stop it) and show what its
// comment says: world 6, the level-12 hero, a fight with the "Titán" at the hero's turn.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/drive.h"
#include "support/qt_printers.h"

TEST(ReadmeScreens, TheWorldAndFightScriptPlaysWithItsHero) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString game = tmp.filePath("game"), out = tmp.filePath("out");
    const QString tools = QString(VARHELIN_SOURCE_DIR) + "/tools/screens";
    linkBuiltGame(game);
    const QString hero = game + QString::fromUtf8("/Save/Ferdinand Maximilián Zluťoučký");
    ASSERT_TRUE(QDir().mkpath(hero) && QDir().mkpath(out));
    for (const QString& file : QDir(tools + "/hero").entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(tools + "/hero/" + file, hero + "/" + file)) << file.toStdString();

    QString script = readText(tools + "/world-fight.txt");
    script.replace("$W", "800").replace("$H", "600");
    const DriveResult result = drive(script, game, out, tmp.filePath("config"));
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_EQ(result.printed, QString::fromUtf8("Form1.Level.Caption=Svet6\n"
                                                "Form1.lblUroven.Caption=12\n"
                                                "Form1.JmenoNestvury.Caption=Titán\n"
                                                "Form1.cmdZautocitMecem.Visible=True\n"));
    for (const char* picture : {"world-800x600.png", "fight-800x600.png"})
        EXPECT_EQ(QImage(out + "/" + picture).size(), QSize(800, 600)) << picture;
}
