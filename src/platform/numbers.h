#pragma once
// Number conversions as the game's logic uses them: Val, CInt, CLng, CSng, CDbl and the text
// forms of numbers.
#include <QString>

namespace vb {

// The number at the start of the text (leading blanks and tabs skipped); 0 when there is none.
double Val(const QString& text);

// Rounded half to even; error 6 outside the type's range, 13 for a text that is not a number.
qint16 CInt(double value);
qint16 CInt(const QString& text);
qint32 CLng(double value);
qint32 CLng(const QString& text);
// Error 13 for a text that is not a number, 6 outside the type's range.
float CSng(const QString& text);
double CDbl(const QString& text);

// A single-precision value as text: the shortest form that reads back as the same value, at most
// 7 significant digits, exponent form ("1.621975E+07") beyond 7 integer digits.
QString singleText(float value);
// A double as text: the same rules with up to 15 significant digits ("4", "0.25").
QString numText(double value);

}  // namespace vb
