/*
 * Maps each typeface to a font file at a fixed path and registers that file with Qt's font
 * database the first time the typeface is asked for, keeping the family name it reports. fontOf
 * then builds a bold font of that family at the given pixel size. A file that cannot be loaded
 * stops the run with the package that provides it.
 */
#include "fonts.h"

#include <QFontDatabase>
#include <QHash>

#include "forge.h"

namespace forge {
namespace {

struct FontFile {
    const char* path;
    const char* package;  // the Debian package that installs it
};

FontFile fileOf(Typeface face) {
    switch (face) {
    case Typeface::Serif: return {"/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", "fonts-dejavu-core"};
    case Typeface::SerifCondensed:
        return {"/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf", "fonts-dejavu-extra"};
    case Typeface::Sans: return {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"};
    case Typeface::Script:
        return {"/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf", "fonts-dancingscript"};
    }
    return {"", ""};
}

QString familyOf(Typeface face) {
    // The cache is keyed by the enum value, so each file is registered once per run however many
    // fonts are built from it.
    static QHash<int, QString> loaded;
    const int key = static_cast<int>(face);
    if (!loaded.contains(key)) {
        const FontFile file = fileOf(face);
        const int id = QFontDatabase::addApplicationFont(file.path);
        if (id < 0)
            fail(QString("cannot load the font %1: install the Debian package %2 (bash tools/setup-packages.sh)")
                     .arg(file.path, file.package));
        // Only the first family the file registers is kept.
        loaded.insert(key, QFontDatabase::applicationFontFamilies(id).value(0));
    }
    return loaded.value(key);
}

}  // namespace

// The pixel size is set rather than a point size, so letters are the same on any screen
// resolution.
QFont fontOf(Typeface face, int pixelSize) {
    QFont font(familyOf(face));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    // Never borrow a glyph from another installed font: the picture would depend on the machine.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferAntialias));
    return font;
}

}  // namespace forge
