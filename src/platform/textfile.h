#pragma once
// The game's text files: Windows-1250 bytes with CR LF line ends on disk, Unicode in memory.
// Paths are game paths ("\" separators), resolved through resolvePath.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vb {

QByteArray toCp1250(const QString& text);
QString fromCp1250(const QByteArray& bytes);

// The lines of a file's bytes (CR LF, LF or CR ends; a last line without an end counts).
QStringList textLines(const QByteArray& bytes);

// Every line of the file, as textLines splits them.
// Error 53 when the file is missing, 75 when it cannot be read.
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
// cut short leaves the previous file whole. Error 76 when the folder is missing, else 75.
void writeLines(const QString& gamePath, const QStringList& lines);
// Appends each line with CR LF, creating the file. Errors as writeLines.
void appendLines(const QString& gamePath, const QStringList& lines);

// A whole number as Print # writes it: sign position (blank or "-"), digits, one trailing blank.
QString printForm(qint32 n);

// True for an existing plain file (not a folder).
bool fileExists(const QString& gamePath);
// Deletes a file: error 53 when it is missing, 75 when it cannot be deleted.
void Kill(const QString& gamePath);

}  // namespace vb
