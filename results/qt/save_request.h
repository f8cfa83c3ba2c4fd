// One save of an output, from the press of its button to the written file: the Qt half of
// an OutputToSave (results/save_request.h).
//
// The request is made when the button is pressed from the core's save request, which holds
// what is to be saved as it was at that moment. The view opens its save-file dialog with the
// request's settings and hands the chosen address to write(); the content is then built
// and written on a worker, and the outcome is reported on the interface thread. A request
// whose dialog was cancelled is simply dropped. Several requests may be under way at once.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

#include "results/save_request.h"
#include "shell/platform.h"
#include "shell/screen_texts.h"

namespace tallyvane {

class SaveRequest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by Results.prepareReportSave() and Results.prepareCsvSave()")

    // "tallyvane-report.html", "tallyvane-changes.csv"
    Q_PROPERTY(QString suggestedFileName READ suggestedFileName CONSTANT)
    // The part of the suggested name after its last dot: "html", "csv".
    Q_PROPERTY(QString defaultSuffix READ defaultSuffix CONSTANT)
    // What the message bar shows once the file is written.
    Q_PROPERTY(QString confirmation READ confirmation CONSTANT)
    // The dialog's title, "Save File", and its one file-type entry, "All Files (*.*)", both to
    // be translated.
    Q_PROPERTY(QString dialogTitle READ dialogTitle CONSTANT)
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)
    // Where the program's own save dialog opens: the user's documents folder, else the home folder.
    Q_PROPERTY(QUrl startFolder READ startFolder CONSTANT)

public:
    // Gets whether the file was written and the text for the message bar; runs on the
    // interface thread, also when the request itself is gone by then.
    using Report = std::function<void(bool written, const QString& message)>;

    // `protectedInputs`: the files that the save must never replace (the picked payrolls).
    SaveRequest(Dispatcher& dispatcher, OutputToSave output, std::vector<std::string> protectedInputs, Report report,
                QObject* parent = nullptr);

    [[nodiscard]] QString suggestedFileName() const { return QString::fromStdString(output_.suggestedName); }
    [[nodiscard]] QString defaultSuffix() const;
    [[nodiscard]] QString confirmation() const { return QString::fromStdString(output_.confirmation); }
    [[nodiscard]] static QString dialogTitle() { return QString::fromUtf8(kSaveDialogTitle); }
    [[nodiscard]] static QStringList nameFilters() { return {QString::fromUtf8(kAllFilesFilter)}; }
    [[nodiscard]] static QUrl startFolder();

    // The file that a name typed in `folder` names, with the default extension added when it
    // has none of its own (see typedSavePath); typedPlace gives the place as typed, which may
    // be a folder to open. An empty name gives an empty address.
    Q_INVOKABLE [[nodiscard]] QUrl typedFile(const QUrl& folder, const QString& typedName) const;
    Q_INVOKABLE [[nodiscard]] static QUrl typedPlace(const QUrl& folder, const QString& typedName);
    // `file` with the default extension added when its name has none (a native dialog hands
    // back what was typed).
    Q_INVOKABLE [[nodiscard]] QUrl withDefaultExtension(const QUrl& file) const;
    Q_INVOKABLE [[nodiscard]] static bool isFolder(const QUrl& place);
    // The folder that holds `place`; `place` itself at the top of the file system.
    Q_INVOKABLE [[nodiscard]] static QUrl parentFolder(const QUrl& place);
    // `place` as the user reads it: "/home/ana/Documents".
    Q_INVOKABLE [[nodiscard]] static QString shownPath(const QUrl& place);
    Q_INVOKABLE [[nodiscard]] static bool exists(const QUrl& file);
    // Whether `file` is one of the payrolls being checked, which write() refuses to replace.
    Q_INVOKABLE [[nodiscard]] bool isCheckedPayroll(const QUrl& file) const;
    // Whether a QML FileDialog, once opened, shows Qt's own dialog inside the window rather than
    // one of the desktop's: Qt's own cannot save a typed name in Qt 6.4.
    Q_INVOKABLE [[nodiscard]] static bool usesQtOwnDialog(QObject* fileDialog);

    // Writes the content to the chosen file (a local file address from the dialog). The
    // report gets "Could not save the file: " and the reason, or the confirmation, but the
    // confirmation only while `askedBy`, the view that asked, still exists: the user may
    // have left it meanwhile (null: it is gone already).
    Q_INVOKABLE void write(const QUrl& url, QObject* askedBy) const;

private:
    Dispatcher& dispatcher_;
    OutputToSave output_;
    std::vector<std::string> protectedInputs_;
    Report report_;
};

}  // namespace tallyvane
