#pragma once
// Runs the project's shell scripts (and the built game) from the tests, as a terminal would.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct Ran {
    QString out, err;
    int status;  // the exit status; -1 when it crashed or did not end in time
};

// This process's environment as a player's terminal has it: no Qt platform, no display, and not CI's
// quiet mode (VARHELIN_QUIET), which the scripts follow.
QProcessEnvironment terminalEnvironment();

// Runs `program` with `args` in `env` and waits for its end.
Ran run(const QString& program, const QStringList& args, const QProcessEnvironment& env, int timeoutMs = 120000);

// Runs a bash script.
Ran runScript(const QString& script, const QStringList& args, const QProcessEnvironment& env, int timeoutMs = 120000);
