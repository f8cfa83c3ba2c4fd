/*
 * Carries one output from the save dialog to the disk. The helpers turn what the user picks or
 * types into file URLs and answer the dialog's questions about them; write() then makes the
 * content and writes it through runInBackground(). The outcome comes back through the report
 * callback. Paths cross between Qt and std::filesystem as UTF-8 in both directions.
 */
#include "results/qt/save_request.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <exception>
#include <filesystem>
#include <utility>

#include "import/open_file.h"
#include "results/file_writer.h"
#include "results/save_target.h"
#include "shell/background_runner.h"
#include "shell/failure_description.h"

namespace tallyvane {
namespace {

const QString kSaveFailure = QStringLiteral("Could not save the file: ");

// Why a save failed, in the words of the failure.
[[nodiscard]] QString failureReason(const std::exception_ptr& error) {
    // Rethrowing is the way to learn the type behind an exception_ptr. `error` must hold an
    // exception, which is so for an outcome without a value.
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

QUrl SaveRequest::startFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The Documents location may be unknown or not exist on disk; the home folder stands in for it
    // then.
    return QUrl::fromLocalFile(QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

namespace {

[[nodiscard]] QUrl fileUrl(const std::filesystem::path& path) {
    // An empty path becomes an empty URL, which a caller can tell from a real file.
    return path.empty() ? QUrl() : QUrl::fromLocalFile(QString::fromStdString(utf8FromPath(path)));
}

[[nodiscard]] std::filesystem::path localPath(const QUrl& url) { return pathFromUtf8(url.toLocalFile().toStdString()); }

}  // namespace

QUrl SaveRequest::typedFile(const QUrl& folder, const QString& typedName) const {
    return fileUrl(typedSavePath(localPath(folder), typedName.toStdString(), defaultExtension(output_.suggestedName)));
}

QUrl SaveRequest::typedPlace(const QUrl& folder, const QString& typedName) {
    // The qualified name reaches the free function; unqualified, it would find this member
    // instead.
    return fileUrl(tallyvane::typedPlace(localPath(folder), typedName.toStdString()));
}

QUrl SaveRequest::withDefaultExtension(const QUrl& file) const {
    if (!file.isLocalFile()) return file;
    // The whole path goes in as the typed name with no folder, so a picked file gets its extension
    // by the same rule as a typed one.
    return typedFile(QUrl(), file.toLocalFile());
}

bool SaveRequest::isFolder(const QUrl& place) { return place.isLocalFile() && QFileInfo(place.toLocalFile()).isDir(); }

QUrl SaveRequest::parentFolder(const QUrl& place) {
    QDir folder(place.toLocalFile());
    // cdUp() fails at the root, so "/data/out" gives "/data" while "/" gives itself back.
    return folder.cdUp() ? QUrl::fromLocalFile(folder.absolutePath()) : place;
}

QString SaveRequest::shownPath(const QUrl& place) { return QDir::toNativeSeparators(place.toLocalFile()); }

bool SaveRequest::exists(const QUrl& file) { return file.isLocalFile() && QFileInfo::exists(file.toLocalFile()); }

bool SaveRequest::isCheckedPayroll(const QUrl& file) const {
    if (!file.isLocalFile()) return false;
    const std::filesystem::path path = localPath(file);
    for (const std::string& input : protectedInputs_) {
        // sameFile() decides instead of a comparison of the texts, since one file can be written
        // as several paths.
        if (sameFile(path, pathFromUtf8(input))) return true;
    }
    return false;
}

bool SaveRequest::usesQtOwnDialog(QObject* fileDialog) {
    // The dialog talks to what shows it through a helper object: Qt Quick's own is this class,
    // a desktop's is the platform theme's.
    if (!fileDialog) return false;
    for (const QObject* helper : fileDialog->children()) {
        // Looks at direct children and matches the class name as text, so a different name in Qt
        // would make this answer false.
        if (qstrcmp(helper->metaObject()->className(), "QQuickPlatformFileDialog") == 0) return true;
    }
    return false;
}

void SaveRequest::write(const QUrl& url, QObject* askedBy) const {
    // A remote address is reported at once, without starting a task.
    if (!url.isLocalFile()) {
        report_(false, kSaveFailure + QStringLiteral("the address is not a file on this computer"));
        return;
    }
    // The task owns copies of the path, the content maker and the inputs, because QML may drop
    // this request before it runs. content() is called inside the task, so making the text does
    // not hold up the interface either.
    auto task = [path = url.toLocalFile().toStdString(), content = output_.content,
                 protectedInputs = protectedInputs_] {
        // The texts are UTF-8: a path made from them as plain strings would read them in the
        // system's code page on Windows.
        std::vector<std::filesystem::path> inputs;
        for (const std::string& input : protectedInputs) inputs.push_back(pathFromUtf8(input));
        writeOutputFile(pathFromUtf8(path), content(), FileContent::privateData, inputs);
        // The value merely marks success; a failure leaves the task as an exception and arrives as
        // the outcome's error.
        return true;
    };
    // The callback does not capture `this` either, for the same reason.
    runInBackground(dispatcher_, std::move(task),
                    [report = report_, confirmation = confirmation(),
                     asker = QPointer<QObject>(askedBy)](const Outcome<bool>& outcome) {
                        if (outcome.hasValue()) {
                            // Success is reported only while the object that asked still exists,
                            // and not at all if `askedBy` was null. A failure below is reported
                            // regardless, so an unsaved file does not go unnoticed.
                            if (asker) report(true, confirmation);
                        } else {
                            report(false, kSaveFailure + failureReason(outcome.error()));
                        }
                    });
}

}  // namespace tallyvane
