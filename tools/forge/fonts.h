#pragma once
// The fonts of the game's pictures, loaded from their files by path, so that every build
// draws the same glyphs whatever else the machine has installed.
#include <QFont>

namespace forge {

enum class Typeface {
    Serif,            // the button faces and captions: DejaVu Serif Bold
    SerifCondensed,   // long words on a button: DejaVu Serif Condensed Bold
    Sans,             // small print: DejaVu Sans Bold
    Script,           // the logo and titles: Dancing Script Bold
};

QFont fontOf(Typeface face, int pixelSize);

}  // namespace forge
