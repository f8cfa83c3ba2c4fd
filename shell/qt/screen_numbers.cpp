/*
 * Turns numbers from the core's fixed English form into a language's format in two stages:
 * parseFixed takes the text apart, and screenNumber builds it anew from QLocale's digits and
 * signs. Text that does not parse comes back unchanged, so names and versions can be passed in
 * too. screenAmount puts a stricter test in front, and shownValues sends only number placeholders
 * through, then hands every value to insertedValue.
 */
#include "shell/qt/screen_numbers.h"

#include <QLocale>
#include <array>
#include <optional>

#include "shell/bidi_text.h"
#include "shell/localisation.h"
#include "shell/screen_texts.h"

namespace tallyvane {
namespace {

// A fixed-form number in its parts.
struct FixedNumber {
    // Kept apart from the integer: in "-0.50" that is 0, which cannot carry a sign.
    bool negative = false;
    qlonglong integer = 0;
    // Text rather than a number, so that "745,000.00" keeps both zeros.
    QString decimals;  // the digits after ".", as written
    bool percent = false;
};

[[nodiscard]] bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// "-1,204.5%" gives negative, 1204, "5" and percent; a lone "-" has no digit after the sign and
// gives nothing, as does "1.0.4" at its second point.
[[nodiscard]] std::optional<FixedNumber> parseFixed(QStringView text) {
    FixedNumber number;
    qsizetype i = 0;
    if (text.startsWith(u'-')) {
        number.negative = true;
        ++i;
    }
    if (text.endsWith(u'%')) {
        number.percent = true;
        text.chop(1);
    }
    if (i >= text.size() || !isAsciiDigit(text[i])) return std::nullopt;
    int digits = 0;
    for (; i < text.size() && (isAsciiDigit(text[i]) || text[i] == u','); ++i) {
        if (text[i] == u',') {
            // A comma needs a digit after it, so "1," and "1,,2" are refused.
            if (i + 1 >= text.size() || !isAsciiDigit(text[i + 1])) return std::nullopt;
            continue;
        }
        if (++digits > 18) return std::nullopt;  // past what a qlonglong holds for sure
        number.integer = number.integer * 10 + (text[i].unicode() - u'0');
    }
    if (i < text.size()) {
        if (text[i] != u'.' || i + 1 == text.size()) return std::nullopt;
        for (++i; i < text.size(); ++i) {
            if (!isAsciiDigit(text[i])) return std::nullopt;
            number.decimals += text[i];
        }
    }
    return number;
}

// Where the language puts the percent sign, as its CLDR percent pattern has it.
struct PercentPlace {
    const char* code;
    bool first;           // "%21,7"
    const char16_t* gap;  // between number and sign
};

// A language not listed here gets the sign straight after the number.
constexpr std::array<PercentPlace, 5> kPercentPlaces = {{
    {"tr", true, u""},
    {"de", false, u"\u00A0"},
    {"es", false, u"\u00A0"},
    {"fr", false, u"\u202F"},
    {"ru", false, u"\u00A0"},
}};

[[nodiscard]] QString withPercentSign(const QString& number, const QLocale& locale, const QString& languageCode) {
    for (const PercentPlace& place : kPercentPlaces) {
        if (languageCode != QLatin1String(place.code)) continue;
        const QString gap = QString::fromUtf16(place.gap);
        return place.first ? locale.percent() + gap + number : number + gap + locale.percent();
    }
    return number + locale.percent();
}

// The digits of `digits` in the locale's own digits.
[[nodiscard]] QString localDigits(const QString& digits, const QLocale& locale) {
    const QString zero = locale.zeroDigit();
    // A zero of more than one UTF-16 unit cannot be offset by the sum below, so such digits stay
    // ASCII.
    if (zero == QStringLiteral("0") || zero.size() != 1) return digits;
    QString out;
    out.reserve(digits.size());
    // With a zero of U+0660, "5" becomes U+0665.
    for (const QChar c : digits) out += QChar(zero[0].unicode() + (c.unicode() - u'0'));
    return out;
}

// "3,000.00" has its point at index 5, which is 8 - 3; an account number without a point is no
// amount.
[[nodiscard]] bool isAmountForm(QStringView text) {
    const qsizetype point = text.lastIndexOf(u'.');
    return point > 0 && point == text.size() - 3 && !text.endsWith(u'%');
}

}  // namespace

QString screenNumber(QStringView fixedForm, const QString& languageCode) {
    const std::optional<FixedNumber> number = parseFixed(fixedForm);
    if (!number || languageCode == QLatin1String("en")) return fixedForm.toString();
    const QLocale locale(languageCode);
    QString shown = locale.toString(number->integer);
    if (!number->decimals.isEmpty()) shown += locale.decimalPoint() + localDigits(number->decimals, locale);
    if (number->percent) shown = withPercentSign(shown, locale, languageCode);
    if (number->negative) shown.prepend(locale.negativeSign());  // "-%5,0" in Turkish
    return shown;
}

QString screenAmount(QStringView text, const QString& languageCode) {
    return isAmountForm(text) ? screenNumber(text, languageCode) : text.toString();
}

PlaceholderValues shownValues(const PlaceholderValues& values, const std::string& languageCode) {
    const QString code = QString::fromStdString(languageCode);
    const bool rightToLeft = resolveLanguage(languageCode).rightToLeft;
    PlaceholderValues shown;
    shown.reserve(values.size());
    for (const auto& [name, value] : values) {
        std::string text =
            isNumberPlaceholder(name) ? screenNumber(QString::fromStdString(value), code).toStdString() : value;
        shown.emplace_back(name, insertedValue(text, rightToLeft));
    }
    return shown;
}

}  // namespace tallyvane
