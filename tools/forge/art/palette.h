#pragma once
// The shared palette: every drawing takes its colours from here, so the game reads as one world.
#include <QColor>

namespace art {

// Four shades of one material, lit from the top left.
struct Ramp {
    QRgb dark, mid, light, shine;
};

constexpr QRgb rgb(unsigned v) { return 0xff000000u | v; }

// Blends two colours; t = 0 gives a, 1 gives b.
inline QRgb mix(QRgb a, QRgb b, double t) {
    auto ch = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return qRgba(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)),
                 ch(qAlpha(a), qAlpha(b)));
}

// Shadows go cool and violet, lights go warm: the same rule for every material.
inline Ramp ramp(QRgb mid) {
    return {mix(mid, rgb(0x1c1838), 0.42), mid, mix(mid, rgb(0xfff2c8), 0.28),
            mix(mid, rgb(0xffffff), 0.6)};
}

constexpr QRgb ink = rgb(0x1a1320);   // outlines

// Figures and objects.
constexpr QRgb skin = rgb(0xe2a87c), skinTan = rgb(0xb87a4e), skinPale = rgb(0xc8c0b4);
constexpr QRgb wood = rgb(0x8c5a32), woodDark = rgb(0x5e3a22), leather = rgb(0x7c4c2a);
constexpr QRgb iron = rgb(0x707680), steel = rgb(0x9ca6b4), silver = rgb(0xccd4e0);
constexpr QRgb gold = rgb(0xe0b038), bronze = rgb(0xb47a34), blackMetal = rgb(0x34323e);
constexpr QRgb bone = rgb(0xe2d8bc), stone = rgb(0x8a8a84), cloth = rgb(0xd6cdb4);
constexpr QRgb red = rgb(0xb8303a), crimson = rgb(0x8a1c2c), blue = rgb(0x3c5cb8);
constexpr QRgb navy = rgb(0x2a3570), purple = rgb(0x7442a6), violet = rgb(0xa468d8);
constexpr QRgb green = rgb(0x3c8c40), olive = rgb(0x6c7a34), teal = rgb(0x2c8c8c);
constexpr QRgb fireDeep = rgb(0xd0401c), fire = rgb(0xf08a20), flame = rgb(0xffd34a);
constexpr QRgb glowBlue = rgb(0x7ad8ff), glowGreen = rgb(0x8cf07a), glowRed = rgb(0xff4030);
constexpr QRgb white = rgb(0xf4f0e4), hair = rgb(0x5a3a20), beardWhite = rgb(0xdcdce0);
constexpr QRgb ruby = rgb(0xe02848), sapphire = rgb(0x3070f0), emerald = rgb(0x28c060);
constexpr QRgb amethyst = rgb(0xa040e0);

}  // namespace art
