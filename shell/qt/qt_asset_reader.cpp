/*
 * Loads whole text files by key below a root folder, and picks that root from the installed layout
 * or the source tree.
 */
#include "shell/qt/qt_asset_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace tallyvane {

QtAssetReader::QtAssetReader(QString rootFolder) : rootFolder_(std::move(rootFolder)) {}

std::optional<std::string> QtAssetReader::readText(const std::string& key) {
    QFile file(QDir(rootFolder_).filePath(QString::fromStdString(key)));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll() reports no failure itself: empty bytes may be an empty file, which is a valid
    // text, or a read that failed.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes.toStdString();
}

QString defaultAssetRoot() {
    const QDir installed(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data")));
    if (QFileInfo(installed.filePath(QStringLiteral("assets"))).isDir()) return installed.path();
    return QStringLiteral(TALLYVANE_SOURCE_ROOT);
}

}  // namespace tallyvane
