/*
 * Checks the texts shown when a measured value passes a limit set for the device, and the one
 * shown when the bench itself stopped the motor. For the first kind a limit code leads to a metric
 * series, whose label is placed in a warning or a stop sentence. The second kind starts from a
 * status word, in which only some of the warning bits count. Exact sentences are compared for a
 * few codes, and a loop over all codes makes sure that each has texts of its own.
 */
#include "l10n/limit_texts.h"
#include "l10n/run_texts.h"
#include "protocol/analizer_status.h"

#include <QSet>
#include <QTest>

using namespace corvane;

// These types serve as column types in the tables below, so Qt's meta-type system has to know them
// before addColumn and QFETCH use them.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(LimitCode)
Q_DECLARE_METATYPE(MetricSeries)

class TestLimitTexts : public QObject {
    Q_OBJECT

private slots:
    void series_data();
    void series();
    void limitTextsInBothLanguages();
    void everyCodeNamesItsOwnSeries();
    void cutText_data();
    void cutText();
};

void TestLimitTexts::series_data()
{
    QTest::addColumn<LimitCode>("code");
    QTest::addColumn<MetricSeries>("series");
    QTest::newRow("current") << LimitCode::current << MetricSeries::current;
    QTest::newRow("rpm") << LimitCode::rpm << MetricSeries::rpm;
    QTest::newRow("thrust") << LimitCode::thrust << MetricSeries::thrust;
    QTest::newRow("esc_temp") << LimitCode::escTemp << MetricSeries::escTemp;
    QTest::newRow("motor_temp") << LimitCode::motorTemp << MetricSeries::motorTemp;
}

void TestLimitTexts::series()
{
    QFETCH(LimitCode, code);
    QFETCH(MetricSeries, series);
    QCOMPARE(limitSeries(code), series);
}

void TestLimitTexts::limitTextsInBothLanguages()
{
    const LimitCode code = LimitCode::escTemp;
    QCOMPARE(limitWarningText(S::english(), code),
             QStringLiteral("ESC temp is past the limit set for this device. Nothing has "
                            "been stopped — the throttle is still yours."));
    QCOMPARE(limitStopText(S::english(), code),
             QStringLiteral("Stopped: ESC temp went past the limit set for this device"));
    // In Russian the series label stands before a colon or a dash instead of being the subject of
    // a verb. The sentence therefore fits labels of any gender and number without changing its
    // endings.
    QCOMPARE(limitWarningText(S::russian(), code),
             QStringLiteral("Темп. ESC: превышен предел, заданный для этого устройства. "
                            "Ничего не остановлено — газ по-прежнему в ваших руках."));
    QCOMPARE(limitStopText(S::russian(), LimitCode::current),
             QStringLiteral("Остановлено: Ток — выход за предел, заданный для этого устройства"));
}

// Five codes, five different texts in each language: no code borrows another's series.
void TestLimitTexts::everyCodeNamesItsOwnSeries()
{
    // A braced list cannot hold references, so the two catalogues are visited through their
    // addresses.
    for (const S* s : {&S::english(), &S::russian()}) {
        QSet<QString> warnings;
        QSet<QString> stops;
        for (const LimitCode code : allLimitCodes) {
            // The label is looked up the same way here as a chart or table would name the series,
            // so the limit texts cannot drift to another wording.
            const QString label = seriesLabel(*s, limitSeries(code));
            QVERIFY(limitWarningText(*s, code).contains(label));
            QVERIFY(limitStopText(*s, code).contains(label));
            warnings.insert(limitWarningText(*s, code));
            stops.insert(limitStopText(*s, code));
        }
        // A set drops duplicates, so it reaches the number of codes only if no two codes share a
        // text. The cast is there because QCOMPARE wants both sides to be of one type.
        QCOMPARE(warnings.size(), qsizetype(allLimitCodes.size()));
        QCOMPARE(stops.size(), qsizetype(allLimitCodes.size()));
    }
}

void TestLimitTexts::cutText_data()
{
    QTest::addColumn<quint32>("word");
    QTest::addColumn<std::optional<QString>>("english");
    QTest::addColumn<std::optional<QString>>("russian");
    // A row value must have exactly the type of its column, which a bare std::nullopt would not;
    // hence a typed empty optional.
    const std::optional<QString> none;
    QTest::newRow("one bit") << AnalizerStatus::WarnOverCurrent
                             << std::optional<QString>(
                                    "Over current — the bench put the motor down itself. Arming "
                                    "again clears the warning.")
                             << std::optional<QString>(
                                    "Превышение тока — стенд сам остановил мотор. Повторный "
                                    "взвод сбрасывает предупреждение.");
    // Over thrust comes first in the expression but second in the text, since the order follows
    // the bits and not the way the word was put together. The full profile slots and the armed
    // flag add nothing.
    QTest::newRow("bits in bit order, others ignored")
        << (AnalizerStatus::WarnOverThrust | AnalizerStatus::WarnBatteryLow |
            AnalizerStatus::WarnFullUsrCfgPrfls | AnalizerStatus::MotorArmed)
        << std::optional<QString>("Battery low, Over thrust — the bench put the motor down "
                                  "itself. Arming again clears the warning.")
        << std::optional<QString>("Батарея разряжена, Превышение тяги — стенд сам остановил "
                                  "мотор. Повторный взвод сбрасывает предупреждение.");
    // A word without any bit that explains a stop gives no text at all, not a sentence with an
    // empty list of reasons.
    QTest::newRow("profile slots full only") << AnalizerStatus::WarnFullUsrCfgPrfls << none << none;
    QTest::newRow("nothing") << quint32(0) << none << none;
}

void TestLimitTexts::cutText()
{
    QFETCH(quint32, word);
    QFETCH(std::optional<QString>, english);
    QFETCH(std::optional<QString>, russian);
    QCOMPARE(limitCutText(S::english(), word), english);
    QCOMPARE(limitCutText(S::russian(), word), russian);
}

QTEST_GUILESS_MAIN(TestLimitTexts)
#include "test_limit_texts.moc"
