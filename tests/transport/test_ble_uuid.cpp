/*
 * Checks how UUID texts are brought to one lower-case dashed form, how two of them are compared
 * across forms, and how a set of GATT properties is turned into names. The functions are called
 * directly, with no radio or clock.
 */
#include "transport/ble_records.h"
#include "transport/ble_uuid.h"

#include <QTest>

using namespace corvane;

class TestBleUuid : public QObject {
    Q_OBJECT

private slots:
    void canonicalForm_data();
    void canonicalForm();
    void comparesWhateverTheForm();
    void namesPropertiesInBitOrder();
};

// A text of four or eight hexadecimal digits is a short UUID and fills the front of the Bluetooth
// base UUID: 180F becomes 0000180f followed by the fixed tail.
void TestBleUuid::canonicalForm_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("canonical");

    const QString nus = QStringLiteral("6e400001-b5a3-f393-e0a9-e50e24dcca9e");
    QTest::newRow("canonical") << nus << nus;
    QTest::newRow("upper case") << nus.toUpper() << nus;
    QTest::newRow("braced, blanks")
        << QStringLiteral(" {6E400001-B5A3-F393-E0A9-E50E24DCCA9E} ") << nus;
    QTest::newRow("no dashes") << QStringLiteral("6e400001b5a3f393e0a9e50e24dcca9e") << nus;
    QTest::newRow("16-bit") << QStringLiteral("180F")
                            << QStringLiteral("0000180f-0000-1000-8000-00805f9b34fb");
    QTest::newRow("16-bit with 0x")
        << QStringLiteral("0x2902") << QStringLiteral("00002902-0000-1000-8000-00805f9b34fb");
    QTest::newRow("32-bit") << QStringLiteral("1234ABCD")
                            << QStringLiteral("1234abcd-0000-1000-8000-00805f9b34fb");
    // The right digits with dashes in the wrong places are not repaired.
    QTest::newRow("misplaced dashes") << QStringLiteral("6e400001b5a3-f393-e0a9-e50e-24dcca9e")
                                      << QStringLiteral("6e400001b5a3-f393-e0a9-e50e-24dcca9e");
    // A text that is no UUID is only trimmed and put in lower case, not rejected.
    QTest::newRow("not a UUID") << QStringLiteral(" Heart Rate ") << QStringLiteral("heart rate");
    QTest::newRow("empty") << QString() << QString();
}

void TestBleUuid::canonicalForm()
{
    QFETCH(QString, given);
    QFETCH(QString, canonical);
    QCOMPARE(canonicalUuid(given), canonical);
}

void TestBleUuid::comparesWhateverTheForm()
{
    QVERIFY(
        sameUuid(QStringLiteral("180f"), QStringLiteral("0000180F-0000-1000-8000-00805F9B34FB")));
    // Different UUIDs must stay different, in the short form and in the long one, where a single
    // digit differs.
    QVERIFY(!sameUuid(QStringLiteral("180f"), QStringLiteral("180a")));
    QVERIFY(!sameUuid(QStringLiteral("6e400002-b5a3-f393-e0a9-e50e24dcca9e"),
                      QStringLiteral("6e400003-b5a3-f393-e0a9-e50e24dcca9e")));
}

void TestBleUuid::namesPropertiesInBitOrder()
{
    // Given out of order on purpose: the names must come out in a fixed order all the same.
    const GattProperties properties{GattProperty::indicate, GattProperty::read,
                                    GattProperty::writeWithoutResponse, GattProperty::notify};
    QCOMPARE(properties.names(),
             (QStringList{"read", "writeWithoutResponse", "notify", "indicate"}));
    QVERIFY(!properties.contains(GattProperty::write));
    QVERIFY(GattProperties{}.names().isEmpty());
}

QTEST_GUILESS_MAIN(TestBleUuid)
#include "test_ble_uuid.moc"
