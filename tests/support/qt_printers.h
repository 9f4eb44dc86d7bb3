#pragma once
// Lets GoogleTest show Qt texts and bytes readably in failure messages. Every test file is compiled
// with this header included first (tests/CMakeLists.txt): a file that printed a QString without it
// would instantiate GoogleTest's printer for QString differently from the others, and the linker
// would keep just one of the two.
#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '[' << list.join("|").toStdString() << ']';
}
// Bytes with escapes.
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << '"' << QString::fromLatin1(bytes.toPercentEncoding(" ")).toStdString() << '"';
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << 'x' << r.height() << '+' << r.x() << '+' << r.y();
}
