// Plays every script of tests/scripts through varhelin-drive in a fresh game folder and compares
// what it prints with the script's .expected file. "$GAME" in a script is the game folder and
// "$OUT" a folder for pictures and other output.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/drive.h"

namespace {

QStringList scripts() {
    return QDir(QString(VARHELIN_SOURCE_DIR) + "/tests/scripts").entryList({"*.txt"}, QDir::Files, QDir::Name);
}

class DriveScript : public ::testing::TestWithParam<QString> {};

TEST_P(DriveScript, PrintsWhatItExpects) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString game = tmp.path() + "/game", out = tmp.path() + "/out";
    QDir().mkpath(out);
    linkBuiltGame(game);
    const QString base = QString(VARHELIN_SOURCE_DIR) + "/tests/scripts/" + GetParam().chopped(4);
    const DriveResult result = drive(readText(base + ".txt"), game, out, tmp.path() + "/config");
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    QString expected = readText(base + ".expected");
    expected.replace("$GAME", game);
    EXPECT_EQ(result.printed, expected);
}

INSTANTIATE_TEST_SUITE_P(Scripts, DriveScript, ::testing::ValuesIn(scripts()),
                         [](const auto& info) { return info.param.chopped(4).replace('-', '_').toStdString(); });

// A step that cannot be carried out stops the driver with a message naming the line.
TEST(Drive, StopsAtTheFirstStepItCannotCarryOut) {
    QTemporaryDir tmp;
    linkBuiltGame(tmp.path() + "/game");
    const DriveResult result = drive("game $GAME\nprint Form1.Loaded\nclick Form2.lblNova\nprint Form7.Loaded\n",
                                     tmp.path() + "/game", tmp.path(), tmp.path() + "/config");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.printed, "Form1.Loaded=False\n");
    EXPECT_TRUE(result.errors.contains("line 3: Form2 is not loaded")) << result.errors.toStdString();
}

}  // namespace
