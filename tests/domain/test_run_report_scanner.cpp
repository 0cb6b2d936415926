/*
 * Compares two ways of reading a run report, the JSON library's full parse and the scanner's fast
 * path, and bounds the memory that a hostile file can make the scanner hold. The first test sends
 * the same text through both readers and requires the same outcome and, for a run, the same text
 * when written back. The second builds reports of almost 50 MB in several shapes, scans each
 * directly, then reads it as a run, since a report can pass the scan and still be turned down
 * later.
 */
#include "domain/analysis_run.h"
#include "domain/run_report_scanner.h"

#include <array>
#include <string>
#include <string_view>

#include <QTest>

using namespace corvane;

namespace {

// notARun is valid JSON that does not describe a run and comes back as an empty optional; error is
// text or content that makes the reader throw.
enum class Outcome { run, notARun, error };

// The text stays empty for the two outcomes without a run, so results can be compared whole
// whichever outcome they have.
struct Read {
    Outcome outcome;
    std::string rewritten; // the run written back, when it is one
};

// The library's full parse followed by the object reader: the reference for the fast path.
Read throughTheLibrary(const std::string& text)
{
    try {
        const std::optional<AnalysisRun> run = AnalysisRun::fromJson(Json::parse(text));
        return run ? Read{Outcome::run, run->toJsonText()} : Read{Outcome::notARun, {}};
    } catch (const Json::exception&) {
        // The reference can fail in two places, in the library's parse or in the object reader,
        // and both count as the same error.
        return {Outcome::error, {}};
    } catch (const RunFormatException&) {
        return {Outcome::error, {}};
    }
}

Read throughTheScanner(const std::string& text)
{
    try {
        const std::optional<AnalysisRun> run = AnalysisRun::fromJsonText(text);
        return run ? Read{Outcome::run, run->toJsonText()} : Read{Outcome::notARun, {}};
    } catch (const RunFormatException&) {
        // Only the run format's own exception is caught. A library exception escaping from
        // fromJsonText would fail the test instead of passing as an error.
        return {Outcome::error, {}};
    }
}

// These two members are enough for a run. The braces are left out so that rows can add members, or
// leave the object broken.
const QString head = QStringLiteral(R"("mode":"ir","startTime":"2025-03-07T10:05:03.120")");

// `count` copies of `element`, comma-separated.
std::string listOf(std::string_view element, size_t count)
{
    std::string list;
    list.reserve(count * (element.size() + 1) + 2);
    list += '[';
    for (size_t i = 0; i < count; ++i) {
        list += element;
        list += ',';
    }
    // The last comma becomes the closing bracket: "0" three times gives [0,0,0]. The count must be
    // at least 1, or the opening bracket would be overwritten.
    list.back() = ']';
    return list;
}

// The shapes a file made to fill memory takes.
enum class Shape {
    oneHugeColumn,     // one column of `element`s, the others one entry
    everyColumnHuge,   // every column of `element`s, as long as each other
    speedsPastSamples, // one timestamp, a speed column of `element`s
    hugeMemberNoRunReads,
    nestedMemberNoRunReads,
    hugeTestName,
    wrongElementFirst, // a list first, then a column of `element`s
};

constexpr size_t hostileFileBytes = 50'000'000;
// The timestamps must stay first: oneHugeColumn makes that column long and loops over the rest
// from index 1.
constexpr std::array<std::string_view, 9> columns{"timestamps", "throttle", "voltage",
                                                  "current",    "power",    "rpm",
                                                  "thrust",     "escTemp",  "motorTemp"};

// A report of a little under 50 MB of the given shape, and how many `element`s its long
// list holds.
struct HostileReport {
    std::string text;
    // For everyColumnHuge this is the total to be shared out, so each column holds a ninth of it,
    // rounded down. It is 0 for shapes without an element.
    size_t entries = 0;
};

HostileReport hostileReport(Shape shape, std::string_view element)
{
    std::string text = "{" + head.toStdString();
    // Left for the members around the long list.
    constexpr size_t slack = 200;
    const size_t room = hostileFileBytes - text.size() - slack;
    // Each element costs its own length plus a comma. The opening text takes 50 bytes, so room is
    // 49,999,750 and "0" gives 24,999,875 entries, while "0.0" gives 12,499,937.
    const size_t entries = element.empty() ? 0 : room / (element.size() + 1);
    switch (shape) {
    case Shape::oneHugeColumn:
        text += ",\"timestamps\":" + listOf(element, entries);
        for (size_t i = 1; i < columns.size(); ++i)
            text += ",\"" + std::string(columns[i]) + "\":[" + std::string(element) + "]";
        break;
    case Shape::everyColumnHuge:
        // Sharing the entries among the nine columns keeps the whole file, not each column, under
        // the size limit.
        for (const std::string_view column : columns)
            text += ",\"" + std::string(column) + "\":" + listOf(element, entries / columns.size());
        break;
    case Shape::speedsPastSamples:
        text += ",\"timestamps\":[0.0],\"rpm\":" + listOf(element, entries);
        break;
    case Shape::hugeMemberNoRunReads:
        text += ",\"notes\":" + listOf(element, entries);
        break;
    case Shape::nestedMemberNoRunReads:
        // Both halves use the same quotient, so the brackets balance and the text is valid JSON,
        // nested some 25 million levels deep. A reader that recursed once per level would risk
        // exhausting the stack.
        text += ",\"notes\":" + std::string(room / 2, '[') + std::string(room / 2, ']');
        break;
    case Shape::hugeTestName:
        text += ",\"name\":\"" + std::string(room, 'x') + "\"";
        break;
    case Shape::wrongElementFirst:
        // Dropping the long list's own opening bracket splices it behind the empty list, giving
        // [[],0,0,...] as one column.
        text += ",\"voltage\":[[]," + listOf(element, entries).substr(1);
        break;
    }
    return {text + "}", entries};
}

// The members the scan is asked to keep in its header. "name" is among them and "notes" is not,
// which is why a huge name and a huge notes list end differently.
const std::array<std::string_view, 3> headerKeys{"mode", "startTime", "name"};

// A column `surplus` entries longer than the run's two samples.
QString columnPastTheSamples(size_t surplus)
{
    // The two timestamps set the sample count, so a surplus of 1000 makes 1002 thrust entries.
    return QStringLiteral("{") + head + QStringLiteral(",\"timestamps\":[0,1],\"thrust\":") +
           QString::fromStdString(listOf("1.5", 2 + surplus)) + QStringLiteral("}");
}

} // namespace

class TestRunReportScanner : public QObject {
    Q_OBJECT

private slots:
    void readsAsTheLibraryDoes_data();
    void readsAsTheLibraryDoes();
    void hostileFilesStayWithinThreeTimesTheirSize_data();
    void hostileFilesStayWithinThreeTimesTheirSize();
};

void TestRunReportScanner::readsAsTheLibraryDoes_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("outcome");
    const int run = int(Outcome::run), notARun = int(Outcome::notARun), error = int(Outcome::error);
    // Each row supplies its own leading comma and closing brace, which lets it leave the object
    // open or put text after it.
    const auto withHead = [&](const char* rest) { return QStringLiteral("{") + head + rest; };

    QTest::newRow("plain") << withHead(R"(,"voltage":[1.5,null,2],"rpm":[1,2.5]})") << run;
    QTest::newRow("blanks everywhere")
        << QStringLiteral(" \n{ \"mode\" : \"ir\" ,\t\"startTime\":\"2025-03-07\" , "
                          "\"thrust\" : [ 1 , null ,2.5 ] , \"rpm\":[ ] }\r\n")
        << run;
    // 9007199254740993 is 2^53 + 1, which no double can hold, so both readers must round it alike.
    // The zeros check that the sign is treated the same for integer and real tokens.
    QTest::newRow("integer tokens")
        << withHead(R"(,"voltage":[-0,0,-0.0,9007199254740993]})") << run;
    // The values lie at or just past the ends of the 64-bit integer ranges, such as 2^64 and -2^63
    // - 1, where a token can no longer be held as an integer.
    QTest::newRow("beyond 64 bits")
        << withHead(R"(,"thrust":[18446744073709551616,-9223372036854775809],)"
                    R"("rpm":[18446744073709551615,-9223372036854775809,1e300,-1e300]})")
        << run;
    // Too small a number becomes zero and still reads, whereas one too large for a double, as in
    // the next row, is an error.
    QTest::newRow("below the double range") << withHead(R"(,"current":[1e-400,-1e-400]})") << run;
    QTest::newRow("beyond the double range") << withHead(R"(,"current":[1e400]})") << error;
    // Around the limits of reading a number with one exact multiplication or division.
    QTest::newRow("53-bit digits with a fraction")
        << withHead(R"(,"voltage":[9007199254740992.5,9007199254740993.0,900719925474099.3]})")
        << run;
    // Nineteen nines fit an unsigned 64-bit integer, whose largest value is about 1.8e19; twenty
    // do not.
    QTest::newRow("19 and 20 significant digits")
        << withHead(R"(,"power":[1.234567890123456789,12.34567890123456789,)"
                    R"(9999999999999999999,99999999999999999999,-9223372036854775808]})")
        << run;
    // Up to 19 digits are added up as they are scanned, leading zeros included; more take
    // the long way.
    QTest::newRow("19 and 20 digits counting leading zeros")
        << withHead(R"(,"voltage":[0.000000000000000012,0.0000000000000000123,)"
                    R"(1234567890.123456789,1234567890.1234567891,99999999999999999999.5]})")
        << run;
    QTest::newRow("columns of different lengths")
        << withHead(R"(,"timestamps":[0],"voltage":[1,2,3,null,5],"rpm":[1,2,3,4,5,6,7],)"
                    R"("throttle":[]})")
        << run;
    // 10^22 is the largest power of ten a double holds exactly, so 10^23 cannot be used in a
    // single exact step. In 123.456e20 the three decimals lower the power to 17.
    QTest::newRow("powers of ten 22 and 23")
        << withHead(R"(,"thrust":[3e22,3e23,3e-22,3e-23,123.456e20,0.000123e-19]})") << run;
    QTest::newRow("leading and trailing zeros")
        << withHead(R"(,"current":[0.000000000000000000000001234,)"
                    R"(1.000000000000000000000000,100000000000000000000000.0,-0.0e5]})")
        << run;
    // The exponent itself overflows 32 bits. A zero stays zero and a tiny value sinks to zero, but
    // a positive exponent on a nonzero digit, in the next row, is out of range.
    QTest::newRow("huge exponents")
        << withHead(R"(,"current":[0e99999999999,1e-99999999999]})") << run;
    QTest::newRow("huge exponent beyond the range")
        << withHead(R"(,"current":[1e99999999999]})") << error;
    QTest::newRow("rpm from reals and integers")
        << withHead(R"(,"rpm":[-0,-2.5,2.5,1e3,9223372036854775807,-9223372036854775808]})") << run;
    QTest::newRow("exponents") << withHead(R"(,"power":[1E2,1e+2,1e-2,0.5e1]})") << run;
    QTest::newRow("escaped column key") << withHead(R"(,"volt\u0061ge":[7.5]})") << run;
    QTest::newRow("escaped text") << withHead(R"(,"name":"a \"quoted\" name \u00e9"})") << run;
    QTest::newRow("repeated column") << withHead(R"(,"voltage":[1],"voltage":[2,3]})") << run;
    // A column that is no list at all is tolerated, while a wrong element inside a list, as in the
    // rows below, is an error.
    QTest::newRow("column not a list") << withHead(R"(,"voltage":{"a":[1]},"rpm":"12"})") << run;
    QTest::newRow("text in a column") << withHead(R"(,"voltage":[1,"2"]})") << error;
    QTest::newRow("list in a column") << withHead(R"(,"timestamps":[[1]]})") << error;
    QTest::newRow("boolean in a column") << withHead(R"(,"throttle":[false]})") << error;
    // The mode "IR" is not the accepted "ir", and that decides the outcome before the bad voltage
    // entry can turn it into an error.
    QTest::newRow("bad column in a file that is no run")
        << QStringLiteral(R"({"mode":"IR","startTime":"2025-03-07","voltage":["x"]})") << notARun;
    QTest::newRow("leading plus") << withHead(R"(,"voltage":[+1]})") << error;
    QTest::newRow("leading zero") << withHead(R"(,"voltage":[01]})") << error;
    QTest::newRow("bare point") << withHead(R"(,"voltage":[1.]})") << error;
    QTest::newRow("NaN literal") << withHead(R"(,"voltage":[NaN]})") << error;
    QTest::newRow("missing comma") << withHead(R"(,"voltage":[1 2]})") << error;
    QTest::newRow("trailing comma") << withHead(R"(,"voltage":[1,]})") << error;
    QTest::newRow("unclosed column") << withHead(R"(,"voltage":[1,2)") << error;
    QTest::newRow("broken literal for a column") << withHead(R"(,"voltage":tru})") << error;
    QTest::newRow("broken header value") << withHead(R"(,"bench":nul})") << error;
    QTest::newRow("text after the object") << withHead(R"(} x)") << error;
    QTest::newRow("two objects") << withHead(R"(}{})") << error;
    QTest::newRow("unterminated text") << QStringLiteral(R"({"mode":"ir)") << error;
    QTest::newRow("control character in text")
        << QStringLiteral("{\"mode\":\"i\x01r\",\"startTime\":\"2025-03-07\"}") << error;
    QTest::newRow("not an object") << QStringLiteral("[1,2]") << notARun;
    QTest::newRow("empty object") << QStringLiteral("{}") << notARun;
    QTest::newRow("empty text") << QString() << error;
    QTest::newRow("nested header")
        << withHead(R"(,"profile":{"name":"x","a":[1,{"b":[]}]}})") << run;
    QTest::newRow("byte order mark")
        << QStringLiteral("\uFEFF{") + head + QStringLiteral(R"(,"thrust":[1.5]})") << run;
    QTest::newRow("byte order mark on a list") << QStringLiteral("\uFEFF[1]") << notARun;
    // The bracket inside the text "]" must not end the list when a member is skipped.
    QTest::newRow("members no run reads")
        << withHead(R"(,"notes":[1,[2,{"a":"]"}]],"more":{"x":null}})") << run;
    // A skipped member is still checked for syntax, so ignoring its content does not make broken
    // JSON acceptable.
    QTest::newRow("broken member no run reads") << withHead(R"(,"notes":[1,}})") << error;
    // The same column arrives twice under two spellings, and the scanner must keep the same one as
    // the library.
    QTest::newRow("escaped column key before the plain one")
        << withHead(R"(,"volt\u0061ge":[7.5],"voltage":[1,2]})") << run;
    QTest::newRow("escaped header key") << withHead(R"(,"n\u0061me":"Prop A"})") << run;
    QTest::newRow("column a thousand entries past its samples")
        << columnPastTheSamples(1000) << run;
    // One entry more than the row above, so the two rows together fix the greatest surplus allowed
    // at 1000.
    QTest::newRow("column further past its samples") << columnPastTheSamples(1001) << error;
}

void TestRunReportScanner::readsAsTheLibraryDoes()
{
    QFETCH(QString, json);
    QFETCH(int, outcome);
    const std::string text = json.toStdString();
    const Read reference = throughTheLibrary(text);
    const Read fast = throughTheScanner(text);
    // The reference is checked against the expected outcome first, so a wrong row shows up apart
    // from a scanner that disagrees with the library.
    QCOMPARE(int(reference.outcome), outcome);
    QCOMPARE(int(fast.outcome), outcome);
    QCOMPARE(fast.rewritten, reference.rewritten);
}

void TestRunReportScanner::hostileFilesStayWithinThreeTimesTheirSize_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QByteArray>("element");
    // Kept apart from the run column because the two can differ: the speeds far past one sample
    // pass the scan but are refused as a run.
    QTest::addColumn<bool>("scanRefuses");
    QTest::addColumn<QString>("run"); // what reading it as a run gives: "run", "refused", "error"

    // Each entry takes two bytes of text. As 8-byte doubles, 24,999,875 of them would need about
    // 200 MB, beyond three times the file's 50 MB. With "0.0" an entry takes four bytes of text,
    // and the same sum comes to about 100 MB.
    QTest::newRow("one column of one-digit integers")
        << int(Shape::oneHugeColumn) << QByteArray("0") << true << "refused";
    QTest::newRow("every column of one-digit integers")
        << int(Shape::everyColumnHuge) << QByteArray("0") << true << "refused";
    QTest::newRow("one column of whole reals")
        << int(Shape::oneHugeColumn) << QByteArray("0.0") << false << "run";
    QTest::newRow("every column of whole reals")
        << int(Shape::everyColumnHuge) << QByteArray("0.0") << false << "run";
    QTest::newRow("speeds far past one sample")
        << int(Shape::speedsPastSamples) << QByteArray("10") << false << "refused";
    QTest::newRow("a list no run reads")
        << int(Shape::hugeMemberNoRunReads) << QByteArray("0") << false << "run";
    QTest::newRow("nested lists no run reads")
        << int(Shape::nestedMemberNoRunReads) << QByteArray() << false << "run";
    QTest::newRow("a test name of 50 MB")
        << int(Shape::hugeTestName) << QByteArray() << true << "refused";
    // The scan lets the wrong element through without holding too much; the error appears only
    // when the report is read as a run.
    QTest::newRow("a list first in a long column")
        << int(Shape::wrongElementFirst) << QByteArray("0") << false << "error";
}

void TestRunReportScanner::hostileFilesStayWithinThreeTimesTheirSize()
{
    QFETCH(int, shape);
    QFETCH(QByteArray, element);
    QFETCH(bool, scanRefuses);
    QFETCH(QString, run);
    const HostileReport report = hostileReport(Shape(shape), element.toStdString());
    const std::string& text = report.text;
    // Guards the generator: a report much smaller than intended would meet the memory bound
    // without testing anything.
    QVERIFY(text.size() <= hostileFileBytes && text.size() > hostileFileBytes - 1000);

    // What the scanner reserves is what a file can make the reader hold.
    try {
        const std::optional<RunReportScanner::Result> scanned =
            RunReportScanner::scan(text, headerKeys);
        QVERIFY(scanned);
        const size_t held = scanned->samples.memoryBytes();
        QVERIFY2(held <= 3 * text.size(), qPrintable(QString::number(held)));
        // Reaching this point means the scan accepted the file, so a row that expects a refusal
        // fails here.
        QVERIFY(!scanRefuses);
        // The header must stay small even beside a long or deeply nested member, which shows that
        // unrequested members are not carried along.
        QVERIFY(scanned->header.dump().size() < 200);
    } catch (const RunRefusedException& refused) {
        QVERIFY2(scanRefuses, qPrintable(refused.message()));
    }

    QString outcome;
    // Declared outside the try block so that the sample counts can be checked after the outcome.
    std::optional<AnalysisRun> read;
    try {
        read = AnalysisRun::fromJsonText(text);
        outcome = QStringLiteral("run");
    } catch (const RunRefusedException&) {
        // A refusal is handled ahead of the general format error so that it is reported as an
        // outcome of its own.
        outcome = QStringLiteral("refused");
    } catch (const RunFormatException&) {
        outcome = QStringLiteral("error");
    }
    QCOMPARE(outcome, run);
    // Read whole: every sample the file holds.
    if (read && Shape(shape) == Shape::oneHugeColumn)
        QCOMPARE(read->samples().count(), report.entries);
    // Looks at the last column written, which must hold its full ninth of the entries.
    if (read && Shape(shape) == Shape::everyColumnHuge)
        QCOMPARE(read->samples().motorTemp.size(), report.entries / columns.size());
}

QTEST_GUILESS_MAIN(TestRunReportScanner)
#include "test_run_report_scanner.moc"
