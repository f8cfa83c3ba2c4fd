// Reads the text assets shipped with the program from a folder on disk.
#pragma once

#include <QString>

#include "shell/platform.h"

namespace tallyvane {

// Keys are paths below the root folder: "assets/l10n/de.json" is <root>/assets/l10n/de.json.
class QtAssetReader final : public AssetReader {
public:
    explicit QtAssetReader(QString rootFolder);

    [[nodiscard]] std::optional<std::string> readText(const std::string& key) override;
    [[nodiscard]] const QString& rootFolder() const { return rootFolder_; }

private:
    QString rootFolder_;
};

// The folder that holds the program's "assets" folder: the "data" folder next to the running
// program when it has one (the installed layout), else the source tree, where a program run
// from its build folder finds them.
[[nodiscard]] QString defaultAssetRoot();

}  // namespace tallyvane
