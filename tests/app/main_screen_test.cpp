// The main screen, driven through the real frame offscreen: the file cards, the options, the
// error box, the run button and the results screen of narrow windows, the tool actions, the
// pick action's slots, the keyboard and what a screen reader can do. Any warning fails.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <type_traits>

#include "../state/fake_services.h"
#include "qt_test_support.h"
#include "shell/localisation.h"
#include "shell/qt/application_shell.h"
#include "shell/update_check.h"

using namespace tallyvane;

namespace {

// The layout changes at 980 pixels, so 1280 gives the form with the results beside it and 600
// gives the form alone, with the results on a screen of their own.
constexpr int kWideWidth = 1280;
constexpr int kNarrowWidth = 600;

// A previous payroll that passes, one that a check refuses as the current payroll, and an
// empty file.
constexpr const char* kTwoRows = "employee,gross\nE-1,100\nE-2,200\n";
// It loads like any other table. Only the run fails, because the "employee" column chosen from the
// previous payroll is not among the headers "staff" and "pay".
constexpr const char* kWithoutIds = "staff,pay\nA,1\n";

}  // namespace

// The tests share one pattern: init() makes fresh fakes, start() builds the frame on them, the
// test works the window through clicks, keys, drops and QML expressions, and cleanup() takes it
// all down. Much of what the program does finishes later in the event loop, so a step that depends
// on an earlier one waits for its visible effect with QTRY_VERIFY or QTRY_COMPARE before going on.
class MainScreenTest : public QObject {
    Q_OBJECT
private:
    // Set first in init() and checked last in cleanup(), so warnings raised while the view is
    // built or torn down count too.
    std::optional<testing::WarningRecorder> warnings_;
    std::unique_ptr<testing::FakeAssets> assets_;
    std::unique_ptr<testing::FakeLocales> locales_;
    std::unique_ptr<testing::FakeStore> store_;
    std::unique_ptr<testing::FakeHttp> http_;
    // Works on plain pointers to the four fakes above, so it has to go before they do. cleanup()
    // resets it explicitly, and the next init() replaces the fakes only after that.
    std::unique_ptr<ApplicationShell> shell_;
    std::unique_ptr<QQuickView> view_;
    // A new folder for each test, removed with its object, so names such as "prev.csv" can be used
    // again without finding an earlier test's content.
    std::unique_ptr<QTemporaryDir> files_;

    // Starts the program's frame in a shown view of the given width.
    [[nodiscard]] bool start(int width) {
        // The shell does not own these services. The fifth one, the opener of links, is left null
        // here, as the tests in this class do not open links.
        shell_ = std::make_unique<ApplicationShell>(ShellServices{
            assets_.get(), locales_.get(), store_.get(), http_.get(), nullptr, QStringLiteral(TALLYVANE_SOURCE_ROOT)});
        view_ = std::make_unique<QQuickView>();
        // Tall enough to show the whole form with five options, so clicks reach every control.
        view_->resize(width, 1600);
        // A frame that fails to start is reported before the window is shown, so the caller's
        // QVERIFY(start(...)) stops the test there.
        if (!shell_->start(*view_)) return false;
        view_->show();
        // Showing a window takes effect later. Mouse and key events sent before it is exposed
        // could miss the controls, so the tests only go on from here.
        return QTest::qWaitForWindowExposed(view_.get());
    }

    // Asked of the view on each call and not kept, so that find() searches the tree that is on
    // show now, also after a language switch.
    [[nodiscard]] QQuickItem* root() const { return view_->rootObject(); }

    // The item of that name under `from`, searched through the visual tree as well: the
    // delegates of a repeater have no object parent.
    [[nodiscard]] static QQuickItem* itemNamed(QQuickItem* from, const QString& objectName) {
        if (!from) return nullptr;
        // Two ways down are combined: findChild follows object parents, the loop below follows
        // visual children. Each visual child starts the same search again, so an item whose object
        // parent is a delegate is found too. The first match wins, and a null start yields null.
        if (auto* found = from->findChild<QQuickItem*>(objectName)) return found;
        for (QQuickItem* child : from->childItems()) {
            if (child->objectName() == objectName) return child;
            if (QQuickItem* found = itemNamed(child, objectName)) return found;
        }
        return nullptr;
    }

    // Visual items are looked for in both trees. Dialogs, actions and other objects that are no
    // items have only the object tree, so they are asked for as find<QObject>. That branch needs a
    // started view, as it uses the root without a check.
    template <class T = QQuickItem>
    [[nodiscard]] T* find(const QString& objectName) const {
        if constexpr (std::is_same_v<T, QQuickItem>) {
            return itemNamed(root(), objectName);
        } else {
            return root()->findChild<T*>(objectName);
        }
    }
    // Does the same below a given parent. A null parent, or one that is no item when an item is
    // wanted, yields null, so a chain such as text(part(card(...), "fileLine")) ends in an empty
    // string that the comparison then reports.
    template <class T = QQuickItem>
    [[nodiscard]] static T* part(QObject* parent, const char* objectName) {
        if constexpr (std::is_same_v<T, QQuickItem>) {
            return itemNamed(qobject_cast<QQuickItem*>(parent), QString::fromLatin1(objectName));
        } else {
            return parent ? parent->findChild<T*>(QString::fromLatin1(objectName)) : nullptr;
        }
    }

    [[nodiscard]] QQuickItem* card(const QString& slotId) const { return find(QStringLiteral("fileCard-") + slotId); }
    [[nodiscard]] QQuickItem* editor(const QString& fieldId) const { return find(QStringLiteral("editor-") + fieldId); }
    [[nodiscard]] QObject* pickDialog() const { return find<QObject>(QStringLiteral("pickDialog")); }

    // A QML expression in the root's scope, where the Tallyvane module is imported.
    QVariant evaluate(const QString& expression) const {
        // The root's context carries the imports that make names such as Review, Results and
        // Localisation known to the expression.
        QQmlExpression qml(qmlContext(root()), root(), expression);
        const QVariant value = qml.evaluate();
        // A failed expression yields an invalid value, which reads as false or as an empty string
        // and could satisfy a negated condition. The warning makes sure that the test fails all
        // the same, through the recorder.
        if (qml.hasError()) qWarning("%s", qPrintable(qml.error().toString()));
        return value;
    }

    // An item that was not found reads as empty text, so the comparison fails with both strings
    // shown where a null pointer would have ended the program.
    [[nodiscard]] static QString text(QObject* item) { return item ? item->property("text").toString() : QString(); }
    // The tooltip is an attached property, which a plain property() call does not reach.
    // QQmlProperty resolves "ToolTip" through the item's own context. The item must not be null.
    [[nodiscard]] static QString toolTip(QObject* item) {
        return QQmlProperty(item, QStringLiteral("ToolTip.text"), qmlContext(item)).read().toString();
    }

    // Sends the click to the window at the item's centre, so whatever lies on top at that point
    // receives it; popups must be closed and screens must have slid in first. A failed QVERIFY in
    // a helper marks the test as failed but returns only from the helper, and the calling test
    // runs on.
    void click(QQuickItem* item) {
        QVERIFY(item);
        QTest::mouseClick(view_.get(), Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    // Sends only the first combination of the sequence, which is enough for shortcuts of one
    // stroke such as Ctrl+Shift+O.
    void pressKeys(const QKeySequence& keys) {
        const QKeyCombination combination = keys[0];
        QTest::keyClick(view_.get(), combination.key(), combination.keyboardModifiers());
    }

    // A file in the test's own folder, as the dialog would hand it over.
    [[nodiscard]] QUrl file(const QString& name, const QByteArray& bytes) const {
        // Opening for writing empties a file that is already there, so a second call with the same
        // name replaces its content.
        QFile out(files_->filePath(name));
        // A short write counts as a failure as well. The program is ended at once, because a test
        // on a half-written payroll would fail for a misleading reason.
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
        // The local QFile closes when the function returns, so the bytes are in the file by the
        // time the caller loads it.
        return QUrl::fromLocalFile(out.fileName());
    }

    // What the pick dialog's acceptance does with the chosen file.
    void acceptPick(const QString& slotId, const QUrl& url) {
        // Passes by the dialog and calls the form's own method. The verification covers only that
        // the method was found and called; the reading goes on afterwards, so callers wait for the
        // card's "loaded" or for an error.
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("formPanel")), "loadFile", Q_ARG(QString, slotId),
                                          Q_ARG(QUrl, url)));
    }

    // Plays a whole drag at the target's centre: enter, move, drop. The order matters, since the
    // window hands a drop to the item that accepted the drag when it entered. The events only
    // point to the mime data, which is why it lives until the last of them has been sent.
    void dropOn(QQuickItem* target, const QUrl& url) {
        QVERIFY(target);
        QMimeData data;
        data.setUrls({url});
        const QPoint at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers at once and returns when the event has been handled, so the three
        // steps cannot overtake each other and the stack objects stay valid.
        QCoreApplication::sendEvent(view_.get(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view_.get(), &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view_.get(), &drop);
    }

    // Switches to `language` with its Translation file of the source tree and waits until the
    // screen is built again in it; English stays as it is.
    void switchLanguage(const QString& language) {
        if (language == QLatin1String("en")) return;
        QFile translations(QStringLiteral(TALLYVANE_SOURCE_ROOT "/assets/l10n/%1.json").arg(language));
        QVERIFY(translations.open(QIODevice::ReadOnly));
        // The fake assets must hold the file before the language is set, or there would be no
        // sentences to show in it.
        assets_->files["assets/l10n/" + language.toStdString() + ".json"] = translations.readAll().toStdString();
        (void)evaluate(QStringLiteral("Localisation.setLanguage('%1')").arg(language));
        // The rebuild follows later. Item pointers taken before the switch must not be used after
        // it; look the items up again.
        QTRY_COMPARE(root()->property("language").toString(), language);
    }

    // Triggers the "Sample" tool action, whichever way the header shows it.
    void loadSamples() {
        // Triggering the action itself works in both layouts, whether it is shown as a button or
        // sits in the closed menu.
        QVERIFY(QMetaObject::invokeMethod(find<QObject>(QStringLiteral("sampleAction")), "trigger"));
        QTRY_VERIFY(evaluate(QStringLiteral("Review.allInputsLoaded")).toBool());
    }

    // Runs the check from the run button; whether it produced a result.
    [[nodiscard]] bool runFromButton() {
        // The click needs an enabled button in sight, so both files have to be loaded and the
        // required columns chosen before.
        click(find(QStringLiteral("runButton")));
        // A refused run ends with busy false and no result, which gives false; so does a run that
        // is still busy when the wait times out. Tests of a refusal therefore check for
        // !runFromButton().
        return QTest::qWaitFor([this] { return !evaluate(QStringLiteral("Review.busy")).toBool(); }) &&
               evaluate(QStringLiteral("Results.hasResult")).toBool();
    }

    // The depth is 1 with the form alone and 2 with the results screen on top of it.
    [[nodiscard]] int navigationDepth() const { return find(QStringLiteral("navigation"))->property("depth").toInt(); }

    [[nodiscard]] static QAccessibleInterface* accessible(QObject* item) {
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }

    // Where the keyboard focus is: the control's name and the card or editor it sits in.
    [[nodiscard]] QString focusPlace() const {
        // Climbs from the focused item through its object parents. The first name met is the
        // control, and a card or an editor further up is put in front of it. A focused "dropDown"
        // inside "editor-id" gives "editor-id/dropDown", while the run button, which sits in
        // neither, gives "runButton". With no focus the result is empty.
        QString place;
        for (QObject* item = view_->activeFocusItem(); item; item = item->parent()) {
            const QString name = item->objectName();
            if (place.isEmpty() && !name.isEmpty()) place = name;
            if (name.startsWith(QStringLiteral("fileCard-")) || name.startsWith(QStringLiteral("editor-")))
                return name + QLatin1Char('/') + place;
        }
        return place;
    }

private slots:
    // Qt Test calls this before each test function and before each row of its data. The recorder
    // comes first so that it hears all that follows. The localisation and the update checks are
    // shared by the whole process, so they are reset in case an earlier test left something in
    // them.
    void init() {
        warnings_.emplace();
        resetLocalisation();
        resetUpdateChecks();
        assets_ = std::make_unique<testing::FakeAssets>();
        locales_ = std::make_unique<testing::FakeLocales>();
        // Fixes the language the program starts in, as the expected sentences are the English ones
        // whatever the machine running the tests is set to.
        locales_->locales = {"en-US"};
        store_ = std::make_unique<testing::FakeStore>();
        http_ = std::make_unique<testing::FakeHttp>();
        files_ = std::make_unique<QTemporaryDir>();
        QVERIFY(files_->isValid());
    }

    // Runs after failed tests too. The view goes first, as its items use what the shell provides,
    // then the shell, which uses the fakes, and only then the shared state. The warnings are
    // judged last, so that the teardown is covered.
    void cleanup() {
        view_.reset();
        shell_.reset();
        resetLocalisation();
        resetUpdateChecks();
        testing::expectNoWarnings(warnings_);
    }

    void startsWaitingForBothFiles() {
        QVERIFY(start(kWideWidth));
        struct Card {
            const char* slot;
            int step;
            const char* hint;
        };
        // Each card must show its place in the order, its own hint in place of a file name, and
        // the same wording on its button.
        for (const Card& expected : {Card{"prev", 1, "CSV or XLSX: employee ID, gross pay, bank account"},
                                     Card{"cur", 2, "Same columns as the previous one"}}) {
            QQuickItem* slotCard = card(QString::fromLatin1(expected.slot));
            QVERIFY2(slotCard, expected.slot);
            QCOMPARE(slotCard->property("step").toInt(), expected.step);
            QVERIFY(!slotCard->property("loaded").toBool());
            QCOMPARE(text(part(slotCard, "fileLine")), QString::fromLatin1(expected.hint));
            QCOMPARE(text(part(slotCard, "chooseButton")), QStringLiteral("Choose CSV or XLSX"));
        }
        // Only the threshold is offered until the previous payroll is loaded.
        for (const char* field : {"id", "gross", "bank", "name"})
            QVERIFY2(!editor(QString::fromLatin1(field))->isVisible(), field);
        // The threshold does not depend on any file, so it can be shown with its default of 10
        // right away, while the column editors have no headers to offer yet.
        QVERIFY(editor(QStringLiteral("change"))->isVisible());
        QCOMPARE(text(part(editor(QStringLiteral("change")), "numberBox")), QStringLiteral("10"));
        // With nothing loaded there is nothing to run, to report or to wait for, so the button is
        // disabled and both the error box and the busy sign are hidden.
        QVERIFY(!find(QStringLiteral("runButton"))->isEnabled());
        QVERIFY(!find(QStringLiteral("errorBox"))->isVisible());
        QVERIFY(!find(QStringLiteral("busyIndicator"))->isVisible());
        QCOMPARE(text(find(QStringLiteral("privacyNote"))),
                 QStringLiteral("Your files are read on this device and never uploaded."));
    }

    void sampleLoadsBothFilesAndChoosesTheColumns() {
        QVERIFY(start(kWideWidth));
        loadSamples();
        // The two samples differ in length, 5 rows against 6, so files that landed in each other's
        // slot would show here.
        QCOMPARE(text(part(card(QStringLiteral("prev")), "fileLine")), QStringLiteral("sample-prev.csv · 5 rows"));
        QCOMPARE(text(part(card(QStringLiteral("cur")), "fileLine")), QStringLiteral("sample-cur.csv · 6 rows"));
        for (const char* slot : {"prev", "cur"}) {
            QVERIFY(card(QString::fromLatin1(slot))->property("loaded").toBool());
            QCOMPARE(text(part(card(QString::fromLatin1(slot)), "chooseButton")), QStringLiteral("Replace file"));
        }
        struct Column {
            const char* field;
            const char* shown;
            bool offersNone;
        };
        // The employee ID and the gross pay are required, so their lists hold columns only. The
        // bank account and the name may be left out, so their lists begin with "(none)".
        for (const Column& expected : {Column{"id", "employee", false}, Column{"gross", "gross", false},
                                       Column{"bank", "bank_account", true}, Column{"name", "name", true}}) {
            QQuickItem* fieldEditor = editor(QString::fromLatin1(expected.field));
            QVERIFY2(fieldEditor->isVisible(), expected.field);
            auto* dropDown = part(fieldEditor, "dropDown");
            // The box gets its text after the headers have come in, so this waits; the list read
            // after it is then filled.
            QTRY_COMPARE(dropDown->property("displayText").toString(), QString::fromLatin1(expected.shown));
            const QStringList entries = dropDown->property("model").toStringList();
            // Compares two truth values: the first entry must be "(none)" for an optional column
            // and must be something else for a required one.
            QCOMPARE(entries.first() == QStringLiteral("(none)"), expected.offersNone);
        }
        QCOMPARE(text(part(editor(QStringLiteral("change")), "numberBox")), QStringLiteral("10"));
        QVERIFY(find(QStringLiteral("runButton"))->isEnabled());
    }

    // Headers that name neither the employee ID nor the gross pay: both drop-downs show the
    // placeholder, not a column, and choosing the first column takes.
    void dropDownsShowOnlyTheChosenColumn() {
        QVERIFY(start(kWideWidth));
        // The columns are separated by semicolons and named in German. By position they are 0
        // Personalnummer, 1 Name, 2 Bruttolohn and 3 IBAN, and the choices below use these
        // numbers.
        const QByteArray german = "Personalnummer;Name;Bruttolohn;IBAN\n1;A;100;DE1\n2;B;200;DE2\n";
        for (const QString& slot : {QStringLiteral("prev"), QStringLiteral("cur")}) {
            acceptPick(slot, file(slot + QStringLiteral(".csv"), german));
            QTRY_VERIFY(card(slot)->property("loaded").toBool());
        }
        auto* id = part(editor(QStringLiteral("id")), "dropDown");
        auto* gross = part(editor(QStringLiteral("gross")), "dropDown");
        QVERIFY(id && gross);
        QTRY_VERIFY(id->isVisible());
        for (QQuickItem* box : {id, gross})
            QCOMPARE(box->property("displayText").toString(), QStringLiteral("Choose a column"));
        // A required column's list has no "(none)" in front, so an index in the list is also the
        // index of the column.
        QCOMPARE(id->property("model").toStringList().first(), QStringLiteral("Personalnummer"));

        // Chosen through the list, as the user does: gross pay first, then the first entry for the ID.
        const auto choose = [this](QQuickItem* box, int index) {
            click(box);
            auto* popup = box->property("popup").value<QObject*>();
            QTRY_VERIFY(popup->property("opened").toBool());
            auto* list = popup->property("contentItem").value<QQuickItem*>();
            QQuickItem* entry = nullptr;
            // The list makes its entries as they are needed and returns null for one that is not
            // there yet. The comma expression repeats the call in each attempt until an entry
            // comes back.
            QTRY_VERIFY((QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, entry),
                                                   Q_ARG(int, index)),
                         entry != nullptr));
            click(entry);
            // The popup has to be gone before the next click, which would otherwise land on it and
            // not on the other box.
            QTRY_VERIFY(!popup->property("visible").toBool());
        };
        choose(gross, 2);
        QTRY_COMPARE(gross->property("displayText").toString(), QStringLiteral("Bruttolohn"));
        // Choosing the gross pay must not fill in the ID as a side effect.
        QCOMPARE(id->property("displayText").toString(), QStringLiteral("Choose a column"));
        // Index 0 is the edge case: going from no choice to the first entry has to count as a
        // change, though an unset index could easily be mistaken for 0.
        choose(id, 0);
        QTRY_COMPARE(id->property("displayText").toString(), QStringLiteral("Personalnummer"));
        QCOMPARE(editor(QStringLiteral("id"))->property("chosenIndex").toInt(), 0);
        // With both required columns chosen by hand, the run goes through although the headers
        // were not recognised.
        QVERIFY(runFromButton());
    }

    // What the check left out is said beside the summary: no bank column, an unreadable gross pay.
    void noticesSayWhatTheCheckLeftOut() {
        QVERIFY(start(kWideWidth));
        acceptPick(QStringLiteral("prev"), file(QStringLiteral("prev.csv"), kTwoRows));
        QTRY_VERIFY(card(QStringLiteral("prev"))->property("loaded").toBool());
        // The header is row 1 and E-1 is row 2, so the unreadable "n/a" of E-2 is in row 3, the
        // number the notice below gives.
        acceptPick(QStringLiteral("cur"), file(QStringLiteral("cur.csv"), "employee,gross\nE-1,100\nE-2,n/a\n"));
        QTRY_VERIFY(evaluate(QStringLiteral("Review.allInputsLoaded")).toBool());
        QVERIFY(runFromButton());
        // The notices of the overview on show (the page may hold others in reserve, hidden).
        const auto shownNotices = [this] {
            QStringList texts;
            QList<QQuickItem*> lists;
            // A std::function and not a plain lambda, because the walk calls itself. It gathers
            // the lists over the visual tree, hidden ones included; the loop after it sorts those
            // out.
            const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
                if (item->objectName() == QLatin1String("noticeList")) lists.append(item);
                for (QQuickItem* child : item->childItems()) collect(child);
            };
            // The walk uses its start item without a check, so this needs the wide window, where
            // the results area is there from the start.
            collect(find(QStringLiteral("resultsArea")));
            for (QQuickItem* list : lists) {
                if (!list->isVisible()) continue;
                for (QQuickItem* notice : list->childItems()) {
                    // Only the direct children of a list are looked at, and the prefix tells the
                    // notices from helper items such as a repeater.
                    if (notice->objectName().startsWith(QLatin1String("notice")))
                        texts.append(accessible(notice)->text(QAccessible::Name));
                }
            }
            return texts;
        };
        // The lambda is called again in each attempt, so lists that appear late are found. The
        // order counts too: the missing column comes before the unreadable amount.
        QTRY_COMPARE(shownNotices(),
                     QStringList({QStringLiteral("No bank account column is chosen, so changed bank accounts and bank "
                                                 "accounts shared by two people were not checked."),
                                  QStringLiteral("The gross pay in row 3 of the current payroll could not be read and "
                                                 "counts as 0.")}));

        // The samples name a bank column and read every amount: no notice.
        loadSamples();
        QVERIFY(runFromButton());
        QTRY_COMPARE(shownNotices(), QStringList());
    }

    // Saving under the name of a payroll being checked is refused, without asking to replace it.
    void saveRefusesAPayrollBeingChecked() {
        QVERIFY(start(kWideWidth));
        const QUrl previous = file(QStringLiteral("prev.csv"), kTwoRows);
        acceptPick(QStringLiteral("prev"), previous);
        QTRY_VERIFY(card(QStringLiteral("prev"))->property("loaded").toBool());
        // The second file differs from the first, E-3 in place of E-2, so the check has something
        // to report and to save.
        acceptPick(QStringLiteral("cur"), file(QStringLiteral("cur.csv"), "employee,gross\nE-1,100\nE-3,300\n"));
        QTRY_VERIFY(evaluate(QStringLiteral("Review.allInputsLoaded")).toBool());
        QVERIFY(runFromButton());
        pressKeys(QKeySequence(Qt::CTRL | Qt::Key_E));
        // The pointer is looked up in each attempt, as the dialog may come into being only after
        // the key press, and then has to finish opening.
        QObject* own = nullptr;
        // The dialogs belong to the window, outside the screen's own items.
        QTRY_VERIFY((own = view_->findChild<QObject*>(QStringLiteral("ownSaveDialog"))) &&
                    own->property("opened").toBool());
        // Points the dialog at the folder that holds prev.csv, so that the name typed below meets
        // the payroll being checked.
        own->setProperty("folder", QUrl::fromLocalFile(files_->path()));
        auto* name = view_->findChild<QQuickItem*>(QStringLiteral("fileNameBox"));
        // The name box must have the focus, because the keys below go to the window and reach
        // whichever item is focused.
        QVERIFY(name && name->hasActiveFocus());
        // With the suggested name selected, the first letter typed replaces it.
        QMetaObject::invokeMethod(name, "selectAll");
        // Typed without an ending. The refusal expected below can only come if "prev" is taken to
        // mean prev.csv.
        for (const char c : QByteArray("prev")) QTest::keyClick(view_.get(), c);
        QTest::keyClick(view_.get(), Qt::Key_Return);
        auto* bar = find(QStringLiteral("messageBar"));
        QTRY_VERIFY(bar->property("shown").toBool());
        QCOMPARE(text(bar), QStringLiteral("Could not save the file: It is one of the payroll files being checked"));
        const QObject* question = view_->findChild<QObject*>(QStringLiteral("replaceQuestion"));
        // The question may never have been created, which is just as good as its being hidden: in
        // both cases the user was not asked.
        QVERIFY(!question || !question->property("visible").toBool());
        QFile kept(previous.toLocalFile());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The message alone would not prove that the file was spared, so its bytes are compared
        // with those written at the start.
        QCOMPARE(kept.readAll(), QByteArray(kTwoRows));
    }

    // The rows lie on both sides of the limit: 980 still counts as wide and 979 is the first
    // narrow width, so a limit off by one pixel fails one of them.
    void runOpensTheResultsScreenOnlyWhenNarrow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("resultsScreen");
        QTest::newRow("wide") << kWideWidth << false;
        QTest::newRow("exactly 980 is wide") << 980 << false;
        QTest::newRow("979 is narrow") << 979 << true;
    }

    void runOpensTheResultsScreenOnlyWhenNarrow() {
        QFETCH(int, width);
        QFETCH(bool, resultsScreen);
        QVERIFY(start(width));
        // The layout is checked before the run, so that a wrong depth after it can be traced to
        // the run and not to the width.
        QCOMPARE(find(QStringLiteral("mainScreen"))->property("wide").toBool(), !resultsScreen);
        // Wide: the results view sits beside the 440-pixel form.
        QCOMPARE(find(QStringLiteral("resultsArea")) != nullptr, !resultsScreen);
        // When narrow, the form fills the window, so at 979 it must be 979 wide; when wide, it
        // keeps its fixed 440.
        QCOMPARE(find(QStringLiteral("formPanel"))->width(), resultsScreen ? qreal(width) : 440.0);
        loadSamples();
        QVERIFY(runFromButton());
        // A narrow window goes to the results by itself after the run, which takes the depth from
        // 1 to 2; a wide one stays at 1, as the results are already in sight.
        QTRY_COMPARE(navigationDepth(), resultsScreen ? 2 : 1);
        if (!resultsScreen) return;
        QCOMPARE(text(find(QStringLiteral("resultsTitle"))), QStringLiteral("Results"));
        // The results area, which did not exist in the narrow form, now has to be inside the
        // results screen.
        QVERIFY(find(QStringLiteral("resultsScreen"))->findChild<QQuickItem*>(QStringLiteral("resultsArea")));
        // Once the screen has slid in, its back button is where a click lands.
        QTRY_VERIFY(!find(QStringLiteral("navigation"))->property("busy").toBool());
        click(find(QStringLiteral("backButton")));
        QTRY_COMPARE(navigationDepth(), 1);
        QVERIFY(find(QStringLiteral("mainScreen"))->isVisible());
    }

    // A window narrowed with a result on screen opens the results screen; back on the form,
    // the result is offered until it is gone.
    void narrowingWithAResultKeepsItInReach() {
        // Goes through the widths in turn: narrow and wide again without a result, then narrow
        // with one. Only the last may open the results screen, which shows that the result and not
        // the resizing alone is the cause.
        QVERIFY(start(kWideWidth));
        view_->resize(kNarrowWidth, view_->height());  // without a result: the form alone
        QTRY_VERIFY(!find(QStringLiteral("mainScreen"))->property("wide").toBool());
        QCOMPARE(navigationDepth(), 1);
        view_->resize(kWideWidth, view_->height());
        QTRY_VERIFY(find(QStringLiteral("mainScreen"))->property("wide").toBool());
        loadSamples();
        QVERIFY(runFromButton());
        // The result is shown beside the form, so the run itself must not have opened the screen;
        // otherwise the check after the narrowing would prove nothing.
        QCOMPARE(navigationDepth(), 1);

        view_->resize(kNarrowWidth, view_->height());
        QTRY_COMPARE(navigationDepth(), 2);
        QVERIFY(find(QStringLiteral("resultsScreen"))->findChild<QQuickItem*>(QStringLiteral("resultsArea")));
        // While a screen slides, its buttons are not yet where they will be, so the click waits
        // for the end of the movement.
        QTRY_VERIFY(!find(QStringLiteral("navigation"))->property("busy").toBool());
        click(find(QStringLiteral("backButton")));
        QTRY_COMPARE(navigationDepth(), 1);
        // Going back must not lose the result: this button is the way to it from the narrow form.
        auto* showResults = find(QStringLiteral("showResultsButton"));
        QVERIFY(showResults && showResults->isVisible());
        QCOMPARE(text(showResults), QStringLiteral("Show results"));
        QTRY_VERIFY(!find(QStringLiteral("navigation"))->property("busy").toBool());
        click(showResults);
        QTRY_COMPARE(navigationDepth(), 2);

        QTRY_VERIFY(!find(QStringLiteral("navigation"))->property("busy").toBool());
        click(find(QStringLiteral("backButton")));
        QTRY_COMPARE(navigationDepth(), 1);
        (void)evaluate(QStringLiteral("Review.startOver()"));
        // Starting over drops the result. The button still exists, which is why its visibility is
        // checked and not its absence.
        QTRY_VERIFY(!find(QStringLiteral("showResultsButton"))->isVisible());
    }

    // "stored" is what the controller keeps and "sentence" is what the box shows. They are the
    // same in English and differ in the other languages. An empty "source" means that no payroll
    // is named above the sentence.
    void errorBoxShowsTheFailureInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("previous");
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("source");  // the payroll it concerns, named above the sentence
        const QString empty = QStringLiteral("The file is empty.");
        const QString noIds =
            QStringLiteral("The current payroll has no \"employee\" column. Use the same column names in both files.");
        // An empty previous file fails while it is being read, so no run is needed, and the error
        // can be pinned to one payroll.
        QTest::newRow("import error") << QStringLiteral("en") << QByteArray() << QByteArray(kTwoRows) << empty << empty
                                      << QStringLiteral("Previous payroll");
        // Both files load and the run is refused. The sentence itself says which payroll it is
        // about, so no source is expected.
        QTest::newRow("analysis error") << QStringLiteral("en") << QByteArray(kTwoRows) << QByteArray(kWithoutIds)
                                        << noIds << noIds << QString();
        // The controller keeps the English sentence; the box shows it in the language, its
        // values (a column's name) as they stand.
        QTest::newRow("import error, in German")
            << QStringLiteral("de") << QByteArray() << QByteArray(kTwoRows) << empty
            << QStringLiteral("Die Datei ist leer.") << QStringLiteral("Vorherige Lohnabrechnung");
        QTest::newRow("analysis error, in German")
            << QStringLiteral("de") << QByteArray(kTwoRows) << QByteArray(kWithoutIds) << noIds
            << QStringLiteral(
                   "Die aktuelle Lohnabrechnung hat keine Spalte „employee“. Verwenden Sie in beiden Dateien "
                   "dieselben Spaltennamen.")
            << QString();
        // The column's name stays as it is in the file. The invisible characters U+2068 and U+2069
        // around it isolate its direction, so that the Latin word does not disturb the order of
        // the right-to-left sentence.
        QTest::newRow("analysis error, in Arabic")
            << QStringLiteral("ar") << QByteArray(kTwoRows) << QByteArray(kWithoutIds) << noIds
            << QStringLiteral(
                   "\u0644\u0627 \u064A\u062D\u062A\u0648\u064A \u0643\u0634\u0641 "
                   "\u0627\u0644\u0631\u0648\u0627\u062A\u0628 "
                   "\u0627\u0644\u062D\u0627\u0644\u064A \u0639\u0644\u0649 \u0627\u0644\u0639\u0645\u0648\u062F "
                   "\u00AB\u2068employee\u2069\u00BB. \u0627\u0633\u062A\u062E\u062F\u0645 "
                   "\u0623\u0633\u0645\u0627\u0621 "
                   "\u0627\u0644\u0623\u0639\u0645\u062F\u0629 \u0646\u0641\u0633\u0647\u0627 \u0641\u064A "
                   "\u0627\u0644\u0645\u0644\u0641\u064A\u0646.")
            << QString();
    }

    // In a narrow window, so that a failed run shows that the results screen stays shut.
    void errorBoxShowsTheFailureInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QByteArray, previous);
        QFETCH(QByteArray, current);
        QFETCH(QString, stored);
        QFETCH(QString, sentence);
        QFETCH(QString, source);
        QVERIFY(start(kNarrowWidth));
        // Before any file is loaded, so that the error comes up in a screen already built in the
        // language.
        switchLanguage(language);
        // The current payroll first: a successful load clears an earlier load's error.
        acceptPick(QStringLiteral("cur"), file(QStringLiteral("cur.csv"), current));
        QTRY_VERIFY(card(QStringLiteral("cur"))->property("loaded").toBool());
        acceptPick(QStringLiteral("prev"), file(QStringLiteral("prev.csv"), previous));
        // The file is read on a worker first: wait for its table or its error.
        QTRY_VERIFY(card(QStringLiteral("prev"))->property("loaded").toBool() ||
                    !evaluate(QStringLiteral("Review.error")).toString().isEmpty());
        // In the import rows the previous payroll never loads, so there is nothing to run. In the
        // analysis rows both files are loaded and the run has to fail.
        if (evaluate(QStringLiteral("Review.allInputsLoaded")).toBool()) QVERIFY(!runFromButton());

        auto* box = find(QStringLiteral("errorBox"));
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(evaluate(QStringLiteral("Review.error")).toString(), stored);
        QCOMPARE(text(part(box, "errorText")), sentence);
        QCOMPARE(part(box, "errorSource")->isVisible(), !source.isEmpty());
        QCOMPARE(text(part(box, "errorSource")), source);
        QAccessibleInterface* reader = accessible(box);
        QVERIFY(reader);
        // A screen reader gets source and sentence as one text, such as "Previous payroll: The
        // file is empty.", or the sentence alone where there is no source.
        QCOMPARE(reader->text(QAccessible::Name),
                 source.isEmpty() ? sentence : source + QStringLiteral(": ") + sentence);
        QCOMPARE(navigationDepth(), 1);
    }

    // Ctrl+Enter in a short window: the refused run's error is scrolled into view and takes
    // the keyboard focus, where a screen reader reads it.
    void aRefusedRunBringsItsErrorIntoViewAndFocus() {
        QVERIFY(start(kWideWidth));
        // At 560 the form no longer fits, so the error box can come to lie outside the visible
        // part and has to be scrolled to.
        view_->resize(kWideWidth, 560);
        acceptPick(QStringLiteral("prev"), file(QStringLiteral("prev.csv"), kTwoRows));
        QTRY_VERIFY(card(QStringLiteral("prev"))->property("loaded").toBool());
        acceptPick(QStringLiteral("cur"), file(QStringLiteral("cur.csv"), kWithoutIds));
        QTRY_VERIFY(evaluate(QStringLiteral("Review.allInputsLoaded")).toBool());
        auto* panel = find(QStringLiteral("formPanel"));
        // The form starts at the top. A panel that had already scrolled would make the check below
        // pass without the run having moved anything.
        QCOMPARE(panel->property("contentY").toReal(), 0.0);
        pressKeys(QKeySequence(Qt::CTRL | Qt::Key_Return));
        auto* box = find(QStringLiteral("errorBox"));
        QTRY_VERIFY(box->hasActiveFocus());
        // The box is measured in the panel's coordinates, where the visible part reaches from 0 to
        // the panel's height. Both edges must lie within it, so a box that is half in view fails.
        const QRectF shown = box->mapRectToItem(panel, QRectF(0, 0, box->width(), box->height()));
        QVERIFY2(shown.top() >= 0 && shown.bottom() <= panel->height(), "the error box is out of view");
        // The role and the focused state are what make a screen reader speak the error without the
        // user looking for it.
        QCOMPARE(accessible(box)->role(), QAccessible::AlertMessage);
        QVERIFY(accessible(box)->state().focused);
    }

    // One payroll alone must not be enough, whichever it is, and two are enough only while no run
    // is going on.
    void runButtonFollowsTheState_data() {
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("nothing loaded") << QStringList() << false << false;
        QTest::newRow("previous payroll only") << QStringList{QStringLiteral("prev")} << false << false;
        QTest::newRow("current payroll only") << QStringList{QStringLiteral("cur")} << false << false;
        QTest::newRow("both loaded") << QStringList{QStringLiteral("prev"), QStringLiteral("cur")} << false << true;
        QTest::newRow("while a run is under way")
            << QStringList{QStringLiteral("prev"), QStringLiteral("cur")} << true << false;
    }

    void runButtonFollowsTheState() {
        QFETCH(QStringList, loaded);
        QFETCH(bool, running);
        QFETCH(bool, enabled);
        QVERIFY(start(kWideWidth));
        for (const QString& slot : loaded) {
            acceptPick(slot, file(slot + QStringLiteral(".csv"), kTwoRows));
            QTRY_VERIFY(card(slot)->property("loaded").toBool());
        }
        // The next checks follow without returning to the event loop, so they see the run still
        // under way however quick it is.
        if (running) (void)evaluate(QStringLiteral("Review.run()"));
        QCOMPARE(find(QStringLiteral("runButton"))->isEnabled(), enabled);
        QCOMPARE(find(QStringLiteral("busyIndicator"))->isVisible(), running);
        // The file buttons and the tool actions stay usable meanwhile.
        for (const char* slot : {"prev", "cur"})
            QVERIFY(part(card(QString::fromLatin1(slot)), "chooseButton")->isEnabled());
        // These stay enabled with nothing loaded as well, since the checks apply to each row of
        // the data.
        QVERIFY(find(QStringLiteral("sampleActionButton"))->isEnabled());
        QVERIFY(find(QStringLiteral("startOverActionButton"))->isEnabled());
        // Waiting for the end shows that the button comes back, and keeps the run from reaching
        // into the teardown.
        if (running) QTRY_VERIFY(find(QStringLiteral("runButton"))->isEnabled());
    }

    void pickingAndDroppingLoadTheCardsSlot_data() {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("drop");
        QTest::newRow("pick previous") << QStringLiteral("prev") << QStringLiteral("cur") << false;
        QTest::newRow("pick current") << QStringLiteral("cur") << QStringLiteral("prev") << false;
        QTest::newRow("drop on previous") << QStringLiteral("prev") << QStringLiteral("cur") << true;
        QTest::newRow("drop on current") << QStringLiteral("cur") << QStringLiteral("prev") << true;
    }

    // Both ways must lead to the same result: the file in the slot of the card used and the other
    // slot still empty. The file name is the same for both slots, so only the card decides where
    // it goes.
    void pickingAndDroppingLoadTheCardsSlot() {
        QFETCH(QString, slot);
        QFETCH(QString, other);
        QFETCH(bool, drop);
        QVERIFY(start(kWideWidth));
        const QUrl url = file(QStringLiteral("payroll.csv"), kTwoRows);
        if (drop) {
            dropOn(card(slot), url);
        } else {
            click(part(card(slot), "chooseButton"));
            // The slot is set as soon as the button is clicked, before the dialog has opened, and
            // it tells the acceptance later where the file belongs.
            QCOMPARE(pickDialog()->property("slotId").toString(), slot);
            // The dialog's title names the payroll it picks for.
            QCOMPARE(pickDialog()->property("title").toString(), slot == QLatin1String("prev")
                                                                     ? QStringLiteral("Previous payroll")
                                                                     : QStringLiteral("Current payroll"));
            QTRY_VERIFY(pickDialog()->property("visible").toBool());
            // The dialog is closed without a choice and its acceptance is played by acceptPick(),
            // with the slot the dialog still remembers.
            QVERIFY(QMetaObject::invokeMethod(pickDialog(), "close"));
            acceptPick(pickDialog()->property("slotId").toString(), url);
        }
        QTRY_COMPARE(text(part(card(slot), "fileLine")), QStringLiteral("payroll.csv · 2 rows"));
        QVERIFY(!card(other)->property("loaded").toBool());
    }

    // An empty "pickedSlot" stands for the shortcuts that run the check; the others name the slot
    // the dialog should open for.
    void shortcutsTriggerTheirActions_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("pickedSlot");
        QTest::newRow("Ctrl+O picks the previous payroll")
            << QKeySequence(Qt::CTRL | Qt::Key_O) << QStringLiteral("prev");
        QTest::newRow("Ctrl+Shift+O picks the current payroll")
            << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O) << QStringLiteral("cur");
        // Key_Enter is the key on the number pad and Key_Return the one in the main block. They
        // are separate keys to Qt, so each has a row.
        QTest::newRow("Ctrl+Enter runs the check") << QKeySequence(Qt::CTRL | Qt::Key_Enter) << QString();
        QTest::newRow("Ctrl+Return runs the check") << QKeySequence(Qt::CTRL | Qt::Key_Return) << QString();
    }

    void shortcutsTriggerTheirActions() {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, pickedSlot);
        QVERIFY(start(kWideWidth));
        // Loaded for the sake of the two run shortcuts, which have nothing to check without both
        // files.
        loadSamples();
        pressKeys(keys);
        if (pickedSlot.isEmpty()) {
            QTRY_VERIFY(evaluate(QStringLiteral("Results.hasResult")).toBool());
            return;
        }
        QTRY_VERIFY(pickDialog()->property("visible").toBool());
        QCOMPARE(pickDialog()->property("slotId").toString(), pickedSlot);
        QVERIFY(QMetaObject::invokeMethod(pickDialog(), "close"));
    }

    void tooltipsNameTheShortcuts() {
        QVERIFY(start(kWideWidth));
        // Shortcuts are written differently from system to system, so the expected text goes
        // through the same conversion and is not spelled out.
        const auto native = [](QKeySequence keys) { return keys.toString(QKeySequence::NativeText); };
        QCOMPARE(toolTip(part(card(QStringLiteral("prev")), "chooseButton")),
                 native(QKeySequence(Qt::CTRL | Qt::Key_O)));
        QCOMPARE(toolTip(part(card(QStringLiteral("cur")), "chooseButton")),
                 native(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)));
        QCOMPARE(toolTip(find(QStringLiteral("runButton"))), native(QKeySequence(Qt::CTRL | Qt::Key_Enter)));
    }

    // The same two actions are followed through both forms of the header, starting wide, and one
    // is then used from the menu.
    void toolActionsAreButtonsWhenWideAndAMenuWhenNarrow() {
        QVERIFY(start(kWideWidth));
        auto* sample = find(QStringLiteral("sampleActionButton"));
        auto* startOver = find(QStringLiteral("startOverActionButton"));
        QCOMPARE(text(sample), QStringLiteral("Sample"));
        QCOMPARE(sample->property("display").toInt(), 1);     // AbstractButton.TextOnly
        QCOMPARE(startOver->property("display").toInt(), 0);  // AbstractButton.IconOnly
        QCOMPARE(toolTip(startOver), QStringLiteral("Start over"));
        // The menu button is there in the wide header too, only hidden, as all its entries have
        // buttons of their own.
        QVERIFY(!find(QStringLiteral("moreButton"))->isVisible());

        view_->resize(kNarrowWidth, view_->height());
        // The buttons are removed when narrow and not just hidden, so the search has to come back
        // empty. Pointers such as `sample` must not be used from here on.
        QTRY_VERIFY(!find(QStringLiteral("sampleActionButton")));
        auto* more = find(QStringLiteral("moreButton"));
        QVERIFY(more->isVisible());
        QCOMPARE(toolTip(more), QStringLiteral("More"));
        click(more);
        // A menu is a popup and no visual item, hence the search as a plain QObject.
        auto* menu = part<QObject>(more, "moreMenu");
        QTRY_VERIFY(menu->property("opened").toBool());
        QStringList entries;
        for (int i = 0; i < menu->property("count").toInt(); ++i) {
            QQuickItem* entry = nullptr;
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
            entries.append(text(entry));
            QCOMPARE(entry->height(), 48.0);
        }
        // The menu has room for words, so it says "Load sample" where the button says "Sample".
        QCOMPARE(entries, (QStringList{QStringLiteral("Load sample"), QStringLiteral("Start over")}));
        QQuickItem* loadSample = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, loadSample), Q_ARG(int, 0));
        click(loadSample);
        // Nothing was loaded before in this test, so filled slots can only come from the menu
        // entry just clicked.
        QTRY_VERIFY(evaluate(QStringLiteral("Review.allInputsLoaded")).toBool());
    }

    void numberBoxKeepsItsTextUntilTheStoredValueMovesAway() {
        QVERIFY(start(kWideWidth));
        loadSamples();
        auto* box = part(editor(QStringLiteral("change")), "numberBox");
        // Types as a user would: the focus puts the keys into the box, and the selected old text
        // is replaced by the first of them.
        const auto type = [this, box](const QString& typed) {
            box->forceActiveFocus();
            QMetaObject::invokeMethod(box, "selectAll");
            for (const QChar c : typed) QTest::keyClick(view_.get(), c.toLatin1());
        };
        // Typed text is passed on trimmed, and the box keeps what was typed.
        type(QStringLiteral(" 25 "));
        // The stored value changes to "25" while the box holds " 25 ". If the box followed each
        // change of the value, the typed spaces would vanish under the user's hands.
        QCOMPARE(text(box), QStringLiteral(" 25 "));
        QCOMPARE(editor(QStringLiteral("change"))->property("value").toString(), QStringLiteral("25"));
        // "Start over" brings back the default, and so does "Sample" with both files still
        // loaded, where the box keeps its identity.
        click(find(QStringLiteral("startOverActionButton")));
        // Here the value goes from 25 back to 10 without the box having caused it, so the box has
        // to give up its text.
        QTRY_COMPARE(text(box), QStringLiteral("10"));
        loadSamples();
        type(QStringLiteral("30"));
        // The button is used with both files in place, so the editors are not made anew and `box`
        // still points to the box on show. Only the change of the value can bring back the 10.
        click(find(QStringLiteral("sampleActionButton")));
        QTRY_COMPARE(text(box), QStringLiteral("10"));
    }

    void tabFollowsTheReadingOrder() {
        QVERIFY(start(kWideWidth));
        // The column editors are visible only with the files loaded, and hidden items are passed
        // over by Tab.
        loadSamples();
        const QStringList expected{
            QStringLiteral("languageButton"),
            QStringLiteral("sampleActionButton"),
            QStringLiteral("startOverActionButton"),
            QStringLiteral("fileCard-prev/chooseButton"),
            QStringLiteral("fileCard-cur/chooseButton"),
            QStringLiteral("editor-id/dropDown"),
            QStringLiteral("editor-gross/dropDown"),
            QStringLiteral("editor-bank/dropDown"),
            QStringLiteral("editor-name/dropDown"),
            QStringLiteral("editor-change/numberBox"),
            QStringLiteral("runButton"),
        };
        // Starts from the root, so that the first Tab leads to the first control and the visited
        // places line up with the expected ones.
        root()->forceActiveFocus();
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(view_.get(), Qt::Key_Tab);
            visited.append(focusPlace());
        }
        QCOMPARE(visited, expected);
    }

    // The vanished file's message ends in a reason that comes from the system, so only its
    // beginning is given. The size rows are just over the limit: 20 × 1024 × 1024 is 20971520
    // bytes, and one more is 20971521.
    void refusedPicksGoToTheMessageBarAndKeepTheSlot_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");  // -1: no such file
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("language");
        QTest::newRow("vanished") << QStringLiteral("gone.csv") << qint64(-1)
                                  << QStringLiteral("Could not read gone.csv: ") << QStringLiteral("en");
        QTest::newRow("a byte over 20 MiB")
            << QStringLiteral("big.csv") << qint64(20971521)
            << QStringLiteral("big.csv: The file is larger than 20 MB.") << QStringLiteral("en");
        // The face announces the English sentence; the bar shows it in the language in use.
        QTest::newRow("a byte over 20 MiB, in German")
            << QStringLiteral("big.csv") << qint64(20971521)
            << QStringLiteral("big.csv: Die Datei ist größer als 20 MB.") << QStringLiteral("de");
        QTest::newRow("vanished, in German")
            << QStringLiteral("gone.csv") << qint64(-1) << QStringLiteral("gone.csv konnte nicht gelesen werden: ")
            << QStringLiteral("de");
    }

    void refusedPicksGoToTheMessageBarAndKeepTheSlot() {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(QString, message);
        QFETCH(QString, language);
        QVERIFY(start(kWideWidth));
        // Filled slots first, as the point is that a refused file does not push out the one
        // already there.
        loadSamples();
        switchLanguage(language);
        // For a size of -1 it stays at this: a URL to a file that was never written.
        QUrl url = QUrl::fromLocalFile(files_->filePath(name));
        if (size >= 0) {
            url = file(name, QByteArray());
            QVERIFY(QFile::resize(url.toLocalFile(), size));  // sparse: nothing to read
        }
        acceptPick(QStringLiteral("prev"), url);
        auto* bar = find(QStringLiteral("messageBar"));
        QTRY_VERIFY(bar->property("shown").toBool());
        // Compared from the start only, which allows for the system's reason after it; the message
        // itself is printed on failure.
        QVERIFY2(text(bar).startsWith(message), qPrintable(text(bar)));
        QCOMPARE(accessible(bar)->text(QAccessible::Name), text(bar));
        // The row line is worded in the language in use, so its English text can be expected only
        // there.
        if (language == QLatin1String("en"))
            QCOMPARE(text(part(card(QStringLiteral("prev")), "fileLine")), QStringLiteral("sample-prev.csv · 5 rows"));
        // A refused pick is told in the passing message bar alone. The error box is for failures
        // that the controller keeps.
        QVERIFY(!find(QStringLiteral("errorBox"))->isVisible());
    }

    // At the default size of 1280 x 720 with both files loaded, the fields scroll and the run
    // button and the privacy note stay in sight under them; where everything fits, the run
    // button follows the fields 16 below, as it always has.
    void runButtonStaysInSightWhileTheFieldsScroll() {
        QVERIFY(start(kWideWidth));
        loadSamples();
        QQuickItem* fields = find(QStringLiteral("formFields"));
        QQuickItem* runButton = find(QStringLiteral("runButton"));
        QQuickItem* note = find(QStringLiteral("privacyNote"));
        // The run button lies outside the scrolling fields, so positions are compared in window
        // coordinates, the one system they share.
        const auto sceneRect = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
        // The window is 1600 high at first, so the form fits and the button is 16 below the last
        // field.
        QTRY_COMPARE(sceneRect(runButton).top(), sceneRect(fields).bottom() + 16);

        view_->resize(kWideWidth, 720);
        // Content taller than its viewport is what makes the fields scroll. Without this check the
        // rest could pass on a form that simply fits.
        QTRY_VERIFY(fields->height() < fields->property("contentHeight").toReal());
        const QRectF button = sceneRect(runButton);
        QVERIFY(button.top() >= sceneRect(fields).bottom());
        QVERIFY(sceneRect(note).bottom() <= 720);
        // The furthest scroll position is the content's height less the visible height: content of
        // 900 seen through 500 can move by 400.
        fields->setProperty("contentY", fields->property("contentHeight").toReal() - fields->height());
        // The whole rectangle must be unchanged, which shows that the button does not move along
        // with the fields.
        QCOMPARE(sceneRect(runButton), button);
        QVERIFY(runButton->isEnabled());
    }

    // Arabic chosen after a run: the screen is built again, mirrored, with the files, the
    // typed threshold and the result kept.
    void languageSwitchKeepsTheStateAndMirrors() {
        QVERIFY(start(kWideWidth));
        loadSamples();
        // Used only before the switch. The new screen has a new number box, which is looked up
        // again further down.
        auto* box = part(editor(QStringLiteral("change")), "numberBox");
        box->forceActiveFocus();
        QMetaObject::invokeMethod(box, "selectAll");
        for (const char c : {'2', '5'}) QTest::keyClick(view_.get(), c);
        QVERIFY(runFromButton());
        // The form is at the left edge before the switch, so its later place at 1280 - 440 = 840
        // is a real move.
        QCOMPARE(find(QStringLiteral("formPanel"))->mapToScene({0, 0}).x(), 0.0);

        (void)evaluate(QStringLiteral("Localisation.setLanguage('ar')"));
        QTRY_COMPARE(root()->property("language").toString(), QStringLiteral("ar"));
        QVERIFY(root()->property("mirrored").toBool());
        // The form now sits at the right edge, its cards still loaded.
        QTRY_COMPARE(find(QStringLiteral("formPanel"))->mapToScene({0, 0}).x(), qreal(kWideWidth - 440));
        // No Translation file here: the English words, around the values isolated and the count in
        // Arabic digits.
        QCOMPARE(text(part(card(QStringLiteral("cur")), "fileLine")),
                 QStringLiteral("\u2068sample-cur.csv\u2069 · \u2068\u0666\u2069 rows"));
        // The box shows the threshold again after the rebuild because the value is kept outside
        // the screen, not in the box that was typed into.
        QCOMPARE(text(part(editor(QStringLiteral("change")), "numberBox")), QStringLiteral("25"));
        QVERIFY(evaluate(QStringLiteral("Results.hasResult")).toBool());
        QVERIFY(find(QStringLiteral("runButton"))->isEnabled());
        // The file dialog still offers the table files: its filter's patterns read as patterns.
        click(part(card(QStringLiteral("prev")), "chooseButton"));
        QTRY_VERIFY(pickDialog()->property("visible").toBool());
        auto* filter = pickDialog()->property("selectedNameFilter").value<QObject*>();
        QVERIFY(filter);
        // Compared exactly, so invisible isolating characters like those in the file line above
        // would make a pattern differ, and such a pattern would match no file.
        QCOMPARE(filter->property("globs").toStringList(), QStringList({"*.csv", "*.tsv", "*.txt", "*.xlsx"}));
        QVERIFY(QMetaObject::invokeMethod(pickDialog(), "close"));
    }

    // With no sight of the screen: both files picked through the cards' buttons, the check
    // run through the run button, the cards' lines read back.
    void aScreenReaderCanLoadBothFilesAndRunTheCheck() {
        QVERIFY(start(kWideWidth));
        // Goes through the accessibility interface and not the mouse, so a control that only
        // answers clicks fails here.
        const auto press = [](QObject* control) {
            QAccessibleInterface* reader = accessible(control);
            QVERIFY(reader && reader->actionInterface());
            reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };
        // Two rows each, with E-1 in both, E-2 only in the previous payroll and E-3 only in the
        // current one.
        const QByteArray samples[] = {"employee,gross\nE-1,100\nE-2,200\n", "employee,gross\nE-1,100\nE-3,300\n"};
        int index = 0;
        for (const QString& slot : {QStringLiteral("prev"), QStringLiteral("cur")}) {
            auto* button = part(card(slot), "chooseButton");
            QCOMPARE(accessible(button)->text(QAccessible::Name), QStringLiteral("Choose CSV or XLSX"));
            press(button);
            QTRY_VERIFY(pickDialog()->property("visible").toBool());
            QCOMPARE(pickDialog()->property("slotId").toString(), slot);
            // The system's dialog is closed and its choice handed over directly, so the test
            // covers the program's own controls.
            QVERIFY(QMetaObject::invokeMethod(pickDialog(), "close"));
            acceptPick(slot, file(slot + QStringLiteral(".csv"), samples[index++]));
            QTRY_COMPARE(accessible(part(card(slot), "fileLine"))->text(QAccessible::Name),
                         slot + QStringLiteral(".csv · 2 rows"));
        }
        press(find(QStringLiteral("runButton")));
        QTRY_VERIFY(evaluate(QStringLiteral("Results.hasResult")).toBool());

        // The header's tool actions answer the press action and the Enter key alike.
        press(find(QStringLiteral("startOverActionButton")));
        // Starting over has to clear both the result and the files. The second is needed for the
        // last check too, as filled slots would satisfy it without the key press.
        QTRY_VERIFY(!evaluate(QStringLiteral("Results.hasResult")).toBool());
        QTRY_VERIFY(!evaluate(QStringLiteral("Review.allInputsLoaded")).toBool());
        // Focus given as if by Tab, the way a keyboard user reaches the button before pressing
        // Return.
        find(QStringLiteral("sampleActionButton"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(view_.get(), Qt::Key_Return);
        QTRY_VERIFY(evaluate(QStringLiteral("Review.allInputsLoaded")).toBool());
    }
};

// Makes the application object, then runs the private slots one after another. The include after
// it brings in the meta-object code, which a Q_OBJECT class defined in a source file needs.
QTEST_MAIN(MainScreenTest)
#include "main_screen_test.moc"
