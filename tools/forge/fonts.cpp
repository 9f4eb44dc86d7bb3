#include "fonts.h"

#include <QFontDatabase>
#include <QHash>

#include "forge.h"

namespace forge {
namespace {

const char* fileOf(Typeface face) {
    switch (face) {
    case Typeface::Serif: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
    case Typeface::SerifCondensed: return "/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf";
    case Typeface::Sans: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case Typeface::Script: return "/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf";
    }
    return "";
}

QString familyOf(Typeface face) {
    static QHash<int, QString> loaded;
    const int key = static_cast<int>(face);
    if (!loaded.contains(key)) {
        const int id = QFontDatabase::addApplicationFont(fileOf(face));
        if (id < 0) fail(QString("cannot load the font ") + fileOf(face) + " (see tools/setup-packages.sh)");
        loaded.insert(key, QFontDatabase::applicationFontFamilies(id).value(0));
    }
    return loaded.value(key);
}

}  // namespace

QFont fontOf(Typeface face, int pixelSize) {
    QFont font(familyOf(face));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    // Never borrow a glyph from another installed font: the picture would depend on the machine.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferAntialias));
    return font;
}

}  // namespace forge
