#include "targets.h"

#include <QByteArray>
#include <QStringList>

#include "adventure/world_file.h"
#include "platform/errors.h"
#include "platform/ini.h"
#include "platform/numbers.h"
#include "platform/textfile.h"
#include "profiles/inikeys.h"
#include "profiles/save_check.h"

namespace fuzz {

namespace {

QByteArray bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

void require(bool ok, const char* promise) {
    if (!ok) throw FuzzFault(promise);
}

// Every conversion the game makes of a line of text; a refusal is a run-time error, never more.
void convert(const QString& line) {
    const auto attempt = [](auto&& conversion) {
        try {
            conversion();
        } catch (const vb::RuntimeError&) {
        }
    };
    attempt([&] { vb::CInt(vb::Val(line)); });
    attempt([&] { vb::CLng(line); });
    attempt([&] { vb::singleText(vb::CSng(line)); });
    attempt([&] { vb::numText(vb::Val(line)); });
}

// Whether the text begins with the Windows-1250 letters of a byte-order mark's bytes ("ď»ż",
// "˙ţ", "ţ˙"): written so, such a file may read back as Unicode. No file of the game begins so
// unless a player's own text did (a name cannot: the wizard refuses it).
bool beginsLikeAMark(const QStringList& lines) {
    if (lines.isEmpty()) return false;
    const QString& first = lines.front();
    return first.startsWith(QString::fromUtf8("ď»ż")) || first.startsWith(QString::fromUtf8("˙ţ"))
           || first.startsWith(QString::fromUtf8("ţ˙"));
}

const QStringList kKlice{"Obtiznost", "Vec", "Rasa", "Krize", "Nedohrano", "Svet1", "Svet12",
                         "Mana", "Ukol1", "Tag3"};

}  // namespace

// The INI reader and writer: every key reads, and a key written reads back as the same value
// would from a file of that key alone, with every other key reading as it did.
void ini(const std::uint8_t* data, std::size_t size) {
    QStringList lines = vb::decodeLines(bytes(data, size));
    profiles::zkontrolujIni(lines, "Svety.ini");
    profiles::zkontrolujIni(lines, "Hlavni.ini");
    const QString key = kKlice[int(size % kKlice.size())];
    const QString value = lines.isEmpty() ? QString() : lines.takeLast();
    QStringList before;
    for (const QString& k : kKlice) before << vb::profileString(lines, profiles::SekceIni, k, "-", 4096);
    vb::setIniKey(lines, profiles::SekceIni, key, value);
    const QStringList alone{'[' + profiles::SekceIni + ']', key + '=' + value};
    for (int i = 0; i < kKlice.size(); ++i) {
        const QString now = vb::profileString(lines, profiles::SekceIni, kKlice[i], "-", 4096);
        if (kKlice[i] == key)
            require(now == vb::profileString(alone, profiles::SekceIni, key, "-", 4096), "a written key reads back");
        else
            require(now == before[i], "writing one key leaves the others");
    }
    require(beginsLikeAMark(lines) || vb::decodeLines(vb::encodeLines(lines)).size() == lines.size(),
            "the written file has the lines written");
}

// Postava.sav: a character that passes is one the screens can use and passes again once written.
void postava(const std::uint8_t* data, std::size_t size) {
    const QStringList lines = vb::decodeLines(bytes(data, size));
    for (const QString& line : lines.mid(0, 21)) convert(line);
    const std::optional<profiles::PostavaSav> p = profiles::zkontrolujPostavu(lines, "Hrdina");
    if (!p) return;
    for (const QString* number : {&p->UtokMecem, &p->UtokMagie, &p->Obrana, &p->Zivoty, &p->MaxZivoty})
        require(vb::CInt(*number) >= 0, "attributes are 16-bit and not negative");
    require(vb::CLng(p->Penize) >= 0 && vb::CLng(p->Skusenosti) >= 0 && vb::CLng(p->Potreba) >= 0,
            "gold and experience are whole numbers");
    const qint16 uroven = vb::CInt(p->Uroven);
    require(uroven >= 1 && uroven <= 31, "the level is 1 to 31");
    require(p->Level == "Vyber" || profiles::nazevSveta(p->Level) == p->Level, "the location is a world or the town");
    const std::optional<profiles::PostavaSav> again = profiles::zkontrolujPostavu(p->radky(), "Hrdina");
    require(again && again->radky() == p->radky(), "a checked character passes again");
}

// Hlavni.sav: any lines load (the restore only compares them with world names); a name matches its
// world in any letter case, and the gate key's line, appended as a save appends it (the old lines
// written again in the game's own text), follows as many lines as the file held, never joined to
// the last of them.
void hlavniSav(const std::uint8_t* data, std::size_t size) {
    const QStringList lines = vb::decodeLines(bytes(data, size));
    for (const QString& line : lines) {
        const std::optional<QString> svet = profiles::nazevSveta(line);
        require(!svet || svet->compare(line, Qt::CaseInsensitive) == 0, "a line names only its own world");
    }
    if (beginsLikeAMark(lines)) return;
    const QStringList after = vb::decodeLines(vb::encodeLines(QStringList(lines) << "Svet3"));
    require(after.size() == lines.size() + 1 && after.back() == "Svet3", "the key's line follows the lines the file held");
}

// Nedokonceno.lvl: positions the restore compares as numbers.
void nedokonceno(const std::uint8_t* data, std::size_t size) {
    const QStringList lines = vb::decodeLines(bytes(data, size));
    for (const QString& line : lines) convert(line);
    if (!profiles::zkontrolujPozice(lines)) return;
    require(lines.size() % 2 == 0, "positions come in pairs");
    for (const QString& line : lines) vb::CInt(line);
}

// A world's .map and .obk: a world that loads fits the screen's cells, pictures and objects.
void svet(const std::uint8_t* data, std::size_t size) {
    const QByteArray all = bytes(data, size);
    const qsizetype nul = all.indexOf('\0');
    const QByteArray mapa = nul < 0 ? all : all.left(nul), objekty = nul < 0 ? QByteArray() : all.mid(nul + 1);
    const adventure::PoctyObrazku pocty{{34, 34, 33}, 63};
    adventure::Svet s;
    try {
        s = adventure::nactiSvet(vb::decodeLines(mapa), vb::decodeLines(objekty), pocty, "Svet.map", "Svet.obk");
    } catch (const vb::RuntimeError&) {
        return;
    }
    require(s.sada >= 0 && s.sada <= 2 && s.pole.size() == adventure::kPocetPoli, "a set and 224 cells");
    for (int p : s.pole) require(p >= 1 && p <= pocty.krajina[s.sada], "each cell has a picture");
    require(s.objekty.size() <= adventure::kMaxObjektu, "at most 50 objects");
    for (const adventure::ObjektSveta& o : s.objekty)
        require(o.kod >= 1 && o.kod <= pocty.objekty && o.left >= -32768 && o.left <= 32767 && o.top >= -32768
                    && o.top <= 32767,
                "each object has a picture and a 16-bit position");
}

}  // namespace fuzz
