// Plays every script of tests/scripts through varhelin-drive in a fresh game folder and compares
// what it prints with the script's .expected file. "$GAME" in a script is the game folder and
// "$OUT" a folder for pictures and other output.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace {

QStringList scripts() {
    return QDir(QString(VARHELIN_SOURCE_DIR) + "/tests/scripts").entryList({"*.txt"}, QDir::Files, QDir::Name);
}

QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class DriveScript : public ::testing::TestWithParam<QString> {};

TEST_P(DriveScript, PrintsWhatItExpects) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString game = tmp.path() + "/game", out = tmp.path() + "/out";
    QDir().mkpath(game + "/Save");
    QDir().mkpath(out);
    for (const char* folder : {"Data", "Maps", "Zvuk"})
        QFile::link(QString(VARHELIN_BUILT_GAME_DIR) + "/" + folder, game + "/" + folder);
    const QString base = QString(VARHELIN_SOURCE_DIR) + "/tests/scripts/" + GetParam().chopped(4);
    QString script = readAll(base + ".txt");
    script.replace("$GAME", game).replace("$OUT", out);

    QProcess drive;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", tmp.path() + "/config");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    drive.setProcessEnvironment(env);
    drive.start(VARHELIN_DRIVE, {"-"});
    ASSERT_TRUE(drive.waitForStarted());
    drive.write(script.toUtf8());
    drive.closeWriteChannel();
    ASSERT_TRUE(drive.waitForFinished(120000));
    const QString printed = QString::fromUtf8(drive.readAllStandardOutput());
    EXPECT_EQ(drive.exitCode(), 0) << drive.readAllStandardError().toStdString();
    QString expected = readAll(base + ".expected");
    expected.replace("$GAME", game);
    EXPECT_EQ(printed, expected);
}

INSTANTIATE_TEST_SUITE_P(Scripts, DriveScript, ::testing::ValuesIn(scripts()),
                         [](const auto& info) { return info.param.chopped(4).replace('-', '_').toStdString(); });

// A step that cannot be carried out stops the driver with a message naming the line.
TEST(Drive, StopsAtTheFirstStepItCannotCarryOut) {
    QTemporaryDir tmp;
    QDir().mkpath(tmp.path() + "/game/Save");
    for (const char* folder : {"Data", "Maps", "Zvuk"})
        QFile::link(QString(VARHELIN_BUILT_GAME_DIR) + "/" + folder, tmp.path() + "/game/" + folder);
    QProcess drive;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", tmp.path() + "/config");
    drive.setProcessEnvironment(env);
    drive.start(VARHELIN_DRIVE, {"-"});
    drive.write(("game " + tmp.path() + "/game\nprint Form1.Loaded\nclick Form2.lblNova\nprint Form7.Loaded\n").toUtf8());
    drive.closeWriteChannel();
    ASSERT_TRUE(drive.waitForFinished(60000));
    EXPECT_EQ(drive.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(drive.readAllStandardOutput()), "Form1.Loaded=False\n");
    EXPECT_TRUE(QString::fromUtf8(drive.readAllStandardError()).contains("line 3: Form2 is not loaded"));
}

}  // namespace
