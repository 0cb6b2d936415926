/*
 * Checks how a motor profile is read from JSON, written back, copied, compared, summarised and
 * given a name that fits. The tests are table-driven: a slot ending in _data adds columns and
 * rows, then the slot of the same name runs once per row and fetches the cells by column name.
 * Most expected profiles start from a default-constructed one and change a few fields, so the rows
 * lean on the defaults, which the first toJson row spells out as text. No state passes from row to
 * row.
 */
#include "domain/corvane_exception.h"
#include "domain/motor_profile.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include <QTest>

using namespace corvane;

// QTest tables store their cells by meta-type, so the types used as columns are declared here. The
// macro specialises a Qt template and has to stand at global scope, before the first addColumn or
// QFETCH that names the type.
Q_DECLARE_METATYPE(corvane::Json)
Q_DECLARE_METATYPE(corvane::MotorProfile)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace corvane {

// Readable failures: the wire form, plus the two fields it does not carry as they are.
char* toString(const MotorProfile& profile)
{
    // The multi-argument arg() fills all places in one pass, so a %1 inside an id is not taken for
    // a place marker. Seventeen significant digits tell any two doubles apart: 1001 and
    // 1000.9999999999999 print differently.
    const QString text =
        QStringLiteral("id=%1 kv=%2 maxThrust=%3 g %4")
            .arg(profile.id, profile.kv, QString::number(profile.maxThrust, 'g', 17),
                 toQString(profile.toJson().dump()));
    // QTest releases the returned text with delete[], so it has to come from qstrdup rather than
    // from the temporary QByteArray.
    return qstrdup(text.toUtf8().constData());
}

} // namespace corvane

namespace {

constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();
constexpr double infinity = std::numeric_limits<double>::infinity();

using Change = std::function<void(MotorProfile&)>;

// Fields that `change` leaves alone keep the defaults of MotorProfile. The callback has finished
// when this returns, so lambdas that capture by reference are fine here.
MotorProfile profileWith(const Change& change)
{
    MotorProfile profile;
    change(profile);
    return profile;
}

Json json(const char* text)
{
    return Json::parse(text);
}

// Every member the reader looks at first, all holding `value`.
Json everyKeyHolding(const Json& value)
{
    // These are the wire keys only, without their aliases, so a row shows what a value does at the
    // place where the search for a field starts.
    Json object = Json::object();
    for (const char* key :
         {"id", "name", "samplingPeriod", "mKV", "propDiam", "propPitch", "propBlades", "bat",
          "mPoles", "mRev", "armThrot", "mRpmLim", "escTempLim", "mTempLim", "curLim", "thrustLim"})
        object[key] = value;
    return object;
}

MotorProfile textFieldsHolding(const QString& text)
{
    return profileWith([&](MotorProfile& p) { p.id = p.name = p.kv = text; });
}

// A profile with every field away from its default.
MotorProfile editedProfile()
{
    // The id differs from the name, the KV carries a unit and the thrust is in grams, so each
    // conversion on the way to JSON shows: the id is dropped, "2300KV" becomes 2300 and 1800
    // becomes 1.8. Several tests build on these numbers; changing one means changing the literal
    // JSON in toJson_data and checking that the single changes in differencesFrom_data still
    // differ from it.
    return profileWith([](MotorProfile& p) {
        p.id = "slot-3";
        p.name = "Race";
        p.samplingPeriod = 50;
        p.kv = "2300KV";
        p.diameter = 5.1;
        p.pitch = 3;
        p.blades = 3;
        p.cells = 0;
        p.poles = 12;
        p.reverse = true;
        p.armThrottle = 60;
        p.maxRpm = 30000;
        p.maxEscTemp = 90.5;
        p.maxMotorTemp = 70;
        p.maxCurrent = 45;
        p.maxThrust = 1800;
    });
}

} // namespace

// QTest finds the tests through the private slots, so a test declared elsewhere does not run, and
// a table is tied to its test only by the _data suffix. Q_OBJECT in a .cpp file is why the moc
// output is included at the end.
class TestMotorProfile : public QObject {
    Q_OBJECT

private slots:
    void fromJson_data();
    void fromJson();
    void reverseFlag_data();
    void reverseFlag();
    void nonFiniteIntegerFailsTheRead_data();
    void nonFiniteIntegerFailsTheRead();
    void toJson_data();
    void toJson();
    void roundTrip_data();
    void roundTrip();
    void copy_data();
    void copy();
    void differencesFrom_data();
    void differencesFrom();
    void kvValue_data();
    void kvValue();
    void knownKv_data();
    void knownKv();
    void summary_data();
    void summary();
    void nameChecks_data();
    void nameChecks();
    void fitName_data();
    void fitName();
};

void TestMotorProfile::fromJson_data()
{
    // Columns come before the first row, and each row streams its cells in this order with exactly
    // these types.
    QTest::addColumn<Json>("object");
    QTest::addColumn<MotorProfile>("expected");

    // Input that is not an object is no error: it reads like an empty object.
    QTest::newRow("empty object gives the defaults") << json("{}") << MotorProfile();
    QTest::newRow("array gives the defaults") << json("[1,2]") << MotorProfile();
    QTest::newRow("null gives the defaults") << json("null") << MotorProfile();

    // Without an id the name fills both fields. The wire gives thrust in kilograms while the field
    // holds grams, so 1.8 becomes 1800.
    QTest::newRow("name doubles as id, thrustLim in kilograms")
        << json(R"({"name":"Race","thrustLim":1.8})") << profileWith([](MotorProfile& p) {
               p.id = p.name = "Race";
               p.maxThrust = 1800;
           });
    QTest::newRow("maxThrust in grams") << json(R"({"maxThrust":1800})")
                                        << profileWith([](MotorProfile& p) { p.maxThrust = 1800; });
    // Thrust has two units, so its keys are not plain aliases: thrustLim is multiplied by 1000,
    // maxThrust and max_thrust are taken as they are. Here 900 stays 900.
    QTest::newRow("null thrustLim falls to max_thrust")
        << json(R"({"thrustLim":null,"max_thrust":900})")
        << profileWith([](MotorProfile& p) { p.maxThrust = 900; });
    // For thrust even an unreadable first key lets the next one speak. The other fields behave
    // differently, as the propDiam row below shows.
    QTest::newRow("unreadable thrustLim falls to maxThrust")
        << json(R"({"thrustLim":"abc","maxThrust":700})")
        << profileWith([](MotorProfile& p) { p.maxThrust = 700; });
    // Text is trimmed before it is read as a number, so " 2.5 " gives 2500 grams and the 700 is
    // ignored.
    QTest::newRow("thrustLim wins over grams")
        << json(R"({"thrustLim":" 2.5 ","maxThrust":700})")
        << profileWith([](MotorProfile& p) { p.maxThrust = 2500; });

    QTest::newRow("id wins over name")
        << json(R"({"id":"slot-1","name":"Race"})") << profileWith([](MotorProfile& p) {
               p.id = "slot-1";
               p.name = "Race";
           });
    // JSON numbers are accepted where text is expected and turned into their decimal form.
    QTest::newRow("numbers in text fields")
        << json(R"({"id":7,"name":12,"mKV":2300})") << profileWith([](MotorProfile& p) {
               p.id = "7";
               p.name = "12";
               p.kv = "2300";
           });
    // The text must not become "2300.0": kvValue keeps every digit and drops the point, which
    // would make it 23000.
    QTest::newRow("whole real KV keeps its digits")
        << json(R"({"mKV":2300.0})") << profileWith([](MotorProfile& p) { p.kv = "2300"; });
    QTest::newRow("fractional real KV")
        << json(R"({"mKV":2300.5})") << profileWith([](MotorProfile& p) { p.kv = "2300.5"; });
    QTest::newRow("KV text kept as typed")
        << json(R"({"mKV":"2300KV"})") << profileWith([](MotorProfile& p) { p.kv = "2300KV"; });

    // The first key found wins, so one object cannot exercise two aliases of the same field. The
    // other spellings get a row of their own below.
    QTest::newRow("first aliases")
        << json(R"({"samplingPeriodMs":50,"motorKV":"1800","propDiameter":6,"prop_pitch":3,
                    "prop_blades":3,"batteryCellCount":6,"motorPoles":12,"motorReverse":true,
                    "armThrottle":60,"maxRPM":30000,"maxESCTemp":90,"maxMotorTemp":70,
                    "maxCurrent":40,"maxThrust":1500})")
        << profileWith([](MotorProfile& p) {
               p.samplingPeriod = 50;
               p.kv = "1800";
               p.diameter = 6;
               p.pitch = 3;
               p.blades = 3;
               p.cells = 6;
               p.poles = 12;
               p.reverse = true;
               p.armThrottle = 60;
               p.maxRpm = 30000;
               p.maxEscTemp = 90;
               p.maxMotorTemp = 70;
               p.maxCurrent = 40;
               p.maxThrust = 1500;
           });
    QTest::newRow("second aliases")
        << json(R"({"motor_kv":"900","prop_diameter":7,"battery_cell_count":3,"motor_poles":24,
                    "motor_reverse":1,"arm_throttle":70,"max_rpm":12000,"max_esc_temp":95,
                    "max_motor_temp":75,"max_current":45,"max_thrust":2200})")
        << profileWith([](MotorProfile& p) {
               p.kv = "900";
               p.diameter = 7;
               p.cells = 3;
               p.poles = 24;
               p.reverse = true;
               p.armThrottle = 70;
               p.maxRpm = 12000;
               p.maxEscTemp = 95;
               p.maxMotorTemp = 75;
               p.maxCurrent = 45;
               p.maxThrust = 2200;
           });
    // Precedence comes from the reader's order of keys, not from their order in the object: the
    // aliases stand first here and still lose.
    QTest::newRow("wire key wins over alias")
        << json(R"({"samplingPeriodMs":50,"samplingPeriod":20,"motorKV":"2","mKV":"1"})")
        << profileWith([](MotorProfile& p) {
               p.samplingPeriod = 20;
               p.kv = "1";
           });
    // A null counts as absent, so the search goes on to the next key.
    QTest::newRow("null wire key falls to alias")
        << json(R"({"samplingPeriod":null,"samplingPeriodMs":50})")
        << profileWith([](MotorProfile& p) { p.samplingPeriod = 50; });
    // The key is chosen by presence, before its value is converted. "abc" is present, so propDiam
    // is picked, cannot be read and leaves the default diameter; the 6 is never looked at.
    QTest::newRow("unreadable wire key hides the alias")
        << json(R"({"propDiam":"abc","propDiameter":6})") << MotorProfile();
    // A "NaN" for an integer field makes the read throw, but here the search stops at
    // samplingPeriod. The value 100 is also the default, hence the plain default profile.
    QTest::newRow("non-finite alias behind a readable key is not read")
        << json(R"({"samplingPeriod":100,"samplingPeriodMs":"NaN"})") << MotorProfile();

    // Text and reals both pass through a double and are rounded, not truncated: "12.6" gives 13.
    QTest::newRow("integers as text and reals")
        << json(R"({"propBlades":"3","bat":6.0,"mPoles":"12.6"})")
        << profileWith([](MotorProfile& p) {
               p.blades = 3;
               p.cells = 6;
               p.poles = 13;
           });
    // 2.5 goes to 3 and -2.5 to -3. The last value is the largest double below 0.5: adding 0.5 and
    // taking the floor would give 1, because the sum itself rounds up to 1.0, so this row rules
    // out that shortcut.
    QTest::newRow("halves round away from zero")
        << json(R"({"propBlades":2.5,"bat":-2.5,"mPoles":" 7.5 ","armThrot":0.49999999999999994})")
        << profileWith([](MotorProfile& p) {
               p.blades = 3;
               p.cells = -3;
               p.poles = 8;
               p.armThrottle = 0;
           });
    QTest::newRow("hexadecimal text") << json(R"({"armThrot":"0x40"})")
                                      << profileWith([](MotorProfile& p) { p.armThrottle = 64; });
    // Converting a double beyond the range of int is undefined in C++, so the reader has to clamp
    // first. The values come as reals, text and integers; 18446744073709551615 does not even fit a
    // signed 64-bit integer and would turn into -1 if it were forced through one.
    QTest::newRow("huge integers saturate")
        << json(R"({"samplingPeriod":1e300,"propBlades":-1e300,"bat":3000000000,
                    "mPoles":18446744073709551615,"armThrot":"1e300","mRpmLim":-2147483649})")
        << profileWith([](MotorProfile& p) {
               p.samplingPeriod = intMax;
               p.blades = intMin;
               p.cells = intMax;
               p.poles = intMax;
               p.armThrottle = intMax;
               p.maxRpm = intMin;
           });
    // Clamping must leave the two end values themselves untouched.
    QTest::newRow("ends of int kept")
        << json(R"({"samplingPeriod":2147483647,"propBlades":-2147483648})")
        << profileWith([](MotorProfile& p) {
               p.samplingPeriod = intMax;
               p.blades = intMin;
           });
    // Real fields have no clamp and accept infinities, which integer fields refuse. The text
    // "1e400" is past the largest double and reads as infinity.
    QTest::newRow("huge and non-finite reals kept")
        << json(R"({"propDiam":1e300,"propPitch":-1e300,"curLim":"1e400",
                    "escTempLim":"Infinity","mTempLim":"-Infinity"})")
        << profileWith([](MotorProfile& p) {
               p.diameter = 1e300;
               p.pitch = -1e300;
               p.maxCurrent = infinity;
               p.maxEscTemp = infinity;
               p.maxMotorTemp = -infinity;
           });

    QTest::newRow("nulls everywhere") << everyKeyHolding(nullptr) << MotorProfile();
    // Text fields take an object or array as its JSON text, while number fields treat it as
    // unreadable and keep their defaults.
    QTest::newRow("objects everywhere")
        << everyKeyHolding(Json::object()) << textFieldsHolding("{}");
    QTest::newRow("arrays everywhere") << everyKeyHolding(Json::array()) << textFieldsHolding("[]");
    QTest::newRow("unreadable text everywhere")
        << everyKeyHolding("abc") << textFieldsHolding("abc");
    // A boolean is not a number to the reader: the counts and limits keep their defaults instead
    // of becoming 1.
    QTest::newRow("booleans everywhere")
        << everyKeyHolding(true) << profileWith([](MotorProfile& p) {
               p.id = p.name = p.kv = "true";
               p.reverse = true;
           });
}

void TestMotorProfile::fromJson()
{
    QFETCH(Json, object);
    QFETCH(MotorProfile, expected);
    QCOMPARE(MotorProfile::fromJson(object), expected);
}

void TestMotorProfile::reverseFlag_data()
{
    QTest::addColumn<Json>("object");
    QTest::addColumn<bool>("expected");

    QTest::newRow("true") << json(R"({"mRev":true})") << true;
    QTest::newRow("1") << json(R"({"mRev":1})") << true;
    // A number is compared with zero as a real. Rounding towards zero first would lose the -0.5.
    QTest::newRow("negative real") << json(R"({"mRev":-0.5})") << true;
    // Text counts as true when it spells "true" in whatever case, or is exactly "1".
    QTest::newRow("text TRUE") << json(R"({"mRev":"TRUE"})") << true;
    QTest::newRow("text True") << json(R"({"mRev":"True"})") << true;
    QTest::newRow("text 1") << json(R"({"mRev":"1"})") << true;
    QTest::newRow("false") << json(R"({"mRev":false})") << false;
    QTest::newRow("0") << json(R"({"mRev":0})") << false;
    QTest::newRow("0.0") << json(R"({"mRev":0.0})") << false;
    QTest::newRow("text yes") << json(R"({"mRev":"yes"})") << false;
    // Text is not read as a number here, so "1.0" is false although the number 1.0 is not zero. It
    // is not trimmed either, which makes "true " false in the next row.
    QTest::newRow("text 1.0") << json(R"({"mRev":"1.0"})") << false;
    QTest::newRow("text with a blank") << json(R"({"mRev":"true "})") << false;
    QTest::newRow("empty text") << json(R"({"mRev":""})") << false;
    QTest::newRow("object") << json(R"({"mRev":{}})") << false;
    QTest::newRow("absent") << json("{}") << false;
    // False is a present value, unlike null, so the search ends at the wire key.
    QTest::newRow("false wire key hides a true alias")
        << json(R"({"mRev":false,"motorReverse":true})") << false;
}

void TestMotorProfile::reverseFlag()
{
    QFETCH(Json, object);
    QFETCH(bool, expected);
    QCOMPARE(MotorProfile::fromJson(object).reverse, expected);
}

void TestMotorProfile::nonFiniteIntegerFailsTheRead_data()
{
    QTest::addColumn<Json>("object");

    // NaN has no nearest integer to clamp to, so the whole read fails instead of quietly giving a
    // default. The alias max_rpm is in the list to show that the rule does not depend on which key
    // supplied the value.
    for (const char* key :
         {"samplingPeriod", "propBlades", "bat", "mPoles", "armThrot", "mRpmLim", "max_rpm"})
        QTest::addRow("%s NaN", key) << Json{{key, "NaN"}};
    QTest::newRow("Infinity text") << json(R"({"samplingPeriod":"Infinity"})");
    QTest::newRow("-Infinity text with blanks") << json(R"({"bat":" -Infinity "})");
    // Saturation ends where the double does: "1e300" above is finite and becomes intMax, but
    // "1e400" reads as infinity and throws.
    QTest::newRow("text past the double range") << json(R"({"mPoles":"1e400"})");
    // JSON text has no way to write infinity, so this object is built in code rather than parsed.
    QTest::newRow("infinite JSON number") << Json{{"armThrot", infinity}};
}

void TestMotorProfile::nonFiniteIntegerFailsTheRead()
{
    QFETCH(Json, object);
    // The type matters: the row fails if nothing is thrown, and also if something other than a
    // WireValueException is.
    QVERIFY_THROWS_EXCEPTION(WireValueException, MotorProfile::fromJson(object));
}

void TestMotorProfile::toJson_data()
{
    QTest::addColumn<MotorProfile>("profile");
    QTest::addColumn<QByteArray>("expected");

    // Comparing the dumped text pins more than the values: the order of the keys, blades, cells
    // and poles going out as strings, and reals keeping their ".0". An empty KV is written as 0,
    // and the default 1000 grams as 1.0.
    QTest::newRow("defaults")
        << MotorProfile()
        << QByteArray(R"({"name":"","samplingPeriod":100,"mKV":0,"propDiam":5.0,)"
                      R"("propPitch":4.5,"propBlades":"2","bat":"4","mPoles":"14","mRev":false,)"
                      R"("armThrot":48,"mRpmLim":25000,"escTempLim":80.0,"mTempLim":80.0,)"
                      R"("curLim":30.0,"thrustLim":1.0})");
    QTest::newRow("edited, id not written, KV digits only")
        << editedProfile()
        << QByteArray(R"({"name":"Race","samplingPeriod":50,"mKV":2300,"propDiam":5.1,)"
                      R"("propPitch":3.0,"propBlades":"3","bat":"0","mPoles":"12","mRev":true,)"
                      R"("armThrot":60,"mRpmLim":30000,"escTempLim":90.5,"mTempLim":70.0,)"
                      R"("curLim":45.0,"thrustLim":1.8})");
    // A KV with no digits is written like an empty one. Negative counts keep their sign inside the
    // string, down to the lowest int.
    QTest::newRow("negative counts and a KV without digits")
        << profileWith([](MotorProfile& p) {
               p.kv = "kv";
               p.blades = -2;
               p.cells = intMin;
           })
        << QByteArray(R"({"name":"","samplingPeriod":100,"mKV":0,"propDiam":5.0,)"
                      R"("propPitch":4.5,"propBlades":"-2","bat":"-2147483648","mPoles":"14",)"
                      R"("mRev":false,"armThrot":48,"mRpmLim":25000,"escTempLim":80.0,)"
                      R"("mTempLim":80.0,"curLim":30.0,"thrustLim":1.0})");
}

void TestMotorProfile::toJson()
{
    QFETCH(MotorProfile, profile);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(profile.toJson().dump()), expected);
}

void TestMotorProfile::roundTrip_data()
{
    QTest::addColumn<MotorProfile>("profile");
    QTest::addColumn<MotorProfile>("expected");

    // The empty KV goes out as the number 0 and returns as the text "0", so the profile read back
    // is not identical, yet it still counts as the same.
    QTest::newRow("defaults: empty KV comes back as 0")
        << MotorProfile() << profileWith([](MotorProfile& p) { p.kv = "0"; });
    // The id does not travel, so the reader fills it from the name, and the "KV" unit is lost on
    // the way.
    QTest::newRow("edited: id becomes the name, KV its digits")
        << editedProfile() << profileWith([](MotorProfile& p) {
               p = editedProfile();
               p.id = "Race";
               p.kv = "2300";
           });
    // Values that a careless conversion would damage: the largest qint64 changes if it passes
    // through a double, 0.1 + 0.2 needs all 17 digits to come back, and 12.5 grams has to survive
    // division by 1000 and multiplication back.
    QTest::newRow("extremes") << profileWith([](MotorProfile& p) {
        p.name = QStringLiteral("Мотор 2306");
        p.kv = "9223372036854775807";
        p.samplingPeriod = intMax;
        p.blades = intMin;
        p.cells = -1;
        p.poles = 0;
        p.armThrottle = intMin;
        p.maxRpm = intMax;
        p.diameter = 1e300;
        p.pitch = -0.1;
        p.maxEscTemp = 1e-300;
        p.maxMotorTemp = -273.15;
        p.maxCurrent = 0.1 + 0.2;
        p.maxThrust = 12.5;
    }) << profileWith([](MotorProfile& p) {
        p.id = p.name = QStringLiteral("Мотор 2306");
        p.kv = "9223372036854775807";
        p.samplingPeriod = intMax;
        p.blades = intMin;
        p.cells = -1;
        p.poles = 0;
        p.armThrottle = intMin;
        p.maxRpm = intMax;
        p.diameter = 1e300;
        p.pitch = -0.1;
        p.maxEscTemp = 1e-300;
        p.maxMotorTemp = -273.15;
        p.maxCurrent = 0.1 + 0.2;
        p.maxThrust = 12.5;
    });
}

void TestMotorProfile::roundTrip()
{
    QFETCH(MotorProfile, profile);
    QFETCH(MotorProfile, expected);
    // Dumping and parsing again sends the numbers through real text, where digits could get lost;
    // handing over the Json object directly would not test that.
    const MotorProfile readBack = MotorProfile::fromJson(Json::parse(profile.toJson().dump()));
    QCOMPARE(readBack, expected);
    // Checked against the original profile, not the expected one: whatever the trip changes in the
    // id or the KV text must not count as a difference.
    QVERIFY(readBack.sameAs(profile));
}

void TestMotorProfile::copy_data()
{
    QTest::addColumn<std::optional<QString>>("id");
    QTest::addColumn<std::optional<QString>>("name");
    QTest::addColumn<MotorProfile>("expected");

    // An empty optional means "keep what the profile has".
    const std::optional<QString> none;
    QTest::newRow("unchanged") << none << none << editedProfile();
    QTest::newRow("new id") << std::optional<QString>("slot-9") << none
                            << editedProfile().copy(QStringLiteral("slot-9"));
    QTest::newRow("new name") << none << std::optional<QString>("Race 2")
                              << profileWith([](MotorProfile& p) {
                                     p = editedProfile();
                                     p.name = "Race 2";
                                 });
    // An empty string inside the optional is a value like any other and replaces the id. Testing
    // the argument for emptiness instead of presence would break this row.
    QTest::newRow("both, empty id given")
        << std::optional<QString>("") << std::optional<QString>("B")
        << profileWith([](MotorProfile& p) {
               p = editedProfile();
               p.id = "";
               p.name = "B";
           });
}

void TestMotorProfile::copy()
{
    QFETCH(std::optional<QString>, id);
    QFETCH(std::optional<QString>, name);
    QFETCH(MotorProfile, expected);
    QCOMPARE(editedProfile().copy(id, name), expected);
}

void TestMotorProfile::differencesFrom_data()
{
    QTest::addColumn<MotorProfile>("left");
    QTest::addColumn<MotorProfile>("right");
    QTest::addColumn<QStringList>("expected");

    const MotorProfile base = editedProfile();
    QTest::newRow("identical") << base << base << QStringList();
    QTest::newRow("id does not count")
        << base << base.copy(QStringLiteral("other")) << QStringList();
    // Both texts hold the digits 2300, so they would be written alike. The comparison works on
    // what is sent, not on what was typed.
    QTest::newRow("KV compared by its digits")
        << profileWith([](MotorProfile& p) { p.kv = "2300KV"; })
        << profileWith([](MotorProfile& p) { p.kv = "2 300"; }) << QStringList();
    // Neither side has a KV value, and both are written as 0.
    QTest::newRow("KV without digits equals an empty one")
        << profileWith([](MotorProfile& p) { p.kv = "kv"; }) << MotorProfile() << QStringList();
    // 1.001 * 1000 is 1000.9999999999999 in doubles, which is what a reader gets from 1.001
    // kilograms. Divided by 1000 again both sides give 1.001, whereas comparing grams would report
    // a change after a mere save and load.
    QTest::newRow("thrust compared in kilograms")
        << profileWith([](MotorProfile& p) { p.maxThrust = 1001; })
        << profileWith([](MotorProfile& p) { p.maxThrust = 1.001 * 1000; }) << QStringList();
    // NaN is unequal to itself, so comparing the fields with == would list propDiam for two equal
    // profiles.
    QTest::newRow("NaN on both sides, written as null")
        << profileWith([](MotorProfile& p) { p.diameter = std::nan(""); })
        << profileWith([](MotorProfile& p) { p.diameter = std::nan(""); }) << QStringList();

    // One change for each key that toJson writes, paired with the key that must be reported. A new
    // wire member needs an entry here, with a value that differs from editedProfile.
    const QList<QPair<QString, Change>> singleChanges = {
        {"name", [](MotorProfile& p) { p.name = "Other"; }},
        {"samplingPeriod", [](MotorProfile& p) { p.samplingPeriod = 51; }},
        {"mKV", [](MotorProfile& p) { p.kv = "2301"; }},
        {"propDiam", [](MotorProfile& p) { p.diameter = 5.2; }},
        {"propPitch", [](MotorProfile& p) { p.pitch = 3.5; }},
        {"propBlades", [](MotorProfile& p) { p.blades = 4; }},
        {"bat", [](MotorProfile& p) { p.cells = 1; }},
        {"mPoles", [](MotorProfile& p) { p.poles = 14; }},
        {"mRev", [](MotorProfile& p) { p.reverse = false; }},
        {"armThrot", [](MotorProfile& p) { p.armThrottle = 61; }},
        {"mRpmLim", [](MotorProfile& p) { p.maxRpm = 30001; }},
        {"escTempLim", [](MotorProfile& p) { p.maxEscTemp = 90.25; }},
        {"mTempLim", [](MotorProfile& p) { p.maxMotorTemp = 70.5; }},
        {"curLim", [](MotorProfile& p) { p.maxCurrent = 45.5; }},
        {"thrustLim", [](MotorProfile& p) { p.maxThrust = 1800.5; }},
    };
    for (const auto& [key, change] : singleChanges) {
        // A fresh copy of the base for each entry keeps the changes from piling up.
        MotorProfile changed = base;
        change(changed);
        QTest::addRow("only %s", qPrintable(key)) << base << changed << QStringList{key};
    }
    // The result follows the order of the keys in the JSON, not the order of the edits: the thrust
    // is changed first and listed last.
    QTest::newRow("several, in key order") << base << profileWith([&](MotorProfile& p) {
        p = base;
        p.maxThrust = 900;
        p.blades = 2;
        p.name = "B";
    }) << QStringList{"name", "propBlades", "thrustLim"};
}

void TestMotorProfile::differencesFrom()
{
    QFETCH(MotorProfile, left);
    QFETCH(MotorProfile, right);
    QFETCH(QStringList, expected);
    QCOMPARE(left.differencesFrom(right), expected);
    // Swapping the sides must give the same list, and sameAs must hold exactly when the list is
    // empty.
    QCOMPARE(right.differencesFrom(left), expected);
    QCOMPARE(left.sameAs(right), expected.isEmpty());
}

void TestMotorProfile::kvValue_data()
{
    QTest::addColumn<QString>("kv");
    QTest::addColumn<std::optional<qint64>>("expected");

    const std::optional<qint64> none;
    QTest::newRow("digits") << "2300" << std::optional<qint64>(2300);
    QTest::newRow("unit after") << "2300KV" << std::optional<qint64>(2300);
    QTest::newRow("blank inside") << "2 300" << std::optional<qint64>(2300);
    // Everything but the digits is skipped, sign and point included, so "-1.5" becomes 15.
    QTest::newRow("sign and point dropped") << "-1.5" << std::optional<qint64>(15);
    QTest::newRow("zero") << "0" << std::optional<qint64>(0);
    // Longer than the 19 digits of the largest qint64, yet only 42 in value. Overflow has to be
    // judged by the number, not by the length of the text.
    QTest::newRow("many leading zeros") << "000000000000000000000042" << std::optional<qint64>(42);
    QTest::newRow("largest") << "9223372036854775807"
                             << std::optional<qint64>(std::numeric_limits<qint64>::max());
    // A KV that does not fit gives no value at all; it is not clamped the way the int fields are.
    QTest::newRow("one past the largest") << "9223372036854775808" << none;
    QTest::newRow("no digits") << "kv" << none;
    QTest::newRow("empty") << "" << none;
    // QChar::isDigit also accepts digits of other scripts. Only 0 to 9 may count, so a filter
    // built on it would fail this row and the next.
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("٢٣٠٠") << none;
    QTest::newRow("full-width digits") << QStringLiteral("２３００") << none;
}

void TestMotorProfile::kvValue()
{
    QFETCH(QString, kv);
    QFETCH(std::optional<qint64>, expected);
    QCOMPARE(profileWith([&](MotorProfile& p) { p.kv = kv; }).kvValue(), expected);
}

void TestMotorProfile::knownKv_data()
{
    QTest::addColumn<QString>("kv");
    QTest::addColumn<std::optional<qint64>>("expected");

    const std::optional<qint64> none;
    QTest::newRow("digits") << "2300" << std::optional<qint64>(2300);
    QTest::newRow("unit after") << "2300KV" << std::optional<qint64>(2300);
    QTest::newRow("one") << "1" << std::optional<qint64>(1);
    // What the wire sends for a KV never given.
    QTest::newRow("zero") << "0" << none;
    // The value decides, not the spelling: kvValue would give 0 for "000", and knownKv treats that
    // as no KV.
    QTest::newRow("zeros") << "000" << none;
    QTest::newRow("no digits") << "kv" << none;
    QTest::newRow("empty") << "" << none;
}

void TestMotorProfile::knownKv()
{
    QFETCH(QString, kv);
    QFETCH(std::optional<qint64>, expected);
    QCOMPARE(profileWith([&](MotorProfile& p) { p.kv = kv; }).knownKv(), expected);
}

void TestMotorProfile::summary_data()
{
    QTest::addColumn<MotorProfile>("profile");
    QTest::addColumn<QString>("expected");

    // Sets every field the expected texts depend on, so these rows do not move when a default
    // changes.
    const auto propeller = [](QString kv, double diameter, double pitch, int blades, int cells) {
        return profileWith([&](MotorProfile& p) {
            p.kv = kv;
            p.diameter = diameter;
            p.pitch = pitch;
            p.blades = blades;
            p.cells = cells;
        });
    };
    QTest::newRow("every piece") << propeller("2300", 5, 4.5, 3, 6)
                                 << QStringLiteral("2300 KV · 5×4.5 3-blade · 6S");
    // A missing piece takes its separator with it, so no " · " is left at either end.
    QTest::newRow("no KV, no cells")
        << propeller("", 5, 4.5, 3, 0) << QStringLiteral("5×4.5 3-blade");
    QTest::newRow("KV text with a unit, fractional diameter")
        << propeller("2300KV", 5.1, 4, 2, 4) << QStringLiteral("2300 KV · 5.1×4 2-blade · 4S");
    // The summary follows kvValue, not knownKv, so a zero is shown. A cell count of zero or below
    // drops the battery piece.
    QTest::newRow("KV of 0 is still a KV")
        << propeller("0", 5, 4.5, 2, -1) << QStringLiteral("0 KV · 5×4.5 2-blade");
    // Whole numbers below 1e21 are written out in full without an exponent, and negative zero
    // loses its sign.
    QTest::newRow("large whole numbers keep their digits")
        << propeller("", 1e20, -0.0, 2, 0) << QStringLiteral("100000000000000000000×0 2-blade");
    // From 1e21 on the exponent form takes over. A third shows 16 digits, the fewest that read
    // back as the same double.
    QTest::newRow("past 1e21 in shortest form")
        << propeller("", 1e21, 1.0 / 3, 2, 0) << QStringLiteral("1e+21×0.3333333333333333 2-blade");
}

void TestMotorProfile::summary()
{
    QFETCH(MotorProfile, profile);
    QFETCH(QString, expected);
    QCOMPARE(profile.summary(), expected);
}

void TestMotorProfile::nameChecks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("bytes");
    QTest::addColumn<bool>("ascii");
    QTest::addColumn<bool>("fits");

    // An empty name has no character that breaks the ASCII rule, but it still does not fit:
    // fitting needs at least one byte.
    QTest::newRow("empty") << "" << qsizetype(0) << true << false;
    // Twelve bytes is the longest name that fits; the next row is one byte over.
    QTest::newRow("12 ASCII") << "Race 2306 v2" << qsizetype(12) << true << true;
    QTest::newRow("13 ASCII") << "Race 2306 v2x" << qsizetype(13) << true << false;
    QTest::newRow("blank and tilde are printable") << " ~" << qsizetype(2) << true << true;
    // The letter takes two bytes in UTF-8, so five plus two makes seven. That is short enough, and
    // the name is refused only because it is not ASCII.
    QTest::newRow("one Cyrillic letter")
        << QStringLiteral("Race Ж") << qsizetype(7) << false << false;
    // The check means printable ASCII, from blank to tilde, so control characters below and DEL
    // above are refused.
    QTest::newRow("tab") << "Race\t1" << qsizetype(6) << false << false;
    QTest::newRow("DEL") << "Race\x7f" << qsizetype(5) << false << false;
    // Two UTF-16 units in the QString but four bytes in UTF-8, so text.size() would give the wrong
    // count.
    QTest::newRow("emoji") << QStringLiteral("😀") << qsizetype(4) << false << false;
}

void TestMotorProfile::nameChecks()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, bytes);
    QFETCH(bool, ascii);
    QFETCH(bool, fits);
    QCOMPARE(MotorProfile::nameBytes(text), bytes);
    QCOMPARE(MotorProfile::nameIsAscii(text), ascii);
    QCOMPARE(MotorProfile::nameFits(text), fits);
}

void TestMotorProfile::fitName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("expected");

    // Dropping the Cyrillic letters leaves three blanks before "2306 long name ". The first 12
    // bytes are those blanks and "2306 long", and trimming comes last. Trimming before the cut
    // would give "2306 long na" instead.
    QTest::newRow("drops, cuts, then trims")
        << QStringLiteral("  Мотор 2306 long name ") << 12 << "2306 long";
    QTest::newRow("fits already") << "Race" << 12 << "Race";
    QTest::newRow("cut to the limit") << "ABCDEFGHIJKLMNOP" << 12 << "ABCDEFGHIJKL";
    // Eleven bytes end on the blank after "motor", which the final trim removes, so the result can
    // be shorter than the limit.
    QTest::newRow("cut lands on a blank") << "Race motor 2306" << 11 << "Race motor";
    QTest::newRow("control characters and emoji dropped")
        << QStringLiteral("A\tB\nC😀D") << 12 << "ABCD";
    QTest::newRow("nothing printable") << QStringLiteral("Мотор") << 12 << "";
    QTest::newRow("smaller limit") << "Race 2306" << 4 << "Race";
    QTest::newRow("zero limit") << "Race" << 0 << "";
    // A negative limit acts like zero.
    QTest::newRow("negative limit") << "Race" << -1 << "";
}

void TestMotorProfile::fitName()
{
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QFETCH(QString, expected);
    QCOMPARE(MotorProfile::fitName(text, bytes), expected);
    // The limit is a default argument, so rows that use the default value also check the short
    // call.
    if (bytes == MotorProfile::nameByteLimit)
        QCOMPARE(MotorProfile::fitName(text), expected);
    // The result never exceeds the limit in bytes. With -1 the empty name has 0 bytes, and qMax
    // keeps that from being compared with a negative number.
    QVERIFY(MotorProfile::nameBytes(MotorProfile::fitName(text, bytes)) <= qMax(bytes, 0));
}

// Runs the tests without creating an application object, so code reached from here must not need
// an event loop.
QTEST_APPLESS_MAIN(TestMotorProfile)
#include "test_motor_profile.moc"
