#pragma once
// The forge's parts: each writes one kind of file of the game folder from the sources in assets/.
#include <QString>

class QImage;

namespace forge {

// Data/: button faces (BMP), scenes (JPEG) and the bestiary pages (Windows-1250 text).
void forgeData(const QString& assetsDir, const QString& dataDir);
// Zvuk/: the three fight sounds, synthesised into WAV.
void forgeSounds(const QString& zvukDir);
// Maps/: SvetN.map and SvetN.obk compiled from the readable world sources.
void forgeWorlds(const QString& assetsDir, const QString& mapsDir);
// The picture sets the screens hold (image lists, cursor, trash icon) as PNG files plus sets.qrc,
// which the build compiles into the game.
void forgeSets(const QString& assetsDir, const QString& setsDir);
// Contact sheets: one PNG per picture set, every picture enlarged with its name under it.
void forgeSheets(const QString& setsDir, const QString& outDir);

// Stops the forge with a message naming what failed.
[[noreturn]] void fail(const QString& message);
// Writes an image with fixed parameters (JPEG quality included), so every build gives the same bytes.
void writeImage(const QImage& image, const QString& path);
// Reads a UTF-8 source file of assets/ whole.
QString readSource(const QString& path);

}  // namespace forge
