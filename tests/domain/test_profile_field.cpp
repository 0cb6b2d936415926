/*
 * Checks the table of ProfileField entries, which describe the numeric members of a motor profile
 * so that other code can look them up, validate typed text and read or write them as doubles. The
 * first tests fix the table's order, its groups and the lookup by wire key; the others check
 * validation messages and that a value written through an entry lands in the right MotorProfile
 * member. Rows name their field as text, and fieldNamed turns that into the table entry.
 */
#include "domain/profile_field.h"

#include <QTest>

using namespace corvane;

namespace {

// Returns the table's own entry, not a copy.
const ProfileField& fieldNamed(const QString& name)
{
    for (const ProfileField* field : ProfileField::all()) {
        if (name == QLatin1String(field->name))
            return *field;
    }
    // qFatal ends the program, which is why no return follows. A misspelt field name in a row
    // therefore stops the whole run instead of failing one test.
    qFatal("no field %s", qPrintable(name));
}

} // namespace

class TestProfileField : public QObject {
    Q_OBJECT

private slots:
    void tableOrderAndGroups();
    void byWireKey_data();
    void byWireKey();
    void validate_data();
    void validate();
    void writeThenRead_data();
    void writeThenRead();
    void everyFieldReadsWhatItWrote();
    void kvWithoutDigitsReadsZero();
};

void TestProfileField::tableOrderAndGroups()
{
    QStringList names;
    for (const ProfileField* field : ProfileField::all())
        names << QLatin1String(field->name);
    // The exact order is part of the contract, so a new field has to be added here at its place as
    // well as to its group below.
    QCOMPARE(names, QStringList({"kv", "poles", "diameter", "pitch", "blades", "cells",
                                 "armThrottle", "maxRpm", "maxCurrent", "maxThrust", "maxEscTemp",
                                 "maxMotorTemp", "samplingPeriod"}));
    // Each entry stores its own position, so code can use index to address arrays laid out like
    // the table. Inserting a field shifts the index of those after it.
    for (int i = 0; i < int(ProfileField::all().size()); ++i)
        QCOMPARE(ProfileField::all()[size_t(i)]->index, i);

    // Groups keep the order of the table. Their sizes, 2 + 3 + 1 + 6 + 1, add up to its 13 fields,
    // so no field is left without a group.
    const auto namesOf = [](ProfileGroup group) {
        QStringList of;
        for (const ProfileField* field : ProfileField::of(group))
            of << QLatin1String(field->name);
        return of;
    };
    QCOMPARE(namesOf(ProfileGroup::motor), QStringList({"kv", "poles"}));
    QCOMPARE(namesOf(ProfileGroup::propeller), QStringList({"diameter", "pitch", "blades"}));
    QCOMPARE(namesOf(ProfileGroup::battery), QStringList({"cells"}));
    QCOMPARE(namesOf(ProfileGroup::limits),
             QStringList({"armThrottle", "maxRpm", "maxCurrent", "maxThrust", "maxEscTemp",
                          "maxMotorTemp"}));
    QCOMPARE(namesOf(ProfileGroup::telemetry), QStringList({"samplingPeriod"}));
}

void TestProfileField::byWireKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("field"); // empty: none

    QTest::newRow("KV") << "mKV"
                        << "kv";
    QTest::newRow("cells") << "bat"
                           << "cells";
    QTest::newRow("thrust, in kilograms") << "thrustLim"
                                          << "maxThrust";
    QTest::newRow("sampling") << "samplingPeriod"
                              << "samplingPeriod";
    // The name and the direction do travel in the JSON but are not numbers, so they have no entry.
    // Code that looks up the keys from differencesFrom has to expect a null for these two.
    QTest::newRow("name is no field") << "name"
                                      << "";
    QTest::newRow("direction is no field") << "mRev"
                                           << "";
    // The lookup knows wire keys only: maxRpm travels as mRpmLim.
    QTest::newRow("a field's own name is not its key") << "maxRpm"
                                                       << "";
}

void TestProfileField::byWireKey()
{
    QFETCH(QString, key);
    QFETCH(QString, field);
    const ProfileField* found = ProfileField::byWireKey(key);
    if (field.isEmpty()) {
        QCOMPARE(found, nullptr);
        // Leaves before the checks below, which dereference the pointer.
        return;
    }
    QVERIFY(found);
    QCOMPARE(QLatin1String(found->name), field);
    // Every key a field travels in is also a member the profile writes.
    QVERIFY(MotorProfile().toJson().contains(found->wireKey));
}

void TestProfileField::validate_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: acceptable

    // The rows follow the order of the checks: first that something is there, then that it is a
    // number, then that it is whole where the field needs it, and last that it is in range. Only
    // the first failure is reported.
    QTest::newRow("blank") << "diameter"
                           << "  "
                           << "Required";
    QTest::newRow("empty") << "kv"
                           << ""
                           << "Required";
    QTest::newRow("letters after digits") << "diameter"
                                          << "12a"
                                          << "Not a number";
    QTest::newRow("two points") << "pitch"
                                << "4.5.1"
                                << "Not a number";
    QTest::newRow("a lone point") << "pitch"
                                  << "."
                                  << "Not a number";
    QTest::newRow("fraction for blades") << "blades"
                                         << "2.5"
                                         << "Whole numbers only";
    // Wholeness is judged by the value, not the spelling, so "3.0" passes for blades.
    QTest::newRow("whole written as a fraction") << "blades"
                                                 << "3.0"
                                                 << "";
    QTest::newRow("exponent") << "maxRpm"
                              << "2.5e4"
                              << "";
    // 2.55555e4 is 25555.5, so the exponent does not hide the fraction, while 2.5e4 above is
    // exactly 25000.
    QTest::newRow("fractional exponent on a whole field") << "maxRpm"
                                                          << "2.55555e4"
                                                          << "Whole numbers only";
    QTest::newRow("pitch below") << "pitch"
                                 << "0.4"
                                 << "Allowed 0.5–30";
    // Both bounds belong to the allowed range.
    QTest::newRow("pitch at its lower bound") << "pitch"
                                              << "0.5"
                                              << "";
    QTest::newRow("pitch at its upper bound") << "pitch"
                                              << "30"
                                              << "";
    QTest::newRow("arm throttle at idle") << "armThrottle"
                                          << "48"
                                          << "";
    QTest::newRow("arm throttle below idle") << "armThrottle"
                                             << "47"
                                             << "Allowed 48–2047";
    QTest::newRow("cells above") << "cells"
                                 << "17"
                                 << "Allowed 0–16";
    QTest::newRow("no cells") << "cells"
                              << "0"
                              << "";
    QTest::newRow("blades above") << "blades"
                                  << "9"
                                  << "Allowed 1–8";
    // The minus sign is valid number syntax, so the message is about the range.
    QTest::newRow("negative current") << "maxCurrent"
                                      << "-5"
                                      << "Allowed 1–500";
    // Well-formed text too large for a double is reported as out of range, not as "Not a number".
    QTest::newRow("past a double") << "maxThrust"
                                   << "1e400"
                                   << "Allowed 10–50000";
    QTest::newRow("trimmed") << "maxEscTemp"
                             << " 95.5 "
                             << "";
}

void TestProfileField::validate()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    // validate gives no value for acceptable text, which value_or turns into the empty message
    // used in the rows.
    QCOMPARE(fieldNamed(field).validate(text).value_or(QString()), message);
}

void TestProfileField::writeThenRead_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("written");
    QTest::addColumn<double>("read");

    QTest::newRow("KV rounds down") << "kv" << 230.4 << 230.0;
    // The KV is stored as text and read back by its digits, so it has to be rounded before it is
    // written: "2300.5" would read as 23005.
    QTest::newRow("KV half goes up") << "kv" << 2300.5 << 2301.0;
    QTest::newRow("blades half away from zero") << "blades" << 2.5 << 3.0;
    QTest::newRow("RPM limit rounds") << "maxRpm" << 24999.6 << 25000.0;
    // Fields that hold a real are not rounded.
    QTest::newRow("diameter as it is") << "diameter" << 5.1 << 5.1;
    // Entries work in the profile's own unit. The change to kilograms belongs to toJson, not to
    // write.
    QTest::newRow("thrust in grams") << "maxThrust" << 1800.0 << 1800.0;
}

void TestProfileField::writeThenRead()
{
    QFETCH(QString, field);
    QFETCH(double, written);
    QFETCH(double, read);
    MotorProfile profile;
    fieldNamed(field).write(profile, written);
    QCOMPARE(fieldNamed(field).read(profile), read);
}

void TestProfileField::everyFieldReadsWhatItWrote()
{
    // Each field writes its own member and no other: a field wired to the wrong member would
    // leave the profile's other numbers changed.
    for (const ProfileField* field : ProfileField::all()) {
        // A new profile for each field, so that a stray write cannot be covered up by an earlier
        // one.
        MotorProfile profile;
        const MotorProfile before = profile;
        // The upper bound is also a value that the field accepts, so reading it back must give
        // exactly the same number.
        const double value = field->max; // away from every default
        field->write(profile, value);
        QCOMPARE(field->read(profile), value);
        for (const ProfileField* other : ProfileField::all()) {
            // The written field is skipped because it is meant to differ from `before`.
            if (other != field)
                QCOMPARE(other->read(profile), other->read(before));
        }
    }
    MotorProfile profile;
    ProfileField::kv.write(profile, 230.4);
    // The stored text itself is checked, since read would also give 230 for a text such as
    // "230KV".
    QCOMPARE(profile.kv, QStringLiteral("230"));
    ProfileField::maxThrust.write(profile, 1800);
    // 1800 grams through the entry reach the wire as 1.8 kilograms.
    QCOMPARE(profile.toJson()["thrustLim"].get<double>(), 1.8);
}

void TestProfileField::kvWithoutDigitsReadsZero()
{
    MotorProfile profile;
    // The default KV is empty text. read returns a plain double and cannot say "none", so it gives
    // 0.
    QCOMPARE(ProfileField::kv.read(profile), 0.0);
    profile.kv = QStringLiteral("2300KV");
    QCOMPARE(ProfileField::kv.read(profile), 2300.0);
}

// Creates a QCoreApplication for the tests but needs no display.
QTEST_GUILESS_MAIN(TestProfileField)
#include "test_profile_field.moc"
