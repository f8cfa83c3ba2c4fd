#include "shell/qt/application_shell.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <memory>
#include <optional>

#include "compare/payroll_tool.h"

namespace tallyvane {
namespace {

constexpr const char* kFontFamily = "Public Sans";
// Marks an engine whose interface has been preloaded.
constexpr const char* kPreloadedProperty = "tallyvanePreloaded";

// The controls' style and the library's QML module, which lies in its own resources.
void prepareEngine(QQmlEngine& engine) {
    // Qt takes the style once per process, before the first QML that imports the controls.
    static const bool styleSet = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        return true;
    }();
    (void)styleSet;
    const QString resources = QStringLiteral("qrc:/");
    if (!engine.importPathList().contains(resources)) engine.addImportPath(resources);
}

// Public Sans has no arrows, so the first text with one (every change's "before → after") has
// Qt look up a fallback font: some milliseconds of font configuration, which would otherwise
// fall on the turn that shows the first result.
void findArrowFallback() {
    QFont detail = QGuiApplication::font();
    detail.setPixelSize(13);
    (void)QFontMetricsF(detail).horizontalAdvance(QStringLiteral("\u2192"));
}

}  // namespace

PreloadedInterface preloadInterface(QQmlEngine& engine, const QString& assetRoot) {
    if (engine.property(kPreloadedProperty).toBool()) return {};
    engine.setProperty(kPreloadedProperty, true);
    PreloadedInterface preloaded;
    // Registering the fonts reads the system's font configuration first: some milliseconds
    // that need neither the engine nor the interface thread.
    preloaded.publicSans = std::async(std::launch::async, [assetRoot] { return registerPublicSans(assetRoot); });
    prepareEngine(engine);
    // The component lives as long as the engine, so that the types it loads stay in the
    // engine's cache until the view asks for them.
    new QQmlComponent(&engine, QUrl(QString::fromLatin1(kApplicationRootUrl)), QQmlComponent::Asynchronous, &engine);
    return preloaded;
}

bool registerPublicSans(const QString& assetRoot) {
    const QDir fonts(QDir(assetRoot).filePath(QStringLiteral("assets/fonts")));
    bool registered = false;
    for (const QString& file : fonts.entryList({QStringLiteral("PublicSans-*.ttf")}, QDir::Files)) {
        if (QFontDatabase::addApplicationFont(fonts.filePath(file)) >= 0) registered = true;
    }
    return registered;
}

void usePublicSansFont() { QGuiApplication::setFont(QFont(QString::fromLatin1(kFontFamily))); }

bool usePublicSans(const QString& assetRoot) {
    const bool registered = registerPublicSans(assetRoot);
    if (registered) usePublicSansFont();
    return registered;
}

ApplicationShell::ApplicationShell(ShellServices services)
    : services_(std::move(services)),
      appearance_(nullptr),
      firstFrame_(nullptr),
      update_(*services_.http, services_.urlOpener ? *services_.urlOpener : noUrlOpener_) {
    // Subscribed before any face, so Qt's texts and the direction change before the frame is
    // rebuilt in the new language.
    languageSubscription_ = currentLanguage().subscribe([this](const std::string&) { applyLanguage(); });
    FrameAppearance::setQmlInstance(&appearance_);
    FirstFrame::setQmlInstance(&firstFrame_);
    UpdateAdapter::setQmlInstance(&update_);
}

ApplicationShell::~ApplicationShell() {
    currentLanguage().unsubscribe(languageSubscription_);
    if (review_) ReviewAdapter::setQmlInstance(nullptr);
    if (results_) ResultsAdapter::setQmlInstance(nullptr);
    if (localisationFace_) LocalisationAdapter::setQmlInstance(nullptr);
}

void ApplicationShell::applyLanguage() { qtTranslations_.use(resolveLanguage(localisation().currentLanguageCode())); }

void ApplicationShell::start(QQuickView& view, PreloadedInterface preloaded, std::function<void(bool)> started) {
    // Kept until the store has answered: a std::function must be copyable.
    auto fonts = std::make_shared<PreloadedInterface>(std::move(preloaded));
    initLocalisation({services_.assets, services_.locales, services_.store},
                     [this, &view, fonts, started = std::move(started)] {
                         const bool built = buildInterface(view, std::move(*fonts));
                         appearance_.whenSettled([started, built] { started(built); }, kColourSchemeWaitMs);
                     });
}

bool ApplicationShell::start(QQuickView& view, PreloadedInterface preloaded) {
    std::optional<bool> built;
    start(view, std::move(preloaded), [&built](bool started) { built = started; });
    if (!built) qWarning("The protected store did not answer at once: the interface is built once it does");
    return built.value_or(false);
}

bool ApplicationShell::buildInterface(QQuickView& view, PreloadedInterface preloaded) {
    // For a start-up language equal to the initial "en", which announces no change.
    applyLanguage();

    controller_ = std::make_unique<ReviewController>(dispatcher_, payrollTool());
    review_ = std::make_unique<ReviewAdapter>(*controller_, pickedFiles_);
    ReviewAdapter::setQmlInstance(review_.get());
    results_ = std::make_unique<ResultsAdapter>(*controller_, dispatcher_, pickedFiles_);
    ResultsAdapter::setQmlInstance(results_.get());
    // I18n.tr(), through which the screens translate, reads the language here.
    localisationFace_ = std::make_unique<LocalisationAdapter>(localisation());
    LocalisationAdapter::setQmlInstance(localisationFace_.get());
    results_->setShownCell([face = localisationFace_.get()](const QString& cell) { return face->cell(cell); });

    const bool fontsRegistered =
        preloaded.publicSans.valid() ? preloaded.publicSans.get() : registerPublicSans(services_.assetRoot);
    if (fontsRegistered) {
        usePublicSansFont();
    } else {
        qWarning("The Public Sans font was not found under %s", qPrintable(services_.assetRoot));
    }
    prepareEngine(*view.engine());
    firstFrame_.watch(view);
    QObject::connect(&firstFrame_, &FirstFrame::drawnChanged, &firstFrame_, findArrowFallback,
                     Qt::SingleShotConnection);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QString::fromLatin1(kApplicationRootUrl)));
    if (view.status() != QQuickView::Ready || !view.rootObject()) {
        for (const QQmlError& error : view.errors()) qWarning("%s", qPrintable(error.toString()));
        return false;
    }
    view.setTitle(view.rootObject()->property("title").toString());
    return true;
}

}  // namespace tallyvane
