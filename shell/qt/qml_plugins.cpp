#include "shell/qt/qml_plugins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>

namespace tallyvane {
namespace {

// The file a plug-in of base name `name` has on this platform.
QString pluginFileName(QStringView name) {
#if defined(Q_OS_WIN)
    return name.toString() + QStringLiteral(".dll");
#else
    return QStringLiteral("lib") + name.toString() + QStringLiteral(".so");
#endif
}

// The folder of the module `uri` (dotted) in the first import path that has its qmldir; empty
// when none has. Paths inside resources hold no plug-in files and are passed over.
QString moduleFolder(const QStringList& importPaths, const QString& uri) {
    const QString relative = QString(uri).replace(QLatin1Char('.'), QLatin1Char('/'));
    for (const QString& importPath : importPaths) {
        if (importPath.startsWith(QLatin1String("qrc:")) || importPath.startsWith(QLatin1Char(':'))) continue;
        const QString folder = QDir(importPath).filePath(relative);
        if (QFileInfo::exists(QDir(folder).filePath(QStringLiteral("qmldir")))) return folder;
    }
    return {};
}

}  // namespace

QStringList qmldirPluginFiles(const QString& moduleFolder, QStringView qmldir) {
    QStringList files;
    for (QStringView line : qmldir.split(QLatin1Char('\n'))) {
        QList<QStringView> words = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!words.isEmpty() && words.front() == QLatin1String("optional")) words.removeFirst();
        if (words.size() < 2 || words.size() > 3 || words.front() != QLatin1String("plugin")) continue;
        const QDir folder(QDir(moduleFolder).filePath(words.size() == 3 ? words[2].toString() : QString()));
        const QFileInfo file(folder.filePath(pluginFileName(words[1])));
        if (file.exists()) files.append(file.absoluteFilePath());
    }
    return files;
}

void loadQmlPlugins(const QStringList& importPaths, const QStringList& moduleUris) {
    for (const QString& uri : moduleUris) {
        const QString folder = moduleFolder(importPaths, uri);
        if (folder.isEmpty()) continue;
        QFile qmldir(QDir(folder).filePath(QStringLiteral("qmldir")));
        if (!qmldir.open(QIODevice::ReadOnly)) continue;
        for (const QString& file : qmldirPluginFiles(folder, QString::fromUtf8(qmldir.readAll()))) {
            // The loader is only a handle: the library and its instance stay loaded.
            (void)QPluginLoader(file).instance();
        }
    }
}

}  // namespace tallyvane
