/*
 * Checks the game's text files: Windows-1250 text with CRLF line ends. writeLines replaces a whole
 * file by renaming a separate new file over it, and readLines and TextReader accept other line
 * ends. Missing files, folders and writes cut short fail with the error numbers the game expects.
 * printForm and fileExists are checked too.
 */
#include "platform/textfile.h"

#include <sys/resource.h>

#include <csignal>

#include "platform_fixtures.h"

namespace {

class TextFileTest : public TempGameDir {};

// The same text as czechLetters, as raw bytes. The conversion is checked both ways against it.
const QString czechLetters = QString::fromUtf8("áčďéěíňóřšťúůýž ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
const QByteArray czechBytes = QByteArray::fromHex("e1e8efe9ecedf2f3f89a9dfaf9fd9e"
                                                  "20"
                                                  "c1c8cfc9cccdd2d3d88a8ddad9dd8e");

TEST(Cp1250, CzechLettersHaveTheirWindows1250Bytes) {
    EXPECT_EQ(vb::toCp1250(czechLetters), czechBytes);
    EXPECT_EQ(vb::fromCp1250(czechBytes), czechLetters);
}

TEST_F(TextFileTest, WritesCp1250WithCrLfAndReadsItBack) {
    vb::writeLines(game("a.txt"), {czechLetters, "", "Svet1"});
    // Every line, the empty one and the last one included, ends with CRLF.
    EXPECT_EQ(readBytes("a.txt"), czechBytes + "\r\n\r\nSvet1\r\n");
    EXPECT_EQ(vb::readLines(game("a.txt")), QStringList({czechLetters, "", "Svet1"}));
}

TEST_F(TextFileTest, WritingReplacesTheWholeFile) {
    writeBytes("a.txt", "first\r\nsecond\r\nthird\r\n");
    vb::writeLines(game("a.txt"), {"new"});
    EXPECT_EQ(readBytes("a.txt"), "new\r\n");
    vb::writeLines(game("a.txt"), {});
    // An empty list gives an empty file, not a single line end.
    EXPECT_EQ(readBytes("a.txt"), "");
}

TEST_F(TextFileTest, ReadingToleratesOtherLineEnds) {
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"", {}},
    };
    for (const auto& c : cases) {
        writeBytes("a.txt", c.bytes);
        // A CR alone also ends a line, and a last line without an end is still read. A final line
        // end does not add an empty line, so "\r\n" alone is one empty line and an empty file has
        // no lines.
        EXPECT_EQ(vb::readLines(game("a.txt")), c.lines) << c.bytes.toStdString();
    }
}

TEST_F(TextFileTest, ReaderStopsAtEofAndFailsPastIt) {
    writeBytes("Hlavni.sav", "Svet3\r\nSvet3\r\n");
    // The name is given in another case and is found through path resolution.
    vb::TextReader reader(game("hlavni.SAV"));
    QStringList read;
    while (!reader.eof()) read << reader.lineInput();
    EXPECT_EQ(read, QStringList({"Svet3", "Svet3"}));
    // Once eof() is true, one more lineInput fails with errInputPastEnd instead of returning an
    // empty line.
    EXPECT_EQ(errorOf([&] { reader.lineInput(); }), vb::errInputPastEnd);
}

TEST_F(TextFileTest, MissingFileCannotBeRead) {
    EXPECT_EQ(errorOf([&] { vb::readLines(game("none.txt")); }), vb::errFileNotFound);
    EXPECT_EQ(errorOf([&] { vb::TextReader reader(game("none.txt")); }), vb::errFileNotFound);
    makeFolder("Folder");
    // A folder under the file's name counts as a missing file.
    EXPECT_EQ(errorOf([&] { vb::readLines(game("Folder")); }), vb::errFileNotFound);
}

TEST_F(TextFileTest, WritingIntoAMissingFolderFailsWith76) {
    EXPECT_EQ(errorOf([&] { vb::writeLines(game("Save\\Nikdo\\Postava.sav"), {"x"}); }), vb::errPathNotFound);
    // The missing folders are not created along the way.
    EXPECT_FALSE(QFileInfo::exists(real("Save")));
}

TEST_F(TextFileTest, WritingOverAFolderFailsWith75) {
    makeFolder("Postava.sav");
    EXPECT_EQ(errorOf([&] { vb::writeLines(game("Postava.sav"), {"x"}); }), vb::errPathFileAccess);
}

// The new text goes to a file of its own that is renamed over the old one: a reader that had the
// old file open still reads it whole, which an in-place rewrite would have cut.
TEST_F(TextFileTest, OldFileStaysWholeWhileTheNewOneIsWritten) {
    writeBytes("Postava.sav", "old\r\n");
    QFile before(real("Postava.sav"));
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    vb::writeLines(game("Postava.sav"), {"new"});
    EXPECT_EQ(before.readAll(), "old\r\n");
    EXPECT_EQ(readBytes("Postava.sav"), "new\r\n");
}

// A write cut short by the file-size limit (as a full disk would) leaves the old file as it was
// and no half-written file beside it.
TEST_F(TextFileTest, WriteCutShortLeavesTheOldFileWhole) {
    writeBytes("Postava.sav", "old\r\n");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // 64 bytes is far below the 800 that 100 lines of "Hrdina" with CRLF need.
    small.rlim_cur = 64;
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int error = errorOf([&] { vb::writeLines(game("Postava.sav"), QStringList(100, "Hrdina")); });
    // The limit and the handler are restored before the checks, so they apply only to the write.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(error, vb::errPathFileAccess);
    EXPECT_EQ(readBytes("Postava.sav"), "old\r\n");
    // Only the old file is left, with no new file beside it.
    EXPECT_EQ(QDir(real("")).entryList(QDir::Files), QStringList({"Postava.sav"}));
}

TEST(PrintForm, SignPositionDigitsAndOneBlank) {
    const struct {
        qint32 n;
        const char* text;
    } cases[] = {{480, " 480 "}, {0, " 0 "}, {-1000, "-1000 "}, {6240, " 6240 "}, {-2147483647 - 1, "-2147483648 "}};
    // A blank stands where the sign goes for zero and positive numbers, and one blank follows the
    // digits.
    for (const auto& c : cases) EXPECT_EQ(vb::printForm(c.n), c.text);
}

TEST_F(TextFileTest, FileExistsOnlyForPlainFiles) {
    writeBytes("a.txt", "x");
    makeFolder("Save");
    // The name is matched in any letter case. A folder does not count as an existing file.
    EXPECT_TRUE(vb::fileExists(game("A.TXT")));
    EXPECT_FALSE(vb::fileExists(game("Save")));
    EXPECT_FALSE(vb::fileExists(game("b.txt")));
}

}  // namespace
