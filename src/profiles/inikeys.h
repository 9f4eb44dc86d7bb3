#pragma once
// The INI keys of a save folder: which file holds each key, what a missing key reads as, and the
// buffer its reader passes (the value comes back cut to buffer - 1 bytes).
#include <QString>

namespace profiles {

struct KlicIni {
    QString soubor;    // "Svety.ini" or "Hlavni.ini"
    QString vychozi;   // read when the file, the section or the key is missing
    int buffer;
};

// The section that holds every key.
inline const QString SekceIni = QStringLiteral("Varhelin");

// The entry of Obtiznost, Vec, Rasa, Krize, Nedohrano, Svet1-Svet12, Mana, Ukol1-Ukol3 or
// Tag1-Tag3 in any letter case; any other name is a programming error (std::invalid_argument).
const KlicIni& klicIni(const QString& klic);

}  // namespace profiles
