#include "shell/qt/frame_appearance.h"

#include <QColor>
#include <QEvent>
#include <QGuiApplication>

#include "shell/theme_colours.h"

namespace tallyvane {

bool isDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness();
}

FrameAppearance::FrameAppearance(QObject* parent)
    : QObject(parent), dark_(isDarkPalette(QGuiApplication::palette())) {
    // A change of the system's setting reaches the application as a palette change.
    qApp->installEventFilter(this);
}

QVariantMap FrameAppearance::colours() const {
    QVariantMap map;
    for (const ColourRole& role : dark_ ? darkThemeColours() : lightThemeColours()) {
        map.insert(QString::fromUtf8(role.name.data(), static_cast<qsizetype>(role.name.size())),
                   QColor(role.colour.red, role.colour.green, role.colour.blue));
    }
    return map;
}

bool FrameAppearance::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        const bool dark = isDarkPalette(QGuiApplication::palette());
        if (dark != dark_) {
            dark_ = dark;
            emit darkChanged();
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tallyvane
