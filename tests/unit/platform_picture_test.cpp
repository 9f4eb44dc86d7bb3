// LoadPicture reads a picture file of the game folder. A file read before is not decoded again,
// but one that has changed or gone since is never served from the earlier read.
#include <QDir>
#include <QFile>
#include <QImage>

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

}  // namespace
