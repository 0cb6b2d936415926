/*
 * Checks how one cause is picked for the end of a run when several facts about it hold at once,
 * and how the limit that ended a run is recorded. The cause tests feed rows of facts through
 * runEndCauseOf, each built to show which fact takes precedence. The limit tests build a
 * RunEndLimit, compare its JSON and log text, and read the JSON back, then check that JSON naming
 * no known limit gives an empty result.
 */
#include "domain/run_end_cause.h"
#include "domain/run_end_limit.h"

#include <QTest>

using namespace corvane;

Q_DECLARE_METATYPE(RunEndFacts)
Q_DECLARE_METATYPE(RunEndCause)

class TestRunEndCause : public QObject {
    Q_OBJECT

private slots:
    void firstMatchingRuleWins_data();
    void firstMatchingRuleWins();
    void endLimitRoundTripsAndNamesItsValues();
    void endLimitOfAnotherVersionReadsAsNone_data();
    void endLimitOfAnotherVersionReadsAsNone();
};

void TestRunEndCause::firstMatchingRuleWins_data()
{
    QTest::addColumn<RunEndFacts>("facts");
    QTest::addColumn<RunEndCause>("cause");

    const RunEndFacts finished{.sampleCount = 50, .finished = true};
    // Copies the finished run and changes only the facts a row names, so the other facts stay
    // those of a run with 50 samples that finished.
    const auto with = [&](auto change) {
        RunEndFacts facts = finished;
        change(facts);
        return facts;
    };
    // Sets all facts at once, so only the order of the rules can decide the row. The values are
    // positional and depend on the order of the struct's members.
    const RunEndFacts everything{true, true, RunEndReason::benchFault, 0, true};

    QTest::newRow("finished") << finished << RunEndCause::finished;
    QTest::newRow("the operator's stop outranks all")
        << everything << RunEndCause::stoppedByOperator;
    QTest::newRow("a lost link outranks a reason")
        << with([](auto& f) { f.linkLost = true, f.reason = RunEndReason::limitCut; })
        << RunEndCause::linkLost;
    // Finished stays true in these rows, so the reason has to win over both the empty sample count
    // and the finished flag.
    for (const auto& [reason, cause] :
         {std::pair{RunEndReason::benchFault, RunEndCause::benchFault},
          std::pair{RunEndReason::benchRefusedThrottle, RunEndCause::benchRefusedThrottle},
          std::pair{RunEndReason::limitCut, RunEndCause::limitCut},
          std::pair{RunEndReason::benchLimitCut, RunEndCause::benchLimitCut},
          std::pair{RunEndReason::lowVoltage, RunEndCause::lowVoltage}})
        QTest::addRow("%s outranks nothing measured", qPrintable(runEndReasonName(reason)))
            << with([reason](auto& f) { f.reason = reason, f.sampleCount = 0; }) << cause;
    QTest::newRow("nothing measured outranks finished")
        << with([](auto& f) { f.sampleCount = 0; }) << RunEndCause::nothingMeasured;
    // Has samples but no reason, stop or lost link, which leaves only the fallback cause.
    QTest::newRow("stopped with no reason")
        << with([](auto& f) { f.finished = false; }) << RunEndCause::stoppedByBench;
}

void TestRunEndCause::firstMatchingRuleWins()
{
    QFETCH(RunEndFacts, facts);
    QFETCH(RunEndCause, cause);
    QCOMPARE(runEndCauseOf(facts), cause);
}

void TestRunEndCause::endLimitRoundTripsAndNamesItsValues()
{
    const RunLimits limits(8.0, std::nullopt, 30.0, std::nullopt, std::nullopt);
    const TelemetryData sample{.current = 9.314, .escTemp = 29.5};
    const RunEndLimit cut = RunEndLimit::at(LimitCode::current, limits, sample, 12.42);
    QCOMPARE(cut.limit, std::optional(8.0));
    QCOMPARE(cut.reading, std::optional(9.314));
    // Comparing the dumped text also fixes the key order and the precision: JSON keeps 9.314 and
    // 12.42, while the log text rounds them to 9.31 and 12.4.
    QCOMPARE(cut.toJson().dump(),
             std::string(R"({"limit":"current","value":8.0,"reading":9.314,"atSeconds":12.42})"));
    QCOMPARE(RunEndLimit::fromJson(cut.toJson()), std::optional(cut));
    QCOMPARE(cut.logText(), QStringLiteral("Current limit 8.00 A, last reading 9.31 A, 12.4 s "
                                           "into the run"));

    // A limit the profile does not set, and a reading the sample lacks, are on record as such.
    const RunEndLimit bare = RunEndLimit::at(LimitCode::rpm, limits, std::nullopt, 3);
    QCOMPARE(bare.toJson().dump(),
             std::string(R"({"limit":"rpm","value":null,"reading":null,"atSeconds":3.0})"));
    // The nulls must come back as empty optionals; they do not make the record unreadable.
    QCOMPARE(RunEndLimit::fromJson(bare.toJson()), std::optional(bare));
    QCOMPARE(bare.logText(), QStringLiteral("Speed limit —, last reading —, 3.0 s into the run"));

    // The pack's floor is kept as the pack voltage it stands for, beside the reading.
    const RunEndLimit low = RunEndLimit::at(LimitCode::voltage, limits.withPackFloor(19.8),
                                            TelemetryData{.voltage = 19.62}, 75.3);
    QCOMPARE(low.toJson().dump(),
             std::string(R"({"limit":"voltage","value":19.8,"reading":19.62,"atSeconds":75.3})"));
    QCOMPARE(RunEndLimit::fromJson(low.toJson()), std::optional(low));
}

void TestRunEndCause::endLimitOfAnotherVersionReadsAsNone_data()
{
    QTest::addColumn<QString>("json");
    QTest::newRow("not an object") << "\"current\"";
    QTest::newRow("no limit named") << R"({"value":8.0})";
    QTest::newRow("an unknown limit") << R"({"limit":"power","value":8.0})";
    QTest::newRow("the limit not a text") << R"({"limit":3})";
}

void TestRunEndCause::endLimitOfAnotherVersionReadsAsNone()
{
    QFETCH(QString, json);
    // Parsing throws on malformed text, so each row must be valid JSON. The empty result then
    // comes from fromJson, which must not throw even where the limit is a number.
    QCOMPARE(RunEndLimit::fromJson(Json::parse(json.toStdString())), std::nullopt);
}

QTEST_GUILESS_MAIN(TestRunEndCause)
#include "test_run_end_cause.moc"
