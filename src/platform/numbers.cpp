#include "platform/numbers.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/errors.h"

namespace vb {
namespace {
// Converts the text of a number that is known to be well formed; error 6 when it is too large.
double toDouble(const QString& number) {
    const double value = number.toDouble();
    if (!std::isfinite(value)) throw RuntimeError(errOverflow, number);
    return value;
}

// A text that is a number as a whole (blanks around it allowed), else error 13.
double parseNumber(const QString& text) {
    static const QRegularExpression number(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$)");
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch()) throw RuntimeError(errTypeMismatch, text);
    return toDouble(trimmed);
}

// Banker's rounding into [min, max], error 6 outside it.
qint64 roundInto(double value, qint64 min, qint64 max) {
    double rounded = std::round(value);
    if (std::abs(rounded - value) == 0.5) rounded = 2 * std::round(value / 2);
    if (!(rounded >= double(min) && rounded <= double(max)))
        throw RuntimeError(errOverflow, QString::number(value));
    return qint64(rounded);
}

// The shortest decimal form of `value` with at most `maxDigits` significant digits that reads back
// the same (as a float when `single`); exponent form from maxDigits integer digits up or below 1E-4.
QString shortestText(double value, int maxDigits, bool single) {
    if (value == 0) return "0";
    // The charconv forms keep their decimal point whatever locale the desktop gives the C library.
    char buffer[40];
    char* end = buffer;
    for (int digits = 1; digits <= maxDigits; ++digits) {
        end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1).ptr;
        double back = 0;
        std::from_chars(buffer, end, back);
        if (single ? float(back) == float(value) : back == value) break;
    }
    // buffer is "[-]d.ddde[+-]xx": split into sign, significant digits and the decimal exponent.
    const QString text = QString::fromLatin1(buffer, end - buffer);
    const qsizetype e = text.indexOf('e');
    const bool negative = text.startsWith('-');
    QString digits = text.left(e).remove('-').remove('.');
    while (digits.size() > 1 && digits.endsWith('0')) digits.chop(1);
    const int exponent = text.mid(e + 1).toInt();

    QString result;
    if (exponent >= maxDigits || exponent < -4) {
        result = digits.left(1) + (digits.size() > 1 ? "." + digits.mid(1) : QString()) + 'E'
                 + (exponent < 0 ? '-' : '+') + QString::number(std::abs(exponent)).rightJustified(2, '0');
    } else if (exponent < 0) {
        result = "0." + QString(-exponent - 1, '0') + digits;
    } else {
        const QString whole = digits.left(exponent + 1).leftJustified(exponent + 1, '0');
        const QString fraction = digits.mid(exponent + 1);
        result = fraction.isEmpty() ? whole : whole + '.' + fraction;
    }
    return negative ? '-' + result : result;
}
}  // namespace

double Val(const QString& text) {
    static const QRegularExpression number(R"(^[ \t]*([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?))");
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? toDouble(match.captured(1)) : 0.0;
}

qint16 CInt(double value) { return qint16(roundInto(value, -32768, 32767)); }
qint16 CInt(const QString& text) { return CInt(parseNumber(text)); }

qint32 CLng(double value) {
    return qint32(roundInto(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}
qint32 CLng(const QString& text) { return CLng(parseNumber(text)); }

float CSng(const QString& text) {
    const double value = parseNumber(text);
    if (std::abs(value) > double(std::numeric_limits<float>::max())) throw RuntimeError(errOverflow, text);
    return float(value);
}

double CDbl(const QString& text) { return parseNumber(text); }

QString singleText(float value) { return shortestText(value, 7, true); }
QString numText(double value) { return shortestText(value, 15, false); }

}  // namespace vb
