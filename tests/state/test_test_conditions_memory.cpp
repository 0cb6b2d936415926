/*
 * Checks that test conditions survive a round trip through the preferences, and that stored text
 * yields only the values that can be read from it. Each test builds its own preferences object, so
 * no case sees another's data.
 */
#include "platform/memory_preferences.h"
#include "state/test_conditions_memory.h"

#include <QTest>

using namespace corvane;

class TestTestConditionsMemory : public QObject {
    Q_OBJECT

private slots:
    void givenValuesComeBack();
    void whatCannotBeReadGivesNothing_data();
    void whatCannotBeReadGivesNothing();
};

void TestTestConditionsMemory::givenValuesComeBack()
{
    MemoryPreferences preferences;
    TestConditionsMemory memory(preferences);
    QVERIFY(memory.recalled().isEmpty());
    // The empty second field must come back as a gap, not as zero.
    const TestConditions room{19.5, std::nullopt, 1450.0, 35.0};
    memory.remember(room);
    // A second memory object on the same preferences shows that the values went through the store.
    QCOMPARE(TestConditionsMemory(preferences).recalled(), room);
    // Nothing given leaves nothing behind.
    memory.remember(TestConditions{});
    QCOMPARE(preferences.value(QStringLiteral("testConditions")), std::nullopt);
}

void TestTestConditionsMemory::whatCannotBeReadGivesNothing_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<TestConditions>("recalled");
    QTest::newRow("not JSON") << "{\"airTempC\":" << TestConditions{};
    QTest::newRow("not an object") << "[20]" << TestConditions{};
    // Well-formed JSON, but past the largest double, about 1.8e308.
    QTest::newRow("a number beyond doubles") << "{\"airTempC\":1e400}" << TestConditions{};
    // Only the bad value is dropped: the humidity of -5 goes, the 20.0 stays.
    QTest::newRow("one value out of range")
        << "{\"airTempC\":20.0,\"humidityPercent\":-5}"
        << TestConditions{20.0, std::nullopt, std::nullopt, std::nullopt};
}

void TestTestConditionsMemory::whatCannotBeReadGivesNothing()
{
    QFETCH(QString, stored);
    QFETCH(TestConditions, recalled);
    MemoryPreferences preferences;
    preferences.setValue(QStringLiteral("testConditions"), stored);
    QCOMPARE(TestConditionsMemory(preferences).recalled(), recalled);
}

QTEST_APPLESS_MAIN(TestTestConditionsMemory)
#include "test_test_conditions_memory.moc"
