/*
 * Pins the sentences shown when a run passes a limit or ends, in English and Russian. The texts
 * come from three kinds of input: a LimitCode, the bits of an AnalizerStatus word, and a
 * RunEndReason with an optional RunEndLimit. Most expected sentences are compared whole, so a
 * changed word, dash or number of decimals in the catalogue has to be changed here too. The slots
 * share no state, and each can run alone.
 */
#include "l10n/limit_texts.h"
#include "l10n/run_texts.h"
#include "protocol/analizer_status.h"

#include <QSet>
#include <QTest>

using namespace corvane;

// addColumn and QFETCH find a column's type through Qt's meta-type system, so the types are
// declared to it here. The macro has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(LimitCode)
Q_DECLARE_METATYPE(MetricSeries)

class TestLimitTexts : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first to build the rows, then runs the slot of the same
    // name once for each row. The names must keep matching, or the test loses its rows.
    void series_data();
    void series();
    void limitTextsInBothLanguages();
    void everyCodeNamesItsOwnSeries();
    void cutText_data();
    void cutText();
    void endText_data();
    void endText();
    void figuresInTheChosenUnits_data();
    void figuresInTheChosenUnits();
};

void TestLimitTexts::series_data()
{
    // QFETCH looks a column up by its name while the test runs, so "code" and "series" must stay
    // equal to the variable names in series(). A mismatch compiles and only fails at run time.
    QTest::addColumn<LimitCode>("code");
    QTest::addColumn<MetricSeries>("series");
    QTest::newRow("current") << LimitCode::current << MetricSeries::current;
    QTest::newRow("rpm") << LimitCode::rpm << MetricSeries::rpm;
    QTest::newRow("thrust") << LimitCode::thrust << MetricSeries::thrust;
    QTest::newRow("esc_temp") << LimitCode::escTemp << MetricSeries::escTemp;
    QTest::newRow("motor_temp") << LimitCode::motorTemp << MetricSeries::motorTemp;
    QTest::newRow("voltage") << LimitCode::voltage << MetricSeries::voltage;
}

void TestLimitTexts::series()
{
    QFETCH(LimitCode, code);
    QFETCH(MetricSeries, series);
    QCOMPARE(limitSeries(code), series);
}

void TestLimitTexts::limitTextsInBothLanguages()
{
    // The warning and the stop text differ in what they tell the pilot: the first says that
    // nothing was stopped, the second that the run was. The label also moves with the language, as
    // the Russian warning puts it first, before a colon.
    const LimitCode code = LimitCode::escTemp;
    QCOMPARE(limitWarningText(S::english(), code),
             QStringLiteral("ESC temp is past the limit set for this device. Nothing has "
                            "been stopped — the throttle is still yours."));
    QCOMPARE(limitStopText(S::english(), code),
             QStringLiteral("Stopped: ESC temp went past the limit set for this device"));
    QCOMPARE(limitWarningText(S::russian(), code),
             QStringLiteral("Темп. ESC: превышен предел, заданный для этого устройства. "
                            "Ничего не остановлено — газ по-прежнему в ваших руках."));
    QCOMPARE(limitStopText(S::russian(), LimitCode::current),
             QStringLiteral("Остановлено: Ток — выход за предел, заданный для этого устройства"));
}

// Six codes, six different texts in each language: no code borrows another's series.
void TestLimitTexts::everyCodeNamesItsOwnSeries()
{
    // Pointers are used because a braced list cannot hold references to the two catalogues.
    for (const S* s : {&S::english(), &S::russian()}) {
        // The sets start empty for each language, so the counts below compare texts within one
        // catalogue only.
        QSet<QString> warnings;
        QSet<QString> stops;
        for (const LimitCode code : allLimitCodes) {
            // The expected label is found through limitSeries, the mapping that series() checks,
            // so a sentence naming the wrong series fails here even if it is unique.
            const QString label = seriesLabel(*s, limitSeries(code));
            QVERIFY(limitWarningText(*s, code).contains(label));
            QVERIFY(limitStopText(*s, code).contains(label));
            warnings.insert(limitWarningText(*s, code));
            stops.insert(limitStopText(*s, code));
        }
        // A set drops duplicates, so if two of the six codes shared a sentence the size would be 5
        // against 6. The cast gives QCOMPARE the same type on both sides.
        QCOMPARE(warnings.size(), qsizetype(allLimitCodes.size()));
        QCOMPARE(stops.size(), qsizetype(allLimitCodes.size()));
    }
}

void TestLimitTexts::cutText_data()
{
    QTest::addColumn<quint32>("word");
    QTest::addColumn<std::optional<QString>>("english");
    QTest::addColumn<std::optional<QString>>("russian");
    // An empty optional means there is no sentence to show, which is a different result from an
    // empty string.
    const std::optional<QString> none;
    QTest::newRow("one bit") << AnalizerStatus::WarnOverCurrent
                             << std::optional<QString>(
                                    "Over current — the bench put the motor down itself. Arming "
                                    "again clears the warning.")
                             << std::optional<QString>(
                                    "Превышение тока — стенд сам остановил мотор. Повторный "
                                    "взвод сбрасывает предупреждение.");
    // The thrust bit is written first here, yet the battery is named first in the text: the order
    // comes from the word's bits. The full-profiles and armed bits are set as well and must add
    // nothing.
    QTest::newRow("bits in bit order, others ignored")
        << (AnalizerStatus::WarnOverThrust | AnalizerStatus::WarnBatteryLow |
            AnalizerStatus::WarnFullUsrCfgPrfls | AnalizerStatus::MotorArmed)
        << std::optional<QString>("Battery low, Over thrust — the bench put the motor down "
                                  "itself. Arming again clears the warning.")
        << std::optional<QString>("Батарея разряжена, Превышение тяги — стенд сам остановил "
                                  "мотор. Повторный взвод сбрасывает предупреждение.");
    // This is a warning bit too, but not one that put the motor down, so on its own it must give
    // no sentence.
    QTest::newRow("profile slots full only") << AnalizerStatus::WarnFullUsrCfgPrfls << none << none;
    // The cast is needed because a plain 0 is an int and would not match the quint32 column.
    QTest::newRow("nothing") << quint32(0) << none << none;
}

void TestLimitTexts::cutText()
{
    QFETCH(quint32, word);
    QFETCH(std::optional<QString>, english);
    QFETCH(std::optional<QString>, russian);
    // No limit is passed here, so the sentence has no bracketed figures. The form with a limit is
    // checked in figuresInTheChosenUnits().
    QCOMPARE(limitCutText(S::english(), DisplayUnits{}, word), english);
    QCOMPARE(limitCutText(S::russian(), DisplayUnits{}, word), russian);
}

// These declarations must come before endText_data(), the first code that uses the two types as
// columns.
Q_DECLARE_METATYPE(std::optional<corvane::RunEndReason>)
Q_DECLARE_METATYPE(std::optional<corvane::RunEndLimit>)

void TestLimitTexts::endText_data()
{
    QTest::addColumn<std::optional<RunEndReason>>("reason");
    QTest::addColumn<std::optional<RunEndLimit>>("limit");
    QTest::addColumn<std::optional<QString>>("english");
    QTest::addColumn<std::optional<QString>>("russian");
    const std::optional<QString> none;
    // The members are, in order, the code, the limit, the last reading and the time in seconds.
    // The time 75.0 is written as 1 m 15 s, and 31.42 °C is cut to one decimal, 31.4.
    const RunEndLimit hot{LimitCode::escTemp, 30.0, 31.42, 75.0};
    // The limit itself may be absent while the reading is known. A time under a minute keeps one
    // decimal, so 3.25 reads as 3.3 s.
    const RunEndLimit fast{LimitCode::rpm, std::nullopt, 41250.0, 3.25};

    // The reason decides whether there is a sentence at all: with none, the limit is ignored even
    // though it is filled in. The empty optional is spelled with its type because a row value must
    // match its column's type.
    QTest::newRow("no reason") << std::optional<RunEndReason>() << std::optional(hot) << none
                               << none;
    QTest::newRow("the runner's cut")
        << std::optional(RunEndReason::limitCut) << std::optional(hot)
        << std::optional<QString>("Stopped: ESC temp went past the limit set for this device "
                                  "(limit 30.0 °C, last reading 31.4 °C, at 1 m 15 s)")
        << std::optional<QString>("Остановлено: Темп. ESC — выход за предел, заданный для этого "
                                  "устройства (предел 30.0 °C, последнее показание 31.4 °C, на "
                                  "1 м 15 с)");
    // A limit the profile did not set reads as a dash, never as zero.
    QTest::newRow("the bench's cut")
        << std::optional(RunEndReason::benchLimitCut) << std::optional(fast)
        << std::optional<QString>("Stopped: Speed went past the limit set for this device and the "
                                  "bench put the motor down itself (limit —, last reading 41250 "
                                  "rpm, at 3.3 s)")
        << std::optional<QString>("Остановлено: Обороты — выход за предел, заданный для этого "
                                  "устройства, и стенд сам остановил мотор (предел —, последнее "
                                  "показание 41250 об/мин, на 3.3 с)");
    // Without a RunEndLimit there is no series to name, so this is a shorter sentence of its own
    // and not the one above with a gap in it.
    QTest::newRow("the bench's cut naming no limit")
        << std::optional(RunEndReason::benchLimitCut) << std::optional<RunEndLimit>()
        << std::optional<QString>("Stopped: the bench put the motor down at a limit")
        << std::optional<QString>("Остановлено: стенд сам остановил мотор по пределу");
    // The pack's floor: the limit is the pack voltage the cut stood for.
    const RunEndLimit flat{LimitCode::voltage, 19.8, 19.62, 267.9};
    // 267.9 s is 4 minutes and 27.9 s, and the seconds are rounded, giving 4 m 28 s. Volts take
    // two decimals.
    QTest::newRow("the low-voltage cut")
        << std::optional(RunEndReason::lowVoltage) << std::optional(flat)
        << std::optional<QString>("Stopped: the pack stayed below the low-voltage cut (limit "
                                  "19.80 V, last reading 19.62 V, at 4 m 28 s)")
        << std::optional<QString>("Остановлено: напряжение батареи держалось ниже порога отсечки "
                                  "(предел 19.80 В, последнее показание 19.62 В, на 4 м 28 с)");
    // Here the sentence does not depend on the limit, so only the bracketed part falls away when
    // the figures are absent.
    QTest::newRow("the low-voltage cut of a file without its figures")
        << std::optional(RunEndReason::lowVoltage) << std::optional<RunEndLimit>()
        << std::optional<QString>("Stopped: the pack stayed below the low-voltage cut")
        << std::optional<QString>("Остановлено: напряжение батареи держалось ниже порога отсечки");
    QTest::newRow("a fault") << std::optional(RunEndReason::benchFault)
                             << std::optional<RunEndLimit>()
                             << std::optional<QString>("Stopped: the bench reported a fault")
                             << std::optional<QString>(
                                    "Остановлено: стенд сообщил о неисправности");
}

void TestLimitTexts::endText()
{
    QFETCH(std::optional<RunEndReason>, reason);
    QFETCH(std::optional<RunEndLimit>, limit);
    QFETCH(std::optional<QString>, english);
    QFETCH(std::optional<QString>, russian);
    QCOMPARE(runEndText(S::english(), DisplayUnits{}, reason, limit), english);
    QCOMPARE(runEndText(S::russian(), DisplayUnits{}, reason, limit), russian);
}

// A thrust or a temperature cut gives its figures as the chosen units show them; the
// others have no other unit.
void TestLimitTexts::figuresInTheChosenUnits_data()
{
    QTest::addColumn<DisplayUnits>("units");
    QTest::addColumn<RunEndLimit>("limit");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    const DisplayUnits chosen{ThrustUnit::newton, TemperatureUnit::fahrenheit};
    // 30.0 °C × 1.8 + 32 is 86.0 °F, and 31.42 °C gives 88.556, shown as 88.6. The conversion
    // works on the stored reading, not on the rounded 31.4.
    QTest::newRow("a temperature in °F")
        << chosen << RunEndLimit{LimitCode::escTemp, 30.0, 31.42, 75.0}
        << "limit 86.0 °F, last reading 88.6 °F"
        << "предел 86.0 °F, последнее показание 88.6 °F";
    // 1500 g × 0.00980665 is 14.71 N, and 1523.4 g gives 14.94 N. Newtons get two decimals where
    // grams have none.
    QTest::newRow("a thrust in newtons")
        << chosen << RunEndLimit{LimitCode::thrust, 1500.0, 1523.4, 75.0}
        << "limit 14.71 N, last reading 14.94 N"
        << "предел 14.71 Н, последнее показание 14.94 Н";
    QTest::newRow("a thrust in grams")
        << DisplayUnits{} << RunEndLimit{LimitCode::thrust, 1500.0, 1523.4, 75.0}
        << "limit 1500 g, last reading 1523 g"
        << "предел 1500 г, последнее показание 1523 г";
    QTest::newRow("a current has one unit")
        << chosen << RunEndLimit{LimitCode::current, 8.0, 9.31, 75.0}
        << "limit 8.00 A, last reading 9.31 A"
        << "предел 8.00 А, последнее показание 9.31 А";
}

void TestLimitTexts::figuresInTheChosenUnits()
{
    QFETCH(DisplayUnits, units);
    QFETCH(RunEndLimit, limit);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    // Only the bracketed figures are matched, up to the comma before the time. The optional is
    // tested before it is read, so a missing sentence fails the check instead of being
    // dereferenced, and value_or does the same for the failure message.
    const std::optional<QString> ended =
        runEndText(S::english(), units, RunEndReason::limitCut, limit);
    QVERIFY2(ended && ended->contains(QStringLiteral("(") + english + QStringLiteral(", at ")),
             qPrintable(ended.value_or(QString())));
    const std::optional<QString> endedRu =
        runEndText(S::russian(), units, RunEndReason::limitCut, limit);
    QVERIFY2(endedRu && endedRu->contains(QStringLiteral("(") + russian + QStringLiteral(", ")),
             qPrintable(endedRu.value_or(QString())));
    // The bench's own cut, while it is shown on the run screens, says the same figures.
    const std::optional<QString> cut =
        limitCutText(S::english(), units, AnalizerStatus::WarnOverThrust, limit);
    // The closing bracket follows the figures directly, since this text gives no time. The status
    // bit stays WarnOverThrust in every row, even for the temperature and the current, so the
    // figures must come from the limit and not from the bit.
    QVERIFY2(cut && cut->contains(QStringLiteral("(") + english + QStringLiteral(")")),
             qPrintable(cut.value_or(QString())));
}

// The test runs under QCoreApplication and needs no display. As the Q_OBJECT class is defined in a
// .cpp file, its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestLimitTexts)
#include "test_limit_texts.moc"
