// The pick action's Qt half, after the file dialog: the chosen address as a local path for
// the controller, which reads and parses the file in one worker task, and the list of files
// picked during this run.
#pragma once

#include <QUrl>
#include <string>
#include <vector>

namespace tallyvane {

// The local path of the file at a chosen address. An address that is not a file on this
// computer is refused with PickedFileError: "Could not read NAME: the address is not a file
// on this computer.".
[[nodiscard]] std::string pickedPath(const QUrl& url);

// The local paths of every file picked and handed to the controller during this run, in the
// order first picked, each once: the inputs that a save must never replace.
class PickedFiles {
public:
    void remember(const std::string& path);
    [[nodiscard]] const std::vector<std::string>& paths() const { return paths_; }

private:
    std::vector<std::string> paths_;
};

}  // namespace tallyvane
