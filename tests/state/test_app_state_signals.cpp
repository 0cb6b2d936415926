/*
 * Pins down which signals AppState sends for which change, on a bench whose time the test moves
 * on. One table-driven test pairs a configuration, a setup and an action with the exact set of
 * signals expected; the spy is made between setup and action, so it hears the action alone. Two
 * more tests follow single rows as they enter and leave the log and the report list, where the row
 * numbers and the order of the signals matter. The steps check with QVERIFY, which returns from
 * the step and not from the test, so the test itself has to ask whether a step failed.
 */
#include "app_on_virtual_bench.h"
#include "protocol/device_command.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;
using corvane::testing::TaskProbe;

namespace {

using Step = std::function<void(AppOnVirtualBench&)>;

// Every signal of AppState that names one concern: all but changed() and the log's, which
// every bench frame moves.
QStringList concernSignals()
{
    QStringList names;
    const QMetaObject& meta = AppState::staticMetaObject;
    // Starting at methodOffset() leaves out what QObject itself declares, such as destroyed().
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        const QString name = QString::fromLatin1(method.name());
        if (method.methodType() == QMetaMethod::Signal && name != QStringLiteral("changed") &&
            !name.startsWith(QStringLiteral("log")))
            names.append(name);
    }
    return names;
}

// Listens to every concern signal and says which fired.
class ConcernSpy {
public:
    // The signals are found through the meta-object at run time. A signal added to AppState is
    // therefore listened to without a change here, and a row whose action sends it fails until the
    // row names it.
    explicit ConcernSpy(AppState& state)
    {
        const QMetaObject& meta = AppState::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            if (concernSignals().contains(QString::fromLatin1(method.name())))
                m_spies.push_back(std::make_unique<QSignalSpy>(&state, method));
        }
    }

    // A signal is named once however often it fired. The names are sorted, so the result does not
    // depend on the order in which AppState declares or sends them.
    QStringList fired() const
    {
        QStringList names;
        // The spy holds the full signature, so the part before the bracket is taken:
        // "runChanged()" becomes "runChanged".
        for (const auto& spy : m_spies)
            if (!spy->isEmpty())
                names.append(QString::fromLatin1(spy->signal()).section(u'(', 0, 0));
        names.sort();
        return names;
    }

private:
    // A QSignalSpy can be neither copied nor moved, so the vector holds pointers to them.
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

// A failed QVERIFY ends this function alone. Whoever runs it must look at
// QTest::currentTestFailed() before going on.
void connectBench(AppOnVirtualBench& app)
{
    QVERIFY(app.connect());
}

void connectAndArm(AppOnVirtualBench& app)
{
    QVERIFY(app.connect());
    QVERIFY(app.arm());
}

// Runs a task to its end in bench time: the probe holds the task while the bench moves on by ms. A
// task still unfinished after that fails the test, so a slow command needs a larger ms than the
// default 500.
void call(AppOnVirtualBench& app, QCoro::Task<void> task, qint64 ms = 500)
{
    TaskProbe<void> probe(std::move(task));
    app.run(ms);
    QVERIFY(probe.finished());
}

// The second profile gets its own name and is added at the end, where the row "another active
// profile" picks it up with profiles().back().
VirtualBenchConfig twoProfiles()
{
    VirtualBenchConfig config;
    MotorProfile other = VirtualBenchConfig::sensibleProfile();
    other.name = QStringLiteral("Other");
    other.armThrottle = 248;
    config.profiles.push_back(other);
    return config;
}

} // namespace

// A type needs this declaration before it can be a column of a test table and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(corvane::VirtualBenchConfig)

class TestAppStateSignals : public QObject {
    Q_OBJECT

private slots:
    void eachConcernSignalsOnlyItsOwnChanges_data();
    void eachConcernSignalsOnlyItsOwnChanges();
    void aFullLogDropsTheOldestOfTheFullKindAndAppendsOne();
    void reportRowsComeAndGo();
};

// The names in the last column must stand in alphabetical order, because they are compared as a
// list with the sorted names from the spy.
void TestAppStateSignals::eachConcernSignalsOnlyItsOwnChanges_data()
{
    QTest::addColumn<VirtualBenchConfig>("config");
    QTest::addColumn<Step>("setup");
    QTest::addColumn<Step>("action");
    QTest::addColumn<QStringList>("fired");

    const VirtualBenchConfig plain;
    const Step nothing = [](AppOnVirtualBench&) {};

    QTest::newRow("samples on their own")
        << plain << Step(connectBench) << Step([](AppOnVirtualBench& app) { app.run(2'000); })
        << QStringList{};
    QTest::newRow("samples while armed")
        << plain << Step(connectAndArm) << Step([](AppOnVirtualBench& app) { app.run(2'000); })
        << QStringList{};
    // The setup does nothing here, so all that connecting sets off falls within the action.
    QTest::newRow("connecting") << plain << nothing << Step(connectBench)
                                << QStringList{"activeProfileChanged", "benchStatusChanged",
                                               "profilesChanged", "runChanged", "sessionChanged"};
    QTest::newRow("arming") << plain << Step(connectBench)
                            << Step([](AppOnVirtualBench& app) { QVERIFY(app.arm()); })
                            << QStringList{"armedChanged", "benchStatusChanged"};
    QTest::newRow("throttle") << plain << Step(connectAndArm) << Step([](AppOnVirtualBench& app) {
        call(app, app.state().setThrottle(30));
    }) << QStringList{"throttleChanged"};
    QTest::newRow("disarming") << plain << Step(connectAndArm) << Step([](AppOnVirtualBench& app) {
        call(app, app.state().disarm());
    }) << QStringList{"armedChanged", "benchStatusChanged"};
    // Arming is refused while the ESC is bridged. The refused arm() still has to finish as a task,
    // since call() insists on it; the refusal itself shows in refusalChanged.
    QTest::newRow("a refusal") << plain << Step(connectBench) << Step([](AppOnVirtualBench& app) {
        call(app, app.state().startEscPassthrough());
        call(app, app.state().arm());
        // The bridged ESC blocks a program too, so the program stage moves with it.
    }) << QStringList{"benchStatusChanged", "passthroughChanged", "refusalChanged", "runChanged"};
    QTest::newRow("clearing no refusal")
        << plain << Step(connectBench)
        << Step([](AppOnVirtualBench& app) { app.state().clearRefusal(); }) << QStringList{};
    QTest::newRow("test name") << plain << Step(connectBench) << Step([](AppOnVirtualBench& app) {
        app.state().setTestName(QStringLiteral(" M7 "));
    }) << QStringList{"runChanged"};
    // Names are compared without the spaces around them: "M7 " comes down to the "M7" that the
    // setup stored, so nothing has changed.
    QTest::newRow("the same test name")
        << plain
        << Step([](AppOnVirtualBench& app) { app.state().setTestName(QStringLiteral("M7")); })
        << Step([](AppOnVirtualBench& app) { app.state().setTestName(QStringLiteral("M7 ")); })
        << QStringList{};
    // This counts on manual recording being on from the start, which makes switching it off a
    // change.
    QTest::newRow("manual recording off") << plain << nothing << Step([](AppOnVirtualBench& app) {
        app.state().setManualRecording(false);
    }) << QStringList{"runChanged"};
    QTest::newRow("another program kind") << plain << nothing << Step([](AppOnVirtualBench& app) {
        app.state().setMode(AnalyzeMode::thermal);
    }) << QStringList{"programSettingsChanged"};
    // The sweep is the kind a new state starts with, so choosing it again must stay silent, unlike
    // the thermal kind in the row above.
    QTest::newRow("the same program kind") << plain << nothing << Step([](AppOnVirtualBench& app) {
        app.state().setMode(AnalyzeMode::sweep);
    }) << QStringList{};
    QTest::newRow("a value that did not read blocks the program")
        << plain << Step(connectBench)
        << Step([](AppOnVirtualBench& app) { app.state().rejectParam(QStringLiteral("step")); })
        << QStringList{"programSettingsChanged", "runChanged"};
    // The value is read back from the state, so the row holds whatever "step" starts at. It does
    // need the starting kind of program to have a parameter of that name.
    QTest::newRow("the value already there")
        << plain << nothing << Step([](AppOnVirtualBench& app) {
               const QString key = QStringLiteral("step");
               app.state().setParam(key, *app.state().procedureParams().value(key));
           })
        << QStringList{};
    QTest::newRow("another active profile")
        << twoProfiles() << Step(connectBench) << Step([](AppOnVirtualBench& app) {
               call(app, app.state().setActiveProfile(app.state().profiles().back()));
           })
        << QStringList{"activeProfileChanged"};
    // The copy differs from the first profile in its name alone, which makes saving it add a
    // profile. The active profile stays as it was, so activeProfileChanged must not appear.
    QTest::newRow("a new profile")
        << plain << Step(connectBench) << Step([](AppOnVirtualBench& app) {
               MotorProfile added = app.state().profiles().front();
               added.name = QStringLiteral("Added");
               call(app, app.state().saveProfile(added));
           })
        << QStringList{"profilesChanged"};
    // Disarming ends the manual run and saves it, so the signals of the report list come together
    // with those of the arming.
    QTest::newRow("a manual session")
        << plain << Step(connectAndArm) << Step([](AppOnVirtualBench& app) {
               app.state().startManualRun();
               app.run(500);
               call(app, app.state().disarm());
           })
        << QStringList{"armedChanged", "benchStatusChanged", "reportsInserted", "runChanged",
                       "runSaved"};
    // The configuration is built by a lambda called on the spot, as a fault cannot be set within
    // the streamed row.
    QTest::newRow("the silent bench") << [] {
        VirtualBenchConfig config;
        config.faults.silentCommands = {TareThrustCommand().wireName()};
        return config;
    }() << Step(connectBench) << Step([](AppOnVirtualBench& app) {
        // Each tare goes unanswered, and its task must still end. That takes longer than an
        // answered command, hence the 5,500 ms; after three of them the silence must have been
        // signalled.
        for (int i = 0; i < 3; ++i)
            call(app, app.state().tareThrust(), 5'500);
    }) << QStringList{"benchStatusChanged", "silenceChanged"};
    QTest::newRow("a firmware upload")
        << plain << Step(connectBench) << Step([](AppOnVirtualBench& app) {
               TaskProbe<bool> upload(
                   app.state().ota().upload(QByteArray(2'000, '\x5a'), QStringLiteral("fw.bin")));
               // The bench moves in steps of 100 ms and stops as soon as the upload is through.
               // 600 steps bound the wait at 60,000 ms of bench time.
               for (int i = 0; i < 600 && !upload.finished(); ++i)
                   app.run(100);
               QCOMPARE(upload.value(), std::optional(true));
           })
        << QStringList{"benchStatusChanged", "firmwareUploadChanged", "runChanged"};
    // The device is disconnected directly, not through AppState, so the state has to learn of it
    // from the device.
    QTest::newRow("disconnecting")
        << plain << Step(connectBench)
        << Step([](AppOnVirtualBench& app) { call(app, app.device().disconnect()); })
        << QStringList{"benchStatusChanged", "runChanged", "sessionChanged"};
}

void TestAppStateSignals::eachConcernSignalsOnlyItsOwnChanges()
{
    QFETCH(VirtualBenchConfig, config);
    QFETCH(Step, setup);
    QFETCH(Step, action);
    QFETCH(QStringList, fired);

    AppOnVirtualBench app(config);
    // The steps return nothing, so a failure inside one is seen only by asking for it afterwards.
    // Without that check the action would run on a bench that was never set up.
    setup(app);
    if (QTest::currentTestFailed())
        return;
    // What the setup set going settles first.
    app.run(1'000);
    ConcernSpy spy(app.state());
    action(app);
    if (QTest::currentTestFailed())
        return;
    // The whole list is compared: a signal too many fails the row just as a missing one does. The
    // message names those that fired.
    QVERIFY2(spy.fired() == fired, qPrintable(spy.fired().join(QStringLiteral(", "))));
}

void TestAppStateSignals::aFullLogDropsTheOldestOfTheFullKindAndAppendsOne()
{
    AppOnVirtualBench app;
    AppState& state = app.state();
    state.clearLogs();
    // Emits the device's own signal, which gives full control over the number and level of the
    // entries. The message is the running number, so a later check can tell which entry was
    // dropped.
    const auto line = [&](LogLevel level, int i) {
        emit app.device().logged(LogEntry{level, QString::number(i), app.clock.now()});
    };
    for (int i = 0; i < AppState::logLimit; ++i)
        line(LogLevel::info, i);
    QCOMPARE(state.logs().size(), AppState::logLimit);

    QStringList order;
    // The size is noted while the signal is being handled. It shows whether the row has already
    // gone, or the new one already come, by the time a listener hears of it.
    QObject::connect(&state, &AppState::logDropped, &state, [&](int row) {
        order.append(QStringLiteral("dropped %1 to %2").arg(row).arg(state.logs().size()));
    });
    QObject::connect(&state, &AppState::logAppended, &state, [&](int count) {
        order.append(QStringLiteral("appended %1 to %2").arg(count).arg(state.logs().size()));
    });
    QSignalSpy cleared(&state, &AppState::logCleared);
    // Frames have a share of their own: the full events lose nothing to them.
    for (int i = 0; i < AppState::logLimit; ++i)
        line(LogLevel::rx, i);
    // One note for each of the 5,000 frames means that each was appended and none was dropped.
    QCOMPARE(order.size(), AppState::logLimit);
    QCOMPARE(order.back(), QStringLiteral("appended 1 to 10000"));
    order.clear();
    // Rows 0 to 4999 now hold the events and rows 5000 to 9999 the received frames. A sent frame
    // counts as the same kind as a received one, so the oldest frame goes, at row 5000, and the
    // size passes through 9999 back to 10000. Event "0" stays in front.
    line(LogLevel::tx, AppState::logLimit);
    QCOMPARE(order, (QStringList{"dropped 5000 to 9999", "appended 1 to 10000"}));
    QCOMPARE(state.logs().front().message, QStringLiteral("0"));
    order.clear();
    // A warning shares its limit with the info entries, so this time row 0 goes and event "1"
    // moves to the front.
    line(LogLevel::warning, AppState::logLimit);
    QCOMPARE(order, (QStringList{"dropped 0 to 9999", "appended 1 to 10000"}));
    QCOMPARE(state.logs().front().message, QStringLiteral("1"));

    state.clearLogs();
    QCOMPARE(cleared.size(), 1);
    // Clearing a log that is already empty sends nothing.
    state.clearLogs();
    QCOMPARE(cleared.size(), 1);
}

void TestAppStateSignals::reportRowsComeAndGo()
{
    AppOnVirtualBench app;
    QVERIFY(app.connect());
    AppState& state = app.state();
    QSignalSpy inserted(&state, &AppState::reportsInserted);
    QSignalSpy removed(&state, &AppState::reportsRemoved);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(app.arm());
        state.startManualRun();
        app.run(300);
        TaskProbe<void> disarming(state.disarm());
        app.run(500);
        QCOMPARE(inserted.size(), i + 1);
        // The signal carries the first row and the number of rows: the third report, with i = 2,
        // arrives as row 2, count 1.
        QCOMPARE(inserted.back(), (QVariantList{i, 1}));
        QCOMPARE(int(state.runs().size()), i + 1);
    }
    const ListedReport middle = state.runs().at(1);
    state.deleteReport(*middle);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.back(), (QVariantList{1, 1}));
    // The report has no row any more, so deleting it again must send nothing.
    state.deleteReport(*middle);
    QCOMPARE(removed.size(), 1);
    state.clearReports();
    // Two reports are left, and they go in one signal: from row 0, two rows.
    QCOMPARE(removed.back(), (QVariantList{0, 2}));
    QVERIFY(state.runs().empty());
}

// The test class is declared in this .cpp, so the moc output has to be included below it.
QTEST_GUILESS_MAIN(TestAppStateSignals)
#include "test_app_state_signals.moc"
