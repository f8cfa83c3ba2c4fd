// The desktop's own light or dark preference, where a platform says it outside the palette it
// gives Qt (GNOME says it only through the XDG desktop portal).
#pragma once

#include <QObject>
#include <memory>

namespace tallyvane {

enum class ColourSchemePreference { none, dark, light };

class ColourSchemeSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] virtual ColourSchemePreference preference() const = 0;
    // Whether the preference is known: the source has had its first answer, or has nothing to ask.
    [[nodiscard]] virtual bool settled() const { return true; }

signals:
    void preferenceChanged();
    // Once, when a source that was not settled has its first answer (after preferenceChanged).
    void settledChanged();
};

// The source of this platform: the desktop portal on the session bus on Linux; elsewhere one
// that never has a preference, since the palette says it all there.
[[nodiscard]] std::unique_ptr<ColourSchemeSource> platformColourSchemeSource();

}  // namespace tallyvane
