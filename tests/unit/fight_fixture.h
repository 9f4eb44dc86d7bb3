#pragma once
// Fights and encounters on a world of the test's own: the hero on the start cell (0, 13) with the
// objects of the test, the random generator's formula to foresee a roll, and cell pictures.
#include <QImage>
#include <QPainter>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>

#include "adventure_fixture.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/picture.h"
#include "platform/rnd.h"
#include "platform/settings.h"

// The generator as the runtime defines it, so a test can foresee the rolls of a handler.
namespace kostky {

inline quint32 dalsi(quint32 x) { return (x * 1140671485u + 12820163u) & 0xFFFFFFu; }
// The state after Randomize reading `timer`.
inline quint32 zamichej(quint32 x, double timer) {
    const float t = float(timer);
    quint32 bits;
    std::memcpy(&bits, &t, sizeof bits);
    return (x & 0xFFu) | ((((bits >> 16) ^ bits) & 0xFFFFu) << 8);
}
// Int(Rnd * n) for the state the roll produced.
inline int hod(quint32 stav, int n) { return int(double(stav) / 16777216.0 * n); }

// The first clock reading (in steps of 1/64 s) for which `plati` holds; the test sets it with
// vb::setVirtualTimer before the handler runs.
inline double najdiCas(const std::function<bool(double cas)>& plati) {
    for (int i = 1; i < 64 * 86400; ++i)
        if (plati(i / 64.0)) return i / 64.0;
    ADD_FAILURE() << "no clock reading gives that roll";
    return 0;
}

}  // namespace kostky

struct Vrstva {
    const vb::Picture& obrazek;
    int sirka = -1, vyska = -1;  // twips; natural size when -1
};

class FightFixture : public AdventureFixture {
protected:
    static constexpr int kStartLeft = 0, kStartTop = 6240;
    static constexpr int kStart = 13 * 16;

    // Plain ground (set 0) with flowers on the start cell, the objects of the test, and the hero
    // restored in `world`.
    Form1& inWorld(const QList<MapObjekt>& objects, const QString& world = "Svet3", QList<int> tiles = plain()) {
        tiles[kStart] = 22;
        writeWorld(world, 0, tiles, objects);
        saveHero(world);
        return continueHero();
    }
    // A key that moves nothing: the hero meets the objects of his cell.
    void meet(Form1& f) { key(f, vb::vbKeySpace); }
    // A fight against `code` on the start cell, with the monster's first strike (if any) called off
    // so the hero has the turn.
    Form1& fighting(const QString& code, const QString& world = "Svet3") {
        Form1& f = inWorld({{0, 13, code}}, world);
        meet(f);
        heroesTurn(f);
        return f;
    }
    static void heroesTurn(Form1& f) {
        f.BojNestvury.setEnabled(false);
        f.cmdZautocitMecem.setVisible(true);
        f.cmdZautocitMagii.setVisible(true);
    }
    static void sounds(bool on) { vb::SaveSetting("Varhelin", "Hudba", "Zvuky", on ? "Zap" : "Vyp"); }

    // What the box shows in the twips rectangle, and what the layers give painted there in turn.
    static QImage shown(const vb::PictureBox& box, int left, int top, int width, int height) {
        return box.canvas().copy(vb::px(left), vb::px(top), vb::px(width), vb::px(height));
    }
    static QImage layers(const vb::PictureBox& box, int width, int height, std::initializer_list<Vrstva> vrstvy) {
        QImage image(vb::px(width), vb::px(height), box.canvas().format());
        image.fill(Qt::transparent);
        QPainter p(&image);
        for (const Vrstva& v : vrstvy) {
            if (v.sirka < 0) p.drawImage(0, 0, v.obrazek);
            else p.drawImage(QRect(0, 0, vb::px(v.sirka), vb::px(v.vyska)), v.obrazek);
        }
        return image;
    }
    // The cell at Left, Top shows exactly these pictures painted in turn.
    static bool cellIs(const vb::PictureBox& box, int left, int top, std::initializer_list<Vrstva> vrstvy) {
        return shown(box, left, top, 480, 480) == layers(box, 480, 480, vrstvy);
    }
};
