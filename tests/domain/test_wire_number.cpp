/*
 * Checks how a JSON value is read as an integer or a real number when senders may write numbers as
 * text. Rows are parsed from JSON and passed to wireInt or wireDouble, which give an empty
 * optional for anything that is not a number. Integers and reals stay distinct until an integer is
 * asked for: finite reals are then truncated and clamped, while non-finite ones throw. The last
 * test covers looking up a member that may be absent.
 */
#include "domain/corvane_exception.h"
#include "domain/wire_number.h"

#include <cmath>
#include <limits>

#include <QTest>

using namespace corvane;

// Lets optionals be test data columns, so a row can state that no number is expected, as distinct
// from 0.
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<double>)

class TestWireNumber : public QObject {
    Q_OBJECT

private slots:
    void wireInt_data();
    void wireInt();
    void wireDouble_data();
    void wireDouble();
    void keepsIntegersAndRealsApart();
    void nonFiniteRealHasNoInteger_data();
    void nonFiniteRealHasNoInteger();
    void jsonMemberOfAbsentKeyIsNull();
};

void TestWireNumber::wireInt_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<std::optional<qint64>>("expected");
    const std::optional<qint64> absent;

    QTest::newRow("integer") << "12" << std::optional<qint64>(12);
    QTest::newRow("negative integer") << "-7" << std::optional<qint64>(-7);
    QTest::newRow("real truncates") << "99.7" << std::optional<qint64>(99);
    // Truncation drops the fraction, giving -3 where rounding down would give -4.
    QTest::newRow("negative real truncates toward zero") << "-3.9" << std::optional<qint64>(-3);
    QTest::newRow("text with blanks") << R"(" 12 ")" << std::optional<qint64>(12);
    QTest::newRow("real text") << R"("3.9")" << std::optional<qint64>(3);
    // The digits after 0x are read in base 16: 1ff is 256 + 240 + 15 = 511.
    QTest::newRow("hex text") << R"("0x1ff")" << std::optional<qint64>(511);
    QTest::newRow("upper-case hex text") << R"("0X1F")" << std::optional<qint64>(31);
    QTest::newRow("exponent text") << R"("1e3")" << std::optional<qint64>(1000);
    QTest::newRow("letters") << R"("abc")" << absent;
    // The whole text must be a number; 12 followed by letters is not cut down to 12.
    QTest::newRow("trailing garbage") << R"("12abc")" << absent;
    QTest::newRow("empty text") << R"("")" << absent;
    QTest::newRow("bare 0x") << R"("0x")" << absent;
    // A boolean is not taken as 1 or 0.
    QTest::newRow("boolean") << "true" << absent;
    QTest::newRow("null") << "null" << absent;
    QTest::newRow("object") << R"({"a":1})" << absent;
    QTest::newRow("array") << "[1]" << absent;
    // Converting an out-of-range double to an integer is undefined in C++, so the range has to be
    // settled before the cast.
    QTest::newRow("huge real saturates")
        << "1e300" << std::optional<qint64>(std::numeric_limits<qint64>::max());
    QTest::newRow("huge negative real saturates")
        << "-1e300" << std::optional<qint64>(std::numeric_limits<qint64>::min());
    // This is 2^64 - 1, which fits only an unsigned 64-bit integer. A plain cast would turn it
    // into -1, so it is clamped to the signed maximum.
    QTest::newRow("unsigned beyond int64 saturates")
        << "18446744073709551615" << std::optional<qint64>(std::numeric_limits<qint64>::max());
    // Twenty nines do not fit a qint64, so the text is read as a real near 1e20 and then clamped
    // like one.
    QTest::newRow("integer text beyond int64 reads as real")
        << R"("99999999999999999999")" << std::optional<qint64>(std::numeric_limits<qint64>::max());
    // The magnitude, 2^63, is one more than the largest qint64, so parsing the digits first and
    // negating afterwards would not work in that type.
    QTest::newRow("int64 minimum text")
        << R"("-9223372036854775808")" << std::optional<qint64>(std::numeric_limits<qint64>::min());
}

void TestWireNumber::wireInt()
{
    QFETCH(QString, json);
    QFETCH(std::optional<qint64>, expected);
    // The namespace is needed because inside this class the plain name finds the test slot, not
    // the function under test.
    QCOMPARE(corvane::wireInt(Json::parse(json.toStdString())), expected);
}

void TestWireNumber::wireDouble_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<std::optional<double>>("expected");

    QTest::newRow("real") << "16.8" << std::optional<double>(16.8);
    QTest::newRow("integer") << "10" << std::optional<double>(10.0);
    QTest::newRow("text real") << R"(" 0.8123 ")" << std::optional<double>(0.8123);
    QTest::newRow("leading point") << R"(".5")" << std::optional<double>(0.5);
    QTest::newRow("trailing point") << R"("5.")" << std::optional<double>(5.0);
    QTest::newRow("negative exponent") << R"("25e-1")" << std::optional<double>(2.5);
    // A double ends near 1.8e308, so the text overflows to infinity and still counts as a number.
    QTest::newRow("text beyond double range is infinite")
        << R"("1e400")" << std::optional<double>(std::numeric_limits<double>::infinity());
    QTest::newRow("text below double range is zero") << R"("1e-400")" << std::optional<double>(0.0);
    // Four hundred zeros after the point and then a 1 make 1e-401, too small for a double even
    // without an exponent in the text.
    QTest::newRow("long fraction below range is zero")
        << QStringLiteral("\"0.%1\"").arg(QString(400, QLatin1Char('0')) + "1")
        << std::optional<double>(0.0);
    QTest::newRow("Infinity text")
        << R"("-Infinity")" << std::optional<double>(-std::numeric_limits<double>::infinity());
    // A sign, a point or an exponent mark needs digits with it; otherwise the text is no number.
    QTest::newRow("lone sign") << R"("-")" << std::optional<double>();
    QTest::newRow("lone point") << R"(".")" << std::optional<double>();
    QTest::newRow("exponent without digits") << R"("1e")" << std::optional<double>();
    // The word is matched with exact case, so only the capitalised spelling is infinity.
    QTest::newRow("infinity in lower case") << R"("infinity")" << std::optional<double>();
    QTest::newRow("comma decimal") << R"("1,5")" << std::optional<double>();
}

void TestWireNumber::wireDouble()
{
    QFETCH(QString, json);
    QFETCH(std::optional<double>, expected);
    QCOMPARE(corvane::wireDouble(Json::parse(json.toStdString())), expected);
}

void TestWireNumber::keepsIntegersAndRealsApart()
{
    // The written form decides, not the value: 5 and 0x10 are integers, while 5.0 is real both as
    // a JSON number and as text, even though it is whole.
    QVERIFY(wireNum(Json(5))->isInteger());
    QVERIFY(wireNum(Json("0x10"))->isInteger());
    QVERIFY(!wireNum(Json(5.0))->isInteger());
    QVERIFY(!wireNum(Json("5.0"))->isInteger());
    QVERIFY(std::isnan(corvane::wireDouble(Json("NaN")).value()));
}

void TestWireNumber::nonFiniteRealHasNoInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("NaN") << "NaN";
    QTest::newRow("Infinity") << "Infinity";
    // This one names no special value but overflows to infinity when read, so it must fail in the
    // same way.
    QTest::newRow("overflowing literal") << "1e400";
}

void TestWireNumber::nonFiniteRealHasNoInteger()
{
    QFETCH(QString, text);
    // The JSON string is built directly from the text, without parsing, so the rows need no quotes
    // of their own.
    QVERIFY_THROWS_EXCEPTION(WireValueException, corvane::wireInt(Json(text.toStdString())));
}

void TestWireNumber::jsonMemberOfAbsentKeyIsNull()
{
    const Json object = Json::parse(R"({"a":1,"b":null})");
    QCOMPARE(jsonMember(object, "a").get<int>(), 1);
    // An explicit null, a missing key and a value that is not an object all give null, so callers
    // need only one check.
    QVERIFY(jsonMember(object, "b").is_null());
    QVERIFY(jsonMember(object, "missing").is_null());
    QVERIFY(jsonMember(Json::array(), "a").is_null());
}

QTEST_GUILESS_MAIN(TestWireNumber)
#include "test_wire_number.moc"
