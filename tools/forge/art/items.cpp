// The items: potions, weapons, the flute and the rune. The same drawing serves the adventure
// screen and the town; a weapon's finish follows the level from which the smith sells it.
#include "art.h"
#include "core/catalogue.h"
#include "figure.h"
#include "weapons.h"

namespace art {

namespace {

// How each weapon looks beyond its tier: its kind, and a metal, gem or glow of its own.
struct Look {
    const char* kod;
    Kind kind;
    QRgb metal = 0, gem = 0, glow = 0;
};

const Look looks[] = {
    {"Kouzelnická hůl", Kind::Staff},
    {"Krystalový meč", Kind::Sword, rgb(0x9adcf0), 0, 0},
    {"Meč Bastard", Kind::Sword},
    {"Hůl s ornamenty", Kind::OrnateStaff},
    {"Válečná sekera", Kind::Axe},
    {"Meč moudrosti", Kind::Sword, 0, sapphire},
    {"Zesílená mágova hůl", Kind::BandedStaff},
    {"Dvoubřitá sekera", Kind::DoubleAxe},
    {"Obouruční meč", Kind::GreatSword},
    {"Svěcená arcimágova hůl", Kind::HolyStaff, 0, white},
    {"Dvě válečné sekery", Kind::TwinAxes},
    {"Oboustraný meč", Kind::TwinSword},
    {"Hůl mistra magie", Kind::ClawStaff},
    {"Tvrzená dvoubřitá sekera", Kind::DoubleAxe, rgb(0x8a90a4)},
    {"Meč rytíře světla", Kind::Sword, rgb(0xf0f4ff), 0, rgb(0xfff0b0)},
    {"Hůl odolnosti", Kind::HolyStaff, 0, emerald, glowGreen},
    {"Hůl magie", Kind::ClawStaff, 0, amethyst, violet},
    {"Meč svornosti", Kind::GreatSword},
    {"Sekera výdrže", Kind::DoubleAxe, 0, 0, rgb(0xffe080)},
    {"Temná sekera", Kind::Axe, rgb(0x3e3650), amethyst},
    {"Zrádcovy čepele", Kind::Daggers, rgb(0x7a9a72), emerald},
    {"Kyj destrukce", Kind::SpikedClub},
    {"Krvavá šavle", Kind::Sabre, rgb(0xc8b4b4), crimson},
    {"Vyvolávač démonů", Kind::Summoner},
    {"Dýky protekce", Kind::Daggers, 0, sapphire},
    {"Meč zesílení", Kind::Sword, 0, ruby},
    {"Golemovo kladivo", Kind::Hammer, stone},
    {"Klerikova tyč", Kind::Rod},
    {"Kyj ochrany", Kind::Club},
};

Canvas weaponOf(const Look& look, int uroven) {
    Finish f = finishOfTier(uroven > 0 ? uroven / 4 : 0);
    if (look.metal) f.metal = ramp(look.metal);
    if (look.gem) f.gem = look.gem;
    if (look.glow) f.glow = look.glow;
    return weapon(look.kind, f);
}

// A glass flask: the liquid fills the body, the glass shows above it, a cork or cap on top.
Canvas flask(const Mask& body, const Mask& neck, int liquidFrom, QRgb liquid, const Ramp& stopper, const Mask& top) {
    Canvas c;
    const Ramp glass = ramp(rgb(0xb8d0e0));
    c.shade(Mask(body).add(neck), glass);
    c.shade(Mask(body).cut(Mask().rect(0, 0, 32, liquidFrom)), ramp(liquid));
    c.shade(top, stopper);
    // The glint on the glass.
    const QRect b = body.bounds();
    c.px(b.left() + 2, b.top() + 2, white);
    c.px(b.left() + 2, b.top() + 3, white);
    c.px(b.left() + 3, b.top() + 1, white);
    return c;
}

Canvas lektvar() {
    Canvas c = flask(Mask().ellipse(9, 12, 14, 14), Mask().rect(14, 7, 4, 6), 16, red, ramp(wood),
                     Mask().rect(13, 4, 6, 4));
    c.outline();
    return c;
}

Canvas maxlektvar() {
    Canvas c = flask(Mask().rect(9, 11, 14, 16).ellipse(9, 8, 14, 7).ellipse(9, 22, 14, 8), Mask().rect(13, 4, 6, 6), 14,
                     rgb(0x6a4ad0), ramp(crimson), Mask().rect(12, 1, 8, 4));
    c.fill(Mask().rect(9, 17, 14, 2), gold);   // a label band
    for (auto b : {QPoint(13, 21), QPoint(18, 24), QPoint(16, 16)}) c.px(b.x(), b.y(), rgb(0xb8a0ff));
    c.outline();
    return c;
}

Canvas ozivenilektvar() {
    Canvas c = flask(Mask().poly({{16, 10}, {24, 20}, {16, 29}, {8, 20}}), Mask().rect(14, 5, 4, 6), 15, gold, ramp(gold),
                     Mask().rect(12, 2, 8, 3).rect(14, 0, 4, 2));
    c.outline();
    drawGlow(c, 16, 20, 9, rgb(0xffe890));
    for (auto s : {QPoint(5, 9), QPoint(26, 12), QPoint(24, 27)}) c.px(s.x(), s.y(), white);
    return c;
}

Canvas fletna() {
    Canvas c;
    // A wooden flute on the diagonal: silver ends, finger holes along its top.
    c.shade(Mask().line(4, 25, 26, 3, 3), ramp(wood));
    c.shade(Mask().line(3, 26, 6, 23, 3), ramp(silver));
    c.shade(Mask().line(24, 5, 27, 2, 3), ramp(silver));
    for (int k = 0; k < 5; ++k) c.px(11 + k * 3, 18 - k * 3, ink);
    // A ribbon tied below the mouthpiece, its two ends hanging.
    const Ramp ribbon = ramp(rgb(0xd04050));
    c.shade(Mask().rect(8, 21, 3, 3), ribbon);
    c.shade(Mask().line(8, 24, 6, 28, 2).line(10, 24, 11, 28, 2), ribbon);
    c.outline();
    return c;
}

Canvas runa() {
    Canvas c;
    // A smooth dark stone with a carved sign that shines.
    c.shade(Mask().ellipse(6, 4, 20, 25), ramp(rgb(0x5a6072)));
    c.outline();
    const QRgb light = rgb(0xbff4ff);
    c.fill(Mask().line(16, 9, 16, 24).line(16, 12, 11, 16).line(16, 12, 21, 16).line(12, 21, 20, 21), light);
    Canvas halo;
    drawGlow(halo, 16, 16, 14, glowBlue);
    halo.paste(c);
    drawGlow(halo, 16, 15, 4, white);
    return halo;
}

}  // namespace

QImage itemPicture(const QString& kod) {
    if (kod == "lektvar") return lektvar().image();
    if (kod == "maxlektvar") return maxlektvar().image();
    if (kod == "ozivenilektvar") return ozivenilektvar().image();
    if (kod == "Flétna") return fletna().image();
    if (kod == "Runa") return runa().image();
    const core::Vec* vec = core::najdiVec(kod);
    if (!vec) return QImage();
    for (const Look& look : looks)
        if (kod == QString::fromUtf8(look.kod)) return weaponOf(look, vec->UrovenNabidky).image();
    return QImage();
}

}  // namespace art
