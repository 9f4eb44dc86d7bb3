// The forge's output: the game folder's data files and the compiled picture sets.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtEndian>

#include "core/catalogue.h"

// The picture sets are compiled into the game's static library; this registers them. It has to
// stand outside any namespace, as the resource's init function does.
static void initPictureSets() { Q_INIT_RESOURCE(sets); }

namespace {

// The built game folder comes from a build-time path, so the DataFolder, SoundFolder and
// BestiaryPages tests check the output the build already made, not the output of a fresh forge
// run.
const QString kGame = VARHELIN_BUILT_GAME_DIR;

// An unreadable or absent file gives an empty array rather than a failure. The sound test
// therefore catches a missing wav through its size check, before any header offset is read.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file under dir, by its path relative to dir.
QStringList filesUnder(const QString& dir) {
    QStringList files;
    // Only files are listed, not directories, and the walk descends into every subfolder.
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files.append(QDir(dir).relativeFilePath(it.next()));
    // The iterator's order follows the file system, so the list is sorted first. Without this, two
    // identical trees could still fail the ASSERT_EQ that compares their lists.
    files.sort();
    return files;
}

// Runs the forge with the source tree's assets and writes the game and gen trees under out.
void runForge(const QString& out) {
    QProcess forge;
    forge.start(VARHELIN_FORGE, {"--assets", QString(VARHELIN_SOURCE_DIR) + "/assets", "--game", out + "/game", "--gen", out + "/gen"});
    // The limit is 120000 ms, which is two minutes. A timeout or a process that never starts makes
    // waitForFinished return false and fails here.
    ASSERT_TRUE(forge.waitForFinished(120000));
    ASSERT_EQ(forge.exitStatus(), QProcess::NormalExit);
    // On a non-zero exit code, the forge's standard error is printed with the failure.
    ASSERT_EQ(forge.exitCode(), 0) << forge.readAllStandardError().toStdString();
}

// Two runs into separate temporary folders must give the same list of files and the same bytes in
// each file. The two contains checks stop an empty output from passing, since an empty list would
// make the byte loop check nothing.
TEST(Forge, WritesTheSameBytesOnEveryRun) {
    QTemporaryDir first, second;
    runForge(first.path());
    runForge(second.path());
    const QStringList files = filesUnder(first.path());
    ASSERT_EQ(files, filesUnder(second.path()));
    EXPECT_TRUE(files.contains("gen/sets/Objekty/63.png"));
    EXPECT_TRUE(files.contains("game/Data/VarLogo.jpg"));
    for (const QString& file : files) {
        EXPECT_EQ(bytesOf(first.filePath(file)), bytesOf(second.filePath(file))) << file.toStdString();
    }
}

// One file in the Data folder and the pixel size it must have.
struct DataPicture {
    const char* name;
    int width, height;
};

// Each picture at the size of the control that shows it (twips / 15).
const DataPicture kDataPictures[] = {
    {"newgame.bmp", 90, 25},   {"continue.bmp", 90, 25}, {"vymaz.bmp", 90, 25},     {"galerie.bmp", 90, 25},
    {"kredity.bmp", 90, 25},   {"nastaveni.bmp", 90, 25}, {"Instrukce.bmp", 90, 25}, {"konec.bmp", 90, 25},
    {"ok.bmp", 90, 25},        {"vytvor.bmp", 90, 25},   {"zrusit.bmp", 90, 25},    {"hrat.bmp", 90, 25},
    {"okmale.bmp", 45, 25},    {"vlevosipka.bmp", 27, 25}, {"vpravosipka.bmp", 27, 25}, {"plus.bmp", 25, 25},
    {"questlog.bmp", 90, 25},  {"save.bmp", 90, 25},     {"domenu.bmp", 90, 25},    {"menu.bmp", 90, 25},
    {"zbran.bmp", 90, 25},     {"magie.bmp", 90, 25},    {"ano.bmp", 90, 25},       {"ne.bmp", 90, 25},
    {"obet.bmp", 90, 25},      {"fatalita.bmp", 90, 25}, {"zpet.bmp", 90, 25},      {"nahraj.bmp", 90, 25},
    {"VarLogo.jpg", 112, 104}, {"Portaly.jpg", 305, 257}, {"Lesik.jpg", 517, 305},  {"Poust.jpg", 517, 305},
    {"Peklo.jpg", 517, 305},   {"Mage.jpg", 81, 89},     {"Barbar.jpg", 81, 89},    {"Paladin.jpg", 81, 89},
    {"Script.jpg", 409, 97},   {"epilog.jpg", 321, 257},
};

TEST(DataFolder, HoldsExactlyThePicturesAndPages) {
    QStringList expected;
    for (const DataPicture& picture : kDataPictures) expected.append(picture.name);
    // Twenty-two bestiary pages, named 1.txt to 22.txt, which matches kPages.
    for (int page = 1; page <= 22; ++page) expected.append(QString("%1.txt").arg(page));
    expected.sort();
    // Both sides are sorted name lists, so any extra, missing or renamed file fails the
    // comparison.
    EXPECT_EQ(QDir(kGame + "/Data").entryList(QDir::Files, QDir::Name), expected);
}

TEST(DataFolder, EveryPictureHasItsFormatAndSize) {
    for (const DataPicture& picture : kDataPictures) {
        SCOPED_TRACE(picture.name);
        const QString path = kGame + "/Data/" + picture.name;
        QImageReader reader(path);
        // The file extension decides the expected format: .bmp expects bmp, and every other name
        // expects jpeg.
        const QByteArray format = QString(picture.name).endsWith(".bmp") ? "bmp" : "jpeg";
        EXPECT_EQ(reader.format(), format);
        EXPECT_EQ(reader.read().size(), QSize(picture.width, picture.height));
        // The BMP file header is 14 bytes long, and the bit count sits 14 bytes into the info
        // header that follows, at offset 28. A value of 24 means true colour with no palette.
        if (format == "bmp") { EXPECT_EQ(qFromLittleEndian<quint16>(bytesOf(path).constData() + 28), 24); }  // bits per pixel
    }
}

// Each sound must use the canonical 44-byte RIFF/WAVE header, with the fmt chunk starting at
// offset 12 and the data chunk at offset 36.
TEST(SoundFolder, HoldsShortMonoPcmSounds) {
    for (const char* name : {"zasah.wav", "magie.wav", "mimo.wav"}) {
        SCOPED_TRACE(name);
        const QByteArray wav = bytesOf(kGame + "/Zvuk/" + name);
        // The header must be complete before any offset below is read. A size over 44 also means
        // the data holds at least one byte.
        ASSERT_GT(wav.size(), 44);
        const char* h = wav.constData();
        EXPECT_EQ(wav.left(4), "RIFF");
        EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(qFromLittleEndian<quint16>(h + 20), 1);   // PCM
        EXPECT_EQ(qFromLittleEndian<quint16>(h + 22), 1);   // mono
        EXPECT_EQ(qFromLittleEndian<quint16>(h + 34), 16);  // bits
        EXPECT_EQ(wav.mid(36, 4), "data");
        const quint32 rate = qFromLittleEndian<quint32>(h + 24), bytes = qFromLittleEndian<quint32>(h + 40);
        // The data chunk must cover the whole rest of the file, so no other chunk may follow it.
        EXPECT_EQ(bytes, quint32(wav.size() - 44));
        // A 16-bit mono sample takes two bytes. For example, 17640 bytes at 22050 Hz is 8820
        // samples, which is 0.4 s and inside the allowed range.
        const double seconds = bytes / 2.0 / rate;
        EXPECT_GE(seconds, 0.2);
        EXPECT_LE(seconds, 0.6);
        int peak = 0;
        // The i + 1 < bytes bound keeps each two-byte read inside the data when the byte count is
        // odd. Widening to int before std::abs lets -32768 become 32768 without overflow.
        for (quint32 i = 0; i + 1 < bytes; i += 2) peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(h + 44 + i))));
        // 8000 is roughly a quarter of full 16-bit scale.
        EXPECT_GT(peak, 8000) << "too quiet to hear";
    }
}

// A compiled set whose pictures are numbered from 1 to count.
struct PictureSet {
    const char* name;
    int count;
};

const PictureSet kSets[] = {{"Krajina0", 34}, {"Krajina1", 34}, {"Krajina2", 33}, {"Postava", 4},
                            {"Objekty", 63},  {"Veci", 49},     {"Tlac", 4},      {"Gfx", 22}};

// Loads from the registered resources; an absent resource gives a null QImage, which has an empty
// size.
QImage setPicture(const QString& set, int n) { return QImage(QString(":/sets/%1/%2.png").arg(set).arg(n)); }

// The default size is 32x32, and every Tlac picture is 90x25. In Veci, 6 and 7 have their own
// sizes, and 25–31, 33 and 34 are 90x25. So Veci 32 falls through to 32x32.
QSize expectedSize(const QString& set, int n) {
    if (set == "Tlac") return {90, 25};
    if (set == "Veci") {
        if (n == 6) return {16, 16};
        if (n == 7) return {48, 48};
        if ((n >= 25 && n <= 31) || n == 33 || n == 34) return {90, 25};
    }
    return {32, 32};
}

class PictureSets : public testing::Test {
protected:
    // Runs once before the suite's first test. Without it every resource path would load as null.
    static void SetUpTestSuite() { initPictureSets(); }
};

TEST_F(PictureSets, EverySetHasItsCountAndSizes) {
    for (const PictureSet& set : kSets) {
        for (int n = 1; n <= set.count; ++n) {
            SCOPED_TRACE(QString("%1 %2").arg(set.name).arg(n).toStdString());
            EXPECT_EQ(setPicture(set.name, n).size(), expectedSize(set.name, n));
        }
        // Null pictures at 0 and at count + 1 show that numbering starts at 1 and that no extra
        // picture follows the last one.
        EXPECT_TRUE(setPicture(set.name, set.count + 1).isNull()) << set.name;
        EXPECT_TRUE(setPicture(set.name, 0).isNull()) << set.name;
    }
    EXPECT_EQ(QImage(":/sets/cursor.png").size(), QSize(32, 32));
    EXPECT_EQ(QImage(":/sets/trash.png").size(), QSize(32, 32));
}

TEST_F(PictureSets, BestiaryPicturesAreTheMonstersAndDarionIsBlack) {
    for (int page = 1; page <= 21; ++page) {
        // Gfx page n must equal Objekty n + 3; for example, page 1 is Objekty 4. Both are
        // converted to ARGB32 so that equal pixels stored in different formats still compare
        // equal.
        EXPECT_EQ(setPicture("Gfx", page).convertToFormat(QImage::Format_ARGB32),
                  setPicture("Objekty", page + 3).convertToFormat(QImage::Format_ARGB32))
            << "page " << page;
    }
    // Page 22 is expected to be a solid black 32x32 square.
    QImage black(32, 32, QImage::Format_ARGB32);
    black.fill(Qt::black);
    EXPECT_EQ(setPicture("Gfx", 22).convertToFormat(QImage::Format_ARGB32), black);
}

TEST_F(PictureSets, AnItemIsTheSameDrawingInBothSets) {
    for (const core::Vec& item : core::KatalogVeci()) {
        // Each catalogue item names its picture in both sets. Both drawings must be
        // pixel-identical after conversion.
        const QImage town = setPicture("Veci", item.ObrazekVeci), adventure = setPicture("Objekty", item.ObrazekObjekty);
        // ASSERT stops the test at the first item whose town picture is not 32x32, before the
        // pixel comparison runs.
        ASSERT_EQ(town.size(), QSize(32, 32)) << item.KodVeci.toStdString();
        EXPECT_EQ(town.convertToFormat(QImage::Format_ARGB32), adventure.convertToFormat(QImage::Format_ARGB32))
            << item.KodVeci.toStdString();
    }
}

// The values are held as text because they are compared with the file's lines, and page 22's
// values are "?".
struct Page {
    int number;
    const char* name;
    const char* attack;
    const char* defence;
    const char* hitPoints;
};

// Page n shows monster code n + 3 with the values of the monster table; Darion's are fought out.
const Page kPages[] = {
    {1, "Bojovník", "3", "2", "6"},           {2, "Válečník", "4", "3", "10"},
    {3, "Berserkr", "6", "5", "16"},          {4, "Gladiátor", "8", "6", "22"},
    {5, "Titán", "8", "8", "26"},             {6, "Čaroděj", "10", "9", "30"},
    {7, "Mág", "12", "10", "34"},             {8, "Arcimág", "13", "13", "40"},
    {9, "Elementární bytost", "15", "16", "42"}, {10, "Elementární válečník", "17", "17", "46"},
    {11, "Černý rytíř", "20", "19", "50"},    {12, "Kamenný válečník", "23", "22", "55"},
    {13, "Kamenný mág", "26", "23", "60"},    {14, "Pseudo-bytost", "29", "27", "62"},
    {15, "Pseudo-čaroděj", "32", "29", "67"}, {16, "Zloděj duší", "34", "31", "72"},
    {17, "Hadí muž", "36", "33", "75"},       {18, "Ohnivý golem", "38", "35", "77"},
    {19, "Ohnivý mág", "40", "37", "79"},     {20, "Pekelný kostlivec", "42", "39", "81"},
    {21, "Strážce brány", "44", "41", "83"},  {22, "DARION", "?", "?", "?"},
};

TEST(BestiaryPages, AreWindows1250WithTheMonsterTableValues) {
    for (const Page& page : kPages) {
        SCOPED_TRACE(page.number);
        const QByteArray bytes = bytesOf(kGame + QString("/Data/%1.txt").arg(page.number));
        // The file must end in CR LF, which chopped(2) below then removes.
        ASSERT_TRUE(bytes.endsWith("\r\n"));
        // Each LF counted must be part of a CR LF pair, so no line ends in a bare LF.
        EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n")) << "every line ends in CR LF";
        QStringDecoder decoder("windows-1250");
        const QString text = decoder.decode(bytes);
        // A byte that windows-1250 cannot decode fails the page here.
        ASSERT_FALSE(decoder.hasError());
        // Dropping the final CR LF first keeps split from adding an empty last entry: "A\r\nB\r\n"
        // becomes "A\r\nB", which splits to ["A", "B"].
        const QStringList lines = text.chopped(2).split("\r\n");
        // The last description line is exempt from the trailing-space rule.
        ASSERT_GE(lines.size(), 5) << "a name, three values and a description";
        EXPECT_EQ(lines[0], QString::fromUtf8(page.name));
        EXPECT_EQ(lines.mid(1, 3), QStringList({page.attack, page.defence, page.hitPoints}));
        // The bestiary joins the description lines with nothing between them.
        for (int i = 4; i < lines.size() - 1; ++i) EXPECT_TRUE(lines[i].endsWith(' ')) << "line " << i + 1;
        EXPECT_FALSE(lines.last().trimmed().isEmpty());
        // After joining, no two spaces may meet, so a line ending in a space must not be followed
        // by a line starting with one.
        EXPECT_FALSE(lines.join("").contains("  "));
    }
}

}  // namespace
