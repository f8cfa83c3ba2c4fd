// The results view, driven as the user drives it: the real QML in a window on the offscreen
// platform, bound to the controller's Results face. Any warning, QML's included, fails the test.
#include <QAccessible>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <functional>
#include <memory>
#include <string>

#include "made_up_result.h"
#include "qt_test_support.h"
#include "results/csv_export.h"
#include "results/qt/save_request.h"
#include "results_view_harness.h"
#include "shell/qt/screen_numbers.h"

using tallyvane::ResultsAdapter;

namespace {

constexpr int kWait = 20000;

// The first item named `name` under `root`, searched through the visual tree, where the
// items that repeaters make live.
QQuickItem* findItem(QQuickItem* root, QLatin1String name) {
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name)) return found;
    }
    return nullptr;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

}  // namespace

class ResultsViewTest : public QObject {
    Q_OBJECT
private:
    std::optional<tallyvane::testing::WarningRecorder> warnings_;
    std::unique_ptr<tallyvane::testing::ResultsViewHarness> harness_;
    ResultsAdapter* results_ = nullptr;
    QQuickWindow* window_ = nullptr;

    [[nodiscard]] QQuickItem* item(const char* name) const {
        return findItem(window_->contentItem(), QLatin1String(name));
    }
    [[nodiscard]] QObject* object(const char* name) const { return window_->findChild<QObject*>(QLatin1String(name)); }
    [[nodiscard]] bool shown(const char* name) const {
        const QQuickItem* found = item(name);
        return found && found->isVisible();
    }
    [[nodiscard]] QString text(const char* name) const { return item(name)->property("text").toString(); }

    // The result's page: one list of entries of several kinds ("finding", "row", ...), of which
    // only those in sight are built.
    [[nodiscard]] QQuickItem* page() const { return item("resultsPage"); }
    [[nodiscard]] QAbstractItemModel* entries() const { return page()->property("model").value<QAbstractItemModel*>(); }
    [[nodiscard]] QList<int> entryRows(const char* kind) const {
        QAbstractItemModel* model = entries();
        const int kindRole = model->roleNames().key("kind");
        QList<int> rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(kindRole).toString() == QLatin1String(kind)) rows.append(row);
        }
        return rows;
    }
    // A role's value in every entry of `kind`, in order.
    [[nodiscard]] QVariantList entryValues(const char* kind, const char* role) const {
        QAbstractItemModel* model = entries();
        const int valueRole = model->roleNames().key(role);
        QVariantList values;
        for (const int row : entryRows(kind)) values.append(model->index(row, 0).data(valueRole));
        return values;
    }
    // The entry of `kind` at `at`, scrolled into view and so built; null when there is none.
    [[nodiscard]] QQuickItem* entry(const char* kind, int at = 0) const {
        const QList<int> rows = entryRows(kind);
        if (at >= rows.size()) return nullptr;
        constexpr int contain = 4;  // ListView.Contain
        QMetaObject::invokeMethod(page(), "positionViewAtIndex", Q_ARG(int, rows.at(at)), Q_ARG(int, contain));
        QQuickItem* built = nullptr;
        QMetaObject::invokeMethod(page(), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, built), Q_ARG(int, rows.at(at)));
        return built;
    }
    // How many entries of `kind` are built now.
    [[nodiscard]] int builtCount(const char* kind) const {
        int built = 0;
        for (const int row : entryRows(kind)) {
            QQuickItem* made = nullptr;
            QMetaObject::invokeMethod(page(), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, made), Q_ARG(int, row));
            built += made != nullptr;
        }
        return built;
    }
    // The finding card at `at`, scrolled into view.
    [[nodiscard]] QQuickItem* card(int at) const {
        QQuickItem* built = entry("finding", at);
        return built ? findItem(built, QLatin1String("findingCard")) : nullptr;
    }
    // The titles of the finding cards as shown.
    [[nodiscard]] QStringList findingTitles() const {
        QStringList titles;
        for (int at = 0; at < entryRows("finding").size(); ++at) titles.append(card(at)->property("title").toString());
        return titles;
    }
    [[nodiscard]] QStringList firstCells() const {
        QStringList cells;
        for (const QVariant& row : entryValues("row", "cells")) cells.append(row.toStringList().first());
        return cells;
    }
    [[nodiscard]] QStringList chipLabels() const {
        QStringList labels;
        for (QQuickItem* chip : item("severityChips")->childItems()) {
            if (chip->objectName().startsWith(QLatin1String("severityChip")))
                labels.append(chip->property("shownLabel").toString());
        }
        return labels;
    }

    // Lets the window lay out and draw what changed, so items stand where they are shown.
    void settle() {
        QSignalSpy drawn(window_, &QQuickWindow::frameSwapped);
        window_->update();
        QVERIFY(drawn.wait(kWait));
    }

    void click(QQuickItem* target) {
        QVERIFY(target);
        settle();
        QVERIFY(target->isVisible());
        QTest::mouseClick(window_, Qt::LeftButton, {},
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }
    void type(const QString& text) {
        for (const QChar c : text) QTest::keyClick(window_, c.toLatin1());
    }

    [[nodiscard]] bool runWith(int size = -1) { return harness_->runWith(size); }

    // The message bar's next text after `act`, or "(no message)" when none came in time.
    template <class Act>
    [[nodiscard]] QString nextMessage(Act act, int wait = kWait) {
        QSignalSpy message(results_, &ResultsAdapter::transientMessage);
        act();
        if (message.isEmpty() && !message.wait(wait)) return QStringLiteral("(no message)");
        return message.first().first().toString();
    }

    // The save dialog that the last press opened.
    [[nodiscard]] QObject* saveDialog() const { return window_->findChild<QObject*>("saveDialog"); }
    // Cancels it: here, without a desktop's dialogs, the program's own is the one shown.
    void cancelSave() const {
        QObject* own = window_->findChild<QObject*>("ownSaveDialog");
        QMetaObject::invokeMethod(own ? own : saveDialog(), "reject");
        QTRY_VERIFY(!window_->findChild<QObject*>("ownSaveDialog"));
    }

private slots:
    void init() {
        warnings_.emplace();
        harness_ = std::make_unique<tallyvane::testing::ResultsViewHarness>();
        results_ = &harness_->results();
        window_ = harness_->open();
        QVERIFY(window_);
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }

    void cleanup() {
        window_ = nullptr;
        results_ = nullptr;
        harness_.reset();
        tallyvane::testing::expectNoWarnings(warnings_);
    }

    void emptyStateUntilAResult() {
        QVERIFY(shown("resultsEmptyState"));
        QVERIFY(!shown("resultsPage"));
        QCOMPARE(text("emptyTitle"), QStringLiteral("Your results will appear here"));
        QCOMPARE(text("emptyHint"),
                 QStringLiteral("Add your file, check the options and run.\nTry \"Sample\" to see how it works."));

        QVERIFY(runWith());
        QVERIFY(!shown("resultsEmptyState"));
        QVERIFY(shown("resultsPage"));

        harness_->review().startOver();
        QVERIFY(shown("resultsEmptyState"));
        QVERIFY(!shown("resultsPage"));
    }

    void sampleResult() {
        QVERIFY(runWith());
        QStringList values;
        for (int i = 0; i < 4; ++i)
            values.append(item(qPrintable(QStringLiteral("metricCard%1").arg(i)))->property("value").toString());
        QCOMPARE(values, QStringList({"6", "21.7%", "7", "3"}));
        // A screen reader hears each figure under its label.
        QCOMPARE(QAccessible::queryAccessibleInterface(item("metricCard1"))->text(QAccessible::Name),
                 QStringLiteral("Gross change"));
        QAccessibleInterface* figure =
            QAccessible::queryAccessibleInterface(findItem(item("metricCard1"), QLatin1String("metricValue")));
        QVERIFY(figure);
        QCOMPARE(figure->text(QAccessible::Name), QStringLiteral("21.7%"));
        // Four metrics in a region wider than 700: one row of four.
        QCOMPARE(item("metricCard3")->y(), item("metricCard0")->y());
        QVERIFY(text("summaryText")
                    .startsWith(QStringLiteral("Gross payroll went from 745,000.00 to 907,000.00. 7 changes")));
        QVERIFY(shown("reportButton"));
        QVERIFY(shown("csvButton"));
        QVERIFY(shown("findingsHeading"));
        QCOMPARE(chipLabels(), QStringList({"High 3", "Medium 3", "Low 1"}));
        const QStringList titles = findingTitles();
        QCOMPARE(titles.size(), 7);
        QCOMPARE(titles.at(0), QStringLiteral("E-03 Lio Marsh: Bank account changed"));
        QCOMPARE(titles.at(6), QStringLiteral("E-04 Ines Valko: No longer on payroll"));
        QVERIFY(entryRows("findingCount").isEmpty());

        QVERIFY(entry("tableHead"));
        QCOMPARE(text("tableTitle"), QStringLiteral("Changes"));
        QVERIFY(shown("tableTitle"));
        QVERIFY(!shown("tableChooser"));
        QCOMPARE(entryRows("row").size(), 7);
        QVERIFY(!entry("tableEnd", 0)->findChild<QQuickItem*>("rowCountLine")->isVisible());
        // A departed employee's row is tinted with the low colour, a new one's with the medium colour.
        const auto tint = [this](int row) { return entry("row", row)->property("color").value<QColor>(); };
        const QColor departed = tint(2);
        QCOMPARE(departed.alpha(), qRound(0.08 * 255));
        QCOMPARE(departed.rgb(), QColor(0x0681AE).rgb());
        QCOMPARE(tint(0).rgb() & 0xFFFFFF, tint(1).rgb() & 0xFFFFFF);
        QVERIFY(tint(0).rgb() != departed.rgb());
    }

    // In another language a card shows the employee's label as it stands, ": " and the change
    // translated; the summary is translated whole, in the form of its count of changes, its
    // numbers in the language's format.
    void findingsAndSummaryInAnotherLanguage() {
        const QString german = QStringLiteral(TALLYVANE_SOURCE_ROOT "/assets/l10n/de.json");
        harness_->chooseLanguage("de", fileBytes(german).toStdString());
        QVERIFY(runWith());
        QCOMPARE(findingTitles(), QStringList({"E-03 Lio Marsh: Bankkonto geändert",
                                               "E-01 Mira Castell: Bankkonto geteilt mit E-06 Sela Brandt",
                                               "E-06 Sela Brandt: Bankkonto geteilt mit E-01 Mira Castell",
                                               "E-06 Sela Brandt: Neueintritt", "E-07 Ulla Fenn: Neueintritt",
                                               u"E-02 Tobin Reyes: Bruttolohn gestiegen (20,0\u00A0%)"_qs,
                                               "E-04 Ines Valko: Austritt"}));
        QCOMPARE(card(5)->property("detail").toString(), QStringLiteral("140,000.00 \u2192 168,000.00"));
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(card(0));
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Hoch: E-03 Lio Marsh: Bankkonto geändert"));
        QVERIFY(entry("overview"));
        QCOMPARE(
            text("summaryText"),
            QStringLiteral("Die Bruttolohnsumme hat sich von 745.000,00 auf 907.000,00 geändert. 7 Änderungen sind "
                           "zu prüfen: Ein- und Austritte, Lohnänderungen über 10\u00A0%, geänderte Bankkonten und "
                           "Bankkonten, die sich zwei Personen teilen (ein klassisches Zeichen für "
                           "Scheinmitarbeiter)."));

        // In a right-to-left language the title starts with a right-to-left mark, so that the
        // Latin label in front, isolated, does not turn the line left to right.
        const QString arabic = QStringLiteral(TALLYVANE_SOURCE_ROOT "/assets/l10n/ar.json");
        harness_->chooseLanguage("ar", fileBytes(arabic).toStdString());
        QQuickItem* first = card(0);
        const QString title = first->property("title").toString();
        QCOMPARE(title, QStringLiteral(
                            "\u200F\u2068E-03 Lio Marsh\u2069: \u2068\u062A\u063A\u064A\u0651\u0631 "
                            "\u0627\u0644\u062D\u0633\u0627\u0628 \u0627\u0644\u0645\u0635\u0631\u0641\u064A\u2069"));
        QCOMPARE(findItem(first, QLatin1String("findingTitle"))->property("text").toString(), title);
    }

    // In another language the view shows nothing in English: the chips, the save buttons, the
    // table's cells (its Change column translated, its amounts in the language's format) and
    // the count lines. The search finds what the table shows, and the exports stay English.
    void theWholeViewInAnotherLanguage() {
        harness_->chooseLanguage("de",
                                 fileBytes(QStringLiteral(TALLYVANE_SOURCE_ROOT "/assets/l10n/de.json")).toStdString());
        QVERIFY(runWith());
        QCOMPARE(chipLabels(), QStringList({"Hoch 3", "Mittel 3", "Niedrig 1"}));
        QCOMPARE(text("reportButton"), QStringLiteral("Druckbarer Bericht"));
        QCOMPARE(text("csvButton"), QStringLiteral("CSV exportieren"));
        QCOMPARE(findItem(entry("tableHead"), QLatin1String("tableTitle"))->property("text").toString(),
                 QStringLiteral("Änderungen"));
        QCOMPARE(entryValues("row", "cells").at(3).toStringList(),
                 QStringList({"E-02 Tobin Reyes", u"Bruttolohn gestiegen (20,0\u00A0%)"_qs, "140.000,00",
                              "168.000,00"}));
        QStringList changes;
        for (const QVariant& row : entryValues("row", "cells")) changes.append(row.toStringList().at(1));
        QCOMPARE(changes,
                 QStringList({"Neueintritt", "Neueintritt", "Austritt", u"Bruttolohn gestiegen (20,0\u00A0%)"_qs,
                              "Bankkonto geändert", "Bankkonto geteilt mit E-06 Sela Brandt",
                              "Bankkonto geteilt mit E-01 Mira Castell"}));
        // The rows as built show the same texts.
        QCOMPARE(entry("row", 4)->property("cells").toStringList().at(1), QStringLiteral("Bankkonto geändert"));

        struct Search {
            const char* query;
            QStringList employees;
        };
        const Search searches[] = {
            {"bankkonto", {"E-03 Lio Marsh", "E-01 Mira Castell", "E-06 Sela Brandt"}},
            {"Austritt", {"E-04 Ines Valko"}},
            {"168.000", {"E-02 Tobin Reyes"}},
            {"20,0", {"E-02 Tobin Reyes"}},
            {"Bank account", {}},  // the English of the stored cells is not on the screen
            {"168,000", {}},
        };
        for (const Search& search : searches) {
            results_->setQuery(QString::fromUtf8(search.query));
            QCOMPARE(firstCells(), search.employees);
        }
        results_->setQuery(QString());

        // The exports as specified, in English.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto saved = [&](tallyvane::SaveRequest* request, const QString& name) {
            std::unique_ptr<tallyvane::SaveRequest> owned(request);
            const QString path = dir.filePath(name);
            (void)nextMessage([&] { owned->write(QUrl::fromLocalFile(path), item("resultsView")); });
            return fileBytes(path);
        };
        QCOMPARE(saved(results_->prepareCsvSave(), QStringLiteral("changes.csv")),
                 fileBytes(QStringLiteral(TALLYVANE_SOURCE_ROOT "/tests/data/sample-changes.csv")));
        const QByteArray report = saved(results_->prepareReportSave(), QStringLiteral("report.html"));
        QVERIFY(report.contains("Gross pay up 20.0%"));
        QVERIFY(report.contains("140,000.00"));
        QVERIFY(!report.contains("Bankkonto"));

        // The count lines, in the form of their count.
        QVERIFY(runWith(401));
        QCOMPARE(entry("findingCount")->property("text").toString(),
                 QStringLiteral("300 von 401 angezeigt. Der druckbare Bericht führt alle auf."));
        QVERIFY(findItem(entry("tableEnd"), QLatin1String("rowCountLine"))
                    ->property("text")
                    .toString()
                    .startsWith(QStringLiteral("200 von 401 Zeilen angezeigt.")));
    }

    // Right to left the chips and the table read in Arabic, and a change of pay reads from the
    // value before to the value after in the reading direction: the before value lies to the
    // right of the after value, with the arrow pointing from it to the left.
    void changesReadInTheReadingDirection() {
        harness_->chooseLanguage("ar",
                                 fileBytes(QStringLiteral(TALLYVANE_SOURCE_ROOT "/assets/l10n/ar.json")).toStdString());
        QVERIFY(runWith());
        for (const QString& label : chipLabels()) QVERIFY2(!label.contains(QLatin1String("High")), qPrintable(label));
        QCOMPARE(entryValues("row", "cells").at(4).toStringList().at(1),
                 QStringLiteral("\u062A\u063A\u064A\u0651\u0631 \u0627\u0644\u062D\u0633\u0627\u0628 "
                                "\u0627\u0644\u0645\u0635\u0631\u0641\u064A"));

        QQuickItem* payCard = card(5);
        QVERIFY(payCard->property("title").toString().contains(QLatin1String("Tobin Reyes")));
        auto* detail = qobject_cast<QQuickItem*>(findItem(payCard, QLatin1String("findingDetail")));
        QVERIFY(detail);
        const QString shown = detail->property("text").toString();
        const QString before = tallyvane::screenAmount(u"140,000.00", QStringLiteral("ar"));
        const QString after = tallyvane::screenAmount(u"168,000.00", QStringLiteral("ar"));
        QVERIFY(shown.contains(before) && shown.contains(after) && shown.contains(QChar(0x2190)));
        QTextLayout layout(shown, detail->property("font").value<QFont>());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        const auto leftEdge = [&](const QString& value) {
            const int start = static_cast<int>(shown.indexOf(value));
            return std::min(line.cursorToX(start), line.cursorToX(start + static_cast<int>(value.size())));
        };
        QVERIFY(leftEdge(before) > leftEdge(QString(QChar(0x2190))));
        QVERIFY(leftEdge(QString(QChar(0x2190))) > leftEdge(after));
    }

    // A check that finds nothing to look at says so in a sentence of its own, in every language.
    void noChangesHaveASentenceOfTheirOwn() {
        const std::string payroll = "employee,gross,bank\nE-1,1000,DE001122334455\n";
        tallyvane::ReviewController& controller = harness_->controller();
        for (const char* slot : {"prev", "cur"}) controller.loadFile(slot, payroll, "same.csv");
        QTRY_VERIFY(controller.allInputsLoaded());
        QVERIFY(runWith());
        QVERIFY(entry("overview"));
        QCOMPARE(
            text("summaryText"),
            QStringLiteral("Gross payroll went from 1,000.00 to 1,000.00. No changes need a look: no new or departed "
                           "employees, no pay changes over 10%, no changed bank accounts and no bank account shared "
                           "by two people."));
        harness_->chooseLanguage("de",
                                 fileBytes(QStringLiteral(TALLYVANE_SOURCE_ROOT "/assets/l10n/de.json")).toStdString());
        QVERIFY(entry("overview"));
        QCOMPARE(
            text("summaryText"),
            QStringLiteral("Die Bruttolohnsumme hat sich von 1.000,00 auf 1.000,00 geändert. Es gibt nichts zu "
                           "prüfen: keine Ein- oder Austritte, keine Lohnänderungen über 10\u00A0%, keine geänderten "
                           "Bankkonten und keine Bankkonten, die sich zwei Personen teilen."));
    }

    void narrowRegionShowsTwoCardsARow() {
        QVERIFY(runWith());
        window_->setWidth(700 + 2 * 16);  // the cards' region: exactly 700
        QTRY_VERIFY(item("metricCard2")->y() > item("metricCard0")->y());
        QCOMPARE(item("metricCard1")->y(), item("metricCard0")->y());
        QCOMPARE(item("metricCard0")->width(), (700.0 - 8) / 2);
        window_->setWidth(701 + 2 * 16);
        QTRY_COMPARE(item("metricCard3")->y(), item("metricCard0")->y());
        QCOMPARE(item("metricCard0")->width(), (701.0 - 3 * 8) / 4);

        // Three metrics in a wide region: three a row.
        QVERIFY(runWith(8));
        QTRY_COMPARE(item("metricCard2")->y(), item("metricCard0")->y());
        QCOMPARE(item("metricCard0")->width(), (701.0 - 2 * 8) / 3);
    }

    void chipFiltersTheFindings() {
        QVERIFY(runWith());
        QQuickItem* medium = item("severityChipMedium");
        click(medium);
        QVERIFY(medium->property("selected").toBool());
        QCOMPARE(findingTitles(), QStringList({"E-06 Sela Brandt: New on payroll", "E-07 Ulla Fenn: New on payroll",
                                               "E-02 Tobin Reyes: Gross pay up 20.0%"}));
        QCOMPARE(chipLabels(), QStringList({"High 3", "Medium 3", "Low 1"}));
        QVERIFY(!item("severityChipHigh")->property("selected").toBool());

        // The rows after the findings in the page stay as they were.
        QCOMPARE(firstCells().size(), 7);
        QCOMPARE(entryValues("row", "cells").at(2).toStringList(), entry("row", 2)->property("cells").toStringList());

        QTRY_VERIFY(entry("findingsHead"));  // back in sight
        medium = item("severityChipMedium");
        click(medium);
        QVERIFY(!medium->property("selected").toBool());
        QCOMPARE(findingTitles().size(), 7);
    }

    // In a result of 9,000 findings, the nine shared accounts lie far beyond the 300 cards
    // shown: the choice by kind, counted over all findings, brings them up.
    void kindChoiceReachesEveryKindInALargeResult() {
        QVERIFY(runWith(9000));
        const auto kindLabels = [this] {
            QStringList labels;
            for (QQuickItem* chip : item("kindChips")->childItems()) {
                if (chip->objectName().startsWith(QLatin1String("kindChip")))
                    labels.append(chip->property("shownLabel").toString());
            }
            return labels;
        };
        QCOMPARE(kindLabels(), QStringList({"New 4500", "Pay change 4491", "Shared account 9"}));
        QCOMPARE(entryRows("finding").size(), 300);
        QCOMPARE(entry("findingCount")->property("text").toString(),
                 QStringLiteral("Showing 300 of 9000. The printable report lists them all."));

        QTRY_VERIFY(entry("findingsHead"));
        click(item("kindChip4"));
        QTRY_VERIFY(item("kindChip4")->property("selected").toBool());
        const QStringList titles = findingTitles();
        QCOMPARE(titles.size(), 9);
        QCOMPARE(titles.first(), QStringLiteral("Finding 999: New on payroll"));
        QCOMPARE(titles.last(), QStringLiteral("Finding 8999: New on payroll"));
        QVERIFY(!entry("findingCount"));
        // The counts stay those of all findings.
        QCOMPARE(kindLabels(), QStringList({"New 4500", "Pay change 4491", "Shared account 9"}));
        QCOMPARE(chipLabels(), QStringList({"High 2250", "Medium 2250", "Low 2250", "Info 2250"}));
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(item("kindChip4"));
        QVERIFY(reader && reader->state().checked);

        // With a severity as well, both filters apply; pressing the kind again lifts it.
        QTRY_VERIFY(entry("findingsHead"));
        click(item("severityChipInfo"));
        QTRY_COMPARE(findingTitles().size(), 3);  // 6999, 7999, 8999
        QTRY_VERIFY(entry("findingsHead"));
        click(item("kindChip4"));
        QTRY_COMPARE(entryRows("finding").size(), 300);
        QVERIFY(!item("kindChip4")->property("selected").toBool());
    }

    // The keyboard alone reaches every finding and every shown row of a 300-finding result,
    // in order, in both directions of layout: Tab goes from group to group (the save buttons,
    // the chips, the cards, the table's controls, the rows), the arrow keys from entry to
    // entry, building and scrolling to each; each entry in focus names itself to a screen
    // reader and says where it stands in its list.
    void keyboardReachesEveryFindingAndRow_data() {
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("left to right") << false;
        QTest::newRow("mirrored") << true;
    }
    void keyboardReachesEveryFindingAndRow() {
        QFETCH(bool, mirrored);
        window_->setProperty("mirrored", mirrored);
        constexpr int size = 300;
        QVERIFY(runWith(size));
        settle();
        const char* severities[] = {"High", "Medium", "Low", "Info"};

        // What has the focus, scrolled into view, and what a screen reader hears of it.
        const auto focusedEntry = [this]() -> QString {
            QQuickItem* focused = window_->activeFocusItem();
            if (!focused) return QStringLiteral("(nothing)");
            const QRectF inPage = focused->mapRectToItem(page(), focused->boundingRect());
            if (inPage.top() < -0.5 || inPage.bottom() > page()->height() + 0.5)
                return QStringLiteral("(out of sight)");
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(focused);
            if (!reader) return QStringLiteral("(not accessible)");
            return reader->text(QAccessible::Name) + QStringLiteral(" | ") + reader->text(QAccessible::Description);
        };
        const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(window_, key, modifiers);
        };

        // Into the page's first group: the report button, then the CSV button and the chips.
        QQuickItem* report = item("reportButton");
        report->forceActiveFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab);
        QCOMPARE(window_->activeFocusItem(), item("csvButton"));
        for (const char* severity : severities) {
            press(Qt::Key_Tab);
            QCOMPARE(window_->activeFocusItem()->property("shownLabel").toString().section(' ', 0, 0),
                     QString(severity));
        }
        // Then the choice by kind.
        for (const char* kind : {"New 150", "Pay change 150"}) {
            press(Qt::Key_Tab);
            QCOMPARE(focusedEntry(), QString(kind) + QStringLiteral(" | "));
        }
        QQuickItem* lastChip = window_->activeFocusItem();

        press(Qt::Key_Tab);
        for (int at = 0; at < size; ++at) {
            const QString expected =
                QStringLiteral("%1: Finding %2: New on payroll | Detail of finding %2. Finding %3 of %4")
                    .arg(severities[at * 4 / size])
                    .arg(at)
                    .arg(at + 1)
                    .arg(size);
            QCOMPARE(focusedEntry(), expected);
            QCOMPARE(window_->activeFocusItem()->objectName(), QStringLiteral("findingCard"));
            if (at + 1 < size) press(Qt::Key_Down);
        }
        press(Qt::Key_Down);  // the last stays
        QVERIFY(focusedEntry().startsWith(QStringLiteral("Info: Finding 299:")));
        press(Qt::Key_Home);
        QVERIFY(focusedEntry().startsWith(QStringLiteral("High: Finding 0:")));
        press(Qt::Key_PageDown);
        const QString afterPage = focusedEntry();
        QVERIFY2(!afterPage.startsWith(QStringLiteral("High: Finding 0:")) && !afterPage.startsWith('('),
                 qPrintable(afterPage));
        press(Qt::Key_PageUp);
        QVERIFY(focusedEntry().startsWith(QStringLiteral("High: Finding 0:")));
        press(Qt::Key_End);
        QVERIFY(focusedEntry().startsWith(QStringLiteral("Info: Finding 299:")));
        for (int at = size - 2; at >= size - 5; --at) {
            press(Qt::Key_Up);
            QVERIFY(focusedEntry().startsWith(QStringLiteral("Info: Finding %1:").arg(at)));
        }

        // On to the table's controls below the cards (the chooser of the result's two tables,
        // the search box), then the rows; every shown row in order.
        press(Qt::Key_Tab);
        QCOMPARE(window_->activeFocusItem(), item("tableChooser"));
        press(Qt::Key_Tab);
        QCOMPARE(window_->activeFocusItem(), item("searchBox"));
        press(Qt::Key_Tab);
        constexpr int shownRows = 200;
        for (int at = 0; at < shownRows; ++at) {
            const QString severity = at % 3 == 0 ? QStringLiteral("High. ") : QString();
            const QString expected = QStringLiteral("row-%1, %2 | %3Row %4 of %5")
                                         .arg(at)
                                         .arg(at % 2 == 1 ? "odd" : "even", severity)
                                         .arg(at + 1)
                                         .arg(shownRows);
            QCOMPARE(focusedEntry(), expected);
            if (at + 1 < shownRows) press(Qt::Key_Down);
        }

        // Shift+Tab goes back: the search box, the chooser, the card that had the focus last,
        // the last chip.
        press(Qt::Key_Backtab);
        QCOMPARE(window_->activeFocusItem(), item("searchBox"));
        press(Qt::Key_Backtab);
        QCOMPARE(window_->activeFocusItem(), item("tableChooser"));
        press(Qt::Key_Backtab);
        QVERIFY(focusedEntry().startsWith(QStringLiteral("Info: Finding 295:")));
        press(Qt::Key_Backtab);
        QCOMPARE(window_->activeFocusItem(), lastChip);
        // Forward again to the row that had the focus last; past it the focus leaves the page,
        // here a window with nothing else, so it comes round to the first group.
        for (int group = 0; group < 4; ++group) press(Qt::Key_Tab);
        QVERIFY(focusedEntry().startsWith(QStringLiteral("row-199,")));
        press(Qt::Key_Tab);
        QCOMPARE(window_->activeFocusItem(), item("reportButton"));
    }

    // A screen reader hears only what the page shows: no finding that the filter hides, none
    // of an earlier result, no table chooser with a single table.
    void screenReaderHearsOnlyWhatIsShown() {
        QVERIFY(runWith(40));
        settle();
        const auto heardCards = [this] {
            QStringList names;
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(page());
            std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
                for (int i = 0; i < node->childCount(); ++i) {
                    QAccessibleInterface* child = node->child(i);
                    if (!child || child->state().invisible) continue;
                    if (child->role() == QAccessible::ListItem) names.append(child->text(QAccessible::Name));
                    walk(child);
                }
            };
            walk(list);
            return names;
        };
        QVERIFY(!heardCards().isEmpty());
        click(item("severityChipInfo"));
        settle();
        QStringList heard = heardCards();
        QVERIFY(!heard.isEmpty());
        for (const QString& name : heard) QVERIFY2(name.startsWith(QStringLiteral("Info:")), qPrintable(name));

        // The sample's result: seven findings and a single table.
        QVERIFY(runWith());
        settle();
        heard = heardCards();
        QCOMPARE(heard.size(), 7);
        QCOMPARE(heard.first(), QStringLiteral("High: E-03 Lio Marsh: Bank account changed"));
        QVERIFY(entry("tableHead"));
        QVERIFY(!item("tableChooser"));
    }

    // At most 300 finding cards and 200 rows, with their count lines when more exist; only
    // those in sight are built.
    void shownFindingsAndRowsAreCapped() {
        struct Case {
            int size;
            int cards;
            const char* findingLine;
            int rows;
            const char* rowLine;
        };
        const Case cases[] = {
            {300, 300, "", 200, "Showing 200 of 300 rows. Export the CSV for all of them."},
            {301, 300, "Showing 300 of 301. The printable report lists them all.", 200,
             "Showing 200 of 301 rows. Export the CSV for all of them."},
            {200, 200, "", 200, ""},
            {201, 201, "", 200, "Showing 200 of 201 rows. Export the CSV for all of them."},
        };
        for (const Case& c : cases) {
            const QByteArray name = QByteArray::number(c.size);
            QVERIFY2(runWith(c.size), name);
            QVERIFY2(entryRows("finding").size() == c.cards, name);
            QVERIFY2(builtCount("finding") < 30, name);
            QQuickItem* findingLine = entry("findingCount");
            QVERIFY2((findingLine ? findingLine->property("text").toString() : QString()) ==
                         QLatin1String(c.findingLine),
                     name);
            QVERIFY2(entryRows("row").size() == c.rows, name);
            QQuickItem* rowLine = entry("tableEnd")->findChild<QQuickItem*>("rowCountLine");
            QVERIFY2(rowLine->isVisible() == (*c.rowLine != '\0'), name);
            QVERIFY2(rowLine->property("text").toString() == QLatin1String(c.rowLine), name);
            QVERIFY2(builtCount("row") < 30, name);
        }
    }

    // Typing narrows the rows in place: the model removes rows, the list keeps its place, and
    // the findings stay as they are.
    void searchNarrowsInPlace() {
        QVERIFY(runWith(1000));
        QTest::keyClick(window_, Qt::Key_F, Qt::ControlModifier);
        QQuickItem* search = item("searchBox");
        QVERIFY(search && search->hasActiveFocus());
        const qreal scrolled = page()->property("contentY").toReal();
        QVERIFY(scrolled > 0);  // Ctrl+F brought the search box, below 300 cards, into view

        QSignalSpy reset(results_->rows(), &QAbstractItemModel::modelReset);
        QSignalSpy removed(results_->rows(), &QAbstractItemModel::rowsRemoved);
        type(QStringLiteral("row-99"));
        QCOMPARE(results_->query(), QStringLiteral("row-99"));
        QCOMPARE(reset.count(), 0);
        QVERIFY(removed.count() > 0);
        QCOMPARE(firstCells(), QStringList({"row-99", "row-990", "row-991", "row-992", "row-993", "row-994", "row-995",
                                            "row-996", "row-997", "row-998", "row-999"}));
        QCOMPARE(page()->property("contentY").toReal(), scrolled);
        QVERIFY(search->hasActiveFocus());
        QCOMPARE(entryRows("finding").size(), 300);  // the search leaves the findings alone

        // Nothing matches: the header row alone, no count line.
        type(QStringLiteral("x"));
        QCOMPARE(entryRows("row").size(), 0);
        QVERIFY(!shown("rowCountLine"));
        QCOMPARE(reset.count(), 0);

        // A new result empties the search box and is shown from its top, margin included.
        QVERIFY(runWith(10));
        QCOMPARE(search->property("text").toString(), QString());
        QCOMPARE(page()->property("contentY").toReal(),
                 page()->property("originY").toReal() - page()->property("topMargin").toReal());
    }

    // Beside the form in a window of 1280 the table is wider than the view. Scrolled into its
    // rows, the header row stays at the top and the sideways bar at the foot, and the bar
    // brings the last column into view whole.
    void everyColumnStaysWithinReach() {
        window_->setWidth(1280 - 441);
        tallyvane::testing::madeUpWide = true;
        const bool ran = runWith(1000);
        tallyvane::testing::madeUpWide = false;
        QVERIFY(ran);
        QQuickItem* header = item("pinnedHeaderRow");
        QQuickItem* bar = item("pinnedSidewaysBar");
        QVERIFY(header && bar);
        QVERIFY(!header->isVisible() && !bar->isVisible());  // the page's top: the table is below

        QVERIFY(entry("row", 100));
        QMetaObject::invokeMethod(page(), "positionViewAtIndex", Q_ARG(int, entryRows("row").at(100)), Q_ARG(int, 1));
        settle();
        QTRY_VERIFY(header->isVisible());
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(header->mapToItem(page(), QPointF(0, 0)).y(), 0.0);
        const qreal barBottom = bar->mapToItem(page(), QPointF(0, bar->height())).y();
        QCOMPARE(barBottom, page()->height());

        // Dragging the bar's handle to its end.
        settle();
        const QPointF from = bar->mapToScene(QPointF(8, bar->height() / 2));
        const QPointF to = bar->mapToScene(QPointF(bar->width() - 2, bar->height() / 2));
        QTest::mousePress(window_, Qt::LeftButton, {}, from.toPoint());
        for (int step = 1; step <= 10; ++step) QTest::mouseMove(window_, (from + (to - from) * step / 10.0).toPoint());
        QTest::mouseRelease(window_, Qt::LeftButton, {}, to.toPoint());
        QQuickItem* last = nullptr;
        for (QQuickItem* cell :
             findItem(header, QLatin1String("pinnedHeaderRow"))->childItems().first()->childItems()) {
            if (cell->property("text").toString() == QLatin1String("Last")) last = cell;
        }
        QVERIFY(last);
        QTRY_VERIFY(last->mapToItem(page(), QPointF(last->width(), 0)).x() <= page()->width() - 16 + 0.5);
        QVERIFY(last->mapToItem(page(), QPointF(0, 0)).x() >= 16);

        // Back at the top, nothing is pinned.
        QMetaObject::invokeMethod(page(), "positionViewAtBeginning");
        QTRY_VERIFY(!header->isVisible() && !bar->isVisible());
    }

    void chooserSwitchesTables() {
        QVERIFY(runWith(5));
        QVERIFY(entry("tableHead"));
        QVERIFY(!shown("tableTitle"));
        QQuickItem* chooser = item("tableChooser");
        QVERIFY(chooser->isVisible());
        QCOMPARE(chooser->property("model").toStringList(), QStringList({"Rows (5)", "Other (1)"}));
        QCOMPARE(chooser->property("currentIndex").toInt(), 0);
        results_->setQuery(QStringLiteral("row"));

        QMetaObject::invokeMethod(chooser, "activated", Q_ARG(int, 1));
        QCOMPARE(results_->tableIndex(), 1);
        QCOMPARE(chooser->property("currentIndex").toInt(), 1);
        QCOMPARE(item("searchBox")->property("text").toString(), QString());
        QCOMPARE(entryValues("row", "cells"), QVariantList({QStringList({"only"})}));
    }

    // The key sequences of the tooltips: Ctrl+F to the search, Ctrl+E and Ctrl+P open the saves.
    void shortcuts() {
        QVERIFY(runWith());
        QTest::keyClick(window_, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(item("searchBox")->hasActiveFocus());

        struct Case {
            Qt::Key key;
            const char* suggested;
        };
        for (const Case& c : {Case{Qt::Key_E, "tallyvane-changes.csv"}, Case{Qt::Key_P, "tallyvane-report.html"}}) {
            QTest::keyClick(window_, c.key, Qt::ControlModifier);
            QObject* dialog = saveDialog();
            QVERIFY2(dialog, c.suggested);
            QCOMPARE(dialog->property("selectedFile").toUrl().fileName(), QLatin1String(c.suggested));
            cancelSave();
            QTRY_VERIFY(!saveDialog());
        }
    }

    // A save writes what the view showed when the button was pressed, wherever the result has
    // gone since, and confirms it; a failed write says why; cancelling does nothing.
    void savingWritesTheSnapshot() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(runWith(3));
        const std::string expected = tallyvane::csvText(harness_->controller().result()->tables.front());

        click(item("csvButton"));
        QObject* dialog = saveDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Save File"));
        QCOMPARE(dialog->property("nameFilters").toStringList(), QStringList({"All Files (*.*)"}));
        QCOMPARE(dialog->property("defaultSuffix").toString(), QStringLiteral("csv"));
        QCOMPARE(dialog->property("selectedFile").toUrl().fileName(), QStringLiteral("tallyvane-rows.csv"));
        auto* request = dialog->property("request").value<tallyvane::SaveRequest*>();
        QVERIFY(request);

        // The result moves on while the dialog is open.
        results_->selectTable(1);
        QVERIFY(runWith(7));

        const QString path = dir.filePath(QStringLiteral("rows.csv"));
        QCOMPARE(nextMessage([&] { request->write(QUrl::fromLocalFile(path), item("resultsView")); }),
                 QStringLiteral("Rows saved."));
        QCOMPARE(fileBytes(path), QByteArray::fromStdString(expected));

        const QString missing = dir.filePath(QStringLiteral("no such folder/rows.csv"));
        QVERIFY(nextMessage([&] {
                    request->write(QUrl::fromLocalFile(missing), item("resultsView"));
                }).startsWith(QStringLiteral("Could not save the file: ")));
        QVERIFY(!QFile::exists(missing));

        // The user left the view while the dialog was open: the file is written, quietly.
        const QString afterLeaving = dir.filePath(QStringLiteral("after leaving.csv"));
        QSignalSpy quiet(results_, &ResultsAdapter::transientMessage);
        request->write(QUrl::fromLocalFile(afterLeaving), nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(fileBytes(afterLeaving), QByteArray::fromStdString(expected), kWait);
        QTest::qWait(50);
        QCOMPARE(quiet.count(), 0);

        cancelSave();
        QTRY_VERIFY(!saveDialog());

        // The report: its own name and confirmation; cancelling writes and shows nothing.
        click(item("reportButton"));
        dialog = saveDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->property("defaultSuffix").toString(), QStringLiteral("html"));
        QCOMPARE(dialog->property("selectedFile").toUrl().fileName(), QStringLiteral("tallyvane-report.html"));
        QCOMPARE(nextMessage([&] { cancelSave(); }, 200), QStringLiteral("(no message)"));
        QTRY_VERIFY(!saveDialog());
    }

    // Where Qt would draw its own dialog, the program's own opens: a name typed without its
    // extension saves in the shown folder on Enter, and an existing file is replaced only once
    // the user confirms.
    void typedNamesSaveAndReplacingAsks() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(runWith(3));
        const QByteArray expected =
            QByteArray::fromStdString(tallyvane::csvText(harness_->controller().result()->tables.front()));
        const QString path = dir.filePath(QStringLiteral("mychanges.csv"));

        // Opens the dialog in the test's folder and types the name over the suggested one.
        const auto typeName = [&] {
            click(item("csvButton"));
            QObject* own = object("ownSaveDialog");
            QVERIFY(own);
            QTRY_VERIFY(own->property("opened").toBool());
            QCOMPARE(own->property("title").toString(), QStringLiteral("Save File"));
            QCOMPARE(object("saveButton")->property("text").toString(), QStringLiteral("Save"));
            QCOMPARE(object("fileNameBox")->property("text").toString(), QStringLiteral("tallyvane-rows.csv"));
            QVERIFY(object("fileNameBox")->property("activeFocus").toBool());
            own->setProperty("folder", QUrl::fromLocalFile(dir.path()));
            QMetaObject::invokeMethod(object("fileNameBox"), "selectAll");
            type(QStringLiteral("mychanges"));
        };

        typeName();
        QCOMPARE(nextMessage([&] { QTest::keyClick(window_, Qt::Key_Return); }), QStringLiteral("Rows saved."));
        QCOMPARE(fileBytes(path), expected);
        QTRY_VERIFY(!saveDialog());

        // The same name again: nothing is replaced until the user says so.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate) && old.write("old") == 3);
        old.close();
        typeName();
        QTest::keyClick(window_, Qt::Key_Return);
        QObject* question = object("replaceQuestion");
        QVERIFY(question);
        QTRY_VERIFY(question->property("opened").toBool());
        QCOMPARE(object("replaceText")->property("text").toString(),
                 QStringLiteral("A file named \"mychanges.csv\" already exists in this folder. Replacing it overwrites "
                                "its content."));
        QMetaObject::invokeMethod(question, "reject");
        QTRY_VERIFY(!question->property("visible").toBool());
        QCOMPARE(fileBytes(path), QByteArray("old"));
        QVERIFY(object("ownSaveDialog")->property("opened").toBool());  // back to the dialog

        QTest::keyClick(window_, Qt::Key_Return);
        QTRY_VERIFY(question->property("opened").toBool());
        QCOMPARE(nextMessage([&] { click(qobject_cast<QQuickItem*>(object("replaceButton"))); }),
                 QStringLiteral("Rows saved."));
        QCOMPARE(fileBytes(path), expected);
        QTRY_VERIFY(!saveDialog());
        QTRY_VERIFY(!object("ownSaveDialog"));
    }
};

QTEST_MAIN(ResultsViewTest)
#include "results_view_test.moc"
