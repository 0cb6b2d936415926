/*
 * Holds the limit codes to their stored names in both directions, and the list of codes to its
 * order. Names are looked up exactly, so anything but a listed spelling yields no code. Since
 * stored data carries these names, changing one would leave earlier records unreadable.
 */
#include "domain/limit_code.h"

#include <QStringList>
#include <QTest>

using namespace corvane;

// Needed for the enum to travel in a QTest column.
Q_DECLARE_METATYPE(LimitCode)

class TestLimitCode : public QObject {
    Q_OBJECT

private slots:
    void storedNameRoundTrips_data();
    void storedNameRoundTrips();
    void unknownNameIsNone_data();
    void unknownNameIsNone();
    void listedInCheckOrder();
};

void TestLimitCode::storedNameRoundTrips_data()
{
    QTest::addColumn<LimitCode>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("current") << LimitCode::current << "current";
    QTest::newRow("rpm") << LimitCode::rpm << "rpm";
    QTest::newRow("thrust") << LimitCode::thrust << "thrust";
    // Stored names use underscores where the enum uses capitals, so they cannot be derived from
    // the identifier.
    QTest::newRow("esc_temp") << LimitCode::escTemp << "esc_temp";
    QTest::newRow("motor_temp") << LimitCode::motorTemp << "motor_temp";
    QTest::newRow("voltage") << LimitCode::voltage << "voltage";
}

void TestLimitCode::storedNameRoundTrips()
{
    QFETCH(LimitCode, code);
    QFETCH(QString, name);
    QCOMPARE(limitCodeName(code), name);
    QCOMPARE(limitCodeByName(name), std::optional(code));
}

void TestLimitCode::unknownNameIsNone_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    // "power" is a measured quantity without a limit, so it must not be taken for a code.
    QTest::newRow("a series that is no limit") << "power";
    QTest::newRow("case matters") << "Current";
    QTest::newRow("spelt as in code") << "escTemp";
    QTest::newRow("surrounding space") << " rpm";
}

void TestLimitCode::unknownNameIsNone()
{
    QFETCH(QString, name);
    QCOMPARE(limitCodeByName(name), std::nullopt);
}

// The list is what a sample is checked against, first hit first; parsing only finds listed
// codes.
void TestLimitCode::listedInCheckOrder()
{
    QStringList names;
    for (const LimitCode code : allLimitCodes)
        names.append(limitCodeName(code));
    // Compares the order as well as the content: a new code has to be added here at the place
    // where it is checked.
    QCOMPARE(names, QStringList({"current", "rpm", "thrust", "esc_temp", "motor_temp", "voltage"}));
}

QTEST_GUILESS_MAIN(TestLimitCode)
#include "test_limit_code.moc"
