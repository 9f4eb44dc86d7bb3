// varhelin-drive SCRIPT: plays the game headless on the virtual clock, one step per line
// ("-" reads the script from standard input). The first step that cannot be carried out stops it
// with a message and exit status 1.
#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "driver.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: varhelin-drive SCRIPT (or - for standard input)\n");
        return 2;
    }
    QFile script;
    const bool fromStdin = QString(argv[1]) == "-";
    if (fromStdin ? !script.open(stdin, QIODevice::ReadOnly) : (script.setFileName(argv[1]), !script.open(QIODevice::ReadOnly))) {
        std::fprintf(stderr, "varhelin-drive: cannot read %s\n", argv[1]);
        return 2;
    }
    QTextStream in(&script);
    in.setEncoding(QStringConverter::Utf8);
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    Driver driver(out);
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        try {
            driver.step(line);
        } catch (const StepFailed& failure) {
            out.flush();
            std::fprintf(stderr, "varhelin-drive: line %d: %s\n  %s\n", lineNumber, failure.what(), qPrintable(line));
            return 1;
        } catch (...) {
            out.flush();
            std::fprintf(stderr, "varhelin-drive: line %d: the game stopped unexpectedly\n  %s\n", lineNumber, qPrintable(line));
            return 1;
        }
    }
    return 0;
}
