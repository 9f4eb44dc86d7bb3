#pragma once
// The character record ZaznamPostavy as far as Postava.sav holds it: 21 values, one per line, in
// this order. Every value is text, exactly as the screens show it; numbers are plain decimal text.
#include <QString>
#include <QStringList>
#include <array>

namespace profiles {

struct PostavaSav {
    static constexpr int PocetRadku = 21;

    QString JmenoHrace;
    QString UtokMecem;
    QString UtokMagie;
    QString Obrana;
    QString Zivoty;
    QString MaxZivoty;
    QString Penize;
    std::array<QString, 10> Inventar;  // bag slots 0 to 9, item codes, "nic" when empty
    QString Uroven;
    QString Skusenosti;
    QString Potreba;
    QString Level;                     // "Svet1" to "Svet12", or "Vyber" in the town

    // The 21 lines in file order.
    QStringList radky() const;
    // The record from the first 21 lines; fewer lines are a programming error of the caller.
    static PostavaSav zRadku(const QStringList& radky);
};

}  // namespace profiles
