// The test runner (tools/ctest.sh, which the test command and CI run) prints one line per test and
// names every skipped test with the reason it gave; in CI's quiet mode it leaves out the tests that
// passed but keeps a failure's whole output and ctest's summary. It runs here on a tiny GoogleTest
// project of its own.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/scripts.h"

namespace {

class CtestScript : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        project_ = new QTemporaryDir;
        ASSERT_TRUE(project_->isValid());
        write("CMakeLists.txt",
              "cmake_minimum_required(VERSION 3.25)\n"
              "project(Tiny CXX)\n"
              "find_package(GTest REQUIRED)\n"
              "enable_testing()\n"
              "add_executable(tiny tiny.cpp)\n"
              "target_link_libraries(tiny GTest::gtest_main)\n"
              "include(GoogleTest)\n"
              "gtest_discover_tests(tiny)\n");
        write("tiny.cpp",
              "#include <cstdio>\n"
              "#include <gtest/gtest.h>\n"
              "TEST(Tiny, Passes) {}\n"
              "TEST(Tiny, Skips) { GTEST_SKIP() << \"no such thing \" << \"here\"; }\n"
              "TEST(Tiny, Fails) { std::puts(\"the whole story\"); FAIL() << \"it broke\"; }\n");
        const QProcessEnvironment env = terminalEnvironment();
        const QString source = project_->path(), build = project_->filePath("build");
        const Ran configured = run("cmake", {"-S", source, "-B", build, "-G", "Ninja"}, env);
        ASSERT_EQ(configured.status, 0) << configured.err.toStdString();
        const Ran built = run("cmake", {"--build", build}, env);
        ASSERT_EQ(built.status, 0) << built.out.toStdString() << built.err.toStdString();
    }
    static void TearDownTestSuite() { delete project_; }
    static void write(const QString& name, const QByteArray& bytes) {
        QFile file(project_->filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static Ran test(bool quiet) {
        QProcessEnvironment env = terminalEnvironment();
        if (quiet) env.insert("VARHELIN_QUIET", "1");
        return runScript(QString(VARHELIN_SOURCE_DIR) + "/tools/ctest.sh", {project_->filePath("build")}, env);
    }
    static QTemporaryDir* project_;
};
QTemporaryDir* CtestScript::project_ = nullptr;

}  // namespace

TEST_F(CtestScript, NamesEachSkippedTestWithItsReasonAndFailsOnAFailure) {
    for (const bool quiet : {false, true}) {
        const Ran ran = test(quiet);
        const std::string said = (ran.out + ran.err).toStdString();
        EXPECT_NE(ran.status, 0) << said;
        EXPECT_TRUE(ran.out.endsWith("Skipped: Tiny.Skips: no such thing here\n")) << said;
        EXPECT_TRUE(ran.out.contains("the whole story")) << said;
        EXPECT_TRUE(ran.out.contains("it broke")) << said;
        EXPECT_TRUE(ran.out.contains("tests passed, 1 tests failed out of 3")) << said;
        EXPECT_TRUE(ran.out.contains("Tiny.Skips (Skipped)")) << said;
        EXPECT_FALSE(ran.out.contains("Start ")) << said;
        EXPECT_EQ(ran.out.contains("Tiny.Passes ."), !quiet) << said;
    }
}
