#include "platform/czech.h"

#include <QCoreApplication>
#include <QLibraryInfo>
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
    catalogue = loaded;
    return true;
}

}  // namespace vb
