// The system's light or dark setting and the colour roles of the matching theme. QML reaches
// the program's one object as the singleton `FrameAppearance`; screens read the colours
// through the Theme singleton.
#pragma once

#include <QObject>
#include <QPalette>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "shell/qt/program_singleton.h"

namespace tallyvane {

// Whether a palette is a dark one: its window text lighter than its window.
[[nodiscard]] bool isDarkPalette(const QPalette& palette);

class FrameAppearance : public QObject, public ProgramSingleton<FrameAppearance> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Follows the application palette, which the platform sets from the system's setting.
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    // Role name -> colour of the theme in use: every role of theme_colours.h.
    Q_PROPERTY(QVariantMap colours READ colours NOTIFY darkChanged)

public:
    explicit FrameAppearance(QObject* parent);

    [[nodiscard]] bool dark() const { return dark_; }
    [[nodiscard]] QVariantMap colours() const;

signals:
    void darkChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool dark_;
};

}  // namespace tallyvane
