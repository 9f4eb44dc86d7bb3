/*
 * Turns a landscape set number and a picture number into one finished map tile image. mood picks
 * the set's materials, landscapeTile sends each picture number to a ground, path, water or masonry
 * builder, and standing composes an object onto a copy of the ground with a shadow and an outline.
 * Every tile is drawn on a Canvas and converted to an image only at the end.
 */
#include <algorithm>

#include "art.h"
#include "tiles.h"

namespace art {

// Built once on first call; each row lists its ramps in the Mood field order ground, soil, path,
// water, shallow, rock, wall, wood, leaves.
const Mood& mood(int set) {
    static const Mood moods[3] = {
        {Grassland, ramp(rgb(0x5e9e40)), ramp(rgb(0x3c6c34)), ramp(rgb(0xa47c4e)),
         ramp(rgb(0x3a6ac0)), ramp(rgb(0x5aa0d0)), ramp(rgb(0x8c8e8a)), ramp(rgb(0x8e8a80)),
         ramp(wood), ramp(rgb(0x3e8c3a))},
        {Desert, ramp(rgb(0xe0c080)), ramp(rgb(0xb4744a)), ramp(rgb(0xc8a26a)),
         ramp(rgb(0x2a8cb0)), ramp(rgb(0xb09060)), ramp(rgb(0xc8865a)), ramp(rgb(0xd0a468)),
         ramp(wood), ramp(rgb(0x5a9a3a))},
        {Volcanic, ramp(rgb(0x5a5452)), ramp(rgb(0x4a3c38)), ramp(rgb(0x3c3c46)),
         ramp(rgb(0xe8641c)), ramp(rgb(0x2e2628)), ramp(rgb(0x3e3450)), ramp(rgb(0x3c3a44)),
         ramp(rgb(0x4a3a30)), ramp(rgb(0x3a2a22))},
    };
    // Any set below 0 or above 2 falls back to the grassland mood, so callers always get a valid
    // reference.
    return moods[set < 0 || set > 2 ? 0 : set];
}

// The object arrives by value, so outlining it here leaves the caller's canvas untouched.
Canvas standing(const Canvas& ground, Canvas object) {
    Canvas tile = ground;
    const QRect b = object.solidMask().bounds();
    if (!b.isEmpty()) {
        // The shadow: a flat ellipse under the object's foot, pushed to the lower right.
        const int w = b.width(), h = std::max(4, b.height() / 5);
        tile.fill(Mask().ellipse(b.left() + 2, b.bottom() - h / 2, w, h), qRgba(20, 16, 40, 90));
    }
    // Shadow first, then outline and paste, so the object covers its own shadow.
    object.outline();
    tile.paste(object);
    return tile;
}

QImage landscapeTile(int set, int picture) {
    const Mood& m = mood(set);
    const Canvas ground = plainGround(m);
    Canvas t;
    // Pictures 1 to 34 are valid; path flags run north, east, south, west, so 6 is an east-west
    // path and 7 a north-south one, and 16 to 19 become shore sides 0 to 3.
    switch (picture) {
    case 1: t = ground; break;
    case 2: t = standing(ground, tree(m)); break;
    case 3: t = standing(ground, boulder(m)); break;
    case 4: t = roughGround(m); break;
    case 5: t = deepWater(m); break;
    case 6: t = pathTile(m, false, true, false, true); break;
    case 7: t = pathTile(m, true, false, true, false); break;
    case 8: t = gateTile(m, false); break;
    case 9: t = pathTile(m, false, true, true, false); break;
    case 10: t = pathTile(m, false, false, true, true); break;
    case 11: t = pathTile(m, true, true, false, false); break;
    case 12: t = pathTile(m, true, false, false, true); break;
    case 13: t = pathTile(m, true, true, true, true); break;
    case 14: t = bridgeTile(m, true); break;
    case 15: t = bridgeTile(m, false); break;
    case 16: case 17: case 18: case 19: t = shoreTile(m, picture - 16); break;
    case 20: t = thicketTile(m); break;
    case 21: t = wallTile(m); break;
    case 22: t = towerTile(m); break;
    case 23: t = flowerTile(m); break;
    case 24: t = pebbleTile(m); break;
    case 25: t = pavedGround(m); break;
    case 26: t = darkGround(m); break;
    case 27: t = fordTile(m); break;
    case 28: t = standing(ground, mountain(m)); break;
    case 29: t = standing(ground, bush(m)); break;
    case 30: t = standing(ground, ruins(m)); break;
    case 31: t = standing(ground, remains(m)); break;
    case 32: t = standing(ground, house(m)); break;
    case 33: t = gateTile(m, true); break;
    case 34:
        // Picture 34 has no volcanic version; like an unknown picture it returns a null QImage.
        if (m.land == Volcanic) return QImage();
        t = standing(ground, landmark(m));
        break;
    default: return QImage();
    }
    // Converting to RGB32 drops alpha, so every tile comes out opaque.
    return t.image().convertToFormat(QImage::Format_RGB32);
}

}  // namespace art
