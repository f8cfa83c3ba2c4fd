// Loading QML modules' plug-ins ahead of the QML engine's import of them.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tallyvane {

// The plug-in files that the qmldir text `qmldir` of the module in `moduleFolder` names
// ("plugin <name> [<path>]", optional ones too), as absolute paths in the form the engine's
// import resolves them; only files that exist.
[[nodiscard]] QStringList qmldirPluginFiles(const QString& moduleFolder, QStringView qmldir);

// Loads the plug-ins of the modules `moduleUris`, found in the first of `importPaths` that holds
// each, and makes their instances, as the engine's import does; a later import finds them
// loaded. Modules not found are skipped.
void loadQmlPlugins(const QStringList& importPaths, const QStringList& moduleUris);

}  // namespace tallyvane
