/*
 * Runs the composed application against a simulated bench in a manual clock's time and checks its
 * profile list when the bench floods it or the cache has outgrown the bench. A test builds an App,
 * sets faults through the config or seeds the cache, and only then calls start(), which builds the
 * composition over the same clock, radio and preferences. Time passes when a test advances the
 * clock, so durations are simulated and repeatable. The preferences count their writes, which lets
 * a test tell a paced list from one stored for every message.
 */
#include "device/device_client.h"
#include "platform/manual_clock.h"
#include "platform/memory_preferences.h"
#include "sim/sim_radio.h"
#include "sim/virtual_air.h"
#include "state/app_composition.h"
#include "state/app_state.h"
#include "state/bench_profiles.h"
#include "support/task_probe.h"

#include <memory>

#include <QHash>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

namespace {

// Preferences that count what is written to them.
class CountingPreferences final : public MemoryPreferences {
public:
    void setValue(const QString& key, const QString& value) override
    {
        // A key not seen before starts at 0, so its first write counts as 1. A test's own seeding
        // goes through here and is counted too.
        ++m_writes[key];
        MemoryPreferences::setValue(key, value);
    }
    int writesOf(const QString& key) const { return m_writes.value(key); }

private:
    QHash<QString, int> m_writes;
};

// The application on a virtual bench, with preferences that count their writes.
struct App {
    explicit App(VirtualBenchConfig benchConfig = {}) : config(std::move(benchConfig))
    {
        // The bench is on air from here on, but the application does not exist until start(). A
        // test can fill the preferences in between.
        bench = putVirtualBenchOnAir(radio, clock, config);
    }

    void start()
    {
        composition = std::make_unique<AppComposition>(clock, radio, preferences, folder.path());
    }

    // Needs start() first. The attempt gets 1.5 s of simulated time, and a connection still
    // pending after that counts as failed.
    bool connect()
    {
        TaskProbe<void> connecting(composition->device().connectToDevice(
            BleDevice{config.address, config.advertisedName(), -60, {}}));
        clock.advance(1'500);
        return connecting.succeeded();
    }

    AppState& state() const { return composition->appState(); }

    // The names in the cache, and the names the state shows.
    QStringList cachedNames() const
    {
        // Reads the stored text itself, not the state's copy, so comparing it with shownNames()
        // shows whether cache and list agree. The key must have been written before, as the
        // optional is dereferenced unchecked.
        QStringList names;
        for (const Json& object :
             Json::parse(preferences.value(BenchProfiles::preferenceKey)->toStdString()))
            names.append(MotorProfile::fromJson(object).name);
        return names;
    }
    QStringList shownNames() const
    {
        QStringList names;
        for (const MotorProfile& profile : state().profiles())
            names.append(profile.name);
        return names;
    }

    // The order of the members matters. The radio is built with the clock, so the clock comes
    // first; the composition comes last, so it is destroyed while the clock, radio and preferences
    // it was given still exist.
    ManualClock clock;
    SimRadio radio{clock};
    VirtualBenchConfig config;
    std::shared_ptr<VirtualBenchPeripheral> bench;
    CountingPreferences preferences;
    QTemporaryDir folder;
    std::unique_ptr<AppComposition> composition;
};

const QString overflowStarts = QStringLiteral("The bench sent more profiles than the 8 a bench "
                                              "holds; those beyond are left out of the list.");

// P1, P2, …; the first with a motor KV of `firstKvLength` digits when that is not 0.
QString cachedList(int count, int firstKvLength = 0)
{
    // For a count of 2 this gives [{"name":"P1"},{"name":"P2"}], and for 0 an empty array. The
    // guard on count keeps first() from being called on an empty list.
    QStringList entries;
    for (int i = 1; i <= count; ++i)
        entries.append(QStringLiteral(R"({"name":"P%1"})").arg(i));
    if (firstKvLength > 0 && count > 0)
        entries.first() = QStringLiteral(R"({"name":"P1","mKV":"%1"})")
                              .arg(QString(firstKvLength, QLatin1Char('7')));
    return u'[' + entries.join(u',') + u']';
}

} // namespace

// The state's profile list against a bench that floods it, and against a cache that grew.
class TestBenchProfiles : public QObject {
    Q_OBJECT

private slots:
    void aFloodIsCachedAndAnnouncedAtAPace();
    void aDisarmOrIdleDuringAFloodReachesTheBenchAtOnce_data();
    void aDisarmOrIdleDuringAFloodReachesTheBenchAtOnce();
    void theCachedListIsReadNoFurtherThanABenchHolds_data();
    void theCachedListIsReadNoFurtherThanABenchHolds();
};

void TestBenchProfiles::aFloodIsCachedAndAnnouncedAtAPace()
{
    VirtualBenchConfig config;
    config.faults.profileFloodPerSecond = 2'000;
    App app(config);
    app.start();
    // The spy is attached after start() and before connecting, so it counts what the flood causes
    // and not what reading the cache does.
    QSignalSpy announced(&app.state(), &AppState::profilesChanged);
    // ignoreMessage() also fails the test when the message never comes, so this checks that the
    // overflow is reported.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(overflowStarts));
    QVERIFY(app.connect());
    // Ten thousand profiles more, under names never sent before.
    app.clock.advance(5'000);

    QCOMPARE(app.state().profiles().size(), MotorProfile::benchSlots);
    QCOMPARE(app.cachedNames(), app.shownNames());
    // The list filled, was read afresh once on connecting and filled again: a few changes,
    // each written and announced once, where every message used to be.
    const int writes = app.preferences.writesOf(BenchProfiles::preferenceKey);
    QVERIFY2(writes >= 1 && writes <= 6, qPrintable(QString::number(writes)));
    QVERIFY2(announced.size() >= 1 && announced.size() <= 6,
             qPrintable(QString::number(announced.size())));
}

void TestBenchProfiles::aDisarmOrIdleDuringAFloodReachesTheBenchAtOnce_data()
{
    QTest::addColumn<bool>("disarm");
    QTest::newRow("disarm") << true;
    QTest::newRow("throttle back to idle") << false;
}

void TestBenchProfiles::aDisarmOrIdleDuringAFloodReachesTheBenchAtOnce()
{
    QFETCH(bool, disarm);
    VirtualBenchConfig config;
    config.faults.profileFloodPerSecond = 2'000;
    // Without words on its samples, the state polls an armed bench every second.
    config.samplesCarryStatusWords = false;
    App app(config);
    app.start();
    QTest::ignoreMessage(QtWarningMsg, qPrintable(overflowStarts));
    QVERIFY(app.connect());
    TaskProbe<void> arming(app.state().arm());
    app.clock.advance(300);
    QVERIFY(arming.succeeded());
    TaskProbe<void> throttle(app.state().setThrottle(60));
    app.clock.advance(3'000);
    // The motor is read from the simulated firmware, so the test sees when the command takes
    // effect on the bench, not when the state hears of it.
    BenchMotor& motor = app.bench->firmware().motor();
    QCOMPARE(motor.throttleRaw(), SetThrottleCommand::rawFromPercent(60));

    // Traffic waiting or in flight: the list read afresh, and the poll of the armed bench.
    TaskProbe<void> reading(app.state().loadProfiles());
    // Asked with no clock advance after loadProfiles(), so the command is issued while that
    // reading is still outstanding.
    TaskProbe<void> down(disarm ? app.state().disarm() : app.state().setThrottle(0));
    const auto isDown = [&] {
        return disarm ? !motor.isArmed() : motor.throttleRaw() == SetThrottleCommand::rawMin;
    };
    // One step is one simulated millisecond, so tookMs is the delay itself. The 10 s cap ends the
    // loop when the motor never goes down, and the check after it then fails.
    qint64 tookMs = 0;
    while (!isDown() && tookMs < 10'000) {
        app.clock.advance(1);
        ++tookMs;
    }
    QVERIFY(isDown());
    QVERIFY2(tookMs <= 2 * config.answerLatencyMs, qPrintable(QString::number(tookMs)));
    // The motor being down proves only that the command arrived. The extra second lets the answers
    // come back, so that both tasks can finish.
    app.clock.advance(1'000);
    QVERIFY(down.succeeded());
    QVERIFY(reading.succeeded());
}

void TestBenchProfiles::theCachedListIsReadNoFurtherThanABenchHolds_data()
{
    QTest::addColumn<QString>("cache");
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("toldAndRewritten");

    const int held = MotorProfile::benchSlots;
    // Unreadable from the entry after the last slot on: nothing of it is read.
    const QString brokenTail = cachedList(held).chopped(1) + QStringLiteral(R"(,{"na)");
    QTest::newRow("what a bench holds") << cachedList(held) << held << false;
    QTest::newRow("one more") << cachedList(held + 1) << held << true;
    QTest::newRow("grown by a flooding bench") << cachedList(200'000) << held << true;
    QTest::newRow("unreadable past the slots") << brokenTail << held << true;
    QTest::newRow("an entry longer than a first reading")
        << cachedList(200'000, 300'000) << held << true;
    // Dropping the closing bracket and adding ",{" breaks the text in the fourth entry, within the
    // slots. None of the three good entries is kept, no warning is expected and the cache stays as
    // it was.
    QTest::newRow("unreadable within the slots")
        << cachedList(3).chopped(1) + QStringLiteral(",{") << 0 << false;
}

void TestBenchProfiles::theCachedListIsReadNoFurtherThanABenchHolds()
{
    QFETCH(QString, cache);
    QFETCH(int, kept);
    QFETCH(bool, toldAndRewritten);

    App app;
    // Must come before start(), where the cache is read. This write is the first of those counted
    // below.
    app.preferences.setValue(BenchProfiles::preferenceKey, cache);
    if (toldAndRewritten) {
        QTest::ignoreMessage(QtWarningMsg,
                             "BenchProfiles: the cached list holds more than the 8 profiles a "
                             "bench holds; the first 8 are kept, and the cache with them.");
    }
    app.start();

    QStringList first;
    for (int i = 1; i <= kept; ++i)
        first.append(QStringLiteral("P%1").arg(i));
    QCOMPARE(app.shownNames(), first);
    // The seeding is one write, so 2 means the application rewrote the cache once and 1 means it
    // left it alone.
    QCOMPARE(app.preferences.writesOf(BenchProfiles::preferenceKey), toldAndRewritten ? 2 : 1);
    if (toldAndRewritten)
        QCOMPARE(app.cachedNames(), first);
    else
        QCOMPARE(app.preferences.value(BenchProfiles::preferenceKey), std::optional(cache));
}

QTEST_GUILESS_MAIN(TestBenchProfiles)
#include "test_bench_profiles.moc"
