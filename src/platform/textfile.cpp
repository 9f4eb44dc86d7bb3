#include "platform/textfile.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

#include "platform/diskfile.h"
#include "platform/errors.h"
#include "platform/paths.h"

namespace vb {
namespace {
// The path to write to, after checking that its folder exists (76 otherwise).
QString writablePath(const QString& gamePath) {
    const QString path = resolvePath(gamePath);
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) throw RuntimeError(errPathNotFound, gamePath);
    return path;
}

// The text of a file's bytes: Windows-1250, the game's own, unless a byte-order mark says that a
// text editor saved it in UTF-8 or UTF-16 (its "Unicode"). A Windows-1250 file never holds a NUL
// byte, which every UTF-16 text of the game's letters does, nor bytes that fail to decode; a file
// that only begins like a mark is read as Windows-1250.
QString textOf(const QByteArray& bytes) {
    const auto decoded = [&](QStringConverter::Encoding encoding, qsizetype mark) -> std::optional<QString> {
        QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(bytes.sliced(mark));
        if (decoder.hasError()) return std::nullopt;
        return text;
    };
    std::optional<QString> text;
    if (bytes.startsWith("\xEF\xBB\xBF")) text = decoded(QStringConverter::Utf8, 3);
    const auto utf16 = [&] { return bytes.size() % 2 == 0 && bytes.contains('\0'); };
    if (bytes.startsWith("\xFF\xFE") && utf16()) text = decoded(QStringConverter::Utf16LE, 2);
    if (bytes.startsWith("\xFE\xFF") && utf16()) text = decoded(QStringConverter::Utf16BE, 2);
    return text.value_or(fromCp1250(bytes));
}

}  // namespace

// CR LF is the game's own line end; LF and a lone CR come from files edited elsewhere.
QStringList decodeLines(const QByteArray& bytes) {
    const QString text = textOf(bytes);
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

QByteArray encodeLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) bytes += toCp1250(line) + "\r\n";
    return bytes;
}

QByteArray toCp1250(const QString& text) {
    QStringEncoder encoder("windows-1250");
    return encoder.encode(text);
}

QString fromCp1250(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1250");
    return decoder.decode(bytes);
}

QStringList readLines(const QString& gamePath) {
    return decodeLines(disk::readFile(resolvePath(gamePath), gamePath));
}

TextReader::TextReader(const QString& gamePath) : lines_(readLines(gamePath)) {}

bool TextReader::eof() const { return next_ >= lines_.size(); }

QString TextReader::lineInput() {
    if (eof()) throw RuntimeError(errInputPastEnd);
    return lines_[next_++];
}

void writeLines(const QString& gamePath, const QStringList& lines) {
    disk::replaceFile(writablePath(gamePath), encodeLines(lines), gamePath);
}

QString printForm(qint32 n) {
    return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n) + ' ';
}

bool fileExists(const QString& gamePath) { return disk::kindBehind(resolvePath(gamePath)) == disk::Kind::File; }

bool entryExists(const QString& gamePath) { return disk::kindBehind(resolvePath(gamePath)) != disk::Kind::None; }

}  // namespace vb
