/*
 * Reads the same JSON text in two ways and demands the same result: once through the library's
 * full parse and the object reader, once through the reader that works on the text directly. Both
 * results are reduced to an outcome and the run written back as text. The outcome is also held
 * against the table, so both readers going wrong together would still be noticed there. The
 * written text then shows differences in the values.
 */
#include "domain/analysis_run.h"

#include <QTest>

using namespace corvane;

namespace {

// Text that is valid JSON but describes no run is kept apart from an error: the readers return an
// empty optional for the one and throw for the other.
enum class Outcome { run, notARun, error };

struct Read {
    Outcome outcome;
    std::string rewritten; // the run written back, when it is one
};

// The library's full parse followed by the object reader: the reference for the fast path.
Read throughTheLibrary(const std::string& text)
{
    // Parsing and reading can fail with different exception types. Both count as the same error,
    // because the comparison is about the outcome and not about the kind of failure.
    try {
        const std::optional<AnalysisRun> run = AnalysisRun::fromJson(Json::parse(text));
        return run ? Read{Outcome::run, run->toJsonText()} : Read{Outcome::notARun, {}};
    } catch (const Json::exception&) {
        return {Outcome::error, {}};
    } catch (const RunFormatException&) {
        return {Outcome::error, {}};
    }
}

Read throughTheScanner(const std::string& text)
{
    // Only RunFormatException is caught. An exception of the JSON library escaping from here would
    // not pass as an error outcome, so the text reader must not let one through.
    try {
        const std::optional<AnalysisRun> run = AnalysisRun::fromJsonText(text);
        return run ? Read{Outcome::run, run->toJsonText()} : Read{Outcome::notARun, {}};
    } catch (const RunFormatException&) {
        return {Outcome::error, {}};
    }
}

// The two header members without any braces, so rows can go on in the middle of the object.
const QString head = QStringLiteral(R"("mode":"ir","startTime":"2025-03-07T10:05:03.120")");

} // namespace

class TestRunReportScanner : public QObject {
    Q_OBJECT

private slots:
    void readsAsTheLibraryDoes_data();
    void readsAsTheLibraryDoes();
};

void TestRunReportScanner::readsAsTheLibraryDoes_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("outcome");
    // The columns hold plain ints, which spares the enum a metatype declaration.
    const int run = int(Outcome::run), notARun = int(Outcome::notARun), error = int(Outcome::error);
    // Adds only the opening brace. A row has to begin with a comma or the closing brace, and close
    // the object itself unless the missing end is the point.
    const auto withHead = [&](const char* rest) { return QStringLiteral("{") + head + rest; };

    QTest::newRow("plain") << withHead(R"(,"voltage":[1.5,null,2],"rpm":[1,2.5]})") << run;
    QTest::newRow("blanks everywhere")
        << QStringLiteral(" \n{ \"mode\" : \"ir\" ,\t\"startTime\":\"2025-03-07\" , "
                          "\"thrust\" : [ 1 , null ,2.5 ] , \"rpm\":[ ] }\r\n")
        << run;
    // The last number is 2^53 + 1, the first positive whole number a double cannot hold, so both
    // readers must round it alike. Minus zero appears as an integer and as a real.
    QTest::newRow("integer tokens")
        << withHead(R"(,"voltage":[-0,0,-0.0,9007199254740993]})") << run;
    // The thrust values lie one above the unsigned and one below the signed 64-bit range. The rpm
    // list adds 2^64 − 1, which fits only unsigned, and reals far beyond either.
    QTest::newRow("beyond 64 bits")
        << withHead(R"(,"thrust":[18446744073709551616,-9223372036854775809],)"
                    R"("rpm":[18446744073709551615,-9223372036854775809,1e300,-1e300]})")
        << run;
    // Too small a number shrinks towards zero and is accepted, while one too large for a double,
    // in the next row, is an error.
    QTest::newRow("below the double range") << withHead(R"(,"current":[1e-400,-1e-400]})") << run;
    QTest::newRow("beyond the double range") << withHead(R"(,"current":[1e400]})") << error;
    // Around the limits of reading a number with one exact multiplication or division.
    QTest::newRow("53-bit digits with a fraction")
        << withHead(R"(,"voltage":[9007199254740992.5,9007199254740993.0,900719925474099.3]})")
        << run;
    // Nineteen nines still fit into an unsigned 64-bit integer, twenty do not.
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
    // The lists have one, five, seven and no entries. Uneven columns still make a run, and both
    // readers have to fill the gaps in the same way.
    QTest::newRow("columns of different lengths")
        << withHead(R"(,"timestamps":[0],"voltage":[1,2,3,null,5],"rpm":[1,2,3,4,5,6,7],)"
                    R"("throttle":[]})")
        << run;
    // 10^22 is the largest power of ten that a double holds exactly. So 3e22 needs a single exact
    // multiplication and 3e23 is past that point; the negative exponents test the division
    // likewise.
    QTest::newRow("powers of ten 22 and 23")
        << withHead(R"(,"thrust":[3e22,3e23,3e-22,3e-23,123.456e20,0.000123e-19]})") << run;
    QTest::newRow("leading and trailing zeros")
        << withHead(R"(,"current":[0.000000000000000000000001234,)"
                    R"(1.000000000000000000000000,100000000000000000000000.0,-0.0e5]})")
        << run;
    // These exponents do not fit into 32 bits, yet the values are fine: a zero stays zero and the
    // other is vanishingly small. An exponent counter that wrapped around would give something
    // else.
    QTest::newRow("huge exponents")
        << withHead(R"(,"current":[0e99999999999,1e-99999999999]})") << run;
    QTest::newRow("huge exponent beyond the range")
        << withHead(R"(,"current":[1e99999999999]})") << error;
    // Fractions, halves and both ends of the signed 64-bit range go into the rpm column. The row
    // fixes no rounding, only that both readers agree on it.
    QTest::newRow("rpm from reals and integers")
        << withHead(R"(,"rpm":[-0,-2.5,2.5,1e3,9223372036854775807,-9223372036854775808]})") << run;
    QTest::newRow("exponents") << withHead(R"(,"power":[1E2,1e+2,1e-2,0.5e1]})") << run;
    QTest::newRow("escaped column key") << withHead(R"(,"volt\u0061ge":[7.5]})") << run;
    QTest::newRow("escaped text") << withHead(R"(,"name":"a \"quoted\" name \u00e9"})") << run;
    // Either list alone would give a valid run, so only the rewritten text tells whether both
    // readers settle the repeated key alike.
    QTest::newRow("repeated column") << withHead(R"(,"voltage":[1],"voltage":[2,3]})") << run;
    // A column that is not a list is tolerated, whereas a wrong element inside a list, as in the
    // next rows, is an error.
    QTest::newRow("column not a list") << withHead(R"(,"voltage":{"a":[1]},"rpm":"12"})") << run;
    QTest::newRow("text in a column") << withHead(R"(,"voltage":[1,"2"]})") << error;
    QTest::newRow("list in a column") << withHead(R"(,"timestamps":[[1]]})") << error;
    QTest::newRow("boolean in a column") << withHead(R"(,"throttle":[false]})") << error;
    // The mode in capitals is not a known one, so this is no run, and that takes precedence over
    // the text in the voltage list. A reader that meets the bad element first must not report it
    // as an error.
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
    // JSON forbids raw control characters inside strings. The C++ escape puts the actual byte 1
    // into the text; the r after it is no hex digit and so ends the escape.
    QTest::newRow("control character in text")
        << QStringLiteral("{\"mode\":\"i\x01r\",\"startTime\":\"2025-03-07\"}") << error;
    // Well-formed JSON of the wrong shape is no run, while the empty text two rows down is not
    // JSON at all and so an error.
    QTest::newRow("not an object") << QStringLiteral("[1,2]") << notARun;
    QTest::newRow("empty object") << QStringLiteral("{}") << notARun;
    QTest::newRow("empty text") << QString() << error;
    QTest::newRow("nested header")
        << withHead(R"(,"profile":{"name":"x","a":[1,{"b":[]}]}})") << run;
}

void TestRunReportScanner::readsAsTheLibraryDoes()
{
    QFETCH(QString, json);
    QFETCH(int, outcome);
    const std::string text = json.toStdString();
    const Read reference = throughTheLibrary(text);
    const Read fast = throughTheScanner(text);
    // Outcomes are compared first, since the rewritten text says something only for a run;
    // otherwise it is empty on both sides.
    QCOMPARE(int(reference.outcome), outcome);
    QCOMPARE(int(fast.outcome), outcome);
    QCOMPARE(fast.rewritten, reference.rewritten);
}

QTEST_GUILESS_MAIN(TestRunReportScanner)
#include "test_run_report_scanner.moc"
