#pragma once
// The game's text files: Windows-1250 bytes with CR LF line ends on disk, Unicode in memory.
// Paths are game paths ("\" separators), resolved through resolvePath.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vb {

QByteArray toCp1250(const QString& text);
QString fromCp1250(const QByteArray& bytes);
// The lines of a file's bytes (CR LF, LF or CR ends; a last line without an end counts), and the
// bytes of lines as the game writes them, each ended by CR LF. A file that a text editor saved in
// UTF-8 or UTF-16 with a byte-order mark is read as its text; the game writes Windows-1250 only.
QStringList decodeLines(const QByteArray& bytes);
QByteArray encodeLines(const QStringList& lines);

// Every line of the file. Error 53 when no regular file is there (a folder or a FIFO is none, and
// is never opened), 75 when it cannot be read.
QStringList readLines(const QString& gamePath);

// Sequential reading as the game writes it: Do Until EOF ... Line Input ... Loop.
class TextReader {
public:
    explicit TextReader(const QString& gamePath);
    bool eof() const;
    // The next line; error 62 past the end.
    QString lineInput();

private:
    QStringList lines_;
    qsizetype next_ = 0;
};

// Replaces the file whole, each line ended by CR LF. Written beside and renamed over, so a write
// cut short leaves the previous file whole, and a link standing there is replaced, never written
// through. Error 76 when the folder is missing, else 75 (a folder or a FIFO in the file's place).
// Several files that belong together are written by one vb::FileTransaction instead.
void writeLines(const QString& gamePath, const QStringList& lines);

// A whole number as Print # writes it: sign position (blank or "-"), digits, one trailing blank.
QString printForm(qint32 n);

// True for an existing plain file (not a folder).
bool fileExists(const QString& gamePath);
// True when anything stands there: a file, a folder, a FIFO (a dangling link counts as nothing).
// A reader that treats a missing file as empty asks this, so anything else in its place fails.
bool entryExists(const QString& gamePath);

}  // namespace vb
