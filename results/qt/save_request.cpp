#include "results/qt/save_request.h"

#include <exception>
#include <utility>

#include "core/check_flow.h"
#include "results/qt/output_file.h"
#include "shell/background_runner.h"

namespace tallyvane {
namespace {

const QString kSaveFailure = QStringLiteral("Could not save the file: ");

// Why a save failed, in the words of the failure.
[[nodiscard]] QString failureReason(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OutputFileError& e) {
        return QString::fromStdString(e.reason());
    } catch (...) {
        return QString::fromStdString(describeFailure(error));
    }
}

}  // namespace

QmlSaveRequest::QmlSaveRequest(Dispatcher& dispatcher, std::string suggestedFileName, std::string confirmation,
                         ContentBuilder content, std::vector<std::string> protectedInputs, Report report,
                         QObject* parent)
    : QObject(parent),
      dispatcher_(dispatcher),
      suggestedFileName_(std::move(suggestedFileName)),
      confirmation_(std::move(confirmation)),
      content_(std::move(content)),
      protectedInputs_(std::move(protectedInputs)),
      report_(std::move(report)) {}

QString QmlSaveRequest::defaultSuffix() const {
    const std::size_t dot = suggestedFileName_.rfind('.');
    return dot == std::string::npos ? QString() : QString::fromStdString(suggestedFileName_.substr(dot + 1));
}

void QmlSaveRequest::write(const QUrl& url, QObject* askedBy) const {
    if (!url.isLocalFile()) {
        report_(false, kSaveFailure + QStringLiteral("the address is not a file on this computer"));
        return;
    }
    auto task = [path = url.toLocalFile().toStdString(), content = content_, protectedInputs = protectedInputs_] {
        writeOutputFile(path, content(), protectedInputs);
        return true;
    };
    runInBackground(dispatcher_, std::move(task),
                    [report = report_, confirmation = confirmation(), asker = QPointer<QObject>(askedBy)](const Outcome<bool>& outcome) {
                        if (outcome.hasValue()) {
                            if (asker) report(true, confirmation);
                        } else {
                            report(false, kSaveFailure + failureReason(outcome.error()));
                        }
                    });
}

}  // namespace tallyvane
