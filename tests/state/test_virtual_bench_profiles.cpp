// The virtual bench keeps its profiles as a real bench keeps them in flash, and a session on
// it leaves the real bench's cached profile list alone.

#include "app_on_virtual_bench.h"
#include "state/bench_profiles.h"
#include "state/virtual_bench_choice.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;
using corvane::testing::TaskProbe;

namespace {

// Id and name are the same text, so profiles with different names also differ in id.
MotorProfile testProfile(const QString& name, double maxThrust)
{
    MotorProfile profile = VirtualBenchConfig::sensibleProfile();
    profile.id = profile.name = name;
    profile.maxThrust = maxThrust;
    return profile;
}

// Starts the save, then runs the application for 500 ms so that the task can finish. False when it
// has not succeeded by then, so callers wrap it in QVERIFY.
bool save(AppOnVirtualBench& app, const MotorProfile& profile)
{
    TaskProbe<void> saving(app.state().saveProfile(profile, std::nullopt));
    app.run(500);
    return saving.succeeded();
}

bool select(AppOnVirtualBench& app, const MotorProfile& profile)
{
    TaskProbe<void> selecting(app.state().setActiveProfile(profile));
    app.run(500);
    return selecting.succeeded();
}

QStringList namesOf(const QList<MotorProfile>& profiles)
{
    QStringList names;
    for (const MotorProfile& profile : profiles)
        names.append(profile.name);
    return names;
}

// A real bench's list as the window cached it.
const QString realBenchCache = QStringLiteral(R"([{"name":"Real 2207"},{"name":"Real 2806"}])");

// When the session moves to the virtual bench: right after the start, or through the offer made
// later.
enum class Taken { atStart, later };

} // namespace

class TestVirtualBenchProfiles : public QObject {
    Q_OBJECT

private slots:
    void profilesOutliveARestartOfTheVirtualBench();
    void aFlashThatDoesNotReadLeavesTheBenchItsOwnProfiles();
    void theRealBenchsCacheIsLeftAlone_data();
    void theRealBenchsCacheIsLeftAlone();
};

// Each block destroys its application before the next one starts, so what the next bench lists can
// only have come from the shared data folder.
void TestVirtualBenchProfiles::profilesOutliveARestartOfTheVirtualBench()
{
    QTemporaryDir data;
    const MotorProfile kept = testProfile(QStringLiteral("Kept 2306"), 1234);
    const QString sensible = VirtualBenchConfig::sensibleProfile().name;
    {
        AppOnVirtualBench app(VirtualBenchConfig::keptIn(data.path()));
        QVERIFY(app.connect());
        QCOMPARE(namesOf(app.state().profiles()), QStringList{sensible});
        QVERIFY(save(app, kept));
        QVERIFY(select(app, kept));
        QCOMPARE(namesOf(app.state().profiles()), (QStringList{sensible, kept.name}));
    }
    // Another application with another bench, on the same data folder.
    {
        AppOnVirtualBench app(VirtualBenchConfig::keptIn(data.path()));
        QVERIFY(app.connect());
        QCOMPARE(namesOf(app.state().profiles()), (QStringList{sensible, kept.name}));
        // Compares the whole profile, not just its name, so the thrust limit of 1234 must survive
        // too.
        QCOMPARE(app.state().profiles().back(), kept);
        QCOMPARE(app.state().activeProfileName(), std::optional(kept.name));
        // Removes the profile the bench came with. The next start must not bring it back: a kept
        // list replaces the configured one instead of being merged with it.
        TaskProbe<void> removing(app.state().removeProfile(VirtualBenchConfig::sensibleProfile()));
        app.run(500);
        QVERIFY(removing.succeeded());
    }
    {
        AppOnVirtualBench app(VirtualBenchConfig::keptIn(data.path()));
        QVERIFY(app.connect());
        QCOMPARE(namesOf(app.state().profiles()), QStringList{kept.name});
    }
    // A bench that keeps no file starts as configured, whatever another bench kept.
    AppOnVirtualBench forgetful;
    QVERIFY(forgetful.connect());
    QCOMPARE(namesOf(forgetful.state().profiles()), QStringList{sensible});
}

void TestVirtualBenchProfiles::aFlashThatDoesNotReadLeavesTheBenchItsOwnProfiles()
{
    QTemporaryDir data;
    const VirtualBenchConfig config = VirtualBenchConfig::keptIn(data.path());
    // Puts a file cut off in the middle of its JSON where the bench keeps its flash, before any
    // bench reads it.
    QFile torn(config.flashFile);
    QVERIFY(torn.open(QIODevice::WriteOnly));
    torn.write(R"({"version":1,"profiles":[{"name":)");
    torn.close();

    // Must come before the application is built, since the warning is expected while it starts or
    // connects. QTest also fails the test if the announced message never arrives.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^VirtualBench: .* holds no profiles "
                                                           "this bench reads")));
    AppOnVirtualBench app(config);
    QVERIFY(app.connect());
    QCOMPARE(namesOf(app.state().profiles()),
             QStringList{VirtualBenchConfig::sensibleProfile().name});
    // The next change writes the flash whole again.
    QVERIFY(save(app, testProfile(QStringLiteral("After"), 900)));
    // The first application is still alive here, so the save must have reached the file at once
    // and not wait for a shutdown.
    AppOnVirtualBench again(config);
    QVERIFY(again.connect());
    // The bench's own profile and "After".
    QCOMPARE(again.state().profiles().size(), 2);
}

void TestVirtualBenchProfiles::theRealBenchsCacheIsLeftAlone_data()
{
    QTest::addColumn<Taken>("taken");
    QTest::newRow("started on the virtual bench") << Taken::atStart;
    QTest::newRow("offered later and taken") << Taken::later;
}

void TestVirtualBenchProfiles::theRealBenchsCacheIsLeftAlone()
{
    QFETCH(Taken, taken);
    AppOnVirtualBench app;
    // The cache is planted before the restart, and the restarted state then lists its two names
    // without any connection.
    app.preferences().setValue(BenchProfiles::preferenceKey, realBenchCache);
    app.restart();
    QCOMPARE(namesOf(app.state().profiles()), (QStringList{"Real 2207", "Real 2806"}));

    VirtualBenchChoice& choice = app.composition().virtualBench();
    if (taken == Taken::atStart) {
        choice.markInUse();
    } else {
        bool putOnAir = false;
        // Taking the offer must call this hook; the flag shows that it ran before use() returned.
        choice.setPutOnAir([&putOnAir] { putOnAir = true; });
        choice.use();
        QVERIFY(putOnAir);
    }
    // The real bench's list is not this bench's: it is no longer shown.
    QVERIFY(app.state().profiles().isEmpty());

    QVERIFY(app.connect());
    QCOMPARE(namesOf(app.state().profiles()),
             QStringList{VirtualBenchConfig::sensibleProfile().name});
    // Connecting and saving both change the list on show, so they are the moments at which the
    // cache could be overwritten.
    QVERIFY(save(app, testProfile(QStringLiteral("Demo"), 800)));
    QCOMPARE(app.state().profiles().size(), 2);
    // Compared as stored text: even the same profiles written in another form would fail.
    QCOMPARE(app.preferences().value(BenchProfiles::preferenceKey), std::optional(realBenchCache));
}

QTEST_GUILESS_MAIN(TestVirtualBenchProfiles)
#include "test_virtual_bench_profiles.moc"
