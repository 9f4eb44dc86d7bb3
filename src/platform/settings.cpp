#include "platform/settings.h"

#include <QSettings>
#include <memory>

namespace vb {
namespace {
// A fresh store object per call, written back when it goes: every call sees the file as it is.
std::unique_ptr<QSettings> store(const QString& app) {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, app, app);
}

QString path(const QString& section, const QString& key) { return section + '/' + key; }
}  // namespace

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& def) {
    return store(app)->value(path(section, key), def).toString();
}

void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
    store(app)->setValue(path(section, key), value);
}

void DeleteSetting(const QString& app, const QString& section, const QString& key) {
    store(app)->remove(path(section, key));
}

}  // namespace vb
