/*
 * Carries language state from Localisation to QML and translation calls back to it. A change of
 * the observed language runs languageChanged(), which moves the menu's check mark, then tells QML.
 * The subscription made in the constructor lasts until the destructor.
 */
#include "shell/qt/localisation_adapter.h"

#include <QJSValueIterator>

namespace tallyvane {
namespace {

// The placeholder values of a plain object, in the object's order.
[[nodiscard]] PlaceholderValues placeholderValues(const QJSValue& values) {
    PlaceholderValues placeholders;
    // An omitted argument arrives as undefined, which is no object, so the text is translated
    // without placeholder values.
    if (!values.isObject()) return placeholders;
    QJSValueIterator it(values);
    while (it.hasNext()) {
        it.next();
        placeholders.emplace_back(it.name().toStdString(), it.value().toString().toStdString());
    }
    return placeholders;
}

}  // namespace

LocalisationAdapter::LocalisationAdapter(Localisation& state, QObject* parent)
    : QObject(parent),
      state_(state),
      languages_(new LanguageListModel(state.currentLanguageCode(), this)),
      ready_(state.ready()) {
    subscription_ = state_.currentLanguage().subscribe([this](const std::string&) { languageChanged(); });
}

// The subscribed lambda holds this and state_ outlives the adapter, so the subscription has to end
// here.
LocalisationAdapter::~LocalisationAdapter() { state_.currentLanguage().unsubscribe(subscription_); }

bool LocalisationAdapter::rightToLeft() const { return resolveLanguage(state_.currentLanguageCode()).rightToLeft; }

void LocalisationAdapter::languageChanged() {
    // The menu moves first, so handlers of currentLanguageChanged already find the new row marked.
    languages_->setCurrent(state_.currentLanguageCode());
    emit currentLanguageChanged();
    if (ready_ != state_.ready()) {
        ready_ = state_.ready();
        emit readyChanged();
    }
}

QString LocalisationAdapter::translate(const QString& text, const QJSValue& values, const QString&) const {
    return QString::fromStdString(state_.hook()(text.toStdString(), placeholderValues(values)));
}

void LocalisationAdapter::setLanguage(const QString& code) { state_.setLanguage(code.toStdString()); }

}  // namespace tallyvane
