#pragma once
// Pictures: what LoadPicture reads from the game folder and what image lists hold.
#include <QImage>
#include <QString>

namespace vb {

// A picture is an image value; a null image is "no picture".
using Picture = QImage;

// The picture in a file (or a resource of the game), decoded as its content says, whatever its name
// says; a null picture when it holds none.
Picture readPicture(const QString& path);

// Reads a BMP or JPEG (or PNG) file given as a game path; a missing file is run-time error 53 and an
// unreadable one 481, both naming the file.
Picture LoadPicture(const QString& gamePath);

// One twip is 1/15 of a pixel on the screens the game was made for.
constexpr int kTwipsPerPixel = 15;
inline int px(int twips) { return twips / kTwipsPerPixel; }
inline int tw(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace vb
