/*
 * Checks the catalogue of analysis programs without driving anything: mode names, default values,
 * parsing and validation of typed text, checks across parameters, and the throttle plans worked
 * out from the values. Qt Test calls the private slots, and the table-driven ones take their rows
 * from the slot of the same name ending in _data. Those rows carry a mode as an int and a
 * parameter key, and the test body casts the mode back and looks up the catalogue entry through
 * ProcedureSpec::of. Expected messages, issue codes and numbers are written out literally, so a
 * change to a default, a range or a wording in the catalogue has to be matched here.
 */
#include "domain/procedure_spec.h"

#include <QTest>

using namespace corvane;

// QTest columns travel through QVariant, so the optional type has to be known to the metatype
// system before addColumn and QFETCH use it. The macro belongs at global scope, outside the
// namespace below.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Searches the entry's parameters in order and returns a reference into that entry, not a copy. An
// unknown key ends the whole test run through qFatal, so a mistyped key in a data row cannot pass
// as an ordinary failure.
const ProcedureParam& paramOf(AnalyzeMode mode, const QString& key)
{
    for (const ProcedureParam& param : ProcedureSpec::of(mode).params) {
        if (param.key == key)
            return param;
    }
    qFatal("no parameter %s", qPrintable(key));
}

// Builds the values for the range checks. Without a step the key is left out altogether rather
// than set to zero, which lets a row test an absent step.
ParamValues throttleRange(double min, double max, std::optional<double> step)
{
    ParamValues values;
    values.set(QStringLiteral("minThrottle"), WireNumber(min));
    values.set(QStringLiteral("maxThrottle"), WireNumber(max));
    if (step)
        values.set(QStringLiteral("step"), WireNumber(*step));
    return values;
}

// Keeps the order in which the issues were reported, so comparing the lists checks order and
// number as well as content.
QStringList codesOf(const std::vector<ProcedureIssue>& issues)
{
    QStringList codes;
    for (const ProcedureIssue& issue : issues)
        codes << ProcedureIssue::codeName(issue.code);
    return codes;
}

} // namespace

// A _data slot must keep the exact name of its test plus the suffix, or the test runs without its
// rows and QFETCH finds no data.
class TestProgramCatalogue : public QObject {
    Q_OBJECT

private slots:
    void modeNames();
    void programsOfferedInThePicker();
    void everyKindHasItsEntry();
    void defaultsKeepWholeNumbersWhole();
    void validate_data();
    void validate();
    void parse_data();
    void parse();
    void crossIssues_data();
    void crossIssues();
    void plansOfTheDefaults_data();
    void plansOfTheDefaults();
    void plansFallBackForAbsentKeys();
};

void TestProgramCatalogue::modeNames()
{
    QCOMPARE(analyzeModeByName(QStringLiteral("ir")), std::optional(AnalyzeMode::ir));
    // Lookup is exact: a different case, an empty name or a trailing blank gives no mode instead
    // of a near match.
    QCOMPARE(analyzeModeByName(QStringLiteral("IR")), std::nullopt);
    QCOMPARE(analyzeModeByName(QString()), std::nullopt);
    QCOMPARE(analyzeModeByName(QStringLiteral("manual ")), std::nullopt);
    QStringList names;
    for (const AnalyzeMode mode : allAnalyzeModes) {
        names << analyzeModeName(mode);
        // Round trip for each mode in the list, so a name that is written out can be read back to
        // the same mode.
        QCOMPARE(analyzeModeByName(analyzeModeName(mode)), std::optional(mode));
    }
    QCOMPARE(names, QStringList({"sweep", "step", "endurance", "ir", "kv", "thermal", "mapping",
                                 "efficiency", "manual"}));
}

void TestProgramCatalogue::programsOfferedInThePicker()
{
    QStringList names;
    for (const AnalyzeMode mode : programModes)
        names << analyzeModeName(mode);
    // The picker leaves out "step" and "manual", which still exist as modes. The order is compared
    // too.
    QCOMPARE(names,
             QStringList({"sweep", "endurance", "ir", "kv", "thermal", "mapping", "efficiency"}));
}

void TestProgramCatalogue::everyKindHasItsEntry()
{
    // Catches an entry filed under the wrong mode, for example after a new mode is inserted in one
    // list but not in the other.
    for (const AnalyzeMode mode : allAnalyzeModes)
        QCOMPARE(ProcedureSpec::of(mode).mode, mode);
    QCOMPARE(ProcedureSpec::of(AnalyzeMode::ir).name, QStringLiteral("Battery IR"));
    QVERIFY(ProcedureSpec::of(AnalyzeMode::manual).params.empty());
    QVERIFY(ProcedureSpec::of(AnalyzeMode::mapping).summary.contains(QStringLiteral("→")));
}

void TestProgramCatalogue::defaultsKeepWholeNumbersWhole()
{
    const ParamValues sweep = ProcedureSpec::of(AnalyzeMode::sweep).defaults();
    QStringList keys;
    for (const auto& [key, value] : sweep.entries())
        keys << key;
    // Entries come back in this order, not sorted by key; sorting would put dwellTime first.
    QCOMPARE(keys, QStringList({"minThrottle", "maxThrottle", "step", "dwellTime"}));
    // QCOMPARE leaves the function on a mismatch, so this line also makes sure that the optional
    // dereferenced next holds a value.
    QCOMPARE(sweep.value(QStringLiteral("step")), std::optional(WireNumber(5.0)));
    // The step of 5 is a whole value but stays a real, since its field admits fractions down to
    // 0.5. The counts below are held as integers.
    QVERIFY(!sweep.value(QStringLiteral("step"))->isInteger());

    const ParamValues kv = ProcedureSpec::of(AnalyzeMode::kv).defaults();
    QCOMPARE(kv.value(QStringLiteral("steps")), std::optional(WireNumber(qint64(10))));
    const ParamValues ir = ProcedureSpec::of(AnalyzeMode::ir).defaults();
    QCOMPARE(ir.value(QStringLiteral("currentSteps")), std::optional(WireNumber(qint64(5))));
}

void TestProgramCatalogue::validate_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<QString>>("error");
    const int ir = int(AnalyzeMode::ir), sweep = int(AnalyzeMode::sweep),
              endurance = int(AnalyzeMode::endurance);
    // An empty optional stands for "no error expected".
    const std::optional<QString> ok;
    const std::optional<QString> dwellRange(QStringLiteral("Allowed 0.5 – 120"));

    QTest::newRow("empty") << ir << "currentSteps"
                           << "" << std::optional<QString>("Required");
    QTest::newRow("blanks") << ir << "currentSteps"
                            << "  " << std::optional<QString>("Required");
    QTest::newRow("letters") << ir << "currentSteps"
                             << "abc" << std::optional<QString>("Not a number");
    // C's own number parsing would accept both 0x5 and NaN, so these two rows pin down that the
    // field is stricter.
    QTest::newRow("hexadecimal") << sweep << "step"
                                 << "0x5" << std::optional<QString>("Not a number");
    QTest::newRow("NaN") << sweep << "step"
                         << "NaN" << std::optional<QString>("Not a number");
    QTest::newRow("two points") << sweep << "step"
                                << "1.2.3" << std::optional<QString>("Not a number");
    // 3.5 lies inside 2 – 20, so only the whole-number rule can reject it. The next row shows that
    // the value counts, not the spelling: 3.0 passes.
    QTest::newRow("fraction in whole-number field")
        << ir << "currentSteps"
        << "3.5" << std::optional<QString>("Whole numbers only");
    QTest::newRow("whole real in whole-number field") << ir << "currentSteps"
                                                      << "3.0" << ok;
    QTest::newRow("whole-number field below range")
        << ir << "currentSteps"
        << "1" << std::optional<QString>("Allowed 2 – 20");
    QTest::newRow("dwell with blanks") << ir << "dwellTime"
                                       << " 7 " << ok;
    QTest::newRow("dwell below range") << ir << "dwellTime"
                                       << "0.4" << dwellRange;
    QTest::newRow("dwell above range") << ir << "dwellTime"
                                       << "121" << dwellRange;
    QTest::newRow("dwell at lower bound") << ir << "dwellTime"
                                          << "0.5" << ok;
    // 1.2e1 is 12, well inside 0.5 – 120.
    QTest::newRow("exponent") << ir << "dwellTime"
                              << "1.2e1" << ok;
    QTest::newRow("leading point") << ir << "dwellTime"
                                   << ".5" << ok;
    // 1e999 overflows a double, yet it is reported as out of range and not as unreadable.
    QTest::newRow("past the double range") << ir << "dwellTime"
                                           << "1e999" << dwellRange;
    QTest::newRow("throttle range") << endurance << "throttle"
                                    << "-1" << std::optional<QString>("Allowed 0 – 100");
    QTest::newRow("duration range") << endurance << "duration"
                                    << "0" << std::optional<QString>("Allowed 1 – 3600");
    QTest::newRow("step range") << sweep << "step"
                                << "51" << std::optional<QString>("Allowed 0.5 – 50");
}

void TestProgramCatalogue::validate()
{
    QFETCH(int, mode);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(std::optional<QString>, error);
    const std::optional<ParamError> found = paramOf(AnalyzeMode(mode), key).validate(text);
    // Turns the optional error into an optional text, so that "no error" and a particular message
    // can be compared in one step.
    QCOMPARE(found ? std::optional(found->english()) : std::nullopt, error);
}

void TestProgramCatalogue::parse_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("integer");
    const int ir = int(AnalyzeMode::ir);
    QTest::newRow("whole real into whole-number field") << ir << "currentSteps"
                                                        << "3.0" << 3.0 << true;
    // 4.5 becomes 5, where rounding half to even would give 4. Parsing rounds a fraction that
    // validate() would refuse, as it does 3.5.
    QTest::newRow("rounds half away from zero") << ir << "currentSteps"
                                                << "4.5" << 5.0 << true;
    QTest::newRow("dwell with blanks") << ir << "dwellTime"
                                       << " 7 " << 7.0 << false;
    QTest::newRow("unreadable gives the default") << ir << "dwellTime"
                                                  << "x" << 5.0 << false;
    QTest::newRow("unreadable whole-number default") << ir << "currentSteps"
                                                     << "" << 5.0 << true;
    // Here the overflow yields the default of 5, not the nearest bound of 20.
    QTest::newRow("past the double range gives the default") << ir << "currentSteps"
                                                             << "1e999" << 5.0 << true;
}

void TestProgramCatalogue::parse()
{
    QFETCH(int, mode);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, integer);
    const WireNumber parsed = paramOf(AnalyzeMode(mode), key).parse(text);
    QCOMPARE(parsed.isInteger(), integer);
    QCOMPARE(parsed.toDouble(), value);
}

void TestProgramCatalogue::crossIssues_data()
{
    QTest::addColumn<ParamValues>("values");
    QTest::addColumn<QStringList>("codes");
    // Equal ends already count as min_above_max: a range needs some width.
    QTest::newRow("equal ends") << throttleRange(40, 40, std::nullopt)
                                << QStringList{"min_above_max"};
    // A step of 5 exceeds the width of 0, but only the faulty ends are reported. The reversed row
    // below behaves the same way.
    QTest::newRow("equal ends with a step")
        << throttleRange(40, 40, 5) << QStringList{"min_above_max"};
    // The width is 30 - 20 = 10, so a step of 15 is too large, while a step of exactly 10 in the
    // next row is allowed.
    QTest::newRow("step larger than range")
        << throttleRange(20, 30, 15) << QStringList{"step_too_large"};
    QTest::newRow("step equal to range") << throttleRange(20, 30, 10) << QStringList{};
    QTest::newRow("reversed ends and big step")
        << throttleRange(50, 30, 50) << QStringList{"min_above_max"};
    QTest::newRow("sound") << throttleRange(0, 100, 5) << QStringList{};
    // These values come from another program, but the sweep entry checks them, as it does for each
    // row here.
    QTest::newRow("no throttle keys")
        << ProcedureSpec::of(AnalyzeMode::ir).defaults() << QStringList{};
}

void TestProgramCatalogue::crossIssues()
{
    QFETCH(ParamValues, values);
    QFETCH(QStringList, codes);
    QCOMPARE(codesOf(ProcedureSpec::of(AnalyzeMode::sweep).crossIssues(values)), codes);
}

void TestProgramCatalogue::plansOfTheDefaults_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    // From 0 to 100 in steps of 5 makes 100 / 5 + 1 = 21 points, and 63 s over 21 points is 3 s
    // each.
    QTest::newRow("sweep") << int(AnalyzeMode::sweep) << 21 << 63.0 << 0.0 << 100.0;
    QTest::newRow("step") << int(AnalyzeMode::step) << 1 << 30.0 << 50.0 << 50.0;
    QTest::newRow("endurance") << int(AnalyzeMode::endurance) << 1 << 120.0 << 50.0 << 50.0;
    QTest::newRow("ir") << int(AnalyzeMode::ir) << 5 << 25.0 << 0.0 << 100.0;
    QTest::newRow("kv") << int(AnalyzeMode::kv) << 10 << 30.0 << 10.0 << 80.0;
    QTest::newRow("thermal") << int(AnalyzeMode::thermal) << 1 << 300.0 << 80.0 << 80.0;
    QTest::newRow("mapping") << int(AnalyzeMode::mapping) << 11 << 33.0 << 0.0 << 100.0;
    QTest::newRow("efficiency") << int(AnalyzeMode::efficiency) << 17 << 51.0 << 10.0 << 90.0;
}

void TestProgramCatalogue::plansOfTheDefaults()
{
    QFETCH(int, mode);
    QFETCH(int, points);
    QFETCH(double, seconds);
    QFETCH(double, first);
    QFETCH(double, last);
    const ProcedureSpec& spec = ProcedureSpec::of(AnalyzeMode(mode));
    const ParamValues defaults = spec.defaults();
    const ThrottleSchedule plan = spec.schedule(defaults);
    // The point count comes first: on a mismatch the test stops here, before front() and back()
    // are called on the segments.
    QCOMPARE(plan.steadyPoints(), points);
    QCOMPARE(plan.segments().front().from, first);
    QCOMPARE(plan.segments().back().to, last);
    QCOMPARE(spec.estimateSeconds(defaults), std::optional(seconds));
    // A plan with a single point reports no count at all, rather than 1.
    QCOMPARE(spec.pointCount(defaults), points > 1 ? std::optional(points) : std::nullopt);
}

void TestProgramCatalogue::plansFallBackForAbsentKeys()
{
    const ProcedureSpec& manual = ProcedureSpec::of(AnalyzeMode::manual);
    // Manual mode has no parameters and yields an empty plan; its duration and point count are
    // absent, not zero.
    QVERIFY(manual.schedule(manual.defaults()).isEmpty());
    QCOMPARE(manual.estimateSeconds(manual.defaults()), std::nullopt);
    QCOMPARE(manual.pointCount(manual.defaults()), std::nullopt);

    // Endurance without its keys holds 50 % for 60 s, not its catalogue default of 120 s.
    const ThrottleSchedule endurance = ProcedureSpec::of(AnalyzeMode::endurance).schedule({});
    QCOMPARE(endurance, ThrottleSchedule::holding(50, 60));

    // A fractional count is truncated; kv never reads a dwell key of its own.
    ParamValues kv = ProcedureSpec::of(AnalyzeMode::kv).defaults();
    kv.set(QStringLiteral("steps"), WireNumber(3.9));
    kv.set(QStringLiteral("dwellTime"), WireNumber(7.0));
    // 3.9 is cut to 3 points, and the 7 set under dwellTime arrives as the second argument, where
    // the default plan works out at 30 s / 10 points = 3 s. The ends stay at 10 and 80.
    QCOMPARE(ProcedureSpec::of(AnalyzeMode::kv).schedule(kv),
             ThrottleSchedule::spreading(3, 7, 10, 80));

    // A range running from 90 down to 10 gives no estimate, rather than a negative or zero
    // duration.
    ParamValues reversed = throttleRange(90, 10, 5);
    QCOMPARE(ProcedureSpec::of(AnalyzeMode::sweep).estimateSeconds(reversed), std::nullopt);
}

QTEST_GUILESS_MAIN(TestProgramCatalogue)
#include "test_program_catalogue.moc"
