#include "platform/czech.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vb {

bool speakCzech() {
    // What Qt formats by the default locale (file types, sizes and dates in the song's dialog). The
    // game's own number and date texts never follow a locale (numbers.cpp, datetime.cpp).
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    static QTranslator* catalogue = nullptr;
    if (catalogue) return true;
    auto* loaded = new QTranslator(QCoreApplication::instance());
    if (!loaded->load("qtbase_cs", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete loaded;
        return false;
    }
    QCoreApplication::installTranslator(loaded);
    catalogue = loaded;
    return true;
}

}  // namespace vb
