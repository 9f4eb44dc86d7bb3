#include "platform/ini.h"

#include <algorithm>

#include "platform/errors.h"
#include "platform/textfile.h"

namespace vb {
namespace {
// The name of a section line ("[name]"), or a null text for any other line.
QString sectionName(const QString& line) {
    const QString text = line.trimmed();
    if (!text.startsWith('[')) return QString();
    const qsizetype close = text.indexOf(']');
    if (close < 0) return QString();
    return text.mid(1, close - 1).trimmed();
}

bool isSection(const QString& line) { return !sectionName(line).isNull(); }

// The key of a "key=value" line, or a null text for any other line.
QString keyName(const QString& line) {
    if (isSection(line) || line.trimmed().startsWith(';')) return QString();
    const qsizetype eq = line.indexOf('=');
    if (eq < 0) return QString();
    const QString key = line.left(eq).trimmed();
    return key.isEmpty() ? QString() : key;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Line range [header, end) of a section, end being the next section line or the end of the file.
struct SectionRange {
    qsizetype header = -1;
    qsizetype end = -1;
    bool found() const { return header >= 0; }
};

SectionRange findSection(const QStringList& lines, const QString& section) {
    SectionRange range;
    for (qsizetype i = 0; i < lines.size() && !range.found(); ++i)
        if (sameName(sectionName(lines[i]), section)) range.header = i;
    if (!range.found()) return range;
    range.end = range.header + 1;
    while (range.end < lines.size() && !isSection(lines[range.end])) ++range.end;
    return range;
}

qsizetype findKey(const QStringList& lines, const SectionRange& range, const QString& key) {
    for (qsizetype i = range.header + 1; i < range.end; ++i)
        if (sameName(keyName(lines[i]), key)) return i;
    return -1;
}

// Windows hands back a value in a quoted form without its quotes.
QString unquoted(const QString& value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

QString cutToBuffer(const QString& text, int bufferSize) {
    return fromCp1250(toCp1250(text).left(std::max(0, bufferSize - 1)));
}
}  // namespace

QString profileString(const QStringList& lines, const QString& section, const QString& key, const QString& def,
                      int bufferSize) {
    const SectionRange range = findSection(lines, section);
    const qsizetype at = range.found() ? findKey(lines, range, key) : -1;
    if (at < 0) return cutToBuffer(def, bufferSize);
    const QString& line = lines[at];
    return cutToBuffer(unquoted(line.mid(line.indexOf('=') + 1).trimmed()), bufferSize);
}

void setIniKey(QStringList& lines, const QString& section, const QString& key, const QString& value) {
    const SectionRange range = findSection(lines, section);
    if (!range.found()) {
        if (!lines.isEmpty() && !lines.back().trimmed().isEmpty()) lines << QString();
        lines << '[' + section + ']' << key + '=' + value;
    } else if (const qsizetype at = findKey(lines, range, key); at >= 0) {
        lines[at] = keyName(lines[at]) + '=' + value;
    } else {
        qsizetype after = range.end;  // blank lines before the next section stay in front of it
        while (after > range.header + 1 && lines[after - 1].trimmed().isEmpty()) --after;
        lines.insert(after, key + '=' + value);
    }
}

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& def,
                                int bufferSize, const QString& gamePath) {
    // Only a missing file reads as the defaults: one that is there but cannot be read is an error,
    // or a damaged save would quietly continue as a Paladin without his item.
    if (!entryExists(gamePath)) return cutToBuffer(def, bufferSize);
    return profileString(readLines(gamePath), section, key, def, bufferSize);
}

void WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& gamePath) {
    try {
        QStringList lines = fileExists(gamePath) ? readLines(gamePath) : QStringList();
        setIniKey(lines, section, key, value);
        writeLines(gamePath, lines);
    } catch (const RuntimeError&) {
        // Not reported, as with the Windows call: the game goes on without the value. A save
        // writes its keys through vb::FileTransaction, which reports every failure.
    }
}

}  // namespace vb
