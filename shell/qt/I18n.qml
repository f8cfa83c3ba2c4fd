pragma Singleton
import QtQml

// The one call through which screens pass their texts:
//     text: I18n.tr("Check payroll")
//     text: I18n.tr("Version {v} is ready", { v: Update.version })
// tr() reads the language in use, so a binding that calls it depends on the language and
// is evaluated again when the user switches.
//
// Qt 6.4 warns of a cycle whenever two singletons written in QML import the module they
// belong to (QTBUG-66976), and Theme already does; so this one does not import Tallyvane
// and looks the Localisation face up when it is first used.
QtObject {
    id: i18n

    readonly property QtObject localisation: Qt.createQmlObject(
        "import QtQml; import Tallyvane; QtObject { readonly property QtObject face: Localisation }", i18n).face

    function tr(text: string, values: var): string {
        // The face is gone only while the engine shuts down.
        if (!localisation) return text
        return localisation.translate(text, values, localisation.currentLanguage)
    }
}
