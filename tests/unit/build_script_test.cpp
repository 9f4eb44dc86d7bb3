// The build command (tools/build.sh, which the game command runs before every start) prints nothing
// when there is nothing to build, but a real build's steps and errors as ever. It runs here on a tiny
// project of its own, laid out as the game's is.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/qt_printers.h"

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
    // Runs the build command; what it printed on either channel, and whether it succeeded.
    std::pair<QString, bool> build() {
        QProcess script;
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start("bash", {project_.filePath("tools/build.sh")});
        EXPECT_TRUE(script.waitForFinished(120000));
        return {QString::fromUtf8(script.readAll()), script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0};
    }
    QTemporaryDir project_;
};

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

TEST_F(BuildScript, AFailedBuildShowsWhyAndFails) {
    build();
    QFile::remove(project_.filePath("parts/part.txt"));
    const auto [said, built] = build();
    EXPECT_FALSE(built);
    EXPECT_TRUE(said.contains("part.txt")) << said.toStdString();
}
