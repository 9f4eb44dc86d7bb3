// LoadPicture reads a picture file of the game folder. A file read before is not decoded again,
// but one that has changed or gone since is never served from the earlier read.
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdlib>
#include <ostream>

#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/picture.h"
#include "support/game_fixture.h"

namespace {

class PictureTest : public GameFixture {
protected:
    QString write(const QColor& colour, int size) {
        QDir().mkpath(gameDir() + "/Obrazky");
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(gameDir() + "/Obrazky/obraz.bmp", "BMP"));
        return vb::GameDir() + "\\Obrazky\\obraz.bmp";
    }
    static int errorOf(const QString& path) {
        try {
            vb::LoadPicture(path);
        } catch (const vb::RuntimeError& e) {
            return e.number();
        }
        return 0;
    }
};

TEST_F(PictureTest, AFileReadAgainShowsWhatItHoldsNow) {
    const QString path = write(Qt::red, 4);
    EXPECT_EQ(vb::LoadPicture(path).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(vb::LoadPicture(path).pixelColor(0, 0), QColor(Qt::red));
    write(Qt::blue, 8);
    const QImage changed = vb::LoadPicture(path);
    EXPECT_EQ(changed.size(), QSize(8, 8));
    EXPECT_EQ(changed.pixelColor(0, 0), QColor(Qt::blue));

    QFile::remove(gameDir() + "/Obrazky/obraz.bmp");
    EXPECT_EQ(errorOf(path), vb::errFileNotFound);
    QFile bad(gameDir() + "/Obrazky/obraz.bmp");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("no picture at all");
    bad.close();
    EXPECT_EQ(errorOf(path), vb::errInvalidPicture);
}

// A picture is what its file holds, whatever its name says: each is read with the decoder its name
// asks for and, when that fails, with the one its content asks for.
struct NamedPicture {
    const char* format;
    const char* name;
};
void PrintTo(const NamedPicture& p, std::ostream* os) { *os << p.format << " as " << p.name; }

class PictureContent : public PictureTest, public ::testing::WithParamInterface<NamedPicture> {};

TEST_P(PictureContent, IsReadWhateverTheNameSays) {
    QDir().mkpath(gameDir() + "/Obrazky");
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 255));
    ASSERT_TRUE(image.save(gameDir() + "/Obrazky/" + GetParam().name, GetParam().format));
    const QImage read = vb::LoadPicture(vb::GameDir() + "\\Obrazky\\" + GetParam().name);
    EXPECT_EQ(read.size(), QSize(6, 4));
    // JPEG keeps colours only nearly.
    const QColor c = read.pixelColor(3, 2);
    EXPECT_LE(std::abs(c.red() - 0) + std::abs(c.green() - 128) + std::abs(c.blue() - 255), 12) << c.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, PictureContent,
                         ::testing::Values(NamedPicture{"BMP", "obraz.bmp"}, NamedPicture{"JPEG", "obraz.jpg"},
                                           NamedPicture{"PNG", "obraz.bmp"}, NamedPicture{"JPEG", "obraz.bmp"},
                                           NamedPicture{"BMP", "obraz.jpg"}, NamedPicture{"BMP", "obraz"}),
                         [](const auto& info) {
                             return std::string(info.param.format) + "_as_" +
                                    QString(info.param.name).replace('.', '_').toStdString();
                         });

}  // namespace
