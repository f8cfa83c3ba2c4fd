pragma Singleton
// The screens' translation call until the shared one arrives: the text in the language in
// use, with each "{name}" placeholder replaced by values[name].
import QtQml
import Tallyvane

QtObject {
    function tr(text: string, values: var): string {
        let translated = FrameLanguage.tr(text)
        for (const name in values)
            translated = translated.split("{" + name + "}").join(String(values[name]))
        return translated
    }
}
