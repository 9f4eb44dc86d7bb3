// CI (.ci/run) started without root says at once that its fresh check needs root, and runs nothing:
// not half an hour of its first two parts before the third fails. Run here as an unprivileged user on
// a copy whose every step only says that it ran.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/scripts.h"

TEST(CiRun, WithoutRootSaysWhatNeedsItAndRunsNothing) {
    QTemporaryDir project;
    ASSERT_TRUE(project.isValid());
    ASSERT_TRUE(QDir().mkpath(project.filePath(".ci")) && QDir().mkpath(project.filePath("tools")));
    ASSERT_TRUE(QFile::copy(QString(VARHELIN_SOURCE_DIR) + "/.ci/run", project.filePath(".ci/run")));
    for (const char* step : {"setup-packages.sh", "run-tests.sh", "ctest.sh", "fresh-check.sh"}) {
        QFile stub(project.filePath("tools/") + step);
        ASSERT_TRUE(stub.open(QIODevice::WriteOnly));
        stub.write(QByteArray("echo ") + step + " >>\"$STEPS\"\n");
    }
    // An unprivileged user must read the copy; root becomes one (nobody) for the run.
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    for (const char* dir : {"", ".ci", "tools"}) ASSERT_TRUE(QFile::setPermissions(project.filePath(dir), open));
    QProcessEnvironment env = terminalEnvironment();
    env.insert("STEPS", project.filePath("steps"));
    QStringList command{"bash", project.filePath(".ci/run")};
    if (geteuid() == 0) command = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} + command;

    const Ran ran = geteuid() == 0 ? run("setpriv", command, env) : run(command[0], command.mid(1), env);
    EXPECT_EQ(ran.status, 2) << ran.err.toStdString();
    EXPECT_EQ(ran.out, "");
    EXPECT_TRUE(ran.err.startsWith("CI: needs root: the fresh check")) << ran.err.toStdString();
    EXPECT_TRUE(ran.err.contains("sudo bash .ci/run")) << ran.err.toStdString();
    EXPECT_EQ(ran.err.count('\n'), 1) << ran.err.toStdString();
    EXPECT_FALSE(QFile::exists(project.filePath("steps")));
}
