/*
 * Starts a program or a bash script as a child process with the given environment, waits up to the
 * timeout, and returns its captured standard output, standard error and exit status.
 * terminalEnvironment removes the display, Qt platform and quiet-mode variables from this
 * process's environment.
 */
#include "support/scripts.h"

#include <QProcess>

QProcessEnvironment terminalEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY", "XDG_SESSION_TYPE", "VARHELIN_QUIET"})
        env.remove(name);
    return env;
}

Ran run(const QString& program, const QStringList& args, const QProcessEnvironment& env, int timeoutMs) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    const bool ended = process.waitForFinished(timeoutMs);
    // On timeout the child is killed and waited for before its output is read.
    if (!ended) process.kill(), process.waitForFinished();
    // Both a timeout and a crash report -1 instead of the exit code.
    const bool normal = ended && process.exitStatus() == QProcess::NormalExit;
    return {QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError()),
            normal ? process.exitCode() : -1};
}

Ran runScript(const QString& script, const QStringList& args, const QProcessEnvironment& env, int timeoutMs) {
    return run("bash", QStringList{script} + args, env, timeoutMs);
}
