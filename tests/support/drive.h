#pragma once
// Runs varhelin-drive on a script in a test's game folder, as a player's session would run.
#include <QString>
#include <QStringList>

struct DriveResult {
    int exitCode = -1;
    QString printed, errors;
};

// Links the built Data, Maps and Zvuk into `game` (made if missing, with an empty Save/).
void linkBuiltGame(const QString& game, const QStringList& folders = {"Data", "Maps", "Zvuk"});
// Plays `script` ("$GAME" and "$OUT" replaced by the game folder and `out`) with the settings
// store under `configHome`.
DriveResult drive(const QString& script, const QString& game, const QString& out, const QString& configHome);
QString readText(const QString& path);
