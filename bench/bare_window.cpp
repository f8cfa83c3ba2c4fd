// The yardstick for the program's start: a bare Qt Quick window with one text, of the
// program's size, that prints "first frame" when its first frame is drawn. bench/run
// measures both programs from their start to that line.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, [](QObject* object) {
        auto* window = qobject_cast<QQuickWindow*>(object);
        if (!window) return;
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [] {
                std::printf("first frame\n");
                std::fflush(stdout);
            },
            Qt::SingleShotConnection);
    });
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 1280
            height: 720
            visible: true
            Text { anchors.centerIn: parent; text: "Tallyvane" }
        }
    )");
    return engine.rootObjects().isEmpty() ? 1 : application.exec();
}
