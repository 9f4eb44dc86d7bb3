/*
 * Holds every save key's file, default and buffer in one table built on first use, and looks names
 * up in lower case.
 */
#include "profiles/inikeys.h"

#include <QHash>
#include <stdexcept>

namespace profiles {

namespace {

QHash<QString, KlicIni> sestavKlice() {
    const QString svety = QStringLiteral("Svety.ini");
    const QString hlavni = QStringLiteral("Hlavni.ini");
    // Six keys here, plus Svet1-Svet12 and Ukol1-Ukol3 with Tag1-Tag3, make 24 entries.
    QHash<QString, KlicIni> k{
        {"Obtiznost", {svety, "2", 10}},
        {"Vec", {svety, "nic", 50}},       // item codes are longer than the other values
        {"Rasa", {svety, "Paladin", 10}},
        {"Krize", {svety, "10", 10}},
        {"Nedohrano", {svety, "0", 10}},
        {"Mana", {hlavni, "50", 10}},
    };
    for (int n = 1; n <= 12; ++n)
        k.insert(QStringLiteral("Svet%1").arg(n), {svety, "0", 10});
    for (int n = 1; n <= 3; ++n) {
        k.insert(QStringLiteral("Ukol%1").arg(n), {hlavni, "Ne", 10});
        k.insert(QStringLiteral("Tag%1").arg(n), {hlavni, "nic", 10});
    }
    // INI keys match in any letter case, as the files' own keys do.
    QHash<QString, KlicIni> podleMalych;
    // Lower-cased names stay distinct, so no entry overwrites another.
    for (auto it = k.cbegin(); it != k.cend(); ++it) podleMalych.insert(it.key().toLower(), it.value());
    return podleMalych;
}

}  // namespace

const KlicIni& klicIni(const QString& klic) {
    // The table is built once, on the first call; C++ initialises a function's static local
    // exactly once.
    static const QHash<QString, KlicIni> klice = sestavKlice();
    const auto it = klice.constFind(klic.toLower());
    if (it == klice.cend())
        throw std::invalid_argument("neznámý klíč uložené hry: " + klic.toStdString());
    return *it;
}

}  // namespace profiles
