#include "shell/qt/application_shell.h"

#include <QDir>
#include <QEventLoop>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>

#include "compare/payroll_tool.h"
#include "shell/qt/screenshot_hook.h"

namespace tallyvane {
namespace {

constexpr const char* kFontFamily = "Public Sans";

// Runs initLocalisation and returns when it has finished, running the event loop meanwhile
// for a store that answers later.
void initLocalisationAndWait(const ShellServices& services) {
    bool finished = false;
    QEventLoop loop;
    initLocalisation({services.assets, services.locales, services.store}, [&] {
        finished = true;
        loop.quit();
    });
    if (!finished) loop.exec();
}

}  // namespace

bool usePublicSans(const QString& assetRoot) {
    const QDir fonts(QDir(assetRoot).filePath(QStringLiteral("assets/fonts")));
    bool registered = false;
    for (const QString& file : fonts.entryList({QStringLiteral("PublicSans-*.ttf")}, QDir::Files)) {
        if (QFontDatabase::addApplicationFont(fonts.filePath(file)) >= 0) registered = true;
    }
    if (registered) QGuiApplication::setFont(QFont(QString::fromLatin1(kFontFamily)));
    return registered;
}

ApplicationShell::ApplicationShell(ShellServices services)
    : services_(std::move(services)),
      appearance_(nullptr),
      update_(*services_.http, services_.urlOpener ? *services_.urlOpener : noUrlOpener_) {
    // Subscribed before any face, so Qt's texts and the direction change before the frame is
    // rebuilt in the new language.
    languageSubscription_ = currentLanguage().subscribe([this](const std::string&) { applyLanguage(); });
    FrameAppearance::setQmlInstance(&appearance_);
    UpdateAdapter::setQmlInstance(&update_);
}

ApplicationShell::~ApplicationShell() {
    currentLanguage().unsubscribe(languageSubscription_);
    if (adapter_) ReviewControllerAdapter::setQmlInstance(nullptr);
    if (localisationFace_) LocalisationAdapter::setQmlInstance(nullptr);
}

void ApplicationShell::applyLanguage() { qtTranslations_.use(resolveLanguage(localisation().currentLanguageCode())); }

bool ApplicationShell::start(QQuickView& view) {
    initLocalisationAndWait(services_);
    // For a start-up language equal to the initial "en", which announces no change.
    applyLanguage();

    controller_ = std::make_unique<ReviewController>(dispatcher_, payrollTool());
    adapter_ = std::make_unique<ReviewControllerAdapter>(*controller_, dispatcher_);
    ReviewControllerAdapter::setQmlInstance(adapter_.get());
    // I18n.tr(), through which the screens translate, reads the language here.
    localisationFace_ = std::make_unique<LocalisationAdapter>(localisation());
    LocalisationAdapter::setQmlInstance(localisationFace_.get());

    if (!usePublicSans(services_.assetRoot)) {
        qWarning("The Public Sans font was not found under %s", qPrintable(services_.assetRoot));
    }
    // Qt takes the style once per process, before the first QML that imports the controls.
    static const bool styleSet = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        return true;
    }();
    (void)styleSet;
    // The library's QML module lies in its own resources.
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QString::fromLatin1(kApplicationRootUrl)));
    if (view.status() != QQuickView::Ready || !view.rootObject()) {
        for (const QQmlError& error : view.errors()) qWarning("%s", qPrintable(error.toString()));
        return false;
    }
    view.setTitle(view.rootObject()->property("title").toString());
    prepareScreenshotState(view, *adapter_);
    return true;
}

}  // namespace tallyvane
