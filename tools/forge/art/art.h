#pragma once
// The game's pictures, drawn in code. Every function returns the same pixels on every call.
#include <QImage>
#include <QString>

namespace art {

// Map tile of landscape set 0 (grassland), 1 (desert) or 2 (volcanic land); picture 1..34
// (1..33 for set 2) as assets/tiles/legend.md assigns them. 32 x 32, opaque.
QImage landscapeTile(int set, int picture);

// The hero facing up (1), down (2), right (3) or left (4). 32 x 32 with transparency.
QImage heroPicture(int picture);

// Picture `code` (1..63) of the adventure screen's object set: key, gold, potions, monsters,
// quest characters and the item drawings. 32 x 32 with transparency.
QImage objectPicture(int code);

// The drawing of the item with this code; a null image for a code that is no item.
QImage itemPicture(const QString& kod);

// Picture `index` (1..49) of the town's set: item drawings and panel icons (32 x 32), the portal
// (6, 16 x 16) and the crest (7, 48 x 48). Button faces (25-31, 33, 34) are not drawn here: null.
QImage townPicture(int index);

// The game's mouse cursor, pointing with its top-left pixel; 32 x 32 with transparency.
QImage cursorPicture();
// The trash bin of the inventories; 32 x 32 with transparency.
QImage trashPicture();
// The game's window icon: the logo's sword on a medal; 64 x 64 with transparency.
QImage gameIconPicture();

}  // namespace art
