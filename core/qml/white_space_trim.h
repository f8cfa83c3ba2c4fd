// Trimming for the text that the form's editors hand to the controller, by the one
// white-space set of every trim in the program. QML reaches it as the singleton `WhiteSpace`.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace tallyvane {

class WhiteSpaceTrim : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(WhiteSpace)
    QML_SINGLETON

public:
    using QObject::QObject;

    // The text without white space at either end: " 12\u00a0" gives "12".
    [[nodiscard]] Q_INVOKABLE QString trimmed(const QString& text) const;
};

}  // namespace tallyvane
