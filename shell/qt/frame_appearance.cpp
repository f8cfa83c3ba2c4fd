/*
 * Keeps a dark flag and a map of theme colours in step with the system. An application palette
 * change, seen by the event filter, and the desktop source's signal both lead to followSystem,
 * which compares a fresh reading with the flag and then either sets the new colours at once or
 * runs the transition. Both ways write through setColours, which stays silent when nothing
 * differs. The flag turns when a change begins, so during a transition it already names the theme
 * the colours are moving towards.
 */
#include "shell/qt/frame_appearance.h"

#include <QColor>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <memory>
#include <utility>

#include "shell/theme_colours.h"

namespace tallyvane {

bool isDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness();
}

namespace {

QVariantMap themeColours(bool dark) {
    QVariantMap map;
    for (const ColourRole& role : dark ? darkThemeColours() : lightThemeColours()) {
        map.insert(QString::fromUtf8(role.name.data(), static_cast<qsizetype>(role.name.size())),
                   QColor(role.colour.red, role.colour.green, role.colour.blue));
    }
    return map;
}

// Each role `progress` of the way from its colour in `from` to its colour in `to`.
QVariantMap blend(const QVariantMap& from, const QVariantMap& to, double progress) {
    QVariantMap map;
    for (auto role = to.begin(); role != to.end(); ++role) {
        // A role that `from` lacks starts at its end colour, so it does not move.
        const QColor start = from.value(role.key(), role.value()).value<QColor>();
        const QColor end = role.value().value<QColor>();
        // At progress 0.25 a channel going from 0.2 to 0.6 gives 0.2 + 0.25 * 0.4 = 0.3.
        const auto mix = [progress](float a, float b) { return a + static_cast<float>(progress) * (b - a); };
        map.insert(role.key(), QColor::fromRgbF(mix(start.redF(), end.redF()), mix(start.greenF(), end.greenF()),
                                                mix(start.blueF(), end.blueF())));
    }
    return map;
}

}  // namespace

// The initialisers depend on the order of the members' declaration: systemIsDark() reads
// desktopScheme_, and colours_ needs dark_.
FrameAppearance::FrameAppearance(QObject* parent, std::unique_ptr<ColourSchemeSource> desktopScheme)
    : QObject(parent), desktopScheme_(std::move(desktopScheme)), dark_(systemIsDark()), colours_(themeColours(dark_)) {
    transition_.setDuration(kTransitionMs);
    transition_.setStartValue(0.0);
    transition_.setEndValue(1.0);
    transition_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&transition_, &QVariantAnimation::valueChanged, this, [this](const QVariant& progress) {
        setColours(blend(transitionFrom_, transitionTo_, progress.toDouble()));
    });
    // A change of the system's setting reaches the application as a palette change, or on
    // GNOME only as a change of the desktop's preference.
    qApp->installEventFilter(this);
    connect(desktopScheme_.get(), &ColourSchemeSource::preferenceChanged, this, &FrameAppearance::followSystem);
}

bool FrameAppearance::systemIsDark() const {
    // One dark answer is enough; a light preference does not override a dark palette.
    return isDarkPalette(QGuiApplication::palette()) || desktopScheme_->preference() == ColourSchemePreference::dark;
}

void FrameAppearance::followSystem() {
    const bool dark = systemIsDark();
    // When both triggers report the same change, the second one ends here and does not restart the
    // transition.
    if (dark == dark_) return;
    dark_ = dark;
    emit darkChanged();
    // A transition still running would overwrite colours set directly below, and start() does
    // nothing on a running animation.
    transition_.stop();
    // The desktop's first answer comes before the window is shown: no transition to watch.
    if (!desktopScheme_->settled()) {
        setColours(themeColours(dark_));
        return;
    }
    // From the colours shown now, also halfway through an earlier change.
    transitionFrom_ = colours_;
    transitionTo_ = themeColours(dark_);
    transition_.start();
}

void FrameAppearance::whenSettled(std::function<void()> then, int timeLimitMs) {
    if (desktopScheme_->settled()) {
        then();
        return;
    }
    // Both callbacks share this one function object, so whichever comes first empties it for the
    // other.
    auto pending = std::make_shared<std::function<void()>>(std::move(then));
    const auto once = [pending] {
        if (!*pending) return;
        // Emptied before the call, so that a callback arriving while it runs finds nothing left to
        // do.
        const std::function<void()> call = std::exchange(*pending, nullptr);
        call();
    };
    connect(desktopScheme_.get(), &ColourSchemeSource::settledChanged, this, once, Qt::SingleShotConnection);
    QTimer::singleShot(timeLimitMs, this, once);
}

void FrameAppearance::setColours(QVariantMap colours) {
    if (colours == colours_) return;
    colours_ = std::move(colours);
    emit coloursChanged();
}

bool FrameAppearance::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) followSystem();
    return QObject::eventFilter(watched, event);
}

}  // namespace tallyvane
