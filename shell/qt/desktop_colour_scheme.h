// The desktop's light or dark preference as the XDG desktop portal gives it: the setting
// "color-scheme" of "org.freedesktop.appearance", read over the session bus and followed while
// the program runs. GNOME says it only there: the palette it gives Qt stays light when the
// user chooses dark.
#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>

#include "shell/qt/colour_scheme_source.h"

namespace tallyvane {

// What a portal's color-scheme value stands for: 1 dark, 2 light, anything else no preference.
[[nodiscard]] ColourSchemePreference colourSchemePreference(const QVariant& value);

class DesktopColourScheme final : public ColourSchemeSource {
    Q_OBJECT

public:
    // Asks the portal on `bus`. Until it answers, and where there is no portal, the
    // preference is none.
    explicit DesktopColourScheme(const QDBusConnection& bus, QObject* parent = nullptr);

    [[nodiscard]] ColourSchemePreference preference() const override { return preference_; }
    [[nodiscard]] bool settled() const override { return settled_; }

private slots:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void setPreference(ColourSchemePreference preference);
    void settle();

    QDBusConnection bus_;
    ColourSchemePreference preference_ = ColourSchemePreference::none;
    // A change announced before the first answer came: the answer is older, so it is dropped.
    bool changeSeen_ = false;
    bool settled_ = false;
};

}  // namespace tallyvane
