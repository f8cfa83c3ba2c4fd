// The application frame, driven through its real QML offscreen: start-up language and
// direction, title, themes, the Update button and dialog, the language menu and the message bar.
#include <QGuiApplication>
#include <QPalette>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>

#include "../state/fake_services.h"
#include "dark_palette.h"
#include "qt_test_support.h"
#include "shell/localisation.h"
#include "shell/qt/application_shell.h"
#include "shell/update_check.h"

using namespace tallyvane;

namespace {

// A store whose answers come later, from the event loop, as a system keychain's do.
class LaterStore : public testing::FakeStore {
public:
    // The timer calls FakeStore::read 30 ms later, so the answer is looked up when it is given and
    // not when it was asked for. The key and the callback are copied into the lambda because the
    // caller's references may be gone by then. The timer has no context object, so the store must
    // outlive a pending read.
    void read(const std::string& key, std::function<void(std::optional<std::string>)> done) override {
        QTimer::singleShot(30, [this, key, done] { FakeStore::read(key, done); });
    }
};

// Keeps the addresses in the order they were opened instead of passing them to the system, so a
// test can compare them.
class RecordingOpener : public UrlOpener {
public:
    void open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

constexpr const char* kGermanTable = R"({"Language": "Sprache", "Update": "Aktualisieren"})";

}  // namespace

class FrameTest : public QObject {
    Q_OBJECT
private:
    // Optional so that init() can build a new recorder for each test function; cleanup() hands it
    // over for the final check.
    std::optional<testing::WarningRecorder> warnings_;
    // The shell receives the services below as plain pointers while the fixture keeps ownership.
    // They are declared before the shell and so destroyed after it.
    std::unique_ptr<testing::FakeAssets> assets_;
    std::unique_ptr<testing::FakeLocales> locales_;
    std::unique_ptr<LaterStore> store_;
    std::unique_ptr<testing::FakeHttp> http_;
    std::unique_ptr<RecordingOpener> opener_;
    std::unique_ptr<ApplicationShell> shell_;
    std::unique_ptr<QQuickView> view_;
    // The palette from before the first test, which coloursFollowTheSystemSetting() also takes as
    // its light case.
    QPalette systemPalette_;

    // Starts the frame in a hidden view, with the given saved language if any.
    [[nodiscard]] bool start(std::optional<std::string> savedLanguage = std::nullopt) {
        // Must happen before the shell starts, since the frame is built from what the store then
        // answers.
        if (savedLanguage) store_->entries[kLanguageSettingKey] = *savedLanguage;
        shell_ =
            std::make_unique<ApplicationShell>(ShellServices{assets_.get(), locales_.get(), store_.get(), http_.get(),
                                                             opener_.get(), QStringLiteral(TALLYVANE_SOURCE_ROOT)});
        view_ = std::make_unique<QQuickView>();
        view_->resize(1280, 720);
        // The store answers from the event loop; the frame is built once it has.
        auto started = std::make_shared<std::optional<bool>>();
        // The callback shares ownership of the result, so an answer that comes after the wait has
        // given up still writes to live memory. The optional tells "no answer yet" from "answered
        // false".
        shell_->start(*view_, {}, [started](bool built) { *started = built; });
        // False both when nothing comes within 10 s and when the shell reports a failed build. The
        // order matters: value() on an empty optional would throw.
        return QTest::qWaitFor([&] { return started->has_value(); }, 10000) && started->value();
    }

    // Kept apart from start() because some tests check what holds before the window is shown, such
    // as the version request being held back.
    [[nodiscard]] bool showView() {
        view_->show();
        return QTest::qWaitForWindowExposed(view_.get());
    }

    // Null until the root has been built, and the helpers below use it unchecked, so call them
    // only after start() has succeeded.
    [[nodiscard]] QQuickItem* root() const { return view_->rootObject(); }

    template <class T = QQuickItem>
    [[nodiscard]] T* find(const char* objectName) const {
        // Searches the whole tree below the root and gives null when nothing matches. Look items
        // up again after a change of language, because the frame is replaced.
        return root()->findChild<T*>(QString::fromLatin1(objectName));
    }

    // A QML expression evaluated in the root's scope, where the Tallyvane module is imported.
    [[nodiscard]] QVariant evaluate(const QString& expression) const {
        QQmlExpression qml(qmlContext(root()), root(), expression);
        const QVariant value = qml.evaluate();
        // A failed expression yields an invalid value, which would read as false or as empty text.
        // The warning goes to the recorder, so the test fails in cleanup() even if the comparison
        // happened to hold.
        if (qml.hasError()) qWarning("%s", qPrintable(qml.error().toString()));
        return value;
    }

    // Clicks the item's centre, converted from its own coordinates to the window's. An unscaled
    // item of 40 by 20 at (100, 50) is hit at (120, 60). This keeps clicks right when the layout
    // is mirrored.
    void click(QQuickItem* item) {
        QTest::mouseClick(view_.get(), Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    // Answers the pending version request, which goes out once the first frame is up.
    void answerVersionRequest(int status, const std::string& body) {
        // Waits for the request and also requires that it is the only one.
        QTRY_COMPARE(http_->requests.size(), 1u);
        // The callback runs inside this call, so callers can look at the Update button straight
        // afterwards. The response is marked completed, which leaves the decision to the status
        // and the body.
        http_->requests.front().done(HttpResponse{true, status, body});
    }

    // Gives null when the button or the menu is missing or the menu doesn't open in time, so
    // callers check the result before using it. Waiting for "opened" lets the opening transition
    // end before an item is clicked.
    [[nodiscard]] QObject* openLanguageMenu() {
        auto* button = find("languageButton");
        if (!button) return nullptr;
        click(button);
        auto* menu = button->findChild<QObject*>(QStringLiteral("languageMenu"));
        if (menu && !QTest::qWaitFor([menu] { return menu->property("opened").toBool(); })) return nullptr;
        return menu;
    }

    [[nodiscard]] static QQuickItem* menuItem(QObject* menu, int index) {
        QQuickItem* item = nullptr;
        // Called by name, since the menu is known here only as a QObject. The item stays null if
        // the call fails or the index has no item.
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item;
    }

private slots:
    void initTestCase() { systemPalette_ = QGuiApplication::palette(); }

    void init() {
        // Every warning fails, but the font shaper's note for scripts that Public Sans lacks
        // (the Bengali and Hindi names in the language menu), which fall back to Noto.
        warnings_.emplace(QRegularExpression(QStringLiteral("^\\s*OpenType support missing for \"Public Sans\"")));
        resetLocalisation();
        // The checks are kept per process. Without this, the next test would be given the finished
        // check for the same tool id, and its new FakeHttp would receive no request.
        resetUpdateChecks();
        assets_ = std::make_unique<testing::FakeAssets>();
        // Only German gets a table here; the assets must be in place before start() builds the
        // shell.
        assets_->files["assets/l10n/de.json"] = kGermanTable;
        locales_ = std::make_unique<testing::FakeLocales>();
        locales_->locales = {"en-US"};
        store_ = std::make_unique<LaterStore>();
        http_ = std::make_unique<testing::FakeHttp>();
        opener_ = std::make_unique<RecordingOpener>();
    }

    void cleanup() {
        // The view goes first, as its QML uses the shell, and the shell goes before init()
        // replaces the services it points to.
        view_.reset();
        shell_.reset();
        resetLocalisation();
        resetUpdateChecks();
        QGuiApplication::setPalette(systemPalette_);
        // Last, so that warnings raised while the view and the shell are torn down count too.
        testing::expectNoWarnings(warnings_);
    }

    // Doesn't call showView(), so everything checked here must come from building the frame alone.
    void firstFrameIsBuiltInTheSavedLanguage() {
        QVERIFY(start("de"));
        // Nothing has been drawn yet, and the frame already speaks German.
        QVERIFY(!view_->isExposed());
        QCOMPARE(root()->property("language").toString(), QStringLiteral("de"));
        // The locale's name carries a territory as well, as in "de_DE"; the first two letters are
        // the language.
        QCOMPARE(evaluate(QStringLiteral("Qt.locale().name")).toString().left(2), QStringLiteral("de"));
        // The word comes from kGermanTable, which shows that the table was loaded before the frame
        // was built.
        QCOMPARE(find("languageButton")->property("tip").toString(), QStringLiteral("Sprache"));
        QCOMPARE(QLocale().language(), QLocale::German);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QVERIFY(!root()->property("mirrored").toBool());
    }

    // The first column is the saved language code. init() adds no table for Arabic or Urdu, so
    // these rows check the direction apart from translated text.
    void rightToLeftLanguagesMirrorTheFrame_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("Arabic") << "ar" << true;
        QTest::newRow("Urdu") << "ur" << true;
        QTest::newRow("German") << "de" << false;
        QTest::newRow("English") << "en" << false;
    }

    void rightToLeftLanguagesMirrorTheFrame() {
        QFETCH(QString, language);
        QFETCH(bool, mirrored);
        QVERIFY(start(language.toStdString()));
        QVERIFY(showView());
        QCOMPARE(root()->property("mirrored").toBool(), mirrored);
        QCOMPARE(QGuiApplication::layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
        // The product mark sits at the start of the header bar: the left, or the right when mirrored.
        const qreal markX = find("productTitle")->mapToScene({0, 0}).x();
        const qreal languageX = find("languageButton")->mapToScene({0, 0}).x();
        // Unmirrored, the mark is left of the language button: with the mark at 20 and the button
        // at 1200, 20 > 1200 is false, as expected. Mirroring swaps the sides.
        QCOMPARE(markX > languageX, mirrored);
    }

    void windowShowsTheApplicationsTitle() {
        QVERIFY(start());
        QCOMPARE(view_->title(), QStringLiteral("Tallyvane – Orlenwick"));
    }

    // Goes from light to dark and back, so both directions of the transition are covered. It
    // relies on the system palette being a light one.
    void coloursFollowTheSystemSetting() {
        QVERIFY(start());
        struct Expected {
            bool dark;
            const char* background;
            const char* primary;
            const char* good;
            const char* error;
            bool lightText;
        };
        const Expected light{false, "#f4f9fb", "#0681ae", "#0f7a4d", "#b4382a", false};
        const Expected dark{true, "#0b1418", "#099fd5", "#4ade9a", "#e5806f", true};
        for (const auto& [palette, expected] :
             {std::pair{systemPalette_, light}, std::pair{testing::darkPalette(), dark},
              std::pair{systemPalette_, light}}) {
            // Read before the palette changes. In the first round the theme is already light, so
            // the check for a gradual change is skipped there.
            const QString before = evaluate(QStringLiteral("Theme.background")).value<QColor>().name();
            QGuiApplication::setPalette(palette);
            // The flag changes with the palette at once; the colours follow.
            QCOMPARE(evaluate(QStringLiteral("Theme.dark")).toBool(), expected.dark);
            // The colours pass to the other theme's in a short transition, not at once.
            if (before != QLatin1String(expected.background)) {
                QCOMPARE(evaluate(QStringLiteral("Theme.background")).value<QColor>().name(), before);
            }
            // Only the background is waited for. The colours after it are compared directly and so
            // must have arrived by the same moment.
            QTRY_COMPARE_WITH_TIMEOUT(evaluate(QStringLiteral("Theme.background")).value<QColor>().name(),
                                      QString(expected.background), 2000);
            QCOMPARE(evaluate(QStringLiteral("Theme.primary")).value<QColor>().name(), QString(expected.primary));
            QCOMPARE(evaluate(QStringLiteral("Theme.status.good")).value<QColor>().name(), QString(expected.good));
            QCOMPARE(evaluate(QStringLiteral("Theme.error")).value<QColor>().name(), QString(expected.error));
            // What is drawn follows: the page behind the frame.
            const auto* page = root()->property("background").value<QQuickItem*>();
            QCOMPARE(page->property("color").value<QColor>().name(), QString(expected.background));
            // ... and the text on it.
            const QColor title = find("productTitle")->property("color").value<QColor>();
            // Lightness runs from 0 to 255, so 128 splits light text from dark without fixing an
            // exact colour.
            QCOMPARE(title.lightness() > 128, expected.lightText);
        }
    }

    void updateButtonTakesNoSpaceWithoutANewerVersion_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        // After trimming, this is 1, 0, 3 against 1, 0, 3: equal, hence not newer.
        QTest::newRow("same version") << 200 << "1.0.3\n";
        // The split gives 1, 0, 3 and 5, but only the first three parts are compared.
        QTest::newRow("build number only") << 200 << "1.0.3+5";
        // The body alone would count as newer, so it is the status that has to reject it.
        QTest::newRow("not found") << 404 << "1.0.4";
    }

    void updateButtonTakesNoSpaceWithoutANewerVersion() {
        QFETCH(int, status);
        QFETCH(QString, body);
        QVERIFY(start());
        QCOMPARE(http_->requests.size(), 0u);  // held back until the first frame
        QVERIFY(showView());
        auto* button = find("updateButton");
        QVERIFY(!button->isVisible());  // pending
        answerVersionRequest(status, body.toStdString());
        QVERIFY(!button->isVisible());
    }

    // Opens the dialog twice: "Later" must close it without opening an address, and the download
    // button must open exactly one.
    void updateButtonOpensTheDialogAndTheDownload() {
        QVERIFY(start());
        QVERIFY(showView());
        QTRY_COMPARE(http_->requests.size(), 1u);
        // Only the end is compared, because the server's address is a build setting.
        QVERIFY(
            QString::fromStdString(http_->requests.at(0).url).endsWith(QStringLiteral("/downloads/tallyvane.version")));
        // Trimming leaves "1.0.4+7". Its parts 1, 0, 4 beat 1, 0, 3, and the text is kept whole,
        // so the message below shows the build number.
        answerVersionRequest(200, " 1.0.4+7\n");
        auto* button = find("updateButton");
        QVERIFY(button->isVisible());
        QCOMPARE(button->property("text").toString(), QStringLiteral("Update"));

        click(button);
        auto* dialog = button->findChild<QObject*>(QStringLiteral("updateDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Update available"));
        QCOMPARE(dialog->findChild<QObject*>(QStringLiteral("updateMessage"))->property("text").toString(),
                 QStringLiteral("Version 1.0.4+7 is ready (you have 1.0.3). Download and install it over this one; "
                                "your records stay as they are."));

        click(dialog->findChild<QQuickItem*>(QStringLiteral("laterButton")));
        // "visible" turns false once the closing transition has ended, while "opened" is false
        // already during it. The next click therefore reaches the button and not a closing dialog.
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(opener_->opened.empty());

        click(button);
        QTRY_VERIFY(dialog->property("opened").toBool());
        click(dialog->findChild<QQuickItem*>(QStringLiteral("downloadButton")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(opener_->opened.size(), 1u);
        QCOMPARE(QString::fromStdString(opener_->opened.front()),
                 QString::fromStdString(installerAddress("tallyvane")));
    }

    void languageMenuListsTheNativeNamesAndChecksTheCurrentOne() {
        QVERIFY(start("de"));
        QVERIFY(showView());
        QObject* menu = openLanguageMenu();
        QVERIFY(menu);
        const auto& languages = supportedLanguages();
        // With equal counts, the loop below covers every item of the menu, in the order of
        // supportedLanguages().
        QCOMPARE(menu->property("count").toInt(), static_cast<int>(languages.size()));
        for (int i = 0; i < static_cast<int>(languages.size()); ++i) {
            QQuickItem* item = menuItem(menu, i);
            QVERIFY(item);
            QCOMPARE(item->property("text").toString(), QString::fromStdString(languages[i].nativeName));
            QCOMPARE(item->property("checked").toBool(), languages[i].code == "de");
        }
    }

    // Choosing Arabic saves it, rebuilds the frame mirrored and keeps the controller's data,
    // the update check's answer and its one request.
    void choosingALanguageRebuildsTheFrameAndKeepsTheData() {
        QVERIFY(start());
        QVERIFY(showView());
        // Answered before the language changes, so the rebuilt frame must show the button from the
        // result already held.
        answerVersionRequest(200, "1.0.4");
        shell_->controller()->loadSamples();
        // Kept for comparison only; it isn't dereferenced after the rebuild.
        QObject* firstFrame = root()->property("frame").value<QObject*>();

        QObject* menu = openLanguageMenu();
        QVERIFY(menu);
        click(menuItem(menu, 1));  // العربية
        QTRY_COMPARE(root()->property("language").toString(), QStringLiteral("ar"));
        QCOMPARE(QString::fromStdString(store_->entries[kLanguageSettingKey]), QStringLiteral("ar"));
        QVERIFY(root()->property("mirrored").toBool());
        QVERIFY(root()->property("frame").value<QObject*>() != firstFrame);
        QVERIFY(shell_->controller()->allInputsLoaded());
        QVERIFY(evaluate(QStringLiteral("Review.allInputsLoaded")).toBool());
        QVERIFY(find("updateButton")->isVisible());
        // The count includes the request answered above, so the rebuild has sent no second one.
        QCOMPARE(http_->requests.size(), 1u);

        // Built afresh, the menu now checks Arabic.
        menu = openLanguageMenu();
        QVERIFY(menu);
        QVERIFY(menuItem(menu, 1)->property("checked").toBool());
        QVERIFY(!menuItem(menu, 0)->property("checked").toBool());
    }

    void choosingTheLanguageInUseSavesItWithoutARebuild() {
        QVERIFY(start("de"));
        QVERIFY(showView());
        QObject* frame = root()->property("frame").value<QObject*>();
        QObject* menu = openLanguageMenu();
        QVERIFY(menu);
        // The baseline for the wait below, which expects one more write.
        const int writes = store_->writes;
        click(menuItem(menu, 3));  // Deutsch
        // Waiting for the write makes sure the choice has been handled before the frame is
        // compared.
        QTRY_COMPARE(store_->writes, writes + 1);
        QCOMPARE(root()->property("frame").value<QObject*>(), frame);
    }

    void messageBarShowsAMessageForFourSeconds() {
        QVERIFY(start());
        QVERIFY(showView());
        auto* bar = find("messageBar");
        QVERIFY(!bar->property("shown").toBool());
        (void)evaluate(QStringLiteral("TransientMessages.show('Saved report.html')"));
        // Checked without waiting: the message must show as soon as the call returns.
        QVERIFY(bar->property("shown").toBool());
        QCOMPARE(bar->property("text").toString(), QStringLiteral("Saved report.html"));
        QCOMPARE(bar->property("duration").toInt(), 4000);
        // The wait allows the 4000 ms and two seconds more for the bar to disappear from view.
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), 6000);
    }
};

// The view, the palette and the layout direction need a GUI application, which this main creates.
QTEST_MAIN(FrameTest)
#include "frame_test.moc"
