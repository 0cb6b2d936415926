/*
 * Checks how JSON messages become the two 32-bit status words, the manager's and the analyzer's,
 * and what is then derived from them: fault and busy flags, bit names, missing bits, warnings and
 * the startup error. The tests are table-driven: Qt Test runs each function once for each row of
 * its _data() partner. The bit values and names are spelled out again here rather than taken from
 * the code under test, so a change there shows up as a failure. Three readings differ in what they
 * do with an absent word, and much of the file pins down that difference.
 */
#include "domain/corvane_exception.h"
#include "protocol/analizer_status.h"
#include "protocol/bench_status.h"
#include "protocol/manager_status.h"

#include <iterator>

#include <QTest>

using namespace corvane;

namespace corvane {
// Readable failure messages for QCOMPARE.
char* toString(const BenchStatus& status)
{
    // Qt Test frees the result with delete[], and the buffer behind qPrintable() dies with this
    // statement, so a copy made by qstrdup() is returned.
    return qstrdup(qPrintable(status.toString()));
}
} // namespace corvane

// Needed for these types to serve as table columns for addColumn() and QFETCH; the macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(corvane::BenchStatus)
Q_DECLARE_METATYPE(std::optional<corvane::BenchStatus>)
Q_DECLARE_METATYPE(std::optional<quint32>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

Json json(const QString& text)
{
    return Json::parse(text.toStdString());
}

// Typed empties for the tables: a bare std::nullopt streamed into a row would not have the type of
// the column.
const std::optional<quint32> noWord;
const std::optional<BenchStatus> noStatus;

// The analyzer's flags as the bench names them, with the bit each one sets and the value
// that sets it.
struct FlagKey {
    const char* key;
    quint32 bit;
    // The boolean that sets the bit. An error bit can be reported by two keys of opposite sense:
    // "hx711Error": true and "hx711Ok": false both set 0x8.
    bool setWhen;
};

// Keys may share a bit. The gy906 and ntc keys meet in 0x10 and 0x4000, and warnOverThrust and
// warnMotorStall in 0x100000, so the key cannot be told from the word afterwards.
const FlagKey flagKeys[] = {
    {"usrCfgProfOk", 0x1, true},
    {"dshotError", 0x2, true},
    {"dshotOk", 0x2, false},
    {"kissTelemError", 0x4, true},
    {"kissTelemOk", 0x4, false},
    {"hx711Error", 0x8, true},
    {"hx711Ok", 0x8, false},
    {"gy906SensorError", 0x10, true},
    {"gy906SensorOk", 0x10, false},
    {"ntcSensorOk", 0x10, false},
    {"dshotTaskRunning", 0x20, true},
    {"kissTelemTaskRunning", 0x40, true},
    {"sensorTaskRunning", 0x80, true},
    {"armed", 0x100, true},
    {"spinning", 0x200, true},
    {"dshotSendOk", 0x400, true},
    {"kissTelemReadOk", 0x800, true},
    {"hx711TareOk", 0x1000, true},
    {"hx711ReadOk", 0x2000, true},
    {"gy906SensorReadOk", 0x4000, true},
    {"ntcSensorReadOk", 0x4000, true},
    {"warnBatteryLow", 0x8000, true},
    {"warnEscOverheat", 0x10000, true},
    {"warnMotorOverheat", 0x20000, true},
    {"warnOverCurrent", 0x40000, true},
    {"warnOverRpm", 0x80000, true},
    {"warnOverThrust", 0x100000, true},
    {"warnMotorStall", 0x100000, true},
    {"warnFullUsrCfgPrfls", 0x200000, true},
    {"profileError", 0x400000, true},
};

// The order is the bit order: the first name belongs to 0x1 and each next one to the next bit, up
// to PROFILE_ERROR at 0x400000. A name inserted in the middle shifts all those after it.
const char* const analizerNames[] = {
    "CFG_PROF_OK",
    "DSHOT_ERROR",
    "KISS_TELEM_ERROR",
    "HX711_ERROR",
    "GY906_SENSOR_ERROR",
    "DSHOT_TASK_RUNNING",
    "KISS_TELEM_TASK_RUNNING",
    "SENSOR_TASK_RUNNING",
    "MOTOR_ARMED",
    "MOTOR_SPINNING",
    "DSHOT_SEND_OK",
    "KISS_TELEM_READ_OK",
    "HX711_TARE_OK",
    "HX711_READ_OK",
    "GY906_SENSOR_READ_OK",
    "WARN_BATTERY_LOW",
    "WARN_ESC_OVERHEAT",
    "WARN_MOTOR_OVERHEAT",
    "WARN_OVER_CURRENT",
    "WARN_OVER_RPM",
    "WARN_OVER_THRUST",
    "WARN_FULL_USR_CFG_PRFLS",
    "PROFILE_ERROR",
};

// In bit order as well, read row by row: INIT_OK is 0x1, ANALIZER_ACTIVE 0x40, OTA_ACTIVE 0x200
// and ESC_PASSTHROUGH_ACTIVE 0x800. The first nine make up 0x1FF.
const char* const managerNames[] = {
    "INIT_OK",         "BLE_SERVER_OK",        "BLE_SERVICE_OK",  "BLE_TX_QUEUE_OK",
    "BLE_RX_QUEUE_OK", "BLE_CLIENT_CONNECTED", "ANALIZER_ACTIVE", "BLE_RX_TASK_OK",
    "BLE_TX_TASK_OK",  "OTA_ACTIVE",           "CFG_PROF_OK",     "ESC_PASSTHROUGH_ACTIVE",
};

// Each reader with its own keys and the other reader's keys, so that a row written once
// checks both and catches a reader that looks under the other word's key.
struct WordReader {
    const char* name;
    std::optional<quint32> (*read)(const Json&);
    const char* shortKey;
    const char* longKey;
    const char* otherShortKey;
    const char* otherLongKey;
};

const WordReader wordReaders[] = {
    {"manager", &BenchStatus::readManager, "mSts", "managerStatus", "aSts", "analizerStatus"},
    {"analizer", &BenchStatus::readAnalizer, "aSts", "analizerStatus", "mSts", "managerStatus"},
};

// Fills in the key names for one reader: {"@short": 511} becomes {"mSts": 511} for the manager and
// {"aSts": 511} for the analyzer. "@short" does not occur inside "@otherShort", so the order of
// the replacements does not matter.
Json forReader(QString pattern, const WordReader& reader)
{
    pattern.replace("@short", reader.shortKey)
        .replace("@long", reader.longKey)
        .replace("@otherShort", reader.otherShortKey)
        .replace("@otherLong", reader.otherLongKey);
    return json(pattern);
}

} // namespace

class TestBenchStatus : public QObject {
    Q_OBJECT

private slots:
    void textAndJsonForms_data();
    void textAndJsonForms();
    void readWords_data();
    void readWords();
    void nonFiniteWordThrows_data();
    void nonFiniteWordThrows();
    void merge_data();
    void merge();
    void tryParse_data();
    void tryParse();
    void fromStatusMessage_data();
    void fromStatusMessage();
    void withWordsFrom_data();
    void withWordsFrom();
    void partialStatusMessageKeepsTheOtherWord();
    void derivedFlags_data();
    void derivedFlags();
    void parseAnalizerWord_data();
    void parseAnalizerWord();
    void bitNames_data();
    void bitNames();
    void analizerFaults_data();
    void analizerFaults();
    void warningsIn_data();
    void warningsIn();
    void startupError_data();
    void startupError();
    void managerExpectations_data();
    void managerExpectations();
};

void TestBenchStatus::textAndJsonForms_data()
{
    QTest::addColumn<quint32>("manager");
    QTest::addColumn<quint32>("analizer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("jsonText");

    QTest::newRow("empty") << 0u << 0u << "BenchStatus(manager: 0x0, analizer: 0x0)"
                           << R"({"mSts":0,"aSts":0})";
    QTest::newRow("healthy") << 0x1FFu << 0xE0u << "BenchStatus(manager: 0x1ff, analizer: 0xe0)"
                             << R"({"mSts":511,"aSts":224})";
    // Both words exceed the signed 32-bit range. Taken as signed, 0x80000000 would be written as
    // -2147483648.
    QTest::newRow("top bit set stays unsigned")
        << 0x80000000u << 0xFFFFFFFFu << "BenchStatus(manager: 0x80000000, analizer: 0xffffffff)"
        << R"({"mSts":2147483648,"aSts":4294967295})";
}

void TestBenchStatus::textAndJsonForms()
{
    QFETCH(quint32, manager);
    QFETCH(quint32, analizer);
    QFETCH(QString, text);
    QFETCH(QString, jsonText);

    const BenchStatus status(manager, analizer);
    QCOMPARE(status.toString(), text);
    // The comparison is on the text, so the order of the keys counts: mSts comes before aSts,
    // which sorted keys would reverse.
    QCOMPARE(QString::fromStdString(status.toJson().dump()), jsonText);
    QCOMPARE(BenchStatus::tryParse(status.toJson()), std::optional<BenchStatus>(status));
    // Changes one word at a time, so equality must look at both. In the row with 0xFFFFFFFF the
    // addition wraps to 0, which still differs.
    QVERIFY(BenchStatus(manager, analizer + 1) != status);
    QVERIFY(BenchStatus(manager + 1, analizer) != status);
}

void TestBenchStatus::readWords_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<std::optional<quint32>>("expected");
    using W = std::optional<quint32>;

    QTest::newRow("integer") << R"({"@short": 511})" << W(511);
    QTest::newRow("hexadecimal text") << R"({"@short": "0x1ff"})" << W(511);
    QTest::newRow("decimal text with blanks") << R"({"@short": " 300 "})" << W(300);
    // The fraction is cut off, not rounded: 224.9 gives 224.
    QTest::newRow("real truncates") << R"({"@short": 224.9})" << W(224);
    QTest::newRow("zero is a word") << R"({"@short": 0})" << W(0);
    QTest::newRow("long key when short absent") << R"({"@long": 5})" << W(5);
    // A null counts as an absent key, so the long key gets its turn.
    QTest::newRow("long key when short null") << R"({"@short": null, "@long": 5})" << W(5);
    QTest::newRow("short key wins") << R"({"@short": 1, "@long": 2})" << W(1);
    // A key that is present but unreadable ends the search: the result is empty although the long
    // key holds a good number.
    QTest::newRow("unreadable short key does not fall back")
        << R"({"@short": "abc", "@long": 2})" << noWord;
    QTest::newRow("boolean") << R"({"@short": true})" << noWord;
    QTest::newRow("object") << R"({"@short": {"value": 1}})" << noWord;
    QTest::newRow("array") << R"({"@short": [1]})" << noWord;
    QTest::newRow("empty text") << R"({"@short": ""})" << noWord;
    QTest::newRow("boolean under long key") << R"({"@long": false})" << noWord;
    QTest::newRow("neither key") << R"({"status": 1})" << noWord;
    // A reader that looked under the other word's keys would return 1 or 2 here.
    QTest::newRow("only the other word") << R"({"@otherShort": 1, "@otherLong": 2})" << noWord;
    QTest::newRow("message not an object") << "[511]" << noWord;
    // 4294967807 is 2^32 + 511, so the low 32 bits are 0x1FF.
    QTest::newRow("beyond 32 bits keeps the low bits") << R"({"@short": 4294967807})" << W(0x1FF);
    QTest::newRow("hexadecimal text beyond 32 bits") << R"({"@short": "0x1000000e0"})" << W(0xE0);
    QTest::newRow("two to the 32nd") << R"({"@long": 4294967296})" << W(0);
    // Cut to a whole number first, then to 32 bits: 4294967297.5 becomes 2^32 + 1, which leaves 1.
    QTest::newRow("real beyond 32 bits") << R"({"@short": 4294967297.5})" << W(1);
    QTest::newRow("negative wraps") << R"({"@short": -1})" << W(0xFFFFFFFF);
    // The number is 2^64. Wrapping would leave 0; clamping it to the largest 64-bit integer leaves
    // the low 32 bits all set.
    QTest::newRow("beyond 64 bits saturates")
        << R"({"@short": 18446744073709551616})" << W(0xFFFFFFFF);
}

void TestBenchStatus::readWords()
{
    QFETCH(QString, pattern);
    QFETCH(std::optional<quint32>, expected);

    for (const WordReader& reader : wordReaders) {
        const auto read = reader.read(forReader(pattern, reader));
        // The row name does not say which reader failed, so the name is logged before the
        // comparison ends the test.
        if (read != expected)
            qWarning("reader of the %s word", reader.name);
        QCOMPARE(read, expected);
    }
}

// JSON has no literals for NaN or infinity, so these values arrive as text. Unlike "abc", which
// reads as no word, they are numbers in form but not finite, and reading them throws.
void TestBenchStatus::nonFiniteWordThrows_data()
{
    QTest::addColumn<QString>("pattern");

    QTest::newRow("NaN text") << R"({"@short": "NaN"})";
    QTest::newRow("infinite text under long key") << R"({"@long": "-Infinity"})";
    // Well formed, but larger than a double can hold, which ends near 1.8e308.
    QTest::newRow("beyond the double range") << R"({"@short": "1e400"})";
}

void TestBenchStatus::nonFiniteWordThrows()
{
    QFETCH(QString, pattern);

    for (const WordReader& reader : wordReaders) {
        const Json object = forReader(pattern, reader);
        QVERIFY_THROWS_EXCEPTION(WireValueException, reader.read(object));
        // The callers of the readers must let the exception through instead of taking the word for
        // absent, whichever of the two words is bad.
        QVERIFY_THROWS_EXCEPTION(WireValueException, BenchStatus::tryParse(object));
        QVERIFY_THROWS_EXCEPTION(WireValueException, BenchStatus().withWordsFrom(object));
    }
}

// merge() replaces the words a message carries and keeps the receiver's others. The result is
// empty when neither word can be read, so a caller can tell that nothing was learned.
void TestBenchStatus::merge_data()
{
    QTest::addColumn<BenchStatus>("receiver");
    QTest::addColumn<QString>("message");
    QTest::addColumn<std::optional<BenchStatus>>("expected");
    using S = std::optional<BenchStatus>;
    // Nonzero and different values, so that a kept word can be told from a zeroed or swapped one.
    const BenchStatus receiver(7, 9);

    QTest::newRow("manager only") << receiver << R"({"mSts": "0x1ff"})" << S(BenchStatus(511, 9));
    QTest::newRow("analizer only") << receiver << R"({"aSts": 5})" << S(BenchStatus(7, 5));
    QTest::newRow("both") << receiver << R"({"mSts": 1, "aSts": 2})" << S(BenchStatus(1, 2));
    QTest::newRow("long keys") << receiver << R"({"managerStatus": 3, "analizerStatus": 4})"
                               << S(BenchStatus(3, 4));
    // A zero that was sent is a value like any other and replaces the 7; only an absent or
    // unreadable word leaves the old one.
    QTest::newRow("carried zero replaces") << receiver << R"({"mSts": 0})" << S(BenchStatus(0, 9));
    QTest::newRow("neither") << receiver << R"({"x": 1})" << noStatus;
    QTest::newRow("both unreadable") << receiver << R"({"mSts": true, "aSts": "x"})" << noStatus;
    // Each word is judged by itself: the array under mSts keeps the 7, while the 6 is taken.
    QTest::newRow("one unreadable")
        << receiver << R"({"mSts": [1], "aSts": 6})" << S(BenchStatus(7, 6));
    // merge() reads words only; named flags count in fromStatusMessage() and withWordsFrom().
    QTest::newRow("flag form is no word")
        << receiver << R"({"status": {"armed": true}})" << noStatus;
}

void TestBenchStatus::merge()
{
    QFETCH(BenchStatus, receiver);
    QFETCH(QString, message);
    QFETCH(std::optional<BenchStatus>, expected);

    QCOMPARE(receiver.merge(json(message)), expected);
}

// With no earlier status to fall back on, a word that is missing becomes 0 as long as the other
// can be read. With neither, the result is empty rather than a status of two zeros.
void TestBenchStatus::tryParse_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<std::optional<BenchStatus>>("expected");
    using S = std::optional<BenchStatus>;

    QTest::newRow("analizer only") << R"({"aSts": 5})" << S(BenchStatus(0, 5));
    QTest::newRow("manager only") << R"({"mSts": 511})" << S(BenchStatus(511, 0));
    QTest::newRow("both") << R"({"mSts": 511, "aSts": 224})" << S(BenchStatus(511, 224));
    QTest::newRow("neither") << R"({"x": 1})" << noStatus;
    QTest::newRow("null words") << R"({"mSts": null, "aSts": null})" << noStatus;
    QTest::newRow("not an object") << "5" << noStatus;
}

void TestBenchStatus::tryParse()
{
    QFETCH(QString, message);
    QFETCH(std::optional<BenchStatus>, expected);

    QCOMPARE(BenchStatus::tryParse(json(message)), expected);
}

// This reading gives a status for any of these messages: absent words become 0, and the analyzer
// word may also come as named flags or as a number under "status".
void TestBenchStatus::fromStatusMessage_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<BenchStatus>("expected");

    QTest::newRow("both words") << R"({"type": "status", "mSts": 511, "aSts": 224})"
                                << BenchStatus(511, 224);
    QTest::newRow("analizer word only reads manager 0")
        << R"({"type": "status", "aSts": 224})" << BenchStatus(0, 224);
    // armed sets 0x100 and a false hx711Ok sets the error bit 0x8: 256 + 8 = 264.
    QTest::newRow("flags in an object")
        << R"({"type": "status", "status": {"armed": true, "hx711Ok": false}})"
        << BenchStatus(0, 264);
    QTest::newRow("flags in the message")
        << R"({"type": "status", "armed": true})" << BenchStatus(0, 256);
    QTest::newRow("number under status")
        << R"({"type": "status", "status": 300})" << BenchStatus(0, 300);
    QTest::newRow("nothing") << R"({"type": "status"})" << BenchStatus();
}

void TestBenchStatus::fromStatusMessage()
{
    QFETCH(QString, message);
    QFETCH(BenchStatus, expected);

    QCOMPARE(BenchStatus::fromStatusMessage(json(message)), expected);
}

// Like fromStatusMessage(), but a word the message does not carry keeps its previous value instead
// of becoming 0.
void TestBenchStatus::withWordsFrom_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<BenchStatus>("expected");

    // The previous status in every row is BenchStatus(0x1FF, 0xE0).
    QTest::newRow("analizer word only")
        << R"({"type": "status", "aSts": 226})" << BenchStatus(0x1FF, 0xE2);
    QTest::newRow("manager word only")
        << R"({"type": "status", "mSts": "0x1bf"})" << BenchStatus(0x1BF, 0xE0);
    QTest::newRow("both words") << R"({"type": "status", "mSts": 3, "aSts": 0})"
                                << BenchStatus(3, 0);
    QTest::newRow("long analizer key")
        << R"({"type": "status", "analizerStatus": "0xe1"})" << BenchStatus(0x1FF, 0xE1);
    // Flags stand for the whole analyzer word and are not added to the old one: 0x100 + 0x20 =
    // 0x120, and the earlier task bits 0x40 and 0x80 are gone.
    QTest::newRow("flags in an object carry the analizer word")
        << R"({"type": "status", "status": {"armed": true, "dshotTaskRunning": true}})"
        << BenchStatus(0x1FF, 0x120);
    QTest::newRow("flags in the message carry the analizer word")
        << R"({"type": "status", "armed": true})" << BenchStatus(0x1FF, 0x100);
    QTest::newRow("number under status is the analizer word")
        << R"({"type": "status", "status": 226})" << BenchStatus(0x1FF, 0xE2);
    // Neither word can be read, so the flags in the message supply the analyzer word, 0x200, and
    // the manager word stays as it was.
    QTest::newRow("unreadable words fall back to flags")
        << R"({"type": "status", "mSts": true, "aSts": "x", "spinning": true})"
        << BenchStatus(0x1FF, 0x200);
}

void TestBenchStatus::withWordsFrom()
{
    QFETCH(QString, message);
    QFETCH(BenchStatus, expected);

    QCOMPARE(BenchStatus(0x1FF, 0xE0).withWordsFrom(json(message)), expected);
}

void TestBenchStatus::partialStatusMessageKeepsTheOtherWord()
{
    const BenchStatus healthy(0x1FF, 0xE0);
    const Json analizerOnly = json(R"({"type": "status", "aSts": 224})");
    // The whole-status reading takes the absent manager word for 0, which reads as a fault.
    QVERIFY(BenchStatus::fromStatusMessage(analizerOnly).faulted());
    // The same message laid over the earlier status keeps the manager's 0x1FF, so no fault is made
    // up.
    QVERIFY(!healthy.withWordsFrom(analizerOnly).faulted());

    // 0xE2 is the healthy 0xE0 with the DSHOT_ERROR bit, 0x2.
    const BenchStatus analizerFault(0x1FF, 0xE2);
    const Json managerOnly = json(R"({"type": "status", "mSts": 511})");
    // The opposite risk: an analyzer word of 0 is no fault under a healthy manager, so the
    // whole-status reading would lose a fault already known. Keeping the old word keeps it.
    QVERIFY(!BenchStatus::fromStatusMessage(managerOnly).faulted());
    QVERIFY(analizerFault.withWordsFrom(managerOnly).faulted());
}

// The flags depend on both words together. With a busy bit set in the manager word, firmware
// update 0x200 or passthrough 0x800, the analyzer's errors and missing tasks no longer count as
// faults, but missing manager bits still do.
void TestBenchStatus::derivedFlags_data()
{
    QTest::addColumn<quint32>("manager");
    QTest::addColumn<quint32>("analizer");
    QTest::addColumn<bool>("faulted");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("ota");
    QTest::addColumn<bool>("passthrough");
    QTest::addColumn<bool>("profileFailed");
    QTest::addColumn<bool>("configProfile");

    // clang-format off
    //                                               manager      analizer     fault  run    busy   ota    pass   prof   cfg
    QTest::newRow("nothing reported")             << 0x0u        << 0x0u        << true  << false << false << false << false << false << false;
    // A word of 0 means that the analyzer has not reported, so its missing task bits are no fault
    // and it does not count as running.
    QTest::newRow("manager healthy, analizer silent") << 0x1FFu  << 0x0u        << false << false << false << false << false << false << false;
    // 0x1BF is 0x1FF without ANALIZER_ACTIVE, 0x40, which is a fault unless the bench is busy.
    QTest::newRow("analizer not active")          << 0x1BFu      << 0x0u        << true  << false << false << false << false << false << false;
    QTest::newRow("init missing")                 << 0x1FEu      << 0xE0u       << true  << true  << false << false << false << false << false;
    QTest::newRow("healthy")                      << 0x1FFu      << 0xE0u       << false << true  << false << false << false << false << false;
    QTest::newRow("dshot error")                  << 0x1FFu      << 0xE2u       << true  << true  << false << false << false << false << false;
    // 0x60 lacks SENSOR_TASK_RUNNING, 0x80. A missing task is a fault even with no error bit set.
    QTest::newRow("sensor task stopped")          << 0x1FFu      << 0x60u       << true  << true  << false << false << false << false << false;
    QTest::newRow("profile error")                << 0x1FFu      << 0x4000E0u   << true  << true  << false << false << false << true  << false;
    QTest::newRow("limit warnings are no fault")  << 0x1FFu      << 0x3F80E0u   << false << true  << false << false << false << false << false;
    // The unknown bit itself is not the fault: it makes the word nonzero, so the three absent task
    // bits now count.
    QTest::newRow("unknown analizer bits only")   << 0x1FFu      << 0x80000000u << true  << true  << false << false << false << false << false;
    // Bits 0x1000 and up have no meaning here, and the busy and profile bits are clear, so the
    // result is that of the healthy row.
    QTest::newRow("unknown manager bits")         << 0xFFFFF1FFu << 0xE0u       << false << true  << false << false << false << false << false;
    // 0x3BF is 0x1BF plus the update bit, so ANALIZER_ACTIVE may be absent. The analyzer's error
    // bits are all set and yet count neither as a fault nor as a failed profile; its profile bit
    // 0x1 still does count.
    QTest::newRow("firmware update")              << 0x3BFu      << 0xFFFFFFFFu << false << false << true  << true  << false << false << true;
    // Being busy excuses only ANALIZER_ACTIVE: the other eight startup bits are missing here, so
    // it is a fault.
    QTest::newRow("firmware update, manager short") << 0x200u    << 0x0u        << true  << false << true  << true  << false << false << false;
    QTest::newRow("passthrough")                  << 0x9BFu      << 0x4000E2u   << false << false << true  << false << true  << false << false;
    QTest::newRow("passthrough and analizer active") << 0x9FFu   << 0x2u        << false << false << true  << false << true  << false << false;
    // Either word can report a configuration profile: the manager by 0x400, here, or the analyzer
    // by 0x1, in the next row.
    QTest::newRow("manager config profile")       << 0x5FFu      << 0xE0u       << false << true  << false << false << false << false << true;
    QTest::newRow("analizer config profile")      << 0x1FFu      << 0xE1u       << false << true  << false << false << false << false << true;
    // clang-format on
}

void TestBenchStatus::derivedFlags()
{
    QFETCH(quint32, manager);
    QFETCH(quint32, analizer);
    QFETCH(bool, faulted);
    QFETCH(bool, running);
    QFETCH(bool, busy);
    QFETCH(bool, ota);
    QFETCH(bool, passthrough);
    QFETCH(bool, profileFailed);
    QFETCH(bool, configProfile);

    const BenchStatus status(manager, analizer);
    QCOMPARE(status.faulted(), faulted);
    QCOMPARE(status.analizerRunning(), running);
    QCOMPARE(status.benchBusyElsewhere(), busy);
    QCOMPARE(status.otaInProgress(), ota);
    QCOMPARE(status.escPassthrough(), passthrough);
    QCOMPARE(status.profileLoadFailed(), profileFailed);
    QCOMPARE(status.hasConfigProfile(), configProfile);
}

void TestBenchStatus::parseAnalizerWord_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<quint32>("expected");

    // Gives each key seven rows, so the 30 keys make 210. Only the exact boolean that sets the
    // key's bit may do so; the opposite boolean and the other JSON types must leave the word at 0.
    for (const FlagKey& flag : flagKeys) {
        const QString key = QString::fromLatin1(flag.key);
        // Builds one row with the flag directly in the message; the row name joins the key and the
        // case, which keeps the names apart.
        const auto row = [&](const char* what, const QString& value, quint32 word) {
            QTest::addRow("%s %s", flag.key, what)
                << QStringLiteral(R"({"type": "status", "%1": %2})").arg(key, value) << word;
        };
        row("sets its bit", flag.setWhen ? "true" : "false", flag.bit);
        row("other boolean", flag.setWhen ? "false" : "true", 0);
        // The number that a loose conversion would take for the setting boolean: 1 for true, or 0
        // for the keys that set their bit on false.
        row("number", flag.setWhen ? "1" : "0", 0);
        row("text", flag.setWhen ? R"("true")" : R"("false")", 0);
        row("null", "null", 0);
        row("array", flag.setWhen ? "[true]" : "[false]", 0);
        QTest::addRow("%s in object under status", flag.key)
            << QStringLiteral(R"({"type": "status", "status": {"%1": %2}})")
                   .arg(key, flag.setWhen ? "true" : "false")
            << flag.bit;
    }

    QTest::newRow("two flags in an object")
        << R"({"type": "status", "status": {"armed": true, "hx711Ok": false}})" << 264u;
    // These keys set an error bit when false, so true means no error and adds nothing.
    QTest::newRow("ok flags true set nothing")
        << R"({"dshotOk": true, "kissTelemOk": true, "hx711Ok": true, "gy906SensorOk": true,)"
           R"( "ntcSensorOk": true})"
        << 0u;
    // Flags are read from one place only. The object under "status" is that place, so spinning,
    // 0x200, is not added to 0x100.
    QTest::newRow("object under status hides message flags")
        << R"({"status": {"armed": true}, "spinning": true})" << 0x100u;
    QTest::newRow("object under aSts") << R"({"aSts": {"armed": true}})" << 0x100u;
    // An object under analizerStatus is taken before one under status, so the word is 0x200 and
    // armed is not read.
    QTest::newRow("object under analizerStatus")
        << R"({"analizerStatus": {"spinning": true}, "status": {"armed": true}})" << 0x200u;
    QTest::newRow("null aSts falls through to status")
        << R"({"aSts": null, "status": {"armed": true}})" << 0x100u;
    // The text stops the search at aSts, so the object under status is not reached. With neither a
    // number nor an object there, the flags come from the message itself, and only spinning
    // counts.
    QTest::newRow("text under aSts: flags come from the message")
        << R"({"aSts": "abc", "status": {"armed": true}, "spinning": true})" << 0x200u;
    QTest::newRow("boolean under status: flags come from the message")
        << R"({"status": true, "armed": true})" << 0x100u;
    QTest::newRow("array under status: flags come from the message")
        << R"({"status": [1], "armed": true})" << 0x100u;
    // A number under "status" counts as the analyzer word here, while readAnalizer() finds no word
    // in such a message.
    QTest::newRow("number under status") << R"({"type": "status", "status": 300})" << 300u;
    QTest::newRow("real under status") << R"({"status": 224.7})" << 224u;
    QTest::newRow("text number under aSts") << R"({"type": "status", "aSts": "300"})" << 300u;
    QTest::newRow("hexadecimal text") << R"({"aSts": "0xe0"})" << 0xE0u;
    QTest::newRow("aSts before analizerStatus before status")
        << R"({"aSts": 5, "analizerStatus": 6, "status": 7})" << 5u;
    QTest::newRow("analizerStatus before status") << R"({"analizerStatus": 6, "status": 7})" << 6u;
    // 4294967520 is 2^32 + 224, and the low 32 bits are 0xE0.
    QTest::newRow("beyond 32 bits keeps the low bits") << R"({"aSts": 4294967520})" << 0xE0u;
    QTest::newRow("negative wraps") << R"({"status": -1})" << 0xFFFFFFFFu;
    QTest::newRow("no flags") << R"({"type": "status"})" << 0u;
    QTest::newRow("message not an object") << R"([{"armed": true}])" << 0u;
}

void TestBenchStatus::parseAnalizerWord()
{
    QFETCH(QString, message);
    QFETCH(quint32, expected);

    QCOMPARE(AnalizerStatus::parse(json(message)), expected);
}

void TestBenchStatus::bitNames_data()
{
    QTest::addColumn<bool>("manager");
    QTest::addColumn<quint32>("bit");
    QTest::addColumn<std::optional<QString>>("expected");
    using N = std::optional<QString>;
    const N none;

    // Walks a name table with a bit that starts at 0x1 and moves up by one place for each name, so
    // the two tables give 23 + 12 = 35 rows. The array is taken by reference, which keeps its
    // length for the loop.
    const auto addNamed = [](bool manager, const auto& names) {
        quint32 bit = 1;
        for (const char* name : names) {
            QTest::addRow("%s %s", manager ? "manager" : "analizer", name)
                << manager << bit << N(QString::fromLatin1(name));
            bit <<= 1;
        }
    };
    addNamed(false, analizerNames);
    addNamed(true, managerNames);

    // The first bit after PROFILE_ERROR, 0x400000.
    QTest::newRow("analizer bit past the table") << false << 0x800000u << none;
    QTest::newRow("analizer top bit") << false << 0x80000000u << none;
    QTest::newRow("analizer two bits") << false << 0x3u << none;
    QTest::newRow("analizer no bit") << false << 0u << none;
    QTest::newRow("manager bit past the table") << true << 0x1000u << none;
    // INIT_OK and ANALIZER_ACTIVE together: each has a name, but a name is given only for a single
    // bit.
    QTest::newRow("manager two bits") << true << 0x41u << none;
    QTest::newRow("manager no bit") << true << 0u << none;
}

void TestBenchStatus::bitNames()
{
    QFETCH(bool, manager);
    QFETCH(quint32, bit);
    QFETCH(std::optional<QString>, expected);

    QCOMPARE(manager ? ManagerStatus::bitName(bit) : AnalizerStatus::bitName(bit), expected);
}

// The faults are the error bits in bit order, followed by the task bits that are absent; missing()
// gives just the second part.
void TestBenchStatus::analizerFaults_data()
{
    QTest::addColumn<quint32>("word");
    QTest::addColumn<QStringList>("faultNames");
    QTest::addColumn<QStringList>("missing");
    const QStringList allTasks{"DSHOT_TASK_RUNNING", "KISS_TELEM_TASK_RUNNING",
                               "SENSOR_TASK_RUNNING"};

    QTest::newRow("healthy") << 0xE0u << QStringList() << QStringList();
    QTest::newRow("sensor task stopped")
        << 0x60u << QStringList{"SENSOR_TASK_RUNNING"} << QStringList{"SENSOR_TASK_RUNNING"};
    // Two errors with only the DSHOT task running, so both lists end with the other two tasks.
    QTest::newRow("errors before missing tasks")
        << (0x8u | 0x20u | 0x400000u)
        << QStringList{"HX711_ERROR", "PROFILE_ERROR", "KISS_TELEM_TASK_RUNNING",
                       "SENSOR_TASK_RUNNING"}
        << QStringList{"KISS_TELEM_TASK_RUNNING", "SENSOR_TASK_RUNNING"};
    QTest::newRow("all errors, no tasks")
        << 0x40001Eu
        << QStringList{"DSHOT_ERROR", "KISS_TELEM_ERROR", "HX711_ERROR", "GY906_SENSOR_ERROR",
                       "PROFILE_ERROR"} +
               allTasks
        << allTasks;
    // All tasks are present, so only the five errors remain; the bits above the table add no
    // names.
    QTest::newRow("every bit set") << 0xFFFFFFFFu
                                   << QStringList{"DSHOT_ERROR", "KISS_TELEM_ERROR", "HX711_ERROR",
                                                  "GY906_SENSOR_ERROR", "PROFILE_ERROR"}
                                   << QStringList();
    // Looked at alone, an empty word lacks every task. That a silent analyzer is no fault is
    // decided in BenchStatus, not here.
    QTest::newRow("empty word") << 0u << allTasks << allTasks;
    QTest::newRow("warnings are no faults") << 0x3F80E1u << QStringList() << QStringList();
}

void TestBenchStatus::analizerFaults()
{
    QFETCH(quint32, word);
    QFETCH(QStringList, faultNames);
    QFETCH(QStringList, missing);

    QCOMPARE(AnalizerStatus::faultNames(word), faultNames);
    QCOMPARE(AnalizerStatus::missing(word), missing);
}

// Only the six limit warnings, 0x8000 to 0x100000, are returned, each as its own bit and in
// ascending order. Full profile slots, 0x200000, are left out although the bit is named as a
// warning.
void TestBenchStatus::warningsIn_data()
{
    QTest::addColumn<quint32>("word");
    QTest::addColumn<QList<quint32>>("expected");
    const QList<quint32> allSix{0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000};

    QTest::newRow("all limit warnings and full profile slots") << 0x3F8000u << allSix;
    QTest::newRow("every bit set") << 0xFFFFFFFFu << allSix;
    QTest::newRow("ascending order") << 0x108000u << QList<quint32>{0x8000, 0x100000};
    QTest::newRow("profile slots full alone") << 0x200000u << QList<quint32>();
    QTest::newRow("errors and tasks only") << 0x4000FEu << QList<quint32>();
}

void TestBenchStatus::warningsIn()
{
    QFETCH(quint32, word);
    QFETCH(QList<quint32>, expected);

    QCOMPARE(AnalizerStatus::warningsIn(word), expected);
}

// Several errors can be set at once, and one is picked by rank, not by bit order: profile
// 0x400000, then load cell 0x8, probe 0x10, kiss 0x4 and dshot 0x2.
void TestBenchStatus::startupError_data()
{
    QTest::addColumn<quint32>("word");
    QTest::addColumn<std::optional<quint32>>("expected");
    using W = std::optional<quint32>;

    // 0x1E holds the four errors 0x2, 0x4, 0x8 and 0x10. Neither the lowest nor the highest bit
    // wins.
    QTest::newRow("load cell outranks the others") << 0x1Eu << W(0x8);
    QTest::newRow("profile outranks dshot") << 0x400002u << W(0x400000);
    QTest::newRow("profile outranks all") << 0xFFFFFFFFu << W(0x400000);
    QTest::newRow("probe outranks kiss and dshot") << 0x16u << W(0x10);
    QTest::newRow("kiss outranks dshot") << 0x6u << W(0x4);
    QTest::newRow("dshot alone") << 0x2u << W(0x2);
    QTest::newRow("no error") << 0x3F80E1u << noWord;
    QTest::newRow("empty") << 0u << noWord;
}

void TestBenchStatus::startupError()
{
    QFETCH(quint32, word);
    QFETCH(std::optional<quint32>, expected);

    QCOMPARE(AnalizerStatus::startupError(word), expected);
}

// The expected bits depend on the word itself: 0x1FF as a rule, but 0x1BF, without
// ANALIZER_ACTIVE, once a busy bit is set.
void TestBenchStatus::managerExpectations_data()
{
    QTest::addColumn<quint32>("word");
    QTest::addColumn<quint32>("expected");
    QTest::addColumn<QStringList>("missing");
    // The names of the bits in 0x1FF, taken from the front of the table; missing() must list them
    // in this same order.
    const QStringList firstNine(std::begin(managerNames), std::begin(managerNames) + 9);
    QStringList withoutAnalizer = firstNine;
    withoutAnalizer.removeOne("ANALIZER_ACTIVE");

    QTest::newRow("healthy") << 0x1FFu << 0x1FFu << QStringList();
    QTest::newRow("analizer not active") << 0x1BFu << 0x1FFu << QStringList{"ANALIZER_ACTIVE"};
    QTest::newRow("firmware update") << 0x3BFu << 0x1BFu << QStringList();
    QTest::newRow("passthrough") << 0x9BFu << 0x1BFu << QStringList();
    // 0xBFF has both busy bits and ANALIZER_ACTIVE too. The active bit is then not expected, but
    // its presence does no harm.
    QTest::newRow("both busy bits") << 0xBFFu << 0x1BFu << QStringList();
    QTest::newRow("nothing") << 0u << 0x1FFu << firstNine;
    QTest::newRow("firmware update alone") << 0x200u << 0x1BFu << withoutAnalizer;
    // 0xFE lacks the lowest and the highest of the nine bits, 0x1 and 0x100.
    QTest::newRow("init and tx task missing")
        << 0xFEu << 0x1FFu << QStringList{"INIT_OK", "BLE_TX_TASK_OK"};
    // CFG_PROF_OK, 0x400, neither joins the expected bits nor changes them, so a bench without a
    // configuration profile misses nothing.
    QTest::newRow("config profile is not expected") << 0x5FFu << 0x1FFu << QStringList();
}

void TestBenchStatus::managerExpectations()
{
    QFETCH(quint32, word);
    QFETCH(quint32, expected);
    QFETCH(QStringList, missing);

    QCOMPARE(ManagerStatus::expected(word), expected);
    QCOMPARE(ManagerStatus::missing(word), missing);
}

QTEST_GUILESS_MAIN(TestBenchStatus)
#include "test_bench_status.moc"
