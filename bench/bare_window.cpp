// The yardstick for the program's start: a bare Qt Quick window with one text, of the
// program's size. bench/run times both programs from their start to their window's first
// frame on the display (tallyvane_bench_first_frame).
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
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
