#include "platform/czech.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vb {

bool speakCzech() {
    static QTranslator* catalogue = nullptr;
    if (catalogue) return true;
    auto* loaded = new QTranslator(QCoreApplication::instance());
    if (!loaded->load("qtbase_cs", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete loaded;
        return false;
    }
    QCoreApplication::installTranslator(loaded);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    catalogue = loaded;
    return true;
}

}  // namespace vb
