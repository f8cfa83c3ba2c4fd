// Numbers on screen in each language's format, from Qt's locale data, and the localisation
// face's counted, stored and mixed-direction texts in a real Translation file.
#include <QFile>
#include <QTest>
#include <QTextLayout>
#include <optional>

#include "shell/bidi_text.h"

#include "shell/localisation.h"
#include "shell/qt/localisation_adapter.h"
#include "shell/qt/screen_numbers.h"

namespace {

constexpr char16_t nbsp = u'\u00A0';
constexpr char16_t narrowNbsp = u'\u202F';

// The Translation files of the source tree.
class SourceAssets : public tallyvane::AssetReader {
public:
    std::optional<std::string> readText(const std::string& key) override {
        QFile file(QStringLiteral(TALLYVANE_SOURCE_ROOT "/") + QString::fromStdString(key));
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return file.readAll().toStdString();
    }
};

}  // namespace

class ScreenNumbersTest : public QObject {
    Q_OBJECT

private slots:
    void numbersFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("amount");   // 745,000.00
        QTest::addColumn<QString>("percent");  // 21.7%
        QTest::addColumn<QString>("fall");     // -3.5%
        QTest::addColumn<QString>("count");    // 1234
        const QString n(nbsp), nn(narrowNbsp);
        const auto row = [](const char* language, QString amount, QString percent, QString fall, QString count) {
            QTest::newRow(language) << QString::fromLatin1(language) << amount << percent << fall << count;
        };
        row("en", "745,000.00", "21.7%", "-3.5%", "1234");  // the fixed form itself
        row("ar", u"٧٤٥٬٠٠٠٫٠٠"_qs, u"٢١٫٧٪\u061C"_qs, u"\u061C-٣٫٥٪\u061C"_qs, u"١٬٢٣٤"_qs);
        row("bn", u"৭,৪৫,০০০.০০"_qs, u"২১.৭%"_qs, u"-৩.৫%"_qs, u"১,২৩৪"_qs);
        row("de", "745.000,00", "21,7" + n + "%", "-3,5" + n + "%", "1.234");
        row("es", "745.000,00", "21,7" + n + "%", "-3,5" + n + "%", "1234");  // no group for four digits
        row("fr", "745" + nn + "000,00", "21,7" + nn + "%", "-3,5" + nn + "%", "1" + nn + "234");
        row("hi", "7,45,000.00", "21.7%", "-3.5%", "1,234");
        row("id", "745.000,00", "21,7%", "-3,5%", "1.234");
        row("ja", "745,000.00", "21.7%", "-3.5%", "1,234");
        row("ko", "745,000.00", "21.7%", "-3.5%", "1,234");
        row("pt", "745.000,00", "21,7%", "-3,5%", "1.234");
        row("ru", "745" + n + "000,00", "21,7" + n + "%", "-3,5" + n + "%", "1" + n + "234");
        row("sw", "745,000.00", "21.7%", "-3.5%", "1,234");
        row("tr", "745.000,00", "%21,7", "-%3,5", "1.234");
        row("ur", "745,000.00", "21.7%", u"\u200E-3.5%"_qs, "1,234");
        row("vi", "745.000,00", "21,7%", "-3,5%", "1.234");
        row("zh", "745,000.00", "21.7%", "-3.5%", "1,234");
    }

    void numbersFollowTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, amount);
        QFETCH(QString, percent);
        QFETCH(QString, fall);
        QFETCH(QString, count);
        QCOMPARE(tallyvane::screenNumber(u"745,000.00", language), amount);
        QCOMPARE(tallyvane::screenNumber(u"21.7%", language), percent);
        QCOMPARE(tallyvane::screenNumber(u"-3.5%", language), fall);
        QCOMPARE(tallyvane::screenNumber(u"1234", language), count);
        // No number: "-" for a figure without a value, a version, a name.
        for (const QString& text : {QStringLiteral("-"), QStringLiteral("1.0.4"), QStringLiteral("E-02"),
                                    QStringLiteral("12,"), QStringLiteral("5."), QString()}) {
            QCOMPARE(tallyvane::screenNumber(text, language), text);
        }
    }

    void amountsOnlyWhereAnAccountMayStand() {
        QCOMPARE(tallyvane::screenAmount(u"3,000.00", u"de"_qs), u"3.000,00"_qs);
        QCOMPARE(tallyvane::screenAmount(u"-0.50", u"de"_qs), u"-0,50"_qs);
        for (const char16_t* account : {u"12345678", u"DE89 3704 0044", u"1.5", u"10.0%"}) {
            QCOMPARE(tallyvane::screenAmount(QStringView(account), u"de"_qs), QString::fromUtf16(account));
        }
    }

    void valuesInSentencesAreFormattedAndIsolated() {
        const tallyvane::PlaceholderValues values = {{"changes", "7"}, {"names", "E-02 Anna"}, {"v", "1.0"}};
        QCOMPARE(tallyvane::shownValues(values, "de"), values);
        const tallyvane::PlaceholderValues arabic = {
            {"changes", "\u2068٧\u2069"}, {"names", "\u2068E-02 Anna\u2069"}, {"v", "\u20681.0\u2069"}};
        QCOMPARE(tallyvane::shownValues(values, "ar"), arabic);
    }

    // Laid out as Qt lays out a label: left to right the value before the change stands left of
    // the one after it, right to left it stands right of it, also in Arabic digits.
    void changesReadBeforeFirstInTheReadingDirection() {
        struct Case {
            const char* name;
            QString before, after;
            bool rightToLeft;
        };
        const Case cases[] = {
            {"left to right", u"3,000.00"_qs, u"3,900.00"_qs, false},
            {"right to left", u"3,000.00"_qs, u"3,900.00"_qs, true},
            {"right to left, Arabic digits", u"٣٬٠٠٠٫٠٠"_qs, u"٣٬٩٠٠٫٠٠"_qs, true},
            {"right to left, a fall", u"3,900.00"_qs, u"-3,000.00"_qs, true},
        };
        for (const Case& c : cases) {
            const QString text = QString::fromStdString(tallyvane::changeText(c.before.toStdString(),
                                                                              c.after.toStdString(), c.rightToLeft));
            QTextLayout layout(text);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            layout.endLayout();
            // The left edge of each value's run.
            const auto leftEdge = [&](const QString& value) {
                const int start = static_cast<int>(text.indexOf(value));
                const int end = start + static_cast<int>(value.size());
                return std::min(line.cursorToX(start), line.cursorToX(end));
            };
            const qreal before = leftEdge(c.before);
            const qreal after = leftEdge(c.after);
            QVERIFY2(c.rightToLeft ? before > after : before < after, c.name);
        }
    }

    // Through the QML face with the real Translation files, as the screens will call it.
    void theFaceTranslatesCountsStoredSentencesAndChanges() {
        SourceAssets assets;
        tallyvane::Localisation& state = tallyvane::localisation();  // the hook reads the process-wide table
        state.init({&assets, nullptr, nullptr});
        tallyvane::LocalisationAdapter face(state);
        const QString key = QStringLiteral("{file} · {rows} rows");
        QJSValue none;

        QCOMPARE(face.translatePlural(key, 1, none), u"{file} · {rows} row"_qs);
        state.loadLanguage("de");
        QVERIFY(face.translatePlural(key, 1, none).endsWith(u"Zeile"));
        QVERIFY(face.translatePlural(key, 2, none).endsWith(u"Zeilen"));
        QCOMPARE(face.translateStored(u"The file has more than 16384 columns."_qs),
                 u"Die Datei hat mehr als 16.384 Spalten."_qs);
        QCOMPARE(face.change(u"3,000.00"_qs, u"3,900.00"_qs), u"3.000,00 → 3.900,00"_qs);
        QCOMPARE(face.amount(u"3,000.00"_qs), u"3.000,00"_qs);
        QCOMPARE(face.amount(u"DE12345678"_qs), u"DE12345678"_qs);

        state.loadLanguage("ar");
        QCOMPARE(face.detail(u"3,000.00 → 3,900.00"_qs), u"\u200F\u2066٣٬٠٠٠٫٠٠\u2069 ← \u2066٣٬٩٠٠٫٠٠\u2069"_qs);
        // Arabic has a form of its own for 0, 1, 2, 3..10 and 11..99 of the last two digits.
        QStringList forms;
        for (const int n : {1, 2, 3, 11, 100}) forms.append(face.translatePlural(key, n, none));
        forms.removeDuplicates();
        QCOMPARE(forms.size(), 5);
        // A text of the language reads right to left even when it starts with a value.
        QVERIFY(face.translate(u"{table} ({rows})"_qs, QJSValue()).startsWith(QChar(0x200F)));
        tallyvane::resetLocalisation();
    }
};

QTEST_MAIN(ScreenNumbersTest)
#include "screen_numbers_test.moc"
