// Every colour, the font and the shared shapes of the interface. Colours follow the system's
// light or dark setting; the roles are those of shell/theme_colours.h.
pragma Singleton

import QtQuick
import Tallyvane

QtObject {
    id: theme

    readonly property bool dark: FrameAppearance.dark
    readonly property var roles: FrameAppearance.colours

    readonly property color seed: roles.seed
    // The product mark's square, the same blue in both themes.
    readonly property color brand: roles.brand
    // The Update button's text.
    readonly property color attention: roles.attention

    readonly property color primary: roles.primary
    property color onPrimary
    readonly property color primaryContainer: roles.primaryContainer
    property color onPrimaryContainer
    // The page and the app bar.
    readonly property color background: roles.background
    // Cards, menus and dialogs.
    readonly property color surface: roles.surface
    // Neutral fills: an unfinished step's disc, a chip.
    readonly property color surfaceVariant: roles.surfaceVariant
    property color onSurface
    // Muted text and icons.
    property color onSurfaceVariant
    readonly property color outline: roles.outline
    // Card outlines and dividers.
    readonly property color outlineVariant: roles.outlineVariant
    readonly property color error: roles.error
    property color onError
    // The transient message bar.
    readonly property color inverseSurface: roles.inverseSurface
    readonly property color inverseOnSurface: roles.inverseOnSurface

    // A role named on... beside a role of the rest of its name ("onSurface" beside "surface")
    // cannot take its value where it is declared: QML reads that as a handler and the colour
    // stays black. These roles are bound here instead.
    readonly property Binding onRolesBinding: Binding {
        theme.onPrimary: theme.roles.onPrimary  // qmllint disable
        theme.onPrimaryContainer: theme.roles.onPrimaryContainer  // qmllint disable
        theme.onSurface: theme.roles.onSurface  // qmllint disable
        theme.onSurfaceVariant: theme.roles.onSurfaceVariant  // qmllint disable
        theme.onError: theme.roles.onError  // qmllint disable
    }

    // The Status colours, named after the tones of metrics and findings.
    component StatusColours: QtObject {
        required property color good
        required property color warn
        required property color bad
    }
    readonly property StatusColours status: StatusColours {
        good: theme.roles.good
        warn: theme.roles.warn
        bad: theme.roles.bad
    }
    // The colour of a tone ("good", "warn", "bad"); the text colour for "neutral" or any other.
    function statusColour(tone: string): color {
        switch (tone) {
        case "good": return status.good
        case "warn": return status.warn
        case "bad": return status.bad
        }
        return onSurface
    }

    readonly property string fontFamily: "Public Sans"
    readonly property int cardRadius: 14
    readonly property int controlRadius: 10
    // The least width and height of filled and outlined buttons.
    readonly property int controlSize: 48

    // The address of an icon of the library by its role: "language", "check", "upload".
    function icon(name: string): url {
        return Qt.resolvedUrl("qrc:/Tallyvane/icons/" + name + ".svg")
    }
}
