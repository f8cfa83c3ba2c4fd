/*
 * Turns a chosen address into a local path, or refuses it, and keeps the list of picked paths.
 */
#include "import/qt/pick_action.h"

#include <algorithm>

#include "import/picked_file.h"

namespace tallyvane {

std::string pickedPath(const QUrl& url) {
    if (!url.isLocalFile()) {
        throw pickedFileUnreadable(url.fileName().toStdString(), "the address is not a file on this computer");
    }
    return url.toLocalFile().toStdString();
}

void PickedFiles::remember(const std::string& path) {
    // A path picked again keeps its first place.
    if (std::find(paths_.begin(), paths_.end(), path) == paths_.end()) paths_.push_back(path);
}

}  // namespace tallyvane
