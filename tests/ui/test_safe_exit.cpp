#include "state/app_on_virtual_bench.h"
#include "state/operator_questions.h"
#include "ui/shell/safe_exit.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;
using corvane::testing::TaskProbe;

namespace {

// Answers the leave question as the case needs, counting how often it was put.
struct LeaveAnswers final : OperatorQuestions {
    QCoro::Task<SilenceAnswer> benchWentSilent() override { co_return SilenceAnswer::keepWaiting; }
    QCoro::Task<bool> confirmForceArm() override { co_return false; }
    QCoro::Task<bool> confirmPropellerOff() override { co_return false; }
    QCoro::Task<LeaveAnswer> confirmLeaving(LeaveRisk) override
    {
        ++asked;
        co_return answer;
    }
    LeaveAnswer answer = LeaveAnswer::stay;
    int asked = 0;
};

// What held at the moment the application was let go.
struct AtExit {
    int count = 0;
    qint64 atMs = -1;
    bool benchArmed = true;
    bool recording = true;
    size_t reports = 0;
    QStringList sent; // commands written since the request, in order
};

// The app on the virtual bench with a SafeExit over it, watching what the bench and the
// state look like when mayExit() comes.
struct Leaving {
    explicit Leaving(VirtualBenchConfig config = {}) : app(std::move(config))
    {
        QObject::connect(&app.device(), &DeviceClient::logged, &exit, [this](const LogEntry& e) {
            if (e.level == LogLevel::tx)
                sentLines << e.message;
        });
        QObject::connect(&exit, &SafeExit::mayExit, &exit, [this] {
            ++at.count;
            at.atMs = app.clock.monotonicMs();
            at.benchArmed = app.firmware().motor().isArmed();
            at.recording = app.state().recording();
            at.reports = app.state().runs().size();
            at.sent = sentLines;
        });
    }

    // Arms and drives by hand at 30 %, recording, or runs a sweep.
    bool armAndWork(AnalyzeMode mode)
    {
        if (!app.connect() || !app.arm())
            return false;
        if (mode == AnalyzeMode::manual) {
            app.state().startManualRun();
            TaskProbe<void> throttle(app.state().setThrottle(30));
            app.run(1'000);
        } else {
            app.state().setMode(mode);
            app.state().startCurrentProcedure();
            app.run(2'000);
        }
        return app.firmware().motor().isArmed() && app.state().recording();
    }

    void request()
    {
        sentLines.clear();
        requestedAtMs = app.clock.monotonicMs();
        exit.request();
    }

    qint64 waited() const { return at.atMs - requestedAtMs; }

    static QRegularExpression putDownCommand()
    {
        return QRegularExpression(QStringLiteral("^(set_throttle|disarm)\\b"));
    }

    AppOnVirtualBench app;
    SafeExit exit{app.state(), app.clock};
    QStringList sentLines;
    qint64 requestedAtMs = 0;
    AtExit at;
};

} // namespace

Q_DECLARE_METATYPE(corvane::LeaveAnswer)

class TestSafeExit : public QObject {
    Q_OBJECT

private slots:
    void workingBenchIsPutDownBeforeExit_data();
    void workingBenchIsPutDownBeforeExit();
    void nothingToPutDownLetsGoAtOnce_data();
    void nothingToPutDownLetsGoAtOnce();
    void silentBenchHoldsTheExitNoLongerThanItsDeadlineOrTheCap_data();
    void silentBenchHoldsTheExitNoLongerThanItsDeadlineOrTheCap();
    void secondRequestLetsGoAtOnce();
    void goneMidwayStillPutsTheMotorDown();
    void lostDisarmHoldsTheExitAndAsksBeforeTryingAgain_data();
    void lostDisarmHoldsTheExitAndAsksBeforeTryingAgain();
};

void TestSafeExit::workingBenchIsPutDownBeforeExit_data()
{
    QTest::addColumn<AnalyzeMode>("mode");
    QTest::addColumn<RunTaskStatus>("status");
    // The operator left the throttle up: the stand-down brings it to idle.
    QTest::newRow("manual session") << AnalyzeMode::manual << RunTaskStatus::finished;
    // The program's own stop brings it to idle; never a second time.
    QTest::newRow("program running") << AnalyzeMode::sweep << RunTaskStatus::stopped;
}

void TestSafeExit::workingBenchIsPutDownBeforeExit()
{
    QFETCH(AnalyzeMode, mode);
    QFETCH(RunTaskStatus, status);
    Leaving leaving;
    QVERIFY(leaving.armAndWork(mode));
    QSignalSpy standingDown(&leaving.exit, &SafeExit::standingDown);

    leaving.request();
    QCOMPARE(standingDown.size(), 1);
    QVERIFY(leaving.exit.isStandingDown());
    QCOMPARE(leaving.at.count, 0); // not before the bench has answered
    leaving.app.run(1'000);

    QCOMPARE(leaving.at.count, 1);
    QVERIFY(!leaving.exit.isStandingDown());
    QVERIFY(!leaving.at.benchArmed);
    QVERIFY(!leaving.at.recording);
    QVERIFY(leaving.waited() < SafeExit::capMs);
    // Idle first, then the disarm, each once.
    const QStringList putDown = leaving.at.sent.filter(Leaving::putDownCommand());
    QCOMPARE(putDown.size(), 2);
    QVERIFY2(putDown.first().startsWith(QStringLiteral("set_throttle")) &&
                 putDown.last().startsWith(QStringLiteral("disarm")),
             qPrintable(putDown.join(QLatin1Char('|'))));
    QVERIFY(!leaving.app.state().armed());

    QCOMPARE(leaving.at.reports, size_t(1));
    const ListedReport run = leaving.app.state().runs().front();
    QCOMPARE(run->mode(), mode);
    QVERIFY(!run->completed());
    QVERIFY(run->sampleCount() > 0);
    QCOMPARE(leaving.app.state().runTask()->status(), status);
    QCOMPARE(leaving.app.files(QStringLiteral("*.json")).size(), 1);
    QVERIFY(leaving.app.files(QStringLiteral("*.jsonl")).isEmpty());

    leaving.app.run(10'000);
    QCOMPARE(leaving.at.count, 1);
}

void TestSafeExit::nothingToPutDownLetsGoAtOnce_data()
{
    QTest::addColumn<bool>("connect");
    QTest::addColumn<bool>("recordThenLoseTheLink");
    QTest::addColumn<size_t>("reports");
    QTest::newRow("never connected") << false << false << size_t(0);
    QTest::newRow("connected, disarmed, idle") << true << false << size_t(0);
    // Nothing can reach the bench any more; the session ends here and its report is kept.
    QTest::newRow("link lost while recording") << true << true << size_t(1);
}

void TestSafeExit::nothingToPutDownLetsGoAtOnce()
{
    QFETCH(bool, connect);
    QFETCH(bool, recordThenLoseTheLink);
    QFETCH(size_t, reports);
    VirtualBenchConfig config;
    if (recordThenLoseTheLink)
        config.faults.dropLinkAfterMs = 5'000;
    Leaving leaving(config);
    if (connect)
        QVERIFY(leaving.app.connect());
    if (recordThenLoseTheLink) {
        QVERIFY(leaving.app.arm());
        leaving.app.state().startManualRun();
        leaving.app.run(4'000);
        QVERIFY(!leaving.app.device().isConnected());
        QVERIFY(leaving.app.state().recording());
    }
    QSignalSpy standingDown(&leaving.exit, &SafeExit::standingDown);

    leaving.request();
    QCOMPARE(leaving.at.count, 1);
    QCOMPARE(leaving.waited(), qint64(0));
    QVERIFY(!leaving.at.recording);
    QCOMPARE(leaving.at.reports, reports);
    QCOMPARE(standingDown.size(), 0);
    QVERIFY(!leaving.exit.isStandingDown());
    leaving.app.run(1'000);
    QVERIFY(leaving.sentLines.filter(Leaving::putDownCommand()).isEmpty());
}

void TestSafeExit::silentBenchHoldsTheExitNoLongerThanItsDeadlineOrTheCap_data()
{
    QTest::addColumn<QStringList>("silent");
    QTest::addColumn<qint64>("atLeastMs");
    QTest::addColumn<qint64>("atMostMs");
    // The disarm's own answer deadline lets go first.
    QTest::newRow("disarm unanswered")
        << QStringList{QStringLiteral("disarm")} << qint64(5'000) << SafeExit::capMs - 1;
    // The throttle waits out its deadline, then the disarm would too: the cap cuts it short.
    QTest::newRow("throttle and disarm unanswered")
        << QStringList{QStringLiteral("set_throttle"), QStringLiteral("disarm")} << SafeExit::capMs
        << SafeExit::capMs;
}

void TestSafeExit::silentBenchHoldsTheExitNoLongerThanItsDeadlineOrTheCap()
{
    QFETCH(QStringList, silent);
    QFETCH(qint64, atLeastMs);
    QFETCH(qint64, atMostMs);
    Leaving leaving;
    QVERIFY(leaving.armAndWork(AnalyzeMode::manual));
    // Carried out but never answered, from now on.
    BenchFaults faults = leaving.app.config().faults;
    faults.silentCommands = silent;
    leaving.app.firmware().setFaults(faults);

    leaving.request();
    leaving.app.run(atLeastMs - 1);
    QCOMPARE(leaving.at.count, 0);
    leaving.app.run(atMostMs - atLeastMs + 1);
    QCOMPARE(leaving.at.count, 1);
    QVERIFY(leaving.waited() >= atLeastMs && leaving.waited() <= atMostMs);
    // The disarm was written before the exit, and the bench carried it out.
    QVERIFY(!leaving.at.sent.filter(QRegularExpression(QStringLiteral("^disarm"))).isEmpty());
    QVERIFY(!leaving.at.benchArmed);
    // The session is kept even when the disarm never came back to end it.
    QVERIFY(!leaving.at.recording);
    QCOMPARE(leaving.at.reports, size_t(1));

    leaving.app.run(20'000);
    QCOMPARE(leaving.at.count, 1);
}

void TestSafeExit::secondRequestLetsGoAtOnce()
{
    Leaving leaving;
    QVERIFY(leaving.armAndWork(AnalyzeMode::sweep));
    BenchFaults faults = leaving.app.config().faults;
    faults.lateAnswerMs = 2'000; // slow enough to be still standing down
    leaving.app.firmware().setFaults(faults);

    leaving.request();
    leaving.app.run(100);
    QVERIFY(leaving.exit.isStandingDown());
    QCOMPARE(leaving.at.count, 0);

    leaving.exit.request();
    QCOMPARE(leaving.at.count, 1);
    QVERIFY(!leaving.exit.isStandingDown());
    QVERIFY(!leaving.at.recording);
    QCOMPARE(leaving.at.reports, size_t(1));
    QVERIFY(!leaving.app.state().runs().front()->completed());

    // The stand-down goes on behind it without a second go-ahead.
    leaving.app.run(10'000);
    QCOMPARE(leaving.at.count, 1);
    QVERIFY(!leaving.app.firmware().motor().isArmed());
}

void TestSafeExit::lostDisarmHoldsTheExitAndAsksBeforeTryingAgain_data()
{
    QTest::addColumn<LeaveAnswer>("answer");
    QTest::addColumn<int>("exits");
    QTest::addColumn<bool>("armedAtTheEnd");
    QTest::newRow("disarm and leave: tried again") << LeaveAnswer::disarmAndLeave << 1 << false;
    QTest::newRow("stay") << LeaveAnswer::stay << 0 << true;
    // The operator's call, made knowing: the exit goes, and nothing says the motor is down.
    QTest::newRow("leave as it is") << LeaveAnswer::leave << 1 << true;
}

void TestSafeExit::lostDisarmHoldsTheExitAndAsksBeforeTryingAgain()
{
    QFETCH(LeaveAnswer, answer);
    QFETCH(int, exits);
    QFETCH(bool, armedAtTheEnd);
    Leaving leaving;
    LeaveAnswers questions;
    leaving.app.state().setQuestions(&questions);
    QVERIFY(leaving.armAndWork(AnalyzeMode::manual));
    BenchFaults faults;
    faults.droppedCommands = {QStringLiteral("disarm")};
    leaving.app.bench().setFaults(faults);
    QSignalSpy unconfirmed(&leaving.exit, &SafeExit::disarmUnconfirmed);

    // The first close puts the bench down without asking, and the bench loses the disarm.
    leaving.request();
    leaving.app.run(SafeExit::capMs + 1'000);
    QCOMPARE(leaving.at.count, 0);
    QCOMPARE(unconfirmed.size(), 1);
    QCOMPARE(questions.asked, 0);
    QVERIFY(!leaving.exit.isStandingDown());
    QVERIFY(leaving.app.state().armed());
    // The session ends and is kept, whatever the motor does.
    QVERIFY(!leaving.app.state().recording());
    QCOMPARE(leaving.app.state().runs().size(), size_t(1));

    // The next close asks; the bench hears commands again.
    leaving.app.bench().setFaults(BenchFaults());
    questions.answer = answer;
    leaving.request();
    leaving.app.run(2'000);
    QCOMPARE(questions.asked, 1);
    QCOMPARE(leaving.at.count, exits);
    QCOMPARE(leaving.app.firmware().motor().isArmed(), armedAtTheEnd);
    if (exits > 0)
        QCOMPARE(leaving.at.benchArmed, armedAtTheEnd);
    QCOMPARE(leaving.sentLines.filter(QRegularExpression(QStringLiteral("^disarm"))).size(),
             answer == LeaveAnswer::disarmAndLeave ? 1 : 0);
    leaving.app.state().setQuestions(nullptr);
}

void TestSafeExit::goneMidwayStillPutsTheMotorDown()
{
    AppOnVirtualBench app;
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    TaskProbe<void> throttle(app.state().setThrottle(40));
    app.run(500);
    auto exit = std::make_unique<SafeExit>(app.state(), app.clock);
    QSignalSpy mayExit(exit.get(), &SafeExit::mayExit);
    exit->request();
    QVERIFY(exit->isStandingDown());
    exit.reset();
    app.run(SafeExit::capMs * 2); // the answers and the cap all come after it
    QCOMPARE(mayExit.size(), 0);
    // What was started still puts the motor down.
    QVERIFY(!app.firmware().motor().isArmed());
}

QTEST_GUILESS_MAIN(TestSafeExit)
#include "test_safe_exit.moc"
