/*
 * Keeps texts by key in an INI file, opening a new QSettings on the same path for every call, so
 * the object carries no state but that path.
 */
#include "host/plugins/settings_file_store.h"

#include <QSettings>
#include <QStandardPaths>

namespace tallyvane::host {

QString SettingsFileStore::userSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Orlenwick/Tallyvane.ini");
}

void SettingsFileStore::read(const std::string& key, std::function<void(std::optional<std::string>)> done) {
    const QSettings settings(path_, QSettings::IniFormat);
    const QVariant value = settings.value(QString::fromStdString(key));
    // An absent key gives an invalid QVariant, which tells it from a stored empty text.
    done(settings.status() == QSettings::NoError && value.isValid() ? std::optional(value.toString().toStdString())
                                                                    : std::nullopt);
}

void SettingsFileStore::write(const std::string& key, const std::string& value, std::function<void(bool)> done) {
    QSettings settings(path_, QSettings::IniFormat);
    settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
    // setValue changes only memory; the status tells of the file once sync has written it.
    settings.sync();
    done(settings.status() == QSettings::NoError);
}

void SettingsFileStore::erase(const std::string& key) {
    QSettings settings(path_, QSettings::IniFormat);
    // Also removes keys below this one, such as "a/b" for "a". The destructor writes the change
    // out.
    settings.remove(QString::fromStdString(key));
}

}  // namespace tallyvane::host
