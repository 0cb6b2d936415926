/*
 * Tests how an analysis run is recorded, written as JSON and CSV, and read back. Tests build a run
 * directly or through sampleRun, or parse one through readRun, then compare its text, its values
 * or both. Reading has three outcomes that are kept apart: a run, std::nullopt for valid JSON that
 * is no run, and RunFormatException for text that is not JSON or has a wrong type where none is
 * tolerated. Start times are written as local time, so the expected texts depend on the time zone
 * that initTestCase sets before the other tests.
 */
#include "domain/analysis_run.h"
#include "domain/iso_time.h"

#include <cmath>
#include <limits>

#include <QTest>

using namespace corvane;

// Test tables store their cells through Qt's meta-type system, so these column types are declared
// to it. The macro has to stand at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(std::optional<corvane::RunEndReason>)
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<qint64>)

namespace {

// 2025-03-07 09:05:03.120456 in UTC.
constexpr qint64 startMicros = 1741338303120456;

// Builds a profile that survives writing and reading unchanged, so that runs holding it can be
// compared as a whole.
MotorProfile profileNamed(const QString& name)
{
    MotorProfile profile;
    // A profile read back takes its name as its id.
    profile.id = name;
    profile.name = name;
    profile.kv = QStringLiteral("2300"); // an empty KV goes to the wire as 0
    return profile;
}

// Three samples cover what a column can meet: the first has all seven readings, the second only
// voltage and rpm, the third a negative zero and a current near the top of the double range.
// Several tests compare against the exact bytes this run gives, so a change here changes their
// expected texts.
AnalysisRun sampleRun()
{
    ParamValues params;
    // One real and one whole parameter: they have to be written as 0.0 and 10, each keeping its
    // kind.
    params.set(QStringLiteral("minThrottle"), WireNumber(0.0));
    params.set(QStringLiteral("steps"), WireNumber(qint64(10)));
    AnalysisRun run(AnalyzeMode::kv, startMicros, QStringLiteral("Bench 7"),
                    QStringLiteral("  first try  "), params, profileNamed(QStringLiteral("2207")));
    run.addSample(TelemetryData{.voltage = 16.8,
                                .current = 0.5,
                                .power = 8.4,
                                .rpm = 1200,
                                .thrust = 12.25,
                                .escTemp = 31.0,
                                .motorTemp = 29.5},
                  0.0, 10.0);
    // The throttle literal has more digits than the double needs; the shortest text that reads
    // back to the same value is 17.77777777777778.
    run.addSample(TelemetryData{.voltage = 16.7, .rpm = 4800}, 0.05, 17.7777777777777786);
    run.addSample(TelemetryData{.voltage = -0.0, .current = 1e308, .thrust = 50.0}, 0.1, 100.0);
    run.setCompleted(true);
    return run;
}

// Reads a run that the test takes to be valid. A std::nullopt ends the whole program through
// qFatal, since the caller would have nothing to look at; text of a wrong form leaves through the
// exception of fromJsonText instead.
AnalysisRun readRun(const char* text)
{
    const std::optional<AnalysisRun> run = AnalysisRun::fromJsonText(text);
    if (!run)
        qFatal("not a run: %s", text);
    return *run;
}

} // namespace

// Qt Test calls initTestCase first and the other slots in the order of their declaration. A slot
// with the _data suffix is not a test but supplies the rows for its namesake.
class TestAnalysisRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void recordsWhatItWasGiven();
    void writesTheReportFormat();
    void roundTripIsByteStable();
    void reportTextIsTheJsonOfTheRun_data();
    void reportTextIsTheJsonOfTheRun();
    void journalHeaderHasTheFirstEightMembers();
    void startTimesAtMillisecondResolution();
    void startTimeWithZoneIsReadAsThatMoment();
    void notARun_data();
    void notARun();
    void wrongTypesFail_data();
    void wrongTypesFail();
    void lenientReading();
    void endReasonIsWrittenOnlyWhenThereIsOne();
    void endReasonReading_data();
    void endReasonReading();
    void endLimitRoundTripsAndOlderFilesReadAsBefore();
    void loadCellCheckRoundTripsAndOlderFilesReadAsBefore();
    void conditionsRoundTripAndOlderFilesReadAsBefore();
    void numbersOfAnySize();
    void profiles();
    void csv();
    void csvOfAnEmptyRunIsTheHeader();
};

void TestAnalysisRun::initTestCase()
{
    // Local times in the expected texts are Berlin times. In early March that is one hour ahead of
    // UTC, so startMicros, 09:05:03 in UTC, is written as 10:05:03.
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library take up the changed variable; a zone it had already read could otherwise
    // stay in use.
    tzset();
}

void TestAnalysisRun::recordsWhatItWasGiven()
{
    const AnalysisRun run = sampleRun();
    // The spaces that sampleRun puts around the name are gone.
    QCOMPARE(run.name(), QStringLiteral("first try"));
    QVERIFY(run.isNamed());
    // The id joins the mode's name and the start in microseconds, so it does not depend on the
    // time zone.
    QCOMPARE(run.id(), QStringLiteral("kv@1741338303120456"));
    QCOMPARE(run.duration(), 0.1);
    QCOMPARE(run.samples().count(), size_t(3));
    QCOMPARE(run.samples().rpm.at(1), std::optional<qint64>(4800));
    // A reading the sample lacked keeps its place as an empty value, so index 1 means the second
    // sample in every column.
    QCOMPARE(run.samples().current.at(1), std::nullopt);
    QCOMPARE(run.deviceLabel(), QStringLiteral("2207"));
    // QDateTime holds milliseconds: of the 120456 µs only 120 ms show here, while the id and the
    // written start time keep the rest.
    QCOMPARE(run.startTime(), QDateTime(QDate(2025, 3, 7), QTime(10, 5, 3, 120)));
    QVERIFY(!run.interrupted());
}

// Pins the members, their order and the form of the numbers. The text is compared from both ends;
// what the profile holds in between is left to other tests.
void TestAnalysisRun::writesTheReportFormat()
{
    const std::string text = sampleRun().toJsonText();
    const QString expectedHead =
        QStringLiteral(R"({"mode":"kv","startTime":"2025-03-07T10:05:03.120456","profile":{)");
    QVERIFY2(QString::fromStdString(text).startsWith(expectedHead), text.c_str());
    // Shows each special value of sampleRun as text: a missing reading is null, the negative zero
    // keeps its sign, and 1e308 comes out as 1e+308.
    const QString expectedTail = QStringLiteral(
        R"("bench":"Bench 7","name":"first try","completed":true,"interrupted":false,)"
        R"("params":{"minThrottle":0.0,"steps":10},"timestamps":[0.0,0.05,0.1],)"
        R"("throttle":[10.0,17.77777777777778,100.0],"voltage":[16.8,16.7,-0.0],)"
        R"("current":[0.5,null,1e+308],"power":[8.4,null,null],"rpm":[1200,4800,null],)"
        R"("thrust":[12.25,null,50.0],"escTemp":[31.0,null,null],"motorTemp":[29.5,null,null]})");
    QVERIFY2(QString::fromStdString(text).endsWith(expectedTail), text.c_str());
}

void TestAnalysisRun::roundTripIsByteStable()
{
    const AnalysisRun run = sampleRun();
    const std::string written = run.toJsonText();
    const AnalysisRun read = readRun(written.c_str());
    // Equal bytes after a read and a write mean that storing a file again doesn't change it.
    QCOMPARE(read.toJsonText(), written);
    QVERIFY(read == run);
    // The sign needs a check of its own, because -0.0 == 0.0 holds and the comparison of the runs
    // can't tell them apart.
    QVERIFY(std::signbit(*read.samples().voltage.at(2)));

    // A reading that is not a number has no JSON form: it is written as null and reads back
    // absent.
    AnalysisRun odd(AnalyzeMode::manual, 0, std::nullopt, QString(), {}, std::nullopt);
    odd.addSample(TelemetryData{.voltage = qQNaN(), .current = qInf()}, 0, 0);
    const std::string oddText = odd.toJsonText();
    QVERIFY(oddText.find(R"("voltage":[null],"current":[null])") != std::string::npos);
    QCOMPARE(readRun(oddText.c_str()).samples().voltage.at(0), std::nullopt);

    // A file written by hand settles after one rewrite.
    const AnalysisRun loose =
        readRun(R"({"mode":"sweep","startTime":"2025-03-07T09:05:03Z","params":{"big":1e30,"n":3},)"
                R"("timestamps":[0,1],"rpm":[2.5,null],"voltage":[3]})");
    // The first rewrite changes the text: the time in UTC becomes local time, timestamps 0 and 1
    // become 0.0 and 1.0, and rpm 2.5 becomes a whole number. The second must change nothing more.
    const std::string once = loose.toJsonText();
    QCOMPARE(readRun(once.c_str()).toJsonText(), once);
}

void TestAnalysisRun::reportTextIsTheJsonOfTheRun_data()
{
    QTest::addColumn<std::vector<double>>("reals");
    QTest::addColumn<std::vector<qint64>>("rpms");
    QTest::addColumn<bool>("withHeaderExtras");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("no samples") << std::vector<double>{} << std::vector<qint64>{} << false;
    QTest::newRow("whole and signed zeros") << std::vector<double>{0.0, -0.0, 50.0, -3.0, 1.0}
                                            << std::vector<qint64>{0, -1, 12000} << true;
    // 0.1 + 0.2 is 0.30000000000000004, which needs 17 significant digits; a writer that stops at
    // 15 or 16 would give 0.3.
    QTest::newRow("every digit a double holds")
        << std::vector<double>{0.1 + 0.2, 17.7777777777777786, 16.8 * 10.53, 1.0 / 3.0}
        << std::vector<qint64>{1} << false;
    // Where the library switches to exponents, and the ends of the range.
    QTest::newRow("exponents") << std::vector<double>{1e-4,  1e-5,   123456789012345.0,
                                                      1e15,  1e16,   1e21,
                                                      1e308, 5e-324, -2.5e-300}
                               << std::vector<qint64>{std::numeric_limits<qint64>::max(),
                                                      std::numeric_limits<qint64>::min()}
                               << true;
    // JSON has no form for these, so both ways of writing must agree on null.
    QTest::newRow("not finite") << std::vector<double>{nan, inf, -inf, 1.5}
                                << std::vector<qint64>{7} << false;
}

// The report file is written as text rather than through a JSON value per sample: it must
// give every byte the JSON of the run gives, for stored files to keep their bytes.
void TestAnalysisRun::reportTextIsTheJsonOfTheRun()
{
    QFETCH(std::vector<double>, reals);
    QFETCH(std::vector<qint64>, rpms);
    QFETCH(bool, withHeaderExtras);

    // The extras add a parameter, a bench, a profile and an end reason, so the header is compared
    // both with and without its optional members. The bench name is not ASCII, and the quotes in
    // the run's name, present in every row, need escaping.
    ParamValues params;
    if (withHeaderExtras)
        params.set(QStringLiteral("duration"), WireNumber(3600.0));
    AnalysisRun run(AnalyzeMode::endurance, startMicros,
                    withHeaderExtras ? std::optional(QStringLiteral("Стенд 1")) : std::nullopt,
                    QStringLiteral("\"quoted\" run"), params,
                    withHeaderExtras ? std::optional(profileNamed(QStringLiteral("2207")))
                                     : std::nullopt);
    if (withHeaderExtras)
        run.setEndReason(RunEndReason::benchRefusedThrottle);
    // The rpms are fewer than the reals in the longer rows and are used in turn. In the exponents
    // row samples 0 and 1 take the largest and the smallest qint64, sample 2 has no rpm, and
    // samples 3 and 4 take the smallest and the largest.
    for (size_t i = 0; i < reals.size(); ++i) {
        const double value = reals[i];
        // Every column takes the values, some of them missing in the columns that may lack one.
        const bool missing = i % 3 == 2;
        // Time and throttle take the value too, so even a NaN timestamp is compared. The test for
        // empty rpms comes before the modulo, which would otherwise divide by zero.
        run.addSample(TelemetryData{.voltage = value,
                                    .current = missing ? std::nullopt : std::optional(value),
                                    .power = value,
                                    .rpm = missing || rpms.empty()
                                               ? std::nullopt
                                               : std::optional(rpms[i % rpms.size()]),
                                    .thrust = value,
                                    .escTemp = missing ? std::nullopt : std::optional(value),
                                    .motorTemp = value},
                      value, value);
    }
    QCOMPARE(run.toJsonText(), run.toJson().dump());
}

void TestAnalysisRun::journalHeaderHasTheFirstEightMembers()
{
    // With false, toJson leaves out the sample columns and keeps what comes before them.
    const Json header = sampleRun().toJson(false);
    QStringList keys;
    for (const auto& [key, value] : header.items())
        keys << QString::fromStdString(key);
    QCOMPARE(keys, QStringList({"mode", "startTime", "profile", "bench", "name", "completed",
                                "interrupted", "params"}));
    // The header alone is a valid run with no samples, which is what lets a run be recovered from
    // a journal.
    const std::optional<AnalysisRun> run = AnalysisRun::fromJson(header);
    QVERIFY(run);
    QCOMPARE(run->samples().count(), size_t(0));
}

void TestAnalysisRun::startTimesAtMillisecondResolution()
{
    const qint64 whole = 1741338303120000;
    const AnalysisRun run(AnalyzeMode::manual, whole, std::nullopt, QString(), {}, std::nullopt);
    // A whole number of milliseconds is written with three decimals, against the six of 03.120456
    // elsewhere. The id keeps its full microseconds either way.
    QCOMPARE(QString::fromStdString(run.toJson()["startTime"].get<std::string>()),
             QStringLiteral("2025-03-07T10:05:03.120"));
    QCOMPARE(run.id(), QStringLiteral("manual@1741338303120000"));
    QCOMPARE(AnalysisRun::fromJson(run.toJson())->startMicros(), whole);
    // Before the epoch the microseconds still count forward from the millisecond.
    const AnalysisRun old(AnalyzeMode::manual, -1, std::nullopt, QString(), {}, std::nullopt);
    // -1 µs lies in millisecond -1 at microsecond 999: -1 × 1000 + 999 = -1. Splitting with a
    // division that rounds towards zero would give millisecond 0 and lose the sign.
    QCOMPARE(AnalysisRun::fromJson(old.toJson())->startMicros(), qint64(-1));
}

void TestAnalysisRun::startTimeWithZoneIsReadAsThatMoment()
{
    // One moment in four spellings: UTC, an offset of two hours, local Berlin time, and local time
    // with a space for the T. The last has a seventh decimal that is cut off; rounding it would
    // give 120457.
    const char* zones[] = {
        R"({"mode":"ir","startTime":"2025-03-07T09:05:03.120456Z"})",
        R"({"mode":"ir","startTime":"2025-03-07T11:05:03.120456+02:00"})",
        R"({"mode":"ir","startTime":"2025-03-07T10:05:03.120456"})",
        R"({"mode":"ir","startTime":"2025-03-07 10:05:03.1204569"})",
    };
    for (const char* text : zones)
        QCOMPARE(readRun(text).startMicros(), startMicros);
}

// These rows are all well-formed JSON. They lack a usable mode or start time, which makes them
// something other than a run but not an error.
void TestAnalysisRun::notARun_data()
{
    QTest::addColumn<QString>("json");
    QTest::newRow("array") << "[]";
    QTest::newRow("number") << "5";
    QTest::newRow("empty object") << "{}";
    QTest::newRow("no start time") << R"({"mode":"sweep"})";
    // A null mode counts as missing, while a number in its place throws, as wrongTypesFail shows.
    QTest::newRow("null mode") << R"({"mode":null,"startTime":"2025-03-07T10:05:03"})";
    QTest::newRow("upper-case mode") << R"({"mode":"IR","startTime":"2025-03-07T10:05:03"})";
    QTest::newRow("words for a time") << R"({"mode":"ir","startTime":"yesterday"})";
    QTest::newRow("month 13") << R"({"mode":"ir","startTime":"2025-13-07T10:05:03"})";
    QTest::newRow("hour 25") << R"({"mode":"ir","startTime":"2025-03-07T25:05:03"})";
    QTest::newRow("empty time") << R"({"mode":"ir","startTime":""})";
}

void TestAnalysisRun::notARun()
{
    QFETCH(QString, json);
    QCOMPARE(AnalysisRun::fromJsonText(json.toStdString()), std::nullopt);
}

// Apart from the malformed and empty texts, each row has one member of a wrong type or size; the
// others would read, a date without a time included.
void TestAnalysisRun::wrongTypesFail_data()
{
    QTest::addColumn<QString>("json");
    QTest::newRow("mode a number") << R"({"mode":5,"startTime":"2025-03-07T10:05:03"})";
    QTest::newRow("start time a number") << R"({"mode":"ir","startTime":1741338303})";
    QTest::newRow("bench a number") << R"({"mode":"ir","startTime":"2025-03-07","bench":7})";
    QTest::newRow("name a boolean") << R"({"mode":"ir","startTime":"2025-03-07","name":false})";
    QTest::newRow("text in a column")
        << R"({"mode":"ir","startTime":"2025-03-07","voltage":[1.0,"2"]})";
    QTest::newRow("boolean timestamp")
        << R"({"mode":"ir","startTime":"2025-03-07","timestamps":[true]})";
    QTest::newRow("object in rpm") << R"({"mode":"ir","startTime":"2025-03-07","rpm":[{}]})";
    QTest::newRow("not JSON") << R"({"mode":"ir",)";
    // The text is valid JSON, but 1e400 exceeds the largest double, about 1.8e308. It has to fail
    // instead of turning into infinity.
    QTest::newRow("beyond the double range")
        << R"({"mode":"ir","startTime":"2025-03-07","thrust":[1e400]})";
    QTest::newRow("empty file") << "";
}

void TestAnalysisRun::wrongTypesFail()
{
    QFETCH(QString, json);
    QVERIFY_THROWS_EXCEPTION(RunFormatException, AnalysisRun::fromJsonText(json.toStdString()));
}

// The counterpart of wrongTypesFail: deviations listed here are dropped, rounded or clamped, and
// the run still reads.
void TestAnalysisRun::lenientReading()
{
    const AnalysisRun run =
        readRun(R"({"mode":"step","startTime":"2025-03-07T10:05:03.120","completed":"true",)"
                R"("interrupted":true,"params":{"throttle":50,"note":"fast","ramp":2.5},)"
                R"("timestamps":[0.0,null,0.2],"throttle":"full","voltage":[1,null,3,4],)"
                R"("rpm":[2.5,-2.5,null,1e300,18446744073709551615]})");
    // Only a real boolean counts, so the text "true" leaves the run not completed.
    QVERIFY(!run.completed());
    QVERIFY(run.interrupted());
    QCOMPARE(run.name(), QString());
    QCOMPARE(run.bench(), std::nullopt);
    QCOMPARE(run.profile(), std::nullopt);
    // The text parameter is dropped; the two numbers stay, 50 as a whole number and 2.5 as a real
    // one.
    QCOMPARE(run.params().entries().size(), size_t(2));
    QCOMPARE(run.params().value(QStringLiteral("throttle")), std::optional(WireNumber(qint64(50))));
    QCOMPARE(run.params().value(QStringLiteral("ramp")), std::optional(WireNumber(2.5)));
    // A null timestamp is removed and the list closes up, whereas a null in a reading column keeps
    // its place.
    QCOMPARE(run.samples().timestamps, std::vector<double>({0.0, 0.2}));
    QCOMPARE(run.duration(), 0.2);
    // A column that is not an array reads as empty, but a text inside an array throws.
    QVERIFY(run.samples().throttle.empty());
    // A column may be longer than the timestamps; it is not cut to their length.
    QCOMPARE(run.samples().voltage.size(), size_t(4));
    QCOMPARE(run.samples().voltage.at(0), std::optional(1.0));
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    QCOMPARE(run.samples().rpm.at(0), std::optional<qint64>(3));
    QCOMPARE(run.samples().rpm.at(1), std::optional<qint64>(-3));
    QCOMPARE(run.samples().rpm.at(2), std::nullopt);
    // Values past the qint64 range stop at its end. That holds for the real 1e300 and for the
    // whole 18446744073709551615, which as a plain cast to qint64 would be -1.
    QCOMPARE(run.samples().rpm.at(3), std::optional(std::numeric_limits<qint64>::max()));
    QCOMPARE(run.samples().rpm.at(4), std::optional(std::numeric_limits<qint64>::max()));
    // An index past the end gives an empty value and does not throw, so columns of unequal length
    // can be read by one index.
    QCOMPARE(run.samples().rpm.at(9), std::nullopt);

    const AnalysisRun padded =
        readRun(R"({"mode":"ir","startTime":"2025-03-07","name":"  spaced  ","params":[1]})");
    QCOMPARE(padded.name(), QStringLiteral("spaced"));
    QVERIFY(padded.params().isEmpty());
}

void TestAnalysisRun::endReasonIsWrittenOnlyWhenThereIsOne()
{
    AnalysisRun run = sampleRun();
    // Even a run that did not complete gets no endReason unless one was set.
    run.setCompleted(false);
    QVERIFY(run.toJsonText().find("endReason") == std::string::npos);

    run.setEndReason(RunEndReason::benchRefusedThrottle);
    const std::string text = run.toJsonText();
    // The reason stands between interrupted and params and leaves both flags as they were.
    QVERIFY2(text.find(R"("completed":false,"interrupted":false,)"
                       R"("endReason":"bench_refused_throttle","params":{)") != std::string::npos,
             text.c_str());
    const AnalysisRun read = readRun(text.c_str());
    QVERIFY(read == run);
    QCOMPARE(read.toJsonText(), text);
}

void TestAnalysisRun::endReasonReading_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<std::optional<RunEndReason>>("reason");
    QTest::newRow("none, as in every older file") << "" << std::optional<RunEndReason>();
    // Spells the stored name out. The loop below takes it from runEndReasonName, so by itself it
    // would not notice a renamed reason that existing files still use.
    QTest::newRow("bench refused throttle") << R"(,"endReason":"bench_refused_throttle")"
                                            << std::optional(RunEndReason::benchRefusedThrottle);
    QTest::newRow("a later version's reason")
        << R"(,"endReason":"pack_flat")" << std::optional<RunEndReason>();
    QTest::newRow("case matters") << R"(,"endReason":"Bench_Refused_Throttle")"
                                  << std::optional<RunEndReason>();
    QTest::newRow("not a text") << R"(,"endReason":1)" << std::optional<RunEndReason>();
    QTest::newRow("null") << R"(,"endReason":null)" << std::optional<RunEndReason>();
    // Goes over allRunEndReasons, so a reason added to that list is tested without a new row.
    for (const RunEndReason known : allRunEndReasons)
        QTest::addRow("%s", qPrintable(runEndReasonName(known)))
            << QStringLiteral(R"(,"endReason":"%1")").arg(runEndReasonName(known))
            << std::optional(known);
}

void TestAnalysisRun::endLimitRoundTripsAndOlderFilesReadAsBefore()
{
    AnalysisRun run(AnalyzeMode::sweep, 1'741'338'303'120'456, QStringLiteral("Rig"),
                    QStringLiteral("cut"), ParamValues(), std::nullopt);
    run.addSample(TelemetryData{.current = 9.2}, 1.0, 40);
    run.setEndReason(RunEndReason::benchLimitCut);
    // Positions are the limit, its value, the reading that passed it and the seconds into the run;
    // the last two repeat the sample added above.
    run.setEndLimit(RunEndLimit{LimitCode::current, 8.0, 9.2, 1.0});
    const std::string text = run.toJsonText();
    // endLimit follows endReason directly and comes before params.
    QVERIFY(text.find(R"("endReason":"bench_limit_cut","endLimit":{"limit":"current",)"
                      R"("value":8.0,"reading":9.2,"atSeconds":1.0},"params":)") !=
            std::string::npos);
    const AnalysisRun back = readRun(text.c_str());
    QCOMPARE(back.endLimit(), run.endLimit());
    QCOMPARE(back, run);
    // The journal's header carries it too, so a recovered run keeps why it stopped.
    QCOMPARE(AnalysisRun::fromJson(run.toJson(false))->endLimit(), run.endLimit());

    // Without the key, or with one this version cannot read, a file reads as before.
    run.setEndLimit(std::nullopt);
    QVERIFY(run.toJsonText().find("endLimit") == std::string::npos);
    const std::string odd = std::string(R"({"mode":"sweep","startTime":"2025-03-07T10:05:03",)") +
                            R"("endLimit":{"limit":"power"},"timestamps":[0.0]})";
    // An unreadable limit is dropped without costing the run, which readRun needs in order to
    // return at all.
    QCOMPARE(readRun(odd.c_str()).endLimit(), std::nullopt);
}

void TestAnalysisRun::loadCellCheckRoundTripsAndOlderFilesReadAsBefore()
{
    AnalysisRun run = sampleRun();
    const std::string without = run.toJsonText();
    QVERIFY(without.find("loadCellCheck") == std::string::npos);

    // Checked three days before the run, reading 0.4 % low.
    const LoadCellCheckResult check{startMicros - 3LL * 24 * 3600 * 1'000'000, 500.0, 498.0};
    run.setLoadCellCheck(check);
    const std::string text = run.toJsonText();
    // The time of the check is written like the start time, as local time with its microseconds,
    // so the expected text is built with the same function.
    const std::string member = R"("loadCellCheck":{"checkedAt":")" +
                               toStdString(formatLocalIsoMicros(check.checkedAtMicros)) +
                               R"(","massGrams":500.0,"readGrams":498.0})";
    QVERIFY2(text.find(member) != std::string::npos, text.c_str());
    const AnalysisRun back = readRun(text.c_str());
    QCOMPARE(back.loadCellCheck(), check);
    QCOMPARE(back, run);
    // The journal's header carries it, so a recovered run keeps the check it was made under.
    QCOMPARE(AnalysisRun::fromJson(run.toJson(false))->loadCellCheck(), check);

    // A check that does not read leaves the rest of the run as it was.
    const std::string odd = std::string(R"({"mode":"sweep","startTime":"2025-03-07T10:05:03",)") +
                            R"("loadCellCheck":{"massGrams":"heavy"},"timestamps":[0.0]})";
    const AnalysisRun oddRun = readRun(odd.c_str());
    QCOMPARE(oddRun.loadCellCheck(), std::nullopt);
    QCOMPARE(oddRun.samples().count(), size_t(1));
}

void TestAnalysisRun::conditionsRoundTripAndOlderFilesReadAsBefore()
{
    AnalysisRun run = sampleRun();
    const std::string without = run.toJsonText();
    QVERIFY(without.find("conditions") == std::string::npos);
    // Conditions with nothing given are none, so the file keeps today's bytes.
    run.setConditions(TestConditions{});
    QCOMPARE(run.toJsonText(), without);

    run.setConditions(TestConditions{22.5, 1004.0, std::nullopt, 55.0});
    const std::string text = run.toJsonText();
    // Conditions come after params, unlike the end reason and limit, which come before. The
    // altitude was not given and has no key.
    QVERIFY(text.find(R"("params":{"minThrottle":0.0,"steps":10},"conditions":{"airTempC":22.5,)"
                      R"("pressureHpa":1004.0,"humidityPercent":55.0},"timestamps":)") !=
            std::string::npos);
    // Read back through the file's scanner and through the parsed object alike.
    QCOMPARE(readRun(text.c_str()), run);
    // fromJsonText and fromJson take different ways to the same run, so a member added to one has
    // to be added to the other.
    QCOMPARE(*AnalysisRun::fromJson(Json::parse(text)), run);
    // The journal's header carries them, so a recovered run keeps its air.
    QCOMPARE(AnalysisRun::fromJson(run.toJson(false))->conditions(), run.conditions());

    const AnalysisRun odd = readRun(R"({"mode":"sweep","startTime":"2025-03-07T10:05:03",)"
                                    R"("conditions":"warm","timestamps":[0.0]})");
    QCOMPARE(odd.conditions(), std::nullopt);
    QCOMPARE(odd.samples().count(), size_t(1));
}

void TestAnalysisRun::endReasonReading()
{
    QFETCH(QString, member);
    QFETCH(std::optional<RunEndReason>, reason);
    // The member text brings its own leading comma, so the row with an empty one still gives valid
    // JSON.
    const QString text = QStringLiteral(R"({"mode":"sweep","startTime":"2025-03-07T10:05:03")") +
                         member + QStringLiteral(R"(,"timestamps":[0.0]})");
    const AnalysisRun run = readRun(text.toUtf8().constData());
    QCOMPARE(run.endReason(), reason);
    // Whatever the reason reads as, the samples after it must still be there.
    QCOMPARE(run.samples().count(), size_t(1));
}

void TestAnalysisRun::numbersOfAnySize()
{
    const AnalysisRun run =
        readRun(R"({"mode":"ir","startTime":"2025-03-07","timestamps":[0,1.5,-0.0],)"
                R"("thrust":[1e308,-1e308,5e-324,123456789012345678901234567890],)"
                R"("params":{"whole":9223372036854775807,"real":1.0,"tiny":-0.0}})");
    QCOMPARE(run.samples().timestamps.size(), size_t(3));
    // The sign bit is checked because a comparison with 0.0 would also pass for a lost sign.
    QVERIFY(std::signbit(run.samples().timestamps[2]));
    QCOMPARE(run.samples().thrust.at(0), std::optional(1e308));
    // 5e-324 is the smallest double above zero; a reader that flushes such values would give 0.
    QCOMPARE(run.samples().thrust.at(2), std::optional(5e-324));
    // A whole number too long for 64 bits is read as the nearest double instead of failing.
    QCOMPARE(run.samples().thrust.at(3), std::optional(1.2345678901234568e29));
    // As a double this would round to 9223372036854775808, so whole parameters can't pass through
    // one on their way.
    QCOMPARE(run.params().value(QStringLiteral("whole")),
             std::optional(WireNumber(std::numeric_limits<qint64>::max())));
    QVERIFY(!run.params().value(QStringLiteral("real"))->isInteger());
    const std::string text = run.toJsonText();
    // Timestamps are reals, so the 0 of the input is written as 0.0.
    QVERIFY(text.find(R"("timestamps":[0.0,1.5,-0.0])") != std::string::npos);
    QVERIFY(text.find(R"("whole":9223372036854775807,"real":1.0,"tiny":-0.0)") !=
            std::string::npos);
    QCOMPARE(readRun(text.c_str()).toJsonText(), text);
}

void TestAnalysisRun::profiles()
{
    // A profile that is not an object reads as none.
    QCOMPARE(readRun(R"({"mode":"ir","startTime":"2025-03-07","profile":"2207"})").profile(),
             std::nullopt);
    // A profile whose reading fails is dropped; the run stays.
    const AnalysisRun broken =
        readRun(R"({"mode":"ir","startTime":"2025-03-07","profile":{"propBlades":"NaN"}})");
    QCOMPARE(broken.profile(), std::nullopt);
    QCOMPARE(broken.deviceLabel(), QStringLiteral("No profile"));

    // The profile is there but its name is blank, and the label treats that like no profile.
    const AnalysisRun blank(AnalyzeMode::ir, 0, std::nullopt, QString(), {},
                            profileNamed(QStringLiteral("   ")));
    QCOMPARE(blank.deviceLabel(), QStringLiteral("No profile"));
    QVERIFY(!blank.isNamed());
    const AnalysisRun padded(AnalyzeMode::ir, 0, std::nullopt, QString(), {},
                             profileNamed(QStringLiteral(" 2207 ")));
    QCOMPARE(padded.deviceLabel(), QStringLiteral("2207"));
    const AnalysisRun read = readRun(padded.toJsonText().c_str());
    // Only the label is trimmed. The profile keeps the spaces in its name, so it compares equal
    // after a round trip.
    QCOMPARE(read.profile(), padded.profile());
}

void TestAnalysisRun::csv()
{
    AnalysisRun run(AnalyzeMode::manual, 0, std::nullopt, QString(), {}, std::nullopt);
    run.addSample(TelemetryData{.voltage = 16.8, .current = 0.125, .power = 2.1, .rpm = 1200},
                  0.0125, 12.345);
    run.addSample(
        TelemetryData{.voltage = qQNaN(), .thrust = 1e21, .escTemp = -0.04, .motorTemp = 70.25},
        1.5, 0.0);
    const QStringList lines = run.toCsv().split(QLatin1Char('\n'));
    // A header and two samples make three lines, so no newline follows the last row.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("time_s,throttle_%,voltage_V,current_A,power_W,rpm,"
                                      "thrust_g,esc_temp_C,motor_temp_C"));
    // Decimals are fixed per column: 0.0125 s becomes 0.013 and 12.345 % becomes 12.35. Readings
    // the sample lacks leave empty fields.
    QCOMPARE(lines[1], QStringLiteral("0.013,12.35,16.800,0.125,2.10,1200,,,"));
    // NaN is written out and so differs from a missing reading. 1e21 switches to an exponent,
    // -0.04 rounds to 0.0 without a minus sign, and 70.25, an exact tie, goes up to 70.3 where
    // rounding to even would give 70.2.
    QCOMPARE(lines[2], QStringLiteral("1.500,0.00,NaN,,,,1e+21,0.0,70.3"));

    // Whatever the readings, every row keeps its nine fields.
    run.addSample(TelemetryData{.voltage = -qInf(),
                                .current = -1e300,
                                .power = 5e-324,
                                .rpm = std::numeric_limits<qint64>::min(),
                                .thrust = qInf()},
                  1e22, -0.0);
    for (const QString& line : run.toCsv().split(QLatin1Char('\n')))
        QCOMPARE(line.count(QLatin1Char(',')), 8);
    // Large values take the exponent form in the time and current columns too. 5e-324 rounds to
    // 0.00, and the negative zero of the throttle loses its sign here, though JSON keeps it.
    QCOMPARE(run.toCsv().split(QLatin1Char('\n')).at(3),
             QStringLiteral("1e+22,0.00,-Infinity,-1e+300,0.00,-9223372036854775808,Infinity,,"));

    // A column shorter than the run leaves empty fields.
    const AnalysisRun shortColumns =
        readRun(R"({"mode":"ir","startTime":"2025-03-07","timestamps":[0,1],"rpm":[5]})");
    // The second row has a timestamp only: rpm ends after one value, and the columns the file does
    // not name are empty throughout.
    QCOMPARE(shortColumns.toCsv().split(QLatin1Char('\n')).at(2), QStringLiteral("1.000,,,,,,,,"));
}

void TestAnalysisRun::csvOfAnEmptyRunIsTheHeader()
{
    const AnalysisRun run(AnalyzeMode::sweep, 0, std::nullopt, QString(), {}, std::nullopt);
    // With no samples there is no last timestamp to take, and the duration is 0.
    QCOMPARE(run.duration(), 0.0);
    QCOMPARE(run.toCsv(), QStringLiteral("time_s,throttle_%,voltage_V,current_A,power_W,rpm,"
                                         "thrust_g,esc_temp_C,motor_temp_C"));
}

// Runs the tests with a core application object and without a GUI.
QTEST_GUILESS_MAIN(TestAnalysisRun)
#include "test_analysis_run.moc"
