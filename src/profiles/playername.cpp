#include "profiles/playername.h"

#include <QList>
#include <QStringList>

#include "platform/folders.h"
#include "platform/textfile.h"

namespace profiles {

namespace {

QString text(char32_t c) { return QString::fromUcs4(&c, 1); }

// Windows-1250 holds the character exactly when it comes back from the file's bytes unchanged.
bool fitsTheFiles(char32_t c) { return vb::fromCp1250(vb::toCp1250(text(c))) == text(c); }

// Characters a player cannot see or tell from a blank: controls, format characters such as the
// zero-width space or the soft hyphen, and every blank but the plain one.
bool isInvisible(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    case QChar::Separator_Space: return c != U' ';
    default: return false;
    }
}

QString code(char32_t c) { return "U+" + QString("%1").arg(uint(c), 4, 16, QChar('0')).toUpper(); }

// The characters for a message: quoted as they look, or by their codes when they have no look of
// their own (a combining accent, a private character) or when `byCode`.
QString listed(const QList<char32_t>& chars, bool byCode = false) {
    QStringList shown;
    for (const char32_t c : chars)
        shown << (!byCode && QChar::isPrint(c) && !QChar::isMark(c) ? QString::fromUtf8("„%1“").arg(text(c))
                                                                    : code(c));
    return shown.join(", ");
}

// "znak" for one character, "znaky" for more.
QString znaky(const QList<char32_t>& chars) { return chars.size() == 1 ? "znak" : "znaky"; }

template <class Test>
QList<char32_t> charactersWhere(const QString& name, Test test) {
    QList<char32_t> found;
    for (const char32_t c : name.toUcs4())
        if (test(c) && !found.contains(c)) found << c;
    return found;
}

}  // namespace

QString storedName(const QString& typed) { return typed.normalized(QString::NormalizationForm_C); }

QString nameRefusal(const QString& name) {
    if (name.contains('.')) return QString::fromUtf8("Ve svém jméně nepoužívejte tečky!");
    if (name.trimmed().isEmpty() || name == QString::fromUtf8("Jméno hráče"))
        return QString::fromUtf8("Prosím zadejte své jméno!");
    // Visible characters first: the invisible ones often come with them (an emoji's joiner) and go
    // when they are deleted.
    const auto foreign = charactersWhere(name, [](char32_t c) { return !isInvisible(c) && !fitsTheFiles(c); });
    if (!foreign.isEmpty())
        return QString::fromUtf8("Hra neumí uložit %1 %2. "
                                 "Použijte ve jméně písmena české nebo jiné středoevropské abecedy.")
            .arg(znaky(foreign), listed(foreign));
    const auto invisible = charactersWhere(name, isInvisible);
    if (!invisible.isEmpty())
        return QString::fromUtf8("Jméno obsahuje neviditelné nebo řídicí znaky (%1). Smažte je a napište jméno znovu.")
            .arg(listed(invisible, true));
    const auto forbidden =
        charactersWhere(name, [](char32_t c) { return c < 0x10000 && vb::isForbiddenInFolderName(QChar(c)); });
    if (!forbidden.isEmpty())
        return QString::fromUtf8("Název složky hráče nemůže obsahovat %1 %2. Zvolte prosím jiné jméno.")
            .arg(znaky(forbidden), listed(forbidden));
    if (name.endsWith(' ')) return QString::fromUtf8("Jméno nesmí končit mezerou.");
    // In Windows-1250 these are the bytes of UTF-8's byte-order mark: Postava.sav, which begins
    // with the name, would be read as UTF-8 and the name without them.
    if (name.startsWith(QString::fromUtf8("ď»ż")))
        return QString::fromUtf8("Jméno nesmí začínat znaky „ď»ż“. Zvolte prosím jiné jméno.");
    if (vb::isReservedDeviceName(name))
        return QString::fromUtf8("Jméno „%1“ je vyhrazeno systému, složka hráče se tak jmenovat nemůže. "
                                 "Zvolte prosím jiné jméno.")
            .arg(name);
    return QString();
}

bool sameName(const QString& a, const QString& b) {
    return storedName(a).compare(storedName(b), Qt::CaseInsensitive) == 0;
}

}  // namespace profiles
