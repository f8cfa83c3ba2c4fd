/*
 * Supplies the source that asks the desktop portal, over the process's shared session bus
 * connection.
 */
#include <QDBusConnection>

#include "shell/qt/colour_scheme_source.h"
#include "shell/qt/desktop_colour_scheme.h"

namespace tallyvane {

std::unique_ptr<ColourSchemeSource> platformColourSchemeSource() {
    return std::make_unique<DesktopColourScheme>(QDBusConnection::sessionBus());
}

}  // namespace tallyvane
