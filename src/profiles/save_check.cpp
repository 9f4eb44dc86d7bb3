#include "profiles/save_check.h"

#include <limits>

#include "core/catalogue.h"
#include "platform/errors.h"
#include "platform/ini.h"
#include "platform/numbers.h"
#include "profiles/inikeys.h"

namespace profiles {

namespace {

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

bool jedenZ(const QString& text, std::initializer_list<const char*> hodnoty) {
    for (const char* h : hodnoty)
        if (text == QString::fromUtf8(h)) return true;
    return false;
}

bool kodVeci(const QString& text) { return text == "nic" || core::najdiVec(text); }

// The domain of each INI key, as its value reads back through the key's buffer.
bool platnaHodnota(const QString& klic, const QString& hodnota) {
    const QString k = klic.toLower();
    if (k == "obtiznost") return jedenZ(hodnota, {"1", "2", "3"});
    if (k == "vec") return kodVeci(hodnota);
    if (k == "rasa") return jedenZ(hodnota, {"Kouzelník", "Barbar", "Paladin"});
    if (k == "krize") return celeCislo(hodnota, 0, kNejvetsi32);
    if (k == "nedohrano") return jedenZ(hodnota, {"0", "1"});
    if (k.startsWith("svet")) return jedenZ(hodnota, {"0", "1", "2"});
    if (k.startsWith("ukol")) return jedenZ(hodnota, {"Ne", "Ano", "Hotovo"});
    if (k.startsWith("tag")) return jedenZ(hodnota, {"nic", "boj", "fletna", "runa", "dum"});
    if (k != "mana") return false;
    try {  // the mana bar's value, 0 to 200

        const float mana = vb::CSng(hodnota);
        return mana >= 0 && mana <= 200;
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

std::optional<PostavaSav> zkontrolujPostavu(const QStringList& radky, const QString& slozka) {
    if (radky.size() < PostavaSav::PocetRadku) return std::nullopt;
    PostavaSav p = PostavaSav::zRadku(radky);
    const bool cisla = celeCislo(p.UtokMecem, 0, kNejvetsi16) && celeCislo(p.UtokMagie, 0, kNejvetsi16)
                       && celeCislo(p.Obrana, 0, kNejvetsi16) && celeCislo(p.Zivoty, 0, kNejvetsi16)
                       && celeCislo(p.MaxZivoty, 0, kNejvetsi16) && celeCislo(p.Penize, 0, kNejvetsi32)
                       && celeCislo(p.Uroven, 1, 31) && celeCislo(p.Skusenosti, 0, kNejvetsi32)
                       && celeCislo(p.Potreba, 0, kNejvetsi32);
    if (!cisla || p.JmenoHrace != slozka) return std::nullopt;
    for (const QString& slot : p.Inventar)
        if (!kodVeci(slot)) return std::nullopt;
    if (p.Level != "Vyber") {
        const std::optional<QString> svet = nazevSveta(p.Level);
        if (!svet) return std::nullopt;
        p.Level = *svet;
    }
    return p;
}

bool zkontrolujIni(const QStringList& radky, const QString& soubor) {
    for (const QString& klic : klice(soubor)) {
        const KlicIni& k = klicIni(klic);
        if (!platnaHodnota(klic, vb::profileString(radky, SekceIni, klic, k.vychozi, k.buffer))) return false;
    }
    return true;
}

std::optional<QStringList> zkontrolujSvety(const QStringList& radky) {
    QStringList svety;
    for (const QString& radek : radky) {
        const std::optional<QString> svet = nazevSveta(radek);
        if (!svet) return std::nullopt;
        svety << *svet;
    }
    return svety;
}

bool zkontrolujPozice(const QStringList& radky) {
    if (radky.size() % 2) return false;
    for (const QString& radek : radky)
        if (!celeCislo(radek.trimmed(), -32768, kNejvetsi16)) return false;
    return true;
}

}  // namespace profiles
