/*
 * Checks that flight controller settings are kept per profile name in a preferences store, and
 * that a store which cannot be parsed reads as default settings. Short-lived memories write
 * through one shared MemoryPreferences, so what a later memory returns can only have come from the
 * store. The data-driven case plants raw text, reads it, then saves over it and reads back.
 */
#include "platform/memory_preferences.h"
#include "state/flight_controller_memory.h"

#include <QTest>

using namespace corvane;

class TestFlightControllerMemory : public QObject {
    Q_OBJECT

private slots:
    void eachProfileKeepsItsOwn();
    void unreadableStoreGivesTheDefaults_data();
    void unreadableStoreGivesTheDefaults();
};

void TestFlightControllerMemory::eachProfileKeepsItsOwn()
{
    MemoryPreferences preferences;
    FlightControllerSettings quad;
    quad.allUpWeight = 1200;
    quad.capacity = 1500;
    quad.spinMin = 0.12;
    FlightControllerSettings hexa;
    hexa.allUpWeight = 4800.5;
    hexa.motors = 6;
    hexa.pwmMin = 1100;
    hexa.pwmMax = 1940;
    hexa.spinMax = 0.9;

    FlightControllerMemory(preferences).remember(QStringLiteral("2207 1750KV"), quad);
    // The guillemets make this key non-ASCII, so the round trip covers text encoding as well.
    FlightControllerMemory(preferences).remember(QStringLiteral("Hexa «X8»"), hexa);

    // A memory built later over the same store reads both back, each for its profile.
    const FlightControllerMemory memory(preferences);
    QCOMPARE(memory.settingsFor(QStringLiteral("2207 1750KV")), quad);
    QCOMPARE(memory.settingsFor(QStringLiteral("Hexa «X8»")), hexa);
    QCOMPARE(memory.settingsFor(QStringLiteral("never tuned")), FlightControllerSettings{});

    // Forgetting the pack is remembered too.
    quad.capacity.reset();
    // The comparison below fails if saving merges into the old entry and leaves the capacity of
    // 1500 there. It also needs `memory`, built before this write, to read the store at call time.
    FlightControllerMemory(preferences).remember(QStringLiteral("2207 1750KV"), quad);
    QCOMPARE(memory.settingsFor(QStringLiteral("2207 1750KV")), quad);
    QCOMPARE(memory.settingsFor(QStringLiteral("Hexa «X8»")), hexa);
}

void TestFlightControllerMemory::unreadableStoreGivesTheDefaults_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("not JSON") << QStringLiteral("{quad");
    QTest::newRow("not an object") << QStringLiteral("[1, 2]");
    QTest::newRow("profile not an object") << QStringLiteral(R"({"2207": 5})");
    QTest::newRow("values of the wrong kind")
        << QStringLiteral(R"({"2207": {"allUpWeight": "heavy", "motors": null}})");
}

void TestFlightControllerMemory::unreadableStoreGivesTheDefaults()
{
    QFETCH(QString, stored);
    MemoryPreferences preferences;
    // This must be the key the memory itself reads. With another one the store would look empty
    // and the defaults would come back without the bad text being parsed.
    preferences.setValue(QStringLiteral("flightController"), stored);
    FlightControllerMemory memory(preferences);
    QCOMPARE(memory.settingsFor(QStringLiteral("2207")), FlightControllerSettings{});

    // Remembering over it starts a readable store.
    FlightControllerSettings settings;
    settings.allUpWeight = 900;
    memory.remember(QStringLiteral("2207"), settings);
    QCOMPARE(memory.settingsFor(QStringLiteral("2207")), settings);
}

QTEST_GUILESS_MAIN(TestFlightControllerMemory)
#include "test_flight_controller_memory.moc"
