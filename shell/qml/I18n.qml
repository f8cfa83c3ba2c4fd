pragma Singleton
import QtQml
import Tallyvane 1.0

// The one call through which screens pass their texts:
//     text: I18n.tr("Check payroll")
//     text: I18n.tr("Version {v} is ready", { v: Update.version })
// tr() reads the language in use, so a binding that calls it depends on the language and
// is evaluated again when the user switches.
QtObject {
    function tr(text: string, values: var): string {
        return Localisation.translate(text, values, Localisation.currentLanguage)
    }
}
