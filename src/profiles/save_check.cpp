#include "profiles/save_check.h"

#include <cmath>
#include <limits>

#include "core/purse.h"
#include "platform/errors.h"
#include "platform/ini.h"
#include "platform/numbers.h"
#include "profiles/inikeys.h"

namespace profiles {

namespace {

constexpr qint64 kNejmensi16 = -32768;
constexpr qint64 kNejvetsi16 = 32767;
constexpr qint64 kNejvetsi32 = std::numeric_limits<qint32>::max();

// A whole number as the game writes it (plain digits, "-" for a negative one) within [od, po].
bool celeCislo(const QString& text, qint64 od, qint64 po) {
    const qsizetype zacatek = text.startsWith('-') ? 1 : 0;
    if (text.size() == zacatek || text.size() - zacatek > 10) return false;
    for (qsizetype i = zacatek; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    const qint64 hodnota = text.toLongLong();
    return hodnota >= od && hodnota <= po;
}

// A whole number in any form the game's conversions read, within [od, po]: gold and experience,
// which a single-precision sum of eight digits or more writes in exponent form ("1.00015E+07").
bool celaHodnota(const QString& text, qint64 od, qint64 po) {
    try {
        const double hodnota = vb::CDbl(text);
        return hodnota == std::floor(hodnota) && hodnota >= double(od) && hodnota <= double(po);
    } catch (const vb::RuntimeError&) {
        return false;
    }
}

// The number at the start of the text (0 when there is none), as the game reads the numeric INI
// keys; nothing when it overflows even a double, where reading it would end the game.
std::optional<double> pocatecniCislo(const QString& text) {
    try {
        return vb::Val(text);
    } catch (const vb::RuntimeError&) {
        return std::nullopt;
    }
}

// The domain of each INI key, as its value reads back through the key's buffer. Only what the
// game computes with can be refused: the difficulty, added to the hit points as a 16-bit number;
// the critical meter, the world counts and Nedohrano, read as the number they start with (text
// reads as 0); and the mana, read as a single-precision number, which the restore holds within
// its bar. The equipped item, the race and the quests are only shown, stored and compared: any
// text loads, and the screens treat an unknown one as the game does.
bool platnaHodnota(const QString& klic, const QString& hodnota) {
    const QString k = klic.toLower();
    if (k == "obtiznost") {
        const std::optional<double> obtiznost = pocatecniCislo(hodnota);
        return obtiznost && *obtiznost >= kNejmensi16 && *obtiznost <= kNejvetsi16;
    }
    if (k == "krize" || k == "nedohrano" || k.startsWith("svet")) return pocatecniCislo(hodnota).has_value();
    if (k != "mana") return true;
    try {
        vb::CSng(hodnota);
        return true;
    } catch (const vb::RuntimeError&) {
        return false;
    }
}

QStringList klice(const QString& soubor) {
    if (soubor == "Hlavni.ini") return {"Mana", "Ukol1", "Ukol2", "Ukol3", "Tag1", "Tag2", "Tag3"};
    QStringList k{"Obtiznost", "Vec", "Rasa", "Krize", "Nedohrano"};
    for (int n = 1; n <= 12; ++n) k << QStringLiteral("Svet%1").arg(n);
    return k;
}

}  // namespace

std::optional<QString> nazevSveta(const QString& text) {
    for (int n = 1; n <= 12; ++n) {
        const QString svet = QStringLiteral("Svet%1").arg(n);
        if (text.compare(svet, Qt::CaseInsensitive) == 0) return svet;
    }
    return std::nullopt;
}

// The bag is not checked: it is only shown and stored, so a code the catalogue lacks, or an empty
// one, stays in its slot without a picture and is saved back as it is.
std::optional<PostavaSav> zkontrolujPostavu(const QStringList& radky, const QString& slozka) {
    if (radky.size() < PostavaSav::PocetRadku) return std::nullopt;
    PostavaSav p = PostavaSav::zRadku(radky);
    const bool cisla = celeCislo(p.UtokMecem, 0, kNejvetsi16) && celeCislo(p.UtokMagie, 0, kNejvetsi16)
                       && celeCislo(p.Obrana, 0, kNejvetsi16) && celeCislo(p.Zivoty, 0, kNejvetsi16)
                       && celeCislo(p.MaxZivoty, 0, kNejvetsi16) && celaHodnota(p.Penize, 0, core::kNejvetsiMesec)
                       && celeCislo(p.Uroven, 1, 31) && celaHodnota(p.Skusenosti, 0, kNejvetsi32)
                       && celeCislo(p.Potreba, 0, kNejvetsi32);
    if (!cisla) return std::nullopt;
    // The town takes the folder's name and its first save writes it into line 1; a save made in a
    // world would send its saves into the folder its line 1 names.
    if (p.JmenoHrace != slozka && p.Level != "Vyber") return std::nullopt;
    if (p.Level != "Vyber") {
        const std::optional<QString> svet = nazevSveta(p.Level);
        if (!svet) return std::nullopt;
        p.Level = *svet;
    }
    return p;
}

QString hodnotaKlice(const QStringList& radky, const QString& klic) {
    const KlicIni& k = klicIni(klic);
    return vb::profileString(radky, SekceIni, klic, k.vychozi, k.buffer);
}

bool zkontrolujIni(const QStringList& radky, const QString& soubor) {
    for (const QString& klic : klice(soubor))
        if (!platnaHodnota(klic, hodnotaKlice(radky, klic))) return false;
    return true;
}

bool pouzijePozice(const PostavaSav& postava, const QStringList& svety) {
    return postava.Level != "Vyber" && vb::Val(hodnotaKlice(svety, "Nedohrano")) == 1;
}

bool zkontrolujPozice(const QStringList& radky) {
    if (radky.size() % 2) return false;
    for (const QString& radek : radky)
        if (!celeCislo(radek.trimmed(), kNejmensi16, kNejvetsi16)) return false;
    return true;
}

}  // namespace profiles
