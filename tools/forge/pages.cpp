#include "pages.h"

#include <QFile>
#include <QStringEncoder>

#include "forge.h"

namespace forge {
namespace {

constexpr int kPages = 22;
constexpr int kHeadLines = 4;  // name, attack, defence, hit points; the description follows

QStringList pageLines(const QString& path) {
    QStringList lines = readSource(path).split('\n');
    for (QString& line : lines) {
        while (line.endsWith('\r') || line.endsWith(' ')) line.chop(1);
    }
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    if (lines.size() < kHeadLines) fail(path + ": a page needs a name, attack, defence and hit points");
    // The bestiary joins description lines with nothing between them, so each line but the
    // last carries the blank that separates its last word from the next line's first.
    for (int i = kHeadLines; i < lines.size() - 1; ++i) lines[i] += ' ';
    return lines;
}

}  // namespace

void writeBestiaryPages(const QString& sourceDir, const QString& dataDir) {
    for (int page = 1; page <= kPages; ++page) {
        const QString source = sourceDir + QString("/%1.txt").arg(page);
        QStringEncoder encoder("windows-1250");
        const QByteArray bytes = encoder.encode(pageLines(source).join("\r\n") + "\r\n");
        if (encoder.hasError()) fail(source + ": a character outside Windows-1250");
        QFile out(dataDir + QString("/%1.txt").arg(page));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) fail("cannot write " + out.fileName());
    }
}

}  // namespace forge
