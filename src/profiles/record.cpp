/*
 * Converts the character record to and from Postava.sav's lines in one fixed order, seven stats,
 * ten bag slots, then four level values, so radky() and zRadku() must keep the same order.
 */
#include "profiles/record.h"

#include <stdexcept>

namespace profiles {

QStringList PostavaSav::radky() const {
    QStringList r{JmenoHrace, UtokMecem, UtokMagie, Obrana, Zivoty, MaxZivoty, Penize};
    for (const QString& slot : Inventar)
        r << slot;
    r << Uroven << Skusenosti << Potreba << Level;
    return r;
}

PostavaSav PostavaSav::zRadku(const QStringList& radky) {
    if (radky.size() < PocetRadku)
        throw std::invalid_argument("PostavaSav::zRadku needs 21 lines");
    PostavaSav p;
    p.JmenoHrace = radky[0];
    p.UtokMecem = radky[1];
    p.UtokMagie = radky[2];
    p.Obrana = radky[3];
    p.Zivoty = radky[4];
    p.MaxZivoty = radky[5];
    p.Penize = radky[6];
    for (int i = 0; i < 10; ++i)
        p.Inventar[i] = radky[7 + i];
    p.Uroven = radky[17];
    p.Skusenosti = radky[18];
    p.Potreba = radky[19];
    p.Level = radky[20];
    return p;
}

}  // namespace profiles
