// A palette as a dark desktop theme gives it, for the tests of the theme that follows it.
#pragma once

#include <QColor>
#include <QPalette>

namespace tallyvane::testing {

// Light text on a dark window.
inline QPalette darkPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
    return palette;
}

}  // namespace tallyvane::testing
