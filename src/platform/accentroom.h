#pragma once
// Room above a line of text for the accents of Czech capitals.
#include <QFont>

namespace vb {

// Whole pixels (of the screen's own size) by which the accents of the Czech capitals (Á Č Ď É Ě Í
// Ň Ó Ř Š Ť Ú Ů Ý Ž), drawn in `font` at `scale` device pixels to the pixel, reach above the top of
// their line (the font's ascent); 0 when they stay below it. At small sizes the hinting lifts them
// a pixel or two above the ascent, which no font metric says: only the drawn pixels do. Every text
// in that font keeps this room, so captions of one font share their baseline whatever letters
// they hold.
int accentRoom(const QFont& font, qreal scale);

}  // namespace vb
