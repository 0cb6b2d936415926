// The display is kept awake exactly while the motor is armed on a connected bench: the
// application on the virtual bench, with a keep-awake that counts what it is asked.

#include "app_on_virtual_bench.h"
#include "platform/keep_awake.h"
#include "state/armed_keep_awake.h"
#include "support/task_probe.h"

#include <memory>

#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;
using corvane::testing::TaskProbe;

namespace {

class CountingKeepAwake final : public KeepAwake {
public:
    void hold() override
    {
        ++holds;
        held = true;
    }
    void release() override
    {
        ++releases;
        held = false;
    }

    int holds = 0;
    int releases = 0;
    bool held = false;
};

} // namespace

class TestArmedKeepAwake : public QObject {
    Q_OBJECT

private slots:
    void armingHoldsOnceAndDisarmingReleases();
    void linkLostWhileArmedReleases();
    void goingAwayWhileArmedReleases();
    void startingWhileArmedHoldsAtOnce();
};

void TestArmedKeepAwake::armingHoldsOnceAndDisarmingReleases()
{
    AppOnVirtualBench app;
    CountingKeepAwake keepAwake;
    const ArmedKeepAwake armed(app.state(), keepAwake);
    QVERIFY(app.connect());
    QCOMPARE(keepAwake.holds, 0);

    QVERIFY(app.arm());
    QCOMPARE(keepAwake.holds, 1);
    QVERIFY(keepAwake.held);
    // Samples, throttle changes and a run change nothing about it.
    TaskProbe<void> throttle(app.state().setThrottle(30));
    app.state().startManualRun();
    app.run(2'000);
    QCOMPARE(keepAwake.holds, 1);
    QCOMPARE(keepAwake.releases, 0);

    TaskProbe<void> disarming(app.state().disarm());
    app.run(300);
    QVERIFY(disarming.succeeded());
    QCOMPARE(keepAwake.releases, 1);
    QVERIFY(!keepAwake.held);
    QVERIFY(!armed.isHolding());

    // Arming again holds again.
    QVERIFY(app.arm());
    QCOMPARE(keepAwake.holds, 2);
}

void TestArmedKeepAwake::linkLostWhileArmedReleases()
{
    VirtualBenchConfig config;
    config.faults.dropLinkAfterMs = 5'000;
    AppOnVirtualBench app(config);
    CountingKeepAwake keepAwake;
    const ArmedKeepAwake armed(app.state(), keepAwake);
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    QVERIFY(keepAwake.held);

    app.run(5'000);
    QVERIFY(!app.state().isConnected());
    // The state cannot tell whether the motor is still armed; nothing on screen moves now.
    QVERIFY(app.state().armed());
    QCOMPARE(keepAwake.releases, 1);
    QVERIFY(!keepAwake.held);
}

void TestArmedKeepAwake::goingAwayWhileArmedReleases()
{
    AppOnVirtualBench app;
    CountingKeepAwake keepAwake;
    auto armed = std::make_unique<ArmedKeepAwake>(app.state(), keepAwake);
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    QVERIFY(keepAwake.held);

    armed.reset(); // as when the application quits with the motor still armed
    QCOMPARE(keepAwake.holds, 1);
    QCOMPARE(keepAwake.releases, 1);
    QVERIFY(!keepAwake.held);

    // Nothing is released that was never held.
    TaskProbe<void> disarming(app.state().disarm());
    app.run(300);
    CountingKeepAwake idle;
    {
        const ArmedKeepAwake quiet(app.state(), idle);
    }
    QCOMPARE(idle.holds, 0);
    QCOMPARE(idle.releases, 0);
}

void TestArmedKeepAwake::startingWhileArmedHoldsAtOnce()
{
    AppOnVirtualBench app;
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    CountingKeepAwake keepAwake;
    const ArmedKeepAwake armed(app.state(), keepAwake);
    QCOMPARE(keepAwake.holds, 1);
    QVERIFY(armed.isHolding());
}

QTEST_GUILESS_MAIN(TestArmedKeepAwake)
#include "test_armed_keep_awake.moc"
