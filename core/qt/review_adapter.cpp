/*
 * Mirrors the controller's state for QML and passes QML's calls on to the controller. State flows
 * one way: a call such as setValue changes the controller, the controller notifies its observer,
 * and refresh copies the new state into the members and models and emits the signals. Nothing here
 * changes a mirrored value directly. Loading a picked file and running the analysis report back
 * through callbacks, which may arrive when the adapter is already gone.
 */
#include "core/qt/review_adapter.h"

#include <QPointer>
#include <optional>
#include <string>
#include <utility>

#include "import/picked_file.h"
#include "shell/qt/base/face_support.h"
#include "shell/qt/base/qt_text.h"
#include "shell/screen_texts.h"

namespace tallyvane {
namespace {

[[nodiscard]] QVariantMap toolMap(const ToolDescriptor& tool) {
    return {{QStringLiteral("id"), toQString(tool.id)},
            {QStringLiteral("title"), toQString(tool.title)},
            {QStringLiteral("tagline"), toQString(tool.tagline)},
            {QStringLiteral("description"), toQString(tool.description)},
            {QStringLiteral("actionLabel"), toQString(tool.actionLabel)},
            {QStringLiteral("resultsLabel"), toQString(tool.resultsLabel)},
            {QStringLiteral("icon"), toQString(tool.icon)}};
}

// The label of the input slot `slotId`; empty when there is no such slot.
[[nodiscard]] QString slotLabel(const ToolDescriptor& tool, const std::optional<std::string>& slotId) {
    // No slot id means that the error is not about one particular file.
    if (!slotId) return {};
    for (const InputSlot& input : tool.inputs) {
        if (input.id == *slotId) return toQString(input.label);
    }
    return {};
}

// A refusal of a picked file for the message bar, naming the file first where the sentence
// does not name it already.
[[nodiscard]] std::string namingTheFile(const QUrl& url, const std::string& sentence) {
    const std::string name = url.fileName().toStdString();
    // The search is for the exact name, upper and lower case included. "Could not read big.csv:
    // ..." stays as it is, while a sentence without the name is put into the kFileRefused
    // template. A URL without a file name leaves the sentence unchanged.
    if (name.empty() || sentence.find(name) != std::string::npos) return sentence;
    return substitutePlaceholders(kFileRefused, {{"file", name}, {"reason", sentence}});
}

}  // namespace

// Both models get the adapter as their QObject parent, which deletes them with it. The controller
// and its descriptor are only referred to and must live longer.
ReviewAdapter::ReviewAdapter(ReviewController& controller, PickedFiles& picked, QObject* parent)
    : QObject(parent),
      controller_(controller),
      picked_(picked),
      tool_(toolMap(controller.descriptor())),
      inputs_(new InputListModel(controller.descriptor(), this)),
      fields_(new FieldListModel(controller.descriptor(), this)) {
    // The observer hears only of later changes, so the refresh that follows is needed to fetch the
    // state the controller already has. It comes after the models are constructed because refresh
    // fills them.
    observerId_ = controller_.addObserver([this] { refresh(); });
    refresh();
}

// The observer captured `this`; left registered, it would be called on a destroyed object.
ReviewAdapter::~ReviewAdapter() { controller_.removeObserver(observerId_); }

void ReviewAdapter::refresh() {
    // Every property is brought up to date before the models move and before any property
    // is announced, so a handler that reads several of them sees one consistent state.
    const bool busyChange = updateMirrored(busy_, controller_.busy());
    bool errorChange = updateMirrored(error_, controller_.error() ? toQString(*controller_.error()) : QString());
    // updateMirrored must stand to the left of ||. The other way round, a changed error text would
    // end the evaluation early and errorSource_ would keep the label of the previous error. One
    // flag covers both values because they share errorChanged.
    errorChange =
        updateMirrored(errorSource_, slotLabel(controller_.descriptor(), controller_.errorSlot())) || errorChange;
    const bool loadedChange = updateMirrored(allInputsLoaded_, controller_.allInputsLoaded());

    inputs_->show(controller_.tables());
    fields_->show(controller_.tables(), controller_.values());

    if (busyChange) emit busyChanged();
    if (errorChange) emit errorChanged();
    if (loadedChange) emit allInputsLoadedChanged();
}

void ReviewAdapter::showMessage(const std::string& text) { emit transientMessage(toQString(text), kMessageDuration); }

void ReviewAdapter::pickFile(const QString& slotId, const QUrl& url) {
    std::string path;
    try {
        // A URL refused here never reaches the controller: the user sees the message, and
        // fileLoadFinished does not follow.
        path = pickedPath(url);
    } catch (const PickedFileError& refused) {
        showMessage(namingTheFile(url, refused.what()));
        return;
    }
    // The load may finish after this object is destroyed. The QPointer then reads as null and the
    // callback returns without touching anything.
    QPointer<ReviewAdapter> self(this);
    controller_.loadPickedFile(slotId.toStdString(), path,
                               [self, slotId, url, path](std::optional<std::string> refusal) {
                                   if (!self) return;
                                   if (refusal) {
                                       self->showMessage(namingTheFile(url, *refusal));
                                       return;
                                   }
                                   // Reached only when the load was not refused. The path is
                                   // remembered before the signal, so a handler of
                                   // fileLoadFinished already finds it in the picked files.
                                   self->picked_.remember(path);
                                   emit self->fileLoadFinished(slotId);
                               });
}

void ReviewAdapter::loadSamples() { controller_.loadSamples(); }

void ReviewAdapter::startOver() { controller_.startOver(); }

void ReviewAdapter::setValue(const QString& fieldId, const QString& value) {
    // Nothing is updated or announced here; the new value comes back through the observer and
    // refresh.
    controller_.setValue(fieldId.toStdString(), value.toStdString());
}

void ReviewAdapter::run() {
    // Guarded as in pickFile, since the outcome can arrive after the adapter's end.
    QPointer<ReviewAdapter> self(this);
    controller_.run([self](bool succeeded) {
        if (self) emit self->runFinished(succeeded);
    });
}

QStringList ReviewAdapter::headerKeys(const QString& slotId) const {
    // Asks the controller directly instead of the inputs model, so the answer does not depend on a
    // refresh having run.
    return toQStringList(controller_.headerKeys(slotId.toStdString()));
}

}  // namespace tallyvane
