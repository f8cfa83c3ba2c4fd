#include "results/qt/output_file.h"

#include <QSaveFile>
#include <QString>

namespace tallyvane {

// Interim writer until the shared safe writer arrives; that one also refuses to replace
// the protected inputs, which this one does not check.
void writeOutputFile(const std::string& path, std::string_view bytes,
                     [[maybe_unused]] const std::vector<std::string>& protectedInputs) {
    // QSaveFile writes beside the target and renames over it on commit, so the target holds
    // its old content or all of the new one.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) throw OutputFileError(file.errorString().toStdString());
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        throw OutputFileError(file.errorString().toStdString());
    }
}

}  // namespace tallyvane
