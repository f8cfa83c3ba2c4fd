#include "results_view_harness.h"

#include <QQuickStyle>
#include <QSignalSpy>
#include <QTest>

#include "made_up_result.h"
#include "shell/localisation.h"

namespace tallyvane::testing {

ResultsViewHarness::ResultsViewHarness() {
    resetLocalisation();
    locales_.locales = {"en-US"};
    initLocalisation({&assets_, &locales_, &store_});
    localisation_ = std::make_unique<LocalisationAdapter>(localisation());
    LocalisationAdapter::setQmlInstance(localisation_.get());
    appearance_ = std::make_unique<FrameAppearance>(nullptr);
    FrameAppearance::setQmlInstance(appearance_.get());
    firstFrame_ = std::make_unique<FirstFrame>(nullptr);
    FirstFrame::setQmlInstance(firstFrame_.get());
    controller_ = std::make_unique<ReviewController>(dispatcher_, madeUpTool());
    review_ = std::make_unique<ReviewAdapter>(*controller_, picked_);
    ReviewAdapter::setQmlInstance(review_.get());
    results_ = std::make_unique<ResultsAdapter>(*controller_, dispatcher_, picked_);
    results_->setShownCell([face = localisation_.get()](const QString& cell) { return face->cell(cell); });
    ResultsAdapter::setQmlInstance(results_.get());
}

ResultsViewHarness::~ResultsViewHarness() {
    engine_.reset();
    results_.reset();
    review_.reset();
    controller_.reset();
    firstFrame_.reset();
    appearance_.reset();
    localisation_.reset();
    resetLocalisation();
}

QQuickWindow* ResultsViewHarness::open() {
    // Qt takes the style once, before the first QML that imports the controls.
    static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        return true;
    }();
    (void)styled;
    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/"));
    engine_->load(QUrl::fromLocalFile(QStringLiteral(TALLYVANE_RESULTS_VIEW_WINDOW)));
    auto* window =
        engine_->rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
    if (!window) return nullptr;
    firstFrame_->watch(*window);
    // The view builds its page once the first frame is up and the page's type has been read
    // in the background, as the program does long before its first result.
    const QObject* view = window->findChild<QObject*>(QStringLiteral("resultsView"));
    if (view && !QTest::qWaitFor([view] { return view->property("page").value<QObject*>() != nullptr; }, 10000)) {
        qWarning("The results page was not built");
        return nullptr;
    }
    return window;
}

bool ResultsViewHarness::runWith(int size) {
    madeUpSize = size;
    if (!review_->allInputsLoaded()) review_->loadSamples();
    QSignalSpy finished(review_.get(), &ReviewAdapter::runFinished);
    review_->run();
    // With tasks inline the run has finished by now.
    if (finished.isEmpty() && !finished.wait(20000)) return false;
    // The page builds the entries of a new result in a turn of its own.
    const QObject* page = engine_->rootObjects().first()->findChild<QObject*>(QStringLiteral("resultsPage"));
    if (page) (void)QTest::qWaitFor([page] { return !page->property("settling").toBool(); }, 10000);
    return finished.first().first().toBool();
}

void ResultsViewHarness::chooseLanguage(const std::string& code, std::string translationFile) {
    assets_.files["assets/l10n/" + code + ".json"] = std::move(translationFile);
    localisation().loadLanguage(code);
}

}  // namespace tallyvane::testing
