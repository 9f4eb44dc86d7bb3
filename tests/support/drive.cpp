/*
 * Sets up a test's game folder by linking folders of the built game, and runs the drive executable
 * with the script on standard input, returning its exit code and both outputs.
 */
#include "support/drive.h"

#include <QDir>
#include <QFile>
#include <QProcess>

void linkBuiltGame(const QString& game, const QStringList& folders) {
    QDir().mkpath(game + "/Save");
    for (const QString& folder : folders)
        QFile::link(QString(VARHELIN_BUILT_GAME_DIR) + "/" + folder, game + "/" + folder);
}

DriveResult drive(const QString& script, const QString& game, const QString& out, const QString& configHome) {
    QString text = script;
    text.replace("$GAME", game).replace("$OUT", out);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", configHome);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    // "-" has the executable read the script from standard input; closing the write channel marks
    // the script's end.
    process.start(VARHELIN_DRIVE, {"-"});
    DriveResult result;
    // When it fails to start, or does not finish within 120 seconds, exitCode stays -1 and both
    // texts stay empty.
    if (!process.waitForStarted()) return result;
    process.write(text.toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(120000)) return result;
    result.exitCode = process.exitCode();
    result.printed = QString::fromUtf8(process.readAllStandardOutput());
    result.errors = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QString readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
