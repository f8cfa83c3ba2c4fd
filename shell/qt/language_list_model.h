// The language menu: one row per supported language, in menu order.
#pragma once

#include <string>

#include "shell/qt/base/list_model_base.h"

namespace tallyvane {

// Roles: code ("de"), nativeName ("Deutsch", never translated), rightToLeft, current (the
// language in use; the menu's check mark).
class LanguageListModel : public tallyvane::ListModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read it from Localisation.languages")

public:
    enum Role { CodeRole = Qt::UserRole + 1, NativeNameRole, RightToLeftRole, CurrentRole };

    explicit LanguageListModel(std::string currentCode, QObject* parent = nullptr);

    // Moves the check mark; only the two rows concerned are announced.
    void setCurrent(const std::string& code);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    void announceRowOf(const std::string& code);

    std::string current_;
};

}  // namespace tallyvane
