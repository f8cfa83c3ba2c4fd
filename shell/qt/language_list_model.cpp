/*
 * Presents supportedLanguages() as a flat list in which row i is entry i, and keeps only the code
 * of the language in use. The current role is worked out at each read by comparing codes, so a
 * switch needs no more than a notice for the rows whose answer changes.
 */
#include "shell/qt/language_list_model.h"

#include <utility>

#include "shell/localisation.h"
#include "shell/qt/base/qt_text.h"

namespace tallyvane {

LanguageListModel::LanguageListModel(std::string currentCode, QObject* parent)
    : ListModelBase(parent), current_(std::move(currentCode)) {}

void LanguageListModel::setCurrent(const std::string& code) {
    if (code == current_) return;
    // The code changes before either notice, since a view may read the rows during the signal.
    // From "en" to "de", the row of "en" must already answer false.
    const std::string previous = std::exchange(current_, code);
    announceRowOf(previous);
    announceRowOf(current_);
}

// A code that is not in the list announces nothing.
void LanguageListModel::announceRowOf(const std::string& code) {
    const auto& languages = supportedLanguages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (languages[i].code != code) continue;
        const QModelIndex changed = index(static_cast<int>(i));
        emit dataChanged(changed, changed, {CurrentRole});
    }
}

int LanguageListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(supportedLanguages().size());
}

QVariant LanguageListModel::data(const QModelIndex& index, int role) const {
    // Also turns away a row past the end, before it is used as a subscript.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const Language& language = supportedLanguages()[static_cast<std::size_t>(index.row())];
    switch (role) {
        case CodeRole: return toQString(language.code);
        case NativeNameRole: return toQString(language.nativeName);
        case RightToLeftRole: return language.rightToLeft;
        case CurrentRole: return language.code == current_;
        default: return {};
    }
}

QHash<int, QByteArray> LanguageListModel::roleNames() const {
    return {
        {CodeRole, "code"}, {NativeNameRole, "nativeName"}, {RightToLeftRole, "rightToLeft"}, {CurrentRole, "current"}};
}

}  // namespace tallyvane
