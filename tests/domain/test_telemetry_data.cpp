/*
 * Checks how a wire JSON object turns into a telemetry sample and back. Table rows hold the JSON
 * as text, which is parsed and passed to fromJson with one fixed receive time, and the result is
 * compared with an expected sample or flag. fullSample is the shared reference: it is the expected
 * result of reading, the input of writing, and both ends of the round trip. The remaining cases
 * cover readings with no usable value, the change of unit for thrust, and the removal of ESC
 * readings.
 */
#include "domain/corvane_exception.h"
#include "domain/telemetry_data.h"

#include <cmath>

#include <QTest>

using namespace corvane;

namespace corvane {

// Lets QCOMPARE show both samples when they differ.
char* toString(const TelemetryData& sample)
{
    // The timestamp is appended by hand because toJson does not write it; without it, two samples
    // differing only in time would print alike.
    const QString text = QString::fromStdString(sample.toJson().dump()) + " at " +
                         sample.timestamp.toString(Qt::ISODateWithMs);
    // The UTF-8 buffer is a temporary that dies with this statement, so the text must be copied.
    // QTest frees the result with delete[], which matches the allocation done by qstrdup.
    return qstrdup(text.toUtf8().constData());
}

} // namespace corvane

namespace {

// Passed to fromJson and also set in each expected sample, so the timestamps agree and only the
// readings decide a comparison.
const QDateTime receivedAt(QDate(2026, 3, 14), QTime(9, 26, 53, 589));

Json parse(const QString& text)
{
    return Json::parse(text.toStdString());
}

// A sample whose readings all survive the trip through kilograms and back exactly.
TelemetryData fullSample()
{
    // Power has to equal voltage × current, 169.125 here, because reading recomputes it from those
    // two. Thrust of 500 g is 0.5 kg, which a double holds exactly.
    return TelemetryData{.voltage = 16.5,
                         .current = 10.25,
                         .power = 16.5 * 10.25,
                         .rpm = 12000,
                         .thrust = 500.0,
                         .escTemp = 40.5,
                         .motorTemp = 35.0,
                         .targetThrottleRaw = 1048,
                         .benchMillis = 123456,
                         .ok = false,
                         .timestamp = receivedAt};
}

} // namespace

class TestTelemetryData : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each slot ending in _data first and then calls the slot of the same name once
    // per row, so the two names must stay paired.
    void readsWireObjects_data();
    void readsWireObjects();
    void okFlag_data();
    void okFlag();
    void integerReadingWithoutIntegerValueFails_data();
    void integerReadingWithoutIntegerValueFails();
    void nonFiniteRealReadingIsKept();
    void thrustIsGramsInTheSampleAndKilogramsOnTheWire();
    void writesMembersInOrderAndOnlyWhenPresent();
    void roundTripsThroughJson();
    void withoutEscReadingsKeepsBenchSensorsOnly();
};

void TestTelemetryData::readsWireObjects_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<TelemetryData>("expected");

    // With both factors present the sent 999 is ignored and power becomes 16.8 × 10 = 168.
    QTest::newRow("power from voltage and current wins")
        << R"({"type":"data","voltage":16.8,"current":10,"power":999})"
        << TelemetryData{
               .voltage = 16.8, .current = 10.0, .power = 16.8 * 10.0, .timestamp = receivedAt};
    // With neither factor there is nothing to multiply, so the sent power is kept.
    QTest::newRow("power alone") << R"({"type":"data","power":150})"
                                 << TelemetryData{.power = 150.0, .timestamp = receivedAt};
    // One factor is not enough to compute power, so the sent 30 stands.
    QTest::newRow("power with only voltage")
        << R"({"voltage":12,"power":30})"
        << TelemetryData{.voltage = 12.0, .power = 30.0, .timestamp = receivedAt};
    // The JSON carries no power, yet the expected sample has 169.125, computed from 16.5 × 10.25.
    // Thrust 0.5 arrives in kilograms and becomes 500 g.
    QTest::newRow("every reading")
        << R"({"type":"data","ts":123456,"voltage":16.5,"current":10.25,"rpm":12000,"thrust":0.5,)"
           R"("escTemp":40.5,"motorTemp":35,"targetThrottle":1048,"success":false})"
        << fullSample();
    QTest::newRow("no readings") << R"({"type":"data"})" << TelemetryData{.timestamp = receivedAt};
    // Text is read as a number after trimming blanks: 0x418 is 1048, 1e3 is 1000, and 0.25 kg
    // becomes 250 g. Voltage without current yields no power.
    QTest::newRow("numbers as text")
        << R"({"rpm":"12000","voltage":" 16.5 ","targetThrottle":"0x418","ts":"1e3","thrust":"0.25"})"
        << TelemetryData{.voltage = 16.5,
                         .rpm = 12000,
                         .thrust = 250.0,
                         .targetThrottleRaw = 1048,
                         .benchMillis = 1000,
                         .timestamp = receivedAt};
    // The negative row separates truncation from rounding down: -3.9 must give -3, where a floor
    // would give -4.
    QTest::newRow("integers truncate toward zero")
        << R"({"rpm":99.7,"targetThrottle":-3.9,"ts":"7.9"})"
        << TelemetryData{
               .rpm = 99, .targetThrottleRaw = -3, .benchMillis = 7, .timestamp = receivedAt};
    // Unreadable text leaves the reading absent and raises no error, so one bad member does not
    // cost the rest of the sample. A numeric prefix, as in 12k, does not count.
    QTest::newRow("text that is no number")
        << R"({"voltage":"abc","rpm":"12k","thrust":""})" << TelemetryData{.timestamp = receivedAt};
    // Booleans must not slip through as 1 and 0, which would look like real readings.
    QTest::newRow("booleans") << R"({"voltage":true,"current":false,"rpm":true,"ts":false})"
                              << TelemetryData{.timestamp = receivedAt};
    QTest::newRow("objects and arrays")
        << R"({"voltage":{},"current":[1],"power":{"v":1},"rpm":[],"thrust":{},"escTemp":[2],)"
           R"("motorTemp":{},"targetThrottle":[3],"ts":{}})"
        << TelemetryData{.timestamp = receivedAt};
    // A null counts as a missing member, so a null success leaves the flag at its default of true.
    QTest::newRow("nulls") << R"({"voltage":null,"power":null,"rpm":null,"success":null})"
                           << TelemetryData{.timestamp = receivedAt};
    // 1e300 is finite but far above the largest qint64, so it is clamped to that maximum.
    QTest::newRow("real-valued integer beyond the 64-bit range saturates")
        << R"({"ts":1e300})"
        << TelemetryData{.benchMillis = std::numeric_limits<qint64>::max(),
                         .timestamp = receivedAt};
}

void TestTelemetryData::readsWireObjects()
{
    QFETCH(QString, json);
    QFETCH(TelemetryData, expected);
    QCOMPARE(TelemetryData::fromJson(parse(json), receivedAt), expected);
}

void TestTelemetryData::okFlag_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("ok");

    // Numbers are judged by their integer part: 0.5 and -0.7 both truncate to 0 and mean failure,
    // while 2 and -1 stay non-zero and mean success.
    QTest::newRow("success 0") << R"({"success":0})" << false;
    QTest::newRow("success 0.5") << R"({"success":0.5})" << false;
    QTest::newRow("success -0.7") << R"({"success":-0.7})" << false;
    QTest::newRow("success 2") << R"({"success":2})" << true;
    QTest::newRow("success -1") << R"({"success":-1})" << true;
    QTest::newRow("success false") << R"({"success":false})" << false;
    QTest::newRow("success true") << R"({"success":true})" << true;
    // Text is not interpreted here, so even "no" and "0" count as success.
    QTest::newRow("success as text") << R"({"success":"no"})" << true;
    QTest::newRow("success text zero") << R"({"success":"0"})" << true;
    QTest::newRow("success object") << R"({"success":{}})" << true;
    // Status is consulted only when success is absent or null; a usable success decides alone.
    QTest::newRow("status false without success") << R"({"status":false})" << false;
    QTest::newRow("status 0 behind a null success") << R"({"success":null,"status":0})" << false;
    QTest::newRow("success wins over status") << R"({"success":true,"status":false})" << true;
    QTest::newRow("status object") << R"({"status":{"armed":true}})" << true;
    QTest::newRow("neither") << R"({})" << true;
}

void TestTelemetryData::okFlag()
{
    QFETCH(QString, json);
    QFETCH(bool, ok);
    QCOMPARE(TelemetryData::fromJson(parse(json), receivedAt).ok, ok);
}

void TestTelemetryData::integerReadingWithoutIntegerValueFails_data()
{
    QTest::addColumn<QString>("json");
    // Unlike "abc", these texts do read as numbers, but as non-finite ones with no integer to
    // truncate to. They raise an exception where unreadable text would just be absent.
    QTest::newRow("rpm NaN") << R"({"rpm":"NaN"})";
    QTest::newRow("targetThrottle Infinity") << R"({"targetThrottle":"Infinity"})";
    QTest::newRow("ts -Infinity") << R"({"ts":"-Infinity"})";
    // The literal overflows a double to infinity, so it fails, whereas the finite 1e300 is
    // clamped.
    QTest::newRow("rpm past the double range") << R"({"rpm":"1e400"})";
}

void TestTelemetryData::integerReadingWithoutIntegerValueFails()
{
    QFETCH(QString, json);
    QVERIFY_THROWS_EXCEPTION(WireValueException, TelemetryData::fromJson(parse(json), receivedAt));
}

void TestTelemetryData::nonFiniteRealReadingIsKept()
{
    const TelemetryData sample =
        TelemetryData::fromJson(parse(R"({"voltage":"NaN","current":"Infinity"})"), receivedAt);
    // NaN is unequal to itself, so each value is checked by its class. Power is NaN because it is
    // still computed, as NaN × infinity.
    QVERIFY(std::isnan(sample.voltage.value()));
    QVERIFY(std::isinf(sample.current.value()));
    QVERIFY(std::isnan(sample.power.value()));
}

void TestTelemetryData::thrustIsGramsInTheSampleAndKilogramsOnTheWire()
{
    const TelemetryData sample = TelemetryData::fromJson(parse(R"({"thrust":0.8123})"), receivedAt);
    // 0.8123 × 1000 need not land exactly on the double nearest 812.3, hence the tolerant
    // comparison.
    QVERIFY(qFuzzyCompare(sample.thrust.value(), 812.3));
    QCOMPARE(QString::fromStdString(sample.toJson().dump()), R"({"success":true,"thrust":0.8123})");
}

void TestTelemetryData::writesMembersInOrderAndOnlyWhenPresent()
{
    // Comparing the dumped text pins the member order as well as the values. Power is written
    // although it can be recomputed, and thrust goes out as 0.5 kg.
    QCOMPARE(QString::fromStdString(fullSample().toJson().dump()),
             R"({"success":false,"ts":123456,"voltage":16.5,"current":10.25,"power":169.125,)"
             R"("rpm":12000,"thrust":0.5,"escTemp":40.5,"motorTemp":35.0,"targetThrottle":1048})");
    QCOMPARE(QString::fromStdString(TelemetryData{}.toJson().dump()), R"({"success":true})");
    // Presence decides what is written, not the value: an rpm of 0 is a reading and must appear.
    QCOMPARE(QString::fromStdString(TelemetryData{.power = 150.0, .rpm = 0}.toJson().dump()),
             R"({"success":true,"power":150.0,"rpm":0})");
}

void TestTelemetryData::roundTripsThroughJson()
{
    const TelemetryData sample = fullSample();
    QCOMPARE(TelemetryData::fromJson(sample.toJson(), receivedAt), sample);

    // A power that disagrees with voltage × current is recomputed on the way back.
    TelemetryData inconsistent = sample;
    // Reading ignores this 1.0 and computes 169.125 again, so the result equals the untouched
    // sample and not the altered one.
    inconsistent.power = 1.0;
    QCOMPARE(TelemetryData::fromJson(inconsistent.toJson(), receivedAt), sample);
}

void TestTelemetryData::withoutEscReadingsKeepsBenchSensorsOnly()
{
    // Voltage, current, power, rpm and ESC temperature are dropped; the ok flag, both times and
    // the target throttle stay. The outer parentheses keep the macro from splitting the braces at
    // their commas.
    QCOMPARE(fullSample().withoutEscReadings(), (TelemetryData{.thrust = 500.0,
                                                               .motorTemp = 35.0,
                                                               .targetThrottleRaw = 1048,
                                                               .benchMillis = 123456,
                                                               .ok = false,
                                                               .timestamp = receivedAt}));
}

// Generates a main with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestTelemetryData)
#include "test_telemetry_data.moc"
