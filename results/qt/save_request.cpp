#include "results/qt/save_request.h"

#include <QPointer>
#include <exception>
#include <filesystem>
#include <utility>

#include "import/open_file.h"
#include "results/file_writer.h"
#include "shell/background_runner.h"
#include "shell/failure_description.h"

namespace tallyvane {
namespace {

const QString kSaveFailure = QStringLiteral("Could not save the file: ");

// Why a save failed, in the words of the failure.
[[nodiscard]] QString failureReason(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const FileWriteError& e) {
        return QString::fromStdString(e.reason());
    } catch (...) {
        return QString::fromStdString(describeFailure(error));
    }
}

}  // namespace

SaveRequest::SaveRequest(Dispatcher& dispatcher, OutputToSave output, std::vector<std::string> protectedInputs,
                         Report report, QObject* parent)
    : QObject(parent),
      dispatcher_(dispatcher),
      output_(std::move(output)),
      protectedInputs_(std::move(protectedInputs)),
      report_(std::move(report)) {}

QString SaveRequest::defaultSuffix() const {
    return QString::fromStdString(std::string(defaultExtension(output_.suggestedName)));
}

void SaveRequest::write(const QUrl& url, QObject* askedBy) const {
    if (!url.isLocalFile()) {
        report_(false, kSaveFailure + QStringLiteral("the address is not a file on this computer"));
        return;
    }
    auto task = [path = url.toLocalFile().toStdString(), content = output_.content, protectedInputs = protectedInputs_] {
        // The texts are UTF-8: a path made from them as plain strings would read them in the
        // system's code page on Windows.
        std::vector<std::filesystem::path> inputs;
        for (const std::string& input : protectedInputs) inputs.push_back(pathFromUtf8(input));
        writeOutputFile(pathFromUtf8(path), content(), FileContent::privateData, inputs);
        return true;
    };
    runInBackground(dispatcher_, std::move(task),
                    [report = report_, confirmation = confirmation(), asker = QPointer<QObject>(askedBy)](
                        const Outcome<bool>& outcome) {
                        if (outcome.hasValue()) {
                            if (asker) report(true, confirmation);
                        } else {
                            report(false, kSaveFailure + failureReason(outcome.error()));
                        }
                    });
}

}  // namespace tallyvane
