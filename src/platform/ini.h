#pragma once
// The INI calls the save folder is written with, behaving as the Windows profile functions do on
// Windows-1250 files with CR LF line ends. Sections and keys match without regard to letter case.
#include <QString>
#include <QStringList>

namespace vb {

// The value of `key` in `section`, trimmed of blanks and of one pair of surrounding quotes, cut to
// bufferSize - 1 Windows-1250 bytes. `def` (cut alike) only when the file, the section or the key
// is missing; a key with an empty value reads as "". A file that is there but cannot be read (a
// folder or a FIFO in its place, no permission) is a run-time error: 53 or 75, naming the file.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& def,
                                int bufferSize, const QString& gamePath);

// Sets `key` in `section`: an existing key's line is replaced where it stands (its spelling kept),
// a new key goes after the last line of its section, a new section at the end; the file is made
// when missing and always written whole. Like the Windows call, a failure is not reported.
void WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& gamePath);

// The same read and change on a file's lines in memory (a save applies its keys this way first;
// the save check and the fuzz targets read them so).
QString profileString(const QStringList& lines, const QString& section, const QString& key, const QString& def,
                      int bufferSize);
void setIniKey(QStringList& lines, const QString& section, const QString& key, const QString& value);

}  // namespace vb
