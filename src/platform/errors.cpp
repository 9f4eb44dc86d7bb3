/*
 * Turns run-time error numbers into exceptions and Czech texts. The constructor gives
 * std::runtime_error a message of the number and the raw detail, but stores the detail with "/" in
 * place of "\". For example, RuntimeError(53, "Data\x.ini") gives what() "53 Data\x.ini", and
 * text() gives "Soubor nebyl nalezen: Data/x.ini".
 */
#include "platform/errors.h"

namespace vb {

RuntimeError::RuntimeError(int number, const QString& detail)
    : std::runtime_error(QString("%1 %2").arg(number).arg(detail).toStdString()),
      number_(number), detail_(QString(detail).replace('\\', '/')) {}

QString RuntimeError::text() const {
    const QString base = errorDescription(number_);
    return detail_.isEmpty() ? base : base + ": " + detail_;
}

QString errorDescription(int number) {
    switch (number) {
    case errInvalidCall: return "Neplatné volání procedury nebo argument";
    case errOverflow: return "Přetečení";
    case errOutOfMemory: return "Nedostatek paměti";
    case errSubscript: return "Index mimo rozsah";
    case errTypeMismatch: return "Neshoda typů";
    case errInternal: return "Vnitřní chyba programu";
    case errBadFileName: return "Chybný název nebo číslo souboru";
    case errFileNotFound: return "Soubor nebyl nalezen";
    case errFileExists: return "Soubor již existuje";
    case errInputPastEnd: return "Čtení za koncem souboru";
    case errPermissionDenied: return "Přístup odepřen";
    case errPathFileAccess: return "Chyba přístupu k cestě nebo souboru";
    case errPathNotFound: return "Cesta nebyla nalezena";
    case errInvalidPicture: return "Neplatný obrázek";
    case errCancel: return "Volba byla zrušena";
    case errImageIndex: return "Index obrázku mimo rozsah";
    // Any number without a case, such as 0 or 1000, gets this general text.
    default: return "Chyba aplikace";
    }
}

}  // namespace vb
