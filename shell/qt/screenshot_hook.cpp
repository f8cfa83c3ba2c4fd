/*
 * Drives the window into the requested state through a chain of single-shot connections: a drawn
 * frame, the button presses, the finished run, the settling time, one more frame, then the ready
 * line. prepareScreenshotState hooks up one branch, with "menu" taking precedence over "results".
 * Items are found by their QML object names and pressed by invoking their signals or methods, so
 * those names must stay in step with the QML. The lambdas hold references to the view and the
 * adapter, so both must outlive the pending steps.
 */
#include "shell/qt/screenshot_hook.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QUrl>
#include <cstdio>

#include "core/qt/input_list_model.h"
#include "core/qt/review_adapter.h"

namespace tallyvane {
namespace {

// How long animations (the results screen's slide, a button's ripple) get to settle.
constexpr int kSettleMs = 1500;

// Searches the QObject tree first, then the visual tree, because an item's visual parent need not
// be its QObject parent; such items are reached only through childItems(). The name of `from`
// itself is not checked.
QObject* findNamed(QQuickItem* from, const QString& name) {
    if (!from) return nullptr;
    if (QObject* found = from->findChild<QObject*>(name)) return found;
    for (QQuickItem* child : from->childItems()) {
        if (child->objectName() == name) return child;
        if (QObject* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

// Says "ready" with the first frame drawn after the animations settled.
void announceWhenSettled(QQuickView& view) {
    QTimer::singleShot(kSettleMs, &view, [&view] {
        QObject::connect(
            &view, &QQuickWindow::frameSwapped, &view,
            [] {
                std::printf("tallyvane: screenshot ready\n");
                // Output to a pipe is usually buffered, so a waiting reader needs the flush.
                std::fflush(stdout);
            },
            Qt::SingleShotConnection);
        // A still scene may draw no more frames by itself, and without one the ready line would
        // not come.
        view.update();
    });
}

// Picks the named payrolls into the form's slots, in order, and presses `run` once both are in.
void pickNamedFiles(ReviewAdapter& review, QObject* run) {
    // Skipping empty parts lets "a.csv;b.csv;" count as two files.
    const QStringList files = qEnvironmentVariable(kScreenshotFilesVariable).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    InputListModel& inputs = *review.inputs();
    if (files.size() != inputs.rowCount()) {
        std::fprintf(stderr, "tallyvane: %s names %lld files for %d slots\n", kScreenshotFilesVariable,
                     static_cast<long long>(files.size()), inputs.rowCount());
        return;
    }
    // Connected before the picks, so that a load finishing at once is not missed.
    QObject::connect(&review, &ReviewAdapter::allInputsLoadedChanged, run, [&review, run] {
        if (review.allInputsLoaded()) QMetaObject::invokeMethod(run, "clicked");
    });
    for (int row = 0; row < inputs.rowCount(); ++row) {
        review.pickFile(inputs.data(inputs.index(row), InputListModel::SlotIdRole).toString(),
                        QUrl::fromLocalFile(files[row]));
    }
}

}  // namespace

void prepareScreenshotState(QQuickView& view, ReviewAdapter& review) {
    if (!qEnvironmentVariableIsSet(kScreenshotStateVariable)) return;
    const QStringList steps =
        qEnvironmentVariable(kScreenshotStateVariable).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (steps.contains(QStringLiteral("narrow"))) view.resize(720, view.height());
    if (steps.contains(QStringLiteral("menu"))) {
        // The narrow header's "More" menu, opened once the first frame is up.
        QObject::connect(
            &view, &QQuickWindow::frameSwapped, &view,
            [&view] {
                QObject* more = findNamed(view.rootObject(), QStringLiteral("moreButton"));
                if (!more) std::fprintf(stderr, "tallyvane: no More button to press\n");
                else QMetaObject::invokeMethod(more, "clicked");
                announceWhenSettled(view);
            },
            Qt::SingleShotConnection);
        return;
    }
    if (!steps.contains(QStringLiteral("results"))) {
        announceWhenSettled(view);
        return;
    }
    const bool atTable = steps.contains(QStringLiteral("table"));
    // Listens before the presses below can start a run; the signal's flag is not looked at, so the
    // ready line follows either value.
    QObject::connect(
        &review, &ReviewAdapter::runFinished, &view,
        [&view, atTable](bool) {
            if (atTable) {
                QObject* page = findNamed(view.rootObject(), QStringLiteral("resultsPage"));
                if (page) QMetaObject::invokeMethod(page, "positionViewAtEnd");
            }
            announceWhenSettled(view);
        },
        Qt::SingleShotConnection);
    // Pressed once the first frame is up, as a user would.
    const bool namedFiles = steps.contains(QStringLiteral("many"));
    // The view as context makes this run on the view's own thread, even where the scene graph
    // emits frameSwapped from a render thread.
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [&view, &review, namedFiles] {
            QQuickItem* root = view.rootObject();
            QObject* sample = findNamed(root, QStringLiteral("sampleAction"));
            QObject* run = findNamed(root, QStringLiteral("runButton"));
            if (!sample || !run) {
                std::fprintf(stderr, "tallyvane: no Sample action or run button to press\n");
                return;
            }
            if (namedFiles) {
                pickNamedFiles(review, run);
                return;
            }
            QMetaObject::invokeMethod(sample, "trigger");
            QMetaObject::invokeMethod(run, "clicked");
        },
        Qt::SingleShotConnection);
}

}  // namespace tallyvane
