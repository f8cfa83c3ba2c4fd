// The system's light or dark setting and the colour roles of the matching theme. QML reaches
// the program's one object as the singleton `FrameAppearance`; screens read the colours
// through the Theme singleton.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPalette>
#include <QVariantAnimation>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "shell/qt/base/program_singleton.h"
#include "shell/qt/colour_scheme_source.h"

namespace tallyvane {

// Whether a palette is a dark one: its window text lighter than its window.
[[nodiscard]] bool isDarkPalette(const QPalette& palette);

class FrameAppearance : public QObject, public ProgramSingleton<FrameAppearance> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Follows the application palette, which the platform sets from the system's setting, and
    // where that palette is light, the desktop's preference (ColourSchemeSource).
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    // Role name -> colour of the theme in use: every role of theme_colours.h. When the setting
    // changes, the colours pass from one theme to the other in 200 ms.
    Q_PROPERTY(QVariantMap colours READ colours NOTIFY coloursChanged)

public:
    // The desktop's preference comes from `desktopScheme`, the platform's own by default.
    explicit FrameAppearance(QObject* parent,
                             std::unique_ptr<ColourSchemeSource> desktopScheme = platformColourSchemeSource());

    [[nodiscard]] bool dark() const { return dark_; }
    [[nodiscard]] QVariantMap colours() const { return colours_; }

    // Calls `then` once, when the desktop's preference is known or after `timeLimitMs` at the
    // latest, so that a window shown then has the right theme from its first frame.
    void whenSettled(std::function<void()> then, int timeLimitMs);

    static constexpr int kTransitionMs = 200;

signals:
    void darkChanged();
    void coloursChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool systemIsDark() const;
    // Passes to the other theme when the system's setting no longer matches the one shown.
    void followSystem();
    void setColours(QVariantMap colours);

    std::unique_ptr<ColourSchemeSource> desktopScheme_;
    bool dark_;
    QVariantMap colours_;
    QVariantMap transitionFrom_;
    QVariantMap transitionTo_;
    QVariantAnimation transition_;
};

}  // namespace tallyvane
