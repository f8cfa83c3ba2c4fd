/*
 * Passes the localisation module's state to QML and QML's choice back to it. The getters read that
 * state afresh on each call, so nothing here can go stale; a subscription made at construction
 * switches Qt's own texts and then emits codeChanged, on which the bindings read again.
 */
#include "shell/qt/frame_language.h"

#include "shell/qt/qml_instance.h"

namespace tallyvane {

FrameLanguage::FrameLanguage(QObject* parent) : QObject(parent) {
    subscription_ = currentLanguage().subscribe([this](const std::string&) {
        // Qt's texts and the direction first, so the rebuilt frame is drawn with them.
        applyCurrent();
        emit codeChanged();
    });
    QmlInstance<FrameLanguage>::set(this);
}

FrameLanguage::~FrameLanguage() {
    // The callback holds a bare `this`, so the subscription must end before the members it uses
    // are destroyed.
    currentLanguage().unsubscribe(subscription_);
    QmlInstance<FrameLanguage>::clear(this);
}

FrameLanguage* FrameLanguage::create(QQmlEngine*, QJSEngine*) {
    return QmlInstance<FrameLanguage>::forQml("FrameLanguage");
}

QString FrameLanguage::code() const { return QString::fromStdString(localisation().currentLanguageCode()); }

bool FrameLanguage::rightToLeft() const { return resolveLanguage(localisation().currentLanguageCode()).rightToLeft; }

bool FrameLanguage::ready() const { return localisationReady(); }

QVariantList FrameLanguage::languages() const {
    QVariantList list;
    for (const Language& language : supportedLanguages()) {
        list.append(QVariantMap{{QStringLiteral("code"), QString::fromStdString(language.code)},
                                {QStringLiteral("nativeName"), QString::fromStdString(language.nativeName)}});
    }
    return list;
}

QString FrameLanguage::tr(const QString& text) const {
    // The qualified name is needed: inside the class a plain tr means this member.
    return QString::fromStdString(tallyvane::tr(text.toStdString()));
}

// Emits nothing itself; codeChanged comes from the subscription.
void FrameLanguage::choose(const QString& code) { setLanguage(code.toStdString()); }

void FrameLanguage::applyCurrent() { qtTranslations_.use(resolveLanguage(localisation().currentLanguageCode())); }

}  // namespace tallyvane
