#pragma once
// Run-time errors of the game's runtime. A handler that expects a failure catches RuntimeError;
// anything uncaught reaches the dispatcher, which shows the number and text and ends the program.
#include <QString>
#include <stdexcept>

namespace vb {

enum ErrorNumber {
    errInvalidCall = 5,
    errOverflow = 6,
    errOutOfMemory = 7,
    errSubscript = 9,
    errTypeMismatch = 13,
    errInternal = 51,
    errBadFileName = 52,
    errFileNotFound = 53,
    errFileExists = 58,
    errInputPastEnd = 62,
    errPermissionDenied = 70,
    errPathFileAccess = 75,
    errPathNotFound = 76,
    errInvalidPicture = 481,
    errCancel = 32755,
    errImageIndex = 35600,
};

class RuntimeError : public std::runtime_error {
public:
    // A detail that names a game path is shown with one separator, the system's "/".
    RuntimeError(int number, const QString& detail = QString());
    int number() const { return number_; }
    // The runtime's text for the number, with the detail (a file name, a value) after it.
    QString text() const;
    QString detail() const { return detail_; }

private:
    int number_;
    QString detail_;
};

// Czech description of a run-time error number.
QString errorDescription(int number);

// Thrown by End to unwind the running handler at once; only the dispatcher catches it.
struct EndProgram {};

}  // namespace vb
