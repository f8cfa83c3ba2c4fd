// Opens the results view with a result, for looking at it (it is not a test):
//   results_view_preview [--dark] [--size N] [--width W] [--height H] [--filter high] [--search TEXT]
// Without --size it shows the payroll check of the samples; with it, a made-up result of N
// findings and rows. Runs until its window is closed.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QPalette>
#include <QQuickWindow>

#include "results_view_harness.h"
#include "shell/qt/application_shell.h"
#include "shell/qt/base/qml_enums.h"

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("Use the dark theme."));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("A made-up result of N."),
                                  QStringLiteral("N"));
    const QCommandLineOption width(QStringLiteral("width"), QStringLiteral("Window width."), QStringLiteral("W"));
    const QCommandLineOption height(QStringLiteral("height"), QStringLiteral("Window height."), QStringLiteral("H"));
    const QCommandLineOption filter(QStringLiteral("filter"), QStringLiteral("Severity filter (0 is high)."),
                                    QStringLiteral("S"));
    const QCommandLineOption search(QStringLiteral("search"), QStringLiteral("Row search."), QStringLiteral("TEXT"));
    parser.addOptions({dark, size, width, height, filter, search});
    parser.process(app);

    if (parser.isSet(dark)) {
        // The frame follows the system's setting through the application palette.
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        palette.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
        QGuiApplication::setPalette(palette);
    }
    tallyvane::usePublicSans(QStringLiteral(TALLYVANE_SOURCE_ROOT));

    tallyvane::testing::ResultsViewHarness harness;
    QQuickWindow* window = harness.open();
    if (!window) return 1;
    if (parser.isSet(width)) window->setWidth(parser.value(width).toInt());
    if (parser.isSet(height)) window->setHeight(parser.value(height).toInt());
    if (!harness.runWith(parser.isSet(size) ? parser.value(size).toInt() : -1)) return 1;
    if (parser.isSet(filter)) harness.results().toggleSeverityFilter(parser.value(filter).toInt());
    if (parser.isSet(search)) harness.results().setQuery(parser.value(search));
    return QGuiApplication::exec();
}
