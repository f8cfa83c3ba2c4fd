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
    // A counted text in the form of `count`: I18n.trPlural("{file} · {rows} rows", n, { file: f, rows: n })
    function trPlural(key: string, count: real, values: var): string {
        return Localisation.translatePlural(key, count, values, Localisation.currentLanguage)
    }
    // A sentence the core stored in English (error box, message bar, Change cell).
    function trStored(sentence: string): string {
        return Localisation.translateStored(sentence, Localisation.currentLanguage)
    }
    // Numbers and changes in the language's format and reading direction.
    function number(fixedForm: string): string {
        return Localisation.number(fixedForm, Localisation.currentLanguage)
    }
    function amount(cell: string): string {
        return Localisation.amount(cell, Localisation.currentLanguage)
    }
    function change(before: string, after: string): string {
        return Localisation.change(before, after, Localisation.currentLanguage)
    }
    function detail(storedDetail: string): string {
        return Localisation.detail(storedDetail, Localisation.currentLanguage)
    }
    function isolate(value: string): string {
        return Localisation.isolate(value, Localisation.currentLanguage)
    }
}
