// The build command (tools/build.sh, which the game command runs before every start) prints nothing
// when there is nothing to build, but a real build's steps and errors as ever; in CI's quiet mode it
// says in one line what it builds and then prints only errors, whole. It runs here on a tiny project
// of its own, laid out as the game's is.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/scripts.h"

namespace {

class BuildScript : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(project_.isValid());
        ASSERT_TRUE(QDir().mkpath(project_.filePath("tools")));
        ASSERT_TRUE(QFile::copy(QString(VARHELIN_SOURCE_DIR) + "/tools/build.sh", project_.filePath("tools/build.sh")));
        // A globbed source folder, as the game's CMake has, and one step that copies a source.
        write("CMakeLists.txt",
              "cmake_minimum_required(VERSION 3.25)\n"
              "project(Tiny NONE)\n"
              "file(GLOB parts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/parts/*.txt)\n"
              "add_custom_command(OUTPUT joined.txt DEPENDS ${CMAKE_SOURCE_DIR}/parts/part.txt\n"
              "  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/parts/part.txt joined.txt)\n"
              "add_custom_target(tiny ALL DEPENDS joined.txt)\n");
        write("parts/part.txt", "a part\n");
    }
    void write(const QString& name, const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(project_.filePath(name)).path()));
        QFile file(project_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Runs the build command, quiet as in CI or as a player's terminal runs it; what it printed on
    // either channel, and whether it succeeded.
    std::pair<QString, bool> build(bool quiet = false) {
        QProcessEnvironment env = terminalEnvironment();
        if (quiet) env.insert("VARHELIN_QUIET", "1");
        const Ran ran = runScript(project_.filePath("tools/build.sh"), {}, env);
        return {ran.out + ran.err, ran.status == 0};
    }
    QTemporaryDir project_;
};

// A line of ninja's progress, such as "[1/2] Generating joined.txt".
const QRegularExpression kProgress("^\\[\\d+/\\d+\\] ", QRegularExpression::MultilineOption);

}  // namespace

TEST_F(BuildScript, PrintsNothingWhenNothingIsBuilt) {
    const auto [first, firstBuilt] = build();
    EXPECT_TRUE(firstBuilt) << first.toStdString();
    EXPECT_TRUE(first.contains("joined.txt")) << first.toStdString();

    EXPECT_EQ(build(), std::make_pair(QString(), true));

    write("parts/part.txt", "a changed part\n");
    const auto [again, againBuilt] = build();
    EXPECT_TRUE(againBuilt) << again.toStdString();
    EXPECT_TRUE(again.contains("joined.txt")) << again.toStdString();
}

TEST_F(BuildScript, QuietSaysWhatItBuildsInOneLine) {
    EXPECT_EQ(build(true), std::make_pair(QString("build: everything into build/\n"), true));
    write("parts/part.txt", "a changed part\n");
    EXPECT_EQ(build(true), std::make_pair(QString("build: everything into build/\n"), true));
}

// A step that fails (here the copy of a source that became a folder) shows its command and error
// whole in either mode.
TEST_F(BuildScript, AFailedBuildShowsWhyAndFails) {
    for (const bool quiet : {false, true}) {
        build(quiet);
        QFile::remove(project_.filePath("parts/part.txt"));
        ASSERT_TRUE(QDir().mkpath(project_.filePath("parts/part.txt")));
        const auto [said, built] = build(quiet);
        EXPECT_FALSE(built) << quiet;
        EXPECT_TRUE(said.contains("FAILED: joined.txt")) << said.toStdString();
        EXPECT_TRUE(said.contains("-E copy ")) << said.toStdString();
        EXPECT_TRUE(said.contains(QRegularExpression("[Ee]rror .*part\\.txt"))) << said.toStdString();
        EXPECT_EQ(said.contains(kProgress), !quiet) << said.toStdString();
        ASSERT_TRUE(QDir(project_.filePath("parts/part.txt")).removeRecursively());
        write("parts/part.txt", "a part\n");
    }
}
