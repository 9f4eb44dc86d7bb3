#pragma once
// The per-user settings store (save, get and delete by application, section and key). Values are
// kept as text between runs, in $XDG_CONFIG_HOME/<app>/<app>.ini.
#include <QString>

namespace vb {

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& def);
void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);
// Deleting a key that is not there changes nothing.
void DeleteSetting(const QString& app, const QString& section, const QString& key);

}  // namespace vb
