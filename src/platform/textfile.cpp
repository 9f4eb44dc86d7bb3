#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/errors.h"
#include "platform/paths.h"

namespace vb {
namespace {
// CR LF is the game's own line end; LF and a lone CR come from files edited elsewhere.
QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines << text.mid(start, i - start);
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines << text.mid(start);
    return lines;
}

QByteArray withLineEnds(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) bytes += toCp1250(line) + "\r\n";
    return bytes;
}

// The path to write to, after checking that its folder exists (76 otherwise).
QString writablePath(const QString& gamePath) {
    const QString path = resolvePath(gamePath);
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) throw RuntimeError(errPathNotFound, gamePath);
    return path;
}
}  // namespace

QByteArray toCp1250(const QString& text) {
    QStringEncoder encoder("windows-1250");
    return encoder.encode(text);
}

QString fromCp1250(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1250");
    return decoder.decode(bytes);
}

QStringList textLines(const QByteArray& bytes) { return splitLines(fromCp1250(bytes)); }

QStringList readLines(const QString& gamePath) {
    const QString path = resolvePath(gamePath);
    if (!QFileInfo(path).isFile()) throw RuntimeError(errFileNotFound, gamePath);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw RuntimeError(errPathFileAccess, gamePath);
    return textLines(file.readAll());
}

TextReader::TextReader(const QString& gamePath) : lines_(readLines(gamePath)) {}

bool TextReader::eof() const { return next_ >= lines_.size(); }

QString TextReader::lineInput() {
    if (eof()) throw RuntimeError(errInputPastEnd);
    return lines_[next_++];
}

// Files are written unbuffered: a short write (a full disk) then shows in write()'s count, where a
// buffered flush lets it pass and a cut file would be committed.
void writeLines(const QString& gamePath, const QStringList& lines) {
    QSaveFile file(writablePath(gamePath));
    const QByteArray bytes = withLineEnds(lines);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size()
        || !file.commit())
        throw RuntimeError(errPathFileAccess, gamePath);
}

void appendLines(const QString& gamePath, const QStringList& lines) {
    QFile file(writablePath(gamePath));
    const QByteArray bytes = withLineEnds(lines);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)
        || file.write(bytes) != bytes.size())
        throw RuntimeError(errPathFileAccess, gamePath);
}

QString printForm(qint32 n) {
    return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n) + ' ';
}

bool fileExists(const QString& gamePath) { return QFileInfo(resolvePath(gamePath)).isFile(); }

void Kill(const QString& gamePath) {
    const QString path = resolvePath(gamePath);
    if (!QFileInfo(path).isFile()) throw RuntimeError(errFileNotFound, gamePath);
    if (!QFile::remove(path)) throw RuntimeError(errPathFileAccess, gamePath);
}

}  // namespace vb
