/*
 * Carries calls from QML to the shared Localisation state and its language changes back as Qt
 * signals. The text methods read the language code from the state at every call, so their results
 * hold for the language of that moment and the trailing language argument does not alter them.
 * Sentences are translated and then given their reading direction, while bare values are formatted
 * or isolated without translation. Only the menu's current row and the last seen ready flag are
 * remembered here, and languageChanged brings both up to date.
 */
#include "shell/qt/localisation_adapter.h"

#include <QJSValueIterator>
#include <algorithm>
#include <cmath>

#include "shell/bidi_text.h"
#include "shell/qt/screen_numbers.h"
#include "shell/stored_sentences.h"

namespace tallyvane {
namespace {

// The placeholder values of a plain object, in the object's order.
[[nodiscard]] PlaceholderValues placeholderValues(const QJSValue& values) {
    PlaceholderValues placeholders;
    // The default argument, an undefined value, ends here and gives no placeholders.
    if (!values.isObject()) return placeholders;
    QJSValueIterator it(values);
    while (it.hasNext()) {
        it.next();
        placeholders.emplace_back(it.name().toStdString(), it.value().toString().toStdString());
    }
    return placeholders;
}

[[nodiscard]] bool isRightToLeftLetter(QChar c) {
    return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
}

// A right-to-left mark before a translated text of a right-to-left language that does not start
// with one of its letters ("{table} ({rows})" starts with a value, isolated and so neutral), so
// that it is laid out right to left. A text left in English gets none.
[[nodiscard]] QString inReadingDirection(const std::string& text, bool rightToLeft) {
    const QString shown = QString::fromStdString(text);
    if (!rightToLeft || shown.isEmpty() || isRightToLeftLetter(shown.front())) return shown;
    const bool translated = std::any_of(shown.begin(), shown.end(), isRightToLeftLetter);
    return translated ? QChar(0x200F) + shown : shown;
}

// Values in the format of the language in use.
ShownValues shownIn(const Localisation& state) {
    // The code is captured by value, so the returned function does not refer to the state.
    return [language = state.currentLanguageCode()](const PlaceholderValues& values) {
        return shownValues(values, language);
    };
}

}  // namespace

// The list is a child of the adapter and is deleted with it. The subscription comes last, in the
// body, because its callback uses languages_ and ready_.
LocalisationAdapter::LocalisationAdapter(Localisation& state, QObject* parent)
    : QObject(parent),
      state_(state),
      languages_(new LanguageListModel(state.currentLanguageCode(), this)),
      ready_(state.ready()) {
    subscription_ = state_.currentLanguage().subscribe([this](const std::string&) { languageChanged(); });
}

// The callback holds `this`, so it must not stay subscribed once the adapter is gone.
LocalisationAdapter::~LocalisationAdapter() { state_.currentLanguage().unsubscribe(subscription_); }

bool LocalisationAdapter::rightToLeft() const { return resolveLanguage(state_.currentLanguageCode()).rightToLeft; }

void LocalisationAdapter::languageChanged() {
    // The check mark moves before the signal, so handlers of currentLanguageChanged find the list
    // already up to date.
    languages_->setCurrent(state_.currentLanguageCode());
    emit currentLanguageChanged();
    // Readiness is compared only when a language notice arrives, and readyChanged is emitted only
    // if it differs from the last value seen.
    if (ready_ != state_.ready()) {
        ready_ = state_.ready();
        emit readyChanged();
    }
}

QString LocalisationAdapter::translate(const QString& text, const QJSValue& values, const QString&) const {
    const PlaceholderValues given = placeholderValues(values);
    // The values go in both as given and in the language's number format.
    return inReadingDirection(state_.translateTemplated(text.toStdString(), given,
                                                        shownValues(given, state_.currentLanguageCode())),
                              rightToLeft());
}

QString LocalisationAdapter::translatePlural(const QString& key, double count, const QJSValue& values,
                                             const QString&) const {
    // Only the formatted values are needed here, because the count arrives as an argument of its
    // own.
    const PlaceholderValues shown = shownValues(placeholderValues(values), state_.currentLanguageCode());
    // 2.7 counts as 2, while -3, NaN and infinity count as 0: converting those to an unsigned
    // integer directly would be undefined.
    const auto whole = static_cast<std::uint64_t>(std::isfinite(count) && count > 0 ? std::floor(count) : 0);
    return inReadingDirection(state_.translatePlural(key.toStdString(), whole, shown), rightToLeft());
}

QString LocalisationAdapter::translateStored(const QString& sentence, const QString&) const {
    return inReadingDirection(trStored(state_, sentence.toStdString(), shownIn(state_)), rightToLeft());
}

QString LocalisationAdapter::number(const QString& fixedForm, const QString&) const {
    return screenNumber(fixedForm, QString::fromStdString(state_.currentLanguageCode()));
}

QString LocalisationAdapter::amount(const QString& cell, const QString&) const {
    const QString shown = screenAmount(cell, QString::fromStdString(state_.currentLanguageCode()));
    // Isolation comes after formatting, so screenAmount sees the bare cell.
    return QString::fromStdString(insertedValue(shown.toStdString(), rightToLeft()));
}

QString LocalisationAdapter::cell(const QString& stored, const QString& language) const {
    // Found once: matching a cell against the stored sentences' keys is the costly part.
    if (const std::optional<SentenceKey> found = storedSentenceKey(stored.toStdString())) {
        return inReadingDirection(trStored(state_, *found, shownIn(state_)), rightToLeft());
    }
    return amount(stored, language);
}

// Each side is formatted on its own before changeText joins them, so an amount and a value that is
// no amount can stand side by side.
QString LocalisationAdapter::change(const QString& before, const QString& after, const QString&) const {
    const QString code = QString::fromStdString(state_.currentLanguageCode());
    return QString::fromStdString(changeText(screenAmount(before, code).toStdString(),
                                             screenAmount(after, code).toStdString(), rightToLeft()));
}

QString LocalisationAdapter::detail(const QString& storedDetail, const QString& language) const {
    // Held in a local until both parts are copied, so that parts which merely point into the text
    // stay valid.
    const std::string text = storedDetail.toStdString();
    const DetailParts parts = splitDetail(text);
    return change(QString::fromStdString(std::string(parts.before)), QString::fromStdString(std::string(parts.after)),
                  language);
}

// Unlike amount(), this leaves the number format alone: "3,000.00" keeps its comma and point in
// every language.
QString LocalisationAdapter::isolate(const QString& value, const QString&) const {
    return QString::fromStdString(insertedValue(value.toStdString(), rightToLeft()));
}

// Nothing is updated here directly; the menu and the signals follow when the state notifies
// languageChanged.
void LocalisationAdapter::setLanguage(const QString& code) { state_.setLanguage(code.toStdString()); }

}  // namespace tallyvane
