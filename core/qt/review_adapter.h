// The main screen's face of the Review controller: the form's state as properties and list
// models, its operations as methods, and the pick action after the file dialog. QML reaches
// the one face of the program as the singleton `Review` of the Tallyvane module; the results
// view has a face of its own (`Results`, results/qt/results_adapter.h).
//
// The face keeps only what it needs to announce changes: whenever the controller notifies,
// it brings every property and model up to date and then announces what changed. Models
// move to their new content in place wherever the data allow, so views keep their place.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include "core/qt/field_list_model.h"
#include "core/qt/input_list_model.h"
#include "core/review_controller.h"
#include "import/qt/pick_action.h"
#include "shell/qt/base/program_singleton.h"

namespace tallyvane {

class ReviewAdapter : public QObject, public ProgramSingleton<ReviewAdapter> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Review)
    QML_SINGLETON

    // The tool's own texts: id, title, tagline, description, actionLabel, resultsLabel, icon.
    Q_PROPERTY(QVariantMap tool READ tool CONSTANT)

    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The message for the error box, shown as it stands; empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // The label of the input slot whose file the error is about ("Previous payroll"), for
    // I18n.tr; empty when the error is about no one file.
    Q_PROPERTY(QString errorSource READ errorSource NOTIFY errorChanged)
    Q_PROPERTY(bool allInputsLoaded READ allInputsLoaded NOTIFY allInputsLoadedChanged)
    // The file cards and the option editors, in descriptor order.
    Q_PROPERTY(tallyvane::InputListModel* inputs READ inputs CONSTANT)
    Q_PROPERTY(tallyvane::FieldListModel* fields READ fields CONSTANT)

public:
    // Every file handed to the controller is remembered in `picked`, which must outlive the face.
    ReviewAdapter(ReviewController& controller, PickedFiles& picked, QObject* parent = nullptr);
    ~ReviewAdapter() override;

    [[nodiscard]] QVariantMap tool() const { return tool_; }
    [[nodiscard]] bool busy() const { return busy_; }
    [[nodiscard]] QString error() const { return error_; }
    [[nodiscard]] QString errorSource() const { return errorSource_; }
    [[nodiscard]] bool allInputsLoaded() const { return allInputsLoaded_; }
    [[nodiscard]] InputListModel* inputs() const { return inputs_; }
    [[nodiscard]] FieldListModel* fields() const { return fields_; }

    // The pick action after the dialog: the controller reads the chosen file and parses it
    // for the slot, in one worker task. A file refused before it is parsed goes to the message
    // bar and leaves the slot as it was: one over 20 MiB by its size without being read ("The
    // file is larger than 20 MB."), one that cannot be read with "Could not read " + name +
    // ": " + reason + "."; the message bar names the file before the sentence where the
    // sentence does not ("big.csv: The file is larger than 20 MB."). fileLoadFinished follows a file that was parsed,
    // with a table or with an error.
    Q_INVOKABLE void pickFile(const QString& slotId, const QUrl& url);
    Q_INVOKABLE void loadSamples();
    Q_INVOKABLE void startOver();
    Q_INVOKABLE void setValue(const QString& fieldId, const QString& text);
    // Emits runFinished when the run's outcome was stored.
    Q_INVOKABLE void run();
    [[nodiscard]] Q_INVOKABLE QStringList headerKeys(const QString& slotId) const;

signals:
    void busyChanged();
    void errorChanged();
    void allInputsLoadedChanged();

    // A text for the message bar, shown as it stands for `durationMs` (kMessageDuration).
    void transientMessage(const QString& text, int durationMs);
    // A file load for the slot has ended, with a table or with an error.
    void fileLoadFinished(const QString& slotId);
    void runFinished(bool succeeded);

private:
    void refresh();
    void showMessage(const std::string& text);

    ReviewController& controller_;
    PickedFiles& picked_;
    ReviewController::ObserverId observerId_;

    const QVariantMap tool_;
    bool busy_ = false;
    QString error_;
    QString errorSource_;
    bool allInputsLoaded_ = false;
    InputListModel* inputs_;
    FieldListModel* fields_;
};

}  // namespace tallyvane
