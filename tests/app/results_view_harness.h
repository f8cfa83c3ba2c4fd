// The results view in a window of its own, with everything it reaches: localisation behind
// I18n (English, from fakes), the appearance behind Theme, and the Review and Results faces
// over a controller of madeUpTool(). For the results view's tests and its preview program.
#pragma once

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <memory>
#include <string>

#include "core/qt/review_adapter.h"
#include "core/review_controller.h"
#include "import/qt/pick_action.h"
#include "results/qt/results_adapter.h"
#include "shell/qt/event_loop_dispatcher.h"
#include "shell/qt/first_frame.h"
#include "shell/qt/frame_appearance.h"
#include "shell/qt/localisation_adapter.h"
#include "tests/state/fake_services.h"

namespace tallyvane::testing {

class ResultsViewHarness {
public:
    ResultsViewHarness();
    ~ResultsViewHarness();
    ResultsViewHarness(const ResultsViewHarness&) = delete;
    ResultsViewHarness& operator=(const ResultsViewHarness&) = delete;

    // Opens qml/ResultsViewWindow.qml; null, with the reasons as warnings, when it cannot.
    [[nodiscard]] QQuickWindow* open();

    [[nodiscard]] ReviewController& controller() { return *controller_; }
    [[nodiscard]] ReviewAdapter& review() { return *review_; }
    [[nodiscard]] ResultsAdapter& results() { return *results_; }

    // Runs the check on the samples: the payroll check, or a made-up result of `size`
    // (see madeUpSize). True when it yielded a result in time.
    [[nodiscard]] bool runWith(int size = -1);

    // Switches to the language `code` with `translationFile` as its Translation file.
    void chooseLanguage(const std::string& code, std::string translationFile);

private:
    FakeAssets assets_;
    FakeLocales locales_;
    FakeStore store_;
    EventLoopDispatcher dispatcher_;
    std::unique_ptr<LocalisationAdapter> localisation_;
    std::unique_ptr<FrameAppearance> appearance_;
    std::unique_ptr<FirstFrame> firstFrame_;
    std::unique_ptr<ReviewController> controller_;
    PickedFiles picked_;
    std::unique_ptr<ReviewAdapter> review_;
    std::unique_ptr<ResultsAdapter> results_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
};

}  // namespace tallyvane::testing
