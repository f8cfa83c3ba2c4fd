#include "shell/qt/screenshot_hook.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <cstdio>

#include "core/qt/review_controller_adapter.h"

namespace tallyvane {
namespace {

// How long animations (the results screen's slide, a button's ripple) get to settle.
constexpr int kSettleMs = 1500;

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
                std::fflush(stdout);
            },
            Qt::SingleShotConnection);
        view.update();
    });
}

}  // namespace

void prepareScreenshotState(QQuickView& view, ReviewControllerAdapter& review) {
    if (!qEnvironmentVariableIsSet(kScreenshotStateVariable)) return;
    const QStringList steps =
        qEnvironmentVariable(kScreenshotStateVariable).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (steps.contains(QStringLiteral("narrow"))) view.resize(720, view.height());
    if (!steps.contains(QStringLiteral("results"))) {
        announceWhenSettled(view);
        return;
    }
    QObject::connect(&review, &ReviewControllerAdapter::runFinished, &view,
                     [&view](bool) { announceWhenSettled(view); }, Qt::SingleShotConnection);
    // Pressed once the first frame is up, as a user would.
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [&view] {
            QQuickItem* root = view.rootObject();
            QObject* sample = findNamed(root, QStringLiteral("sampleAction"));
            QObject* run = findNamed(root, QStringLiteral("runButton"));
            if (!sample || !run) {
                std::fprintf(stderr, "tallyvane: no Sample action or run button to press\n");
                return;
            }
            QMetaObject::invokeMethod(sample, "trigger");
            QMetaObject::invokeMethod(run, "clicked");
        },
        Qt::SingleShotConnection);
}

}  // namespace tallyvane
