/*
 * Feeds hand-picked motor profiles to ProfileInsight::of and checks the warnings and facts it
 * derives: pack voltage, free speed, tip speed and disc area. One data table covers which warning
 * codes appear and in what order; the other tests pin the exact texts, keys and arguments for a
 * few profiles. profileOf builds the input, while codesOf and factOf pick out the part of the
 * insight under test. No state is shared between tests, so their order does not matter.
 */
#include "domain/profile_insight.h"

#include <QTest>

using namespace corvane;

// Lets a profile travel inside a QVariant, which is how Qt Test keeps the values of a data row.
// The macro has to stand outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(corvane::MotorProfile)

namespace {

// A small prop keeps its tips slow at every RPM limit below, unless a row says otherwise.
MotorProfile profileOf(const QString& kv, int cells, int maxRpm, double diameter = 1.5)
{
    // Pitch and blades keep their defaults here; a test that reads the disc area's note sets them
    // itself.
    MotorProfile profile;
    profile.kv = kv;
    profile.cells = cells;
    profile.maxRpm = maxRpm;
    profile.diameter = diameter;
    return profile;
}

QStringList codesOf(const ProfileInsight& insight)
{
    // The codes keep the order of the warnings, so comparing two lists also checks which warning
    // comes first.
    QStringList codes;
    for (const InsightWarning& warning : insight.warnings)
        codes << warning.code;
    return codes;
}

// Finds a fact by key and ends the whole test program if there is none, as there is no figure to
// return. The reference points into the insight passed in, so that insight must be a named object
// that outlives it, never a temporary.
const RunFigure& factOf(const ProfileInsight& insight, const QString& key)
{
    for (const RunFigure& figure : insight.facts) {
        if (figure.key == key)
            return figure;
    }
    qFatal("no fact %s", qPrintable(key));
}

} // namespace

class TestProfileInsight : public QObject {
    Q_OBJECT

private slots:
    void warnings_data();
    void warnings();
    void factsOf2300KvOn6S();
    void rpmWarningTexts();
    void tipSpeed();
    void zeroCells();
    void noKv();
};

// Qt Test pairs this with warnings() by the _data suffix and runs that test once per row. The
// column names must match the QFETCH names, and the value types the column types.
void TestProfileInsight::warnings_data()
{
    QTest::addColumn<MotorProfile>("profile");
    QTest::addColumn<QStringList>("codes");

    // 2300 KV on 6S free-spins at 57 960 rpm: low below 46 368, high above 86 940.
    QTest::newRow("limit too low") << profileOf("2300", 6, 40000) << QStringList{"rpm_limit_low"};
    // One rpm either side of 0.8 × 57 960 = 46 368: 46 367 warns, 46 369 does not.
    QTest::newRow("limit just low") << profileOf("2300", 6, 46367) << QStringList{"rpm_limit_low"};
    QTest::newRow("limit just above the low edge") << profileOf("2300", 6, 46369) << QStringList{};
    QTest::newRow("limit sensible") << profileOf("2300", 6, 50000) << QStringList{};
    // 1.5 × 57 960 is exactly 86 940, and a limit equal to it raises no warning, so the comparison
    // must stay strict.
    QTest::newRow("limit at the high edge") << profileOf("2300", 6, 86940) << QStringList{};
    QTest::newRow("limit too high") << profileOf("2300", 6, 90000) << QStringList{"rpm_limit_high"};
    // 90 000 rpm on a 5-inch prop is also past Mach 0.7.
    QTest::newRow("limit too high for a 5-inch")
        << profileOf("2300", 6, 90000, 5) << QStringList{"rpm_limit_high", "tip_speed"};
    // Tip speed needs just the diameter and the RPM limit, so it is still checked without a KV.
    // Its warning follows no_kv.
    QTest::newRow("10-inch at 25 000")
        << profileOf("", 6, 25000, 10) << QStringList{"no_kv", "tip_speed"};
    QTest::newRow("5-inch at 25 000") << profileOf("", 6, 25000, 5) << QStringList{"no_kv"};
    // 200 rpm would be absurdly low for a motor of known KV, yet without one there is no free
    // speed to hold it against.
    QTest::newRow("no KV: only that") << profileOf("", 6, 200) << QStringList{"no_kv"};
    QTest::newRow("KV text without digits") << profileOf("fast", 6, 25000) << QStringList{"no_kv"};
    // The bench sends a missing KV as 0; 0 rpm per volt compares with nothing.
    QTest::newRow("KV of 0 is none") << profileOf("0", 6, 25000) << QStringList{"no_kv"};
    // The KV is there but no cells means no voltage, so no free speed either. Even 200 rpm then
    // passes without a warning.
    QTest::newRow("zero cells: no RPM check") << profileOf("2300", 0, 200) << QStringList{};
}

void TestProfileInsight::warnings()
{
    QFETCH(MotorProfile, profile);
    QFETCH(QStringList, codes);
    const ProfileInsight insight = ProfileInsight::of(profile);
    QCOMPARE(codesOf(insight), codes);
    // isSound must agree with the warning list in every row: true exactly when no code is
    // expected.
    QCOMPARE(insight.isSound(), codes.isEmpty());
}

void TestProfileInsight::factsOf2300KvOn6S()
{
    // 50 000 rpm lies between the two edges for this motor, and the 5-inch diameter, pitch and
    // blade count feed the note of the disc area.
    MotorProfile profile = profileOf("2300", 6, 50000, 5);
    profile.pitch = 4.5;
    profile.blades = 3;
    const ProfileInsight insight = ProfileInsight::of(profile);
    QCOMPARE(insight.facts.size(), size_t(4));
    QStringList keys;
    std::vector<Unit> units;
    for (const RunFigure& fact : insight.facts) {
        keys << fact.key;
        units.push_back(fact.unit);
        QCOMPARE(fact.trend, FigureTrend::neutral);
        QVERIFY(fact.labelArgs.empty());
    }
    // Compares the sequence as well as the set, so reordering the facts breaks this test.
    QCOMPARE(keys, QStringList({"pack_voltage", "free_speed", "tip_speed", "disc_area"}));
    // The unit lets the window write each fact in the operator's language.
    QVERIFY(units == std::vector<Unit>(
                         {Unit::volt, Unit::rpm, Unit::metrePerSecond, Unit::squareCentimetre}));

    const RunFigure& pack = factOf(insight, "pack_voltage");
    QCOMPARE(pack.label, QStringLiteral("Pack voltage"));
    // The display shows the nominal voltage, 6 × 3.7 V = 22.2 V, while the note gives the full
    // charge, 6 × 4.2 V = 25.2 V.
    QCOMPARE(pack.display, QStringLiteral("22.2 V"));
    QCOMPARE(pack.note, QStringLiteral("6S · 25.2 V full"));
    QCOMPARE(pack.noteKey, QStringLiteral("cells_and_full_volts"));
    // QCOMPARE leaves the function when it fails, so checking the size first keeps the indexing
    // below within bounds.
    QCOMPARE(pack.noteArgs.size(), size_t(2));
    QCOMPARE(pack.noteArgs[0], 6.0);
    // 25.2 has no exact binary form, so the product of cells and volts is compared with a
    // tolerance.
    QVERIFY(qFuzzyCompare(pack.noteArgs[1], 25.2));

    const RunFigure& free = factOf(insight, "free_speed");
    // Worked from the full voltage, not the nominal one: 2300 × 25.2 = 57 960.
    QCOMPARE(free.display, QStringLiteral("57960 rpm"));
    QCOMPARE(free.note, QStringLiteral("2300 KV × 25.2 V, unloaded"));
    QCOMPARE(free.noteKey, QStringLiteral("kv_times_volts"));
    QCOMPARE(free.noteArgs.size(), size_t(2));
    QCOMPARE(free.noteArgs[0], 2300.0);
    QVERIFY(qFuzzyCompare(free.noteArgs[1], 25.2));

    const RunFigure& disc = factOf(insight, "disc_area");
    // A 5-inch disc: π × 6.35² cm².
    QCOMPARE(disc.display, QStringLiteral("127 cm²"));
    QCOMPARE(disc.note, QStringLiteral("5.0×4.5 3-blade"));
    QCOMPARE(disc.noteKey, QStringLiteral("prop_size"));
    // Exact comparison works here because 5, 4.5 and 3 are all exact in binary. The note rounds
    // for display, the arguments carry the plain numbers.
    QCOMPARE(disc.noteArgs, std::vector<double>({5, 4.5, 3}));
}

void TestProfileInsight::rpmWarningTexts()
{
    const ProfileInsight low = ProfileInsight::of(profileOf("2300", 6, 40000));
    QCOMPARE(low.warnings.front().text,
             QStringLiteral("The RPM limit (40000) sits below the ~57960 rpm this motor "
                            "free-spins on 6S. Runs will be cut short before full throttle."));
    // The arguments follow the order of the numbers in the sentence: limit, free speed, cells.
    QCOMPARE(low.warnings.front().args, std::vector<double>({40000, 57960, 6}));
    const ProfileInsight high = ProfileInsight::of(profileOf("2300", 6, 90000));
    QCOMPARE(high.warnings.front().text,
             QStringLiteral("The RPM limit (90000) is far above the ~57960 rpm this motor can "
                            "reach on 6S, so it will never trip."));
}

void TestProfileInsight::tipSpeed()
{
    const ProfileInsight large = ProfileInsight::of(profileOf("", 6, 25000, 10));
    const RunFigure& tip = factOf(large, "tip_speed");
    // 10 in × π × 0.0254 m × 25 000 / 60 s.
    QCOMPARE(tip.display, QStringLiteral("332 m/s"));
    QCOMPARE(tip.note, QStringLiteral("Mach 0.97"));
    QCOMPARE(tip.noteKey, QStringLiteral("mach"));
    // 332.5 m/s at Mach 0.9695 puts the speed of sound near 343 m/s. The note rounds to two
    // decimals, the argument does not.
    QVERIFY(qAbs(tip.noteArgs.at(0) - 0.9695) < 0.001);
    // This profile has no KV, so no_kv is in front and the tip speed warning is the last one.
    const InsightWarning& warning = large.warnings.back();
    QCOMPARE(warning.code, QStringLiteral("tip_speed"));
    QCOMPARE(warning.text, QStringLiteral("At the RPM limit the blade tips reach Mach 0.97. Past "
                                          "about 0.7 a prop trades thrust for noise."));
    QCOMPARE(warning.args.at(1), 0.7);

    const ProfileInsight small = ProfileInsight::of(profileOf("", 6, 25000, 5));
    // Half the diameter at the same rpm halves the tip speed, from 332 to 166 m/s, which stays
    // below the 0.7 threshold.
    QCOMPARE(factOf(small, "tip_speed").note, QStringLiteral("Mach 0.48"));
    QCOMPARE(factOf(small, "tip_speed").display, QStringLiteral("166 m/s"));
}

void TestProfileInsight::zeroCells()
{
    const ProfileInsight insight = ProfileInsight::of(profileOf("2300", 0, 200));
    const RunFigure& pack = factOf(insight, "pack_voltage");
    QCOMPARE(pack.display, QStringLiteral("—"));
    // A figure that cannot be worked out has no value at all, and its display is a dash rather
    // than a zero.
    QCOMPARE(pack.value, std::nullopt);
    QCOMPARE(pack.note, QStringLiteral("0S · the bench does not check the voltage"));
    QCOMPARE(pack.noteKey, QStringLiteral("battery_check_off"));
    QVERIFY(pack.noteArgs.empty());
    const RunFigure& free = factOf(insight, "free_speed");
    QCOMPARE(free.display, QStringLiteral("—"));
    QCOMPARE(free.note, QStringLiteral("Set the cell count to estimate it"));
    QCOMPARE(free.noteKey, QStringLiteral("needs_cells"));
    QVERIFY(insight.warnings.empty());
}

void TestProfileInsight::noKv()
{
    // Without a KV the free speed asks for the KV first, even with no cells either.
    const ProfileInsight insight = ProfileInsight::of(profileOf("", 0, 25000));
    const RunFigure& free = factOf(insight, "free_speed");
    QCOMPARE(free.display, QStringLiteral("—"));
    QCOMPARE(free.note, QStringLiteral("Set the motor KV to estimate it"));
    QCOMPARE(free.noteKey, QStringLiteral("needs_motor_kv"));
    QCOMPARE(codesOf(insight), QStringList{"no_kv"});
    QCOMPARE(insight.warnings.front().text,
             QStringLiteral("No motor KV, so nothing here can be checked against the motor. Add "
                            "it and the rest of the profile can be sanity-checked."));
}

// Runs with a core application but no GUI. The moc file is included below because the Q_OBJECT
// class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestProfileInsight)
#include "test_profile_insight.moc"
