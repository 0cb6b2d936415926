/*
 * Drives the app on a virtual bench to the points where it must ask the operator: a silent bench,
 * a forced arm, leaving with the motor armed, and a kv run that needs the propeller off.
 * HeldQuestions takes the operator's place. Each of its questions is recorded and then suspends on
 * a Completion, so a test can check what the app does while the question is open, resolve it, let
 * time run and check the outcome.
 */
#include "app_on_virtual_bench.h"
#include "domain/procedure_spec.h"
#include "protocol/device_command.h"
#include "state/disarm_unconfirmed_exception.h"
#include "state/operator_questions.h"
#include "state/virtual_bench_choice.h"
#include "transport/completion.h"

#include <algorithm>
#include <vector>

#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;
using corvane::testing::TaskProbe;

namespace {

// Holds every question until the test answers it.
class HeldQuestions : public OperatorQuestions {
public:
    QCoro::Task<SilenceAnswer> benchWentSilent() override
    {
        // Counted before the coroutine suspends, so a question shows in the count while it is
        // still unanswered.
        ++silenceAsked;
        co_return co_await silence;
    }

    QCoro::Task<bool> confirmForceArm() override
    {
        ++forceArmAsked;
        co_return co_await forceArm;
    }

    QCoro::Task<bool> confirmPropellerOff() override
    {
        ++propellerAsked;
        co_return co_await propellerOff;
    }

    QCoro::Task<LeaveAnswer> confirmLeaving(LeaveRisk risk) override
    {
        // The risk is kept, not just counted, so a test can check the reason given for asking.
        leaveRisks.push_back(risk);
        co_return co_await leaving;
    }

    int silenceAsked = 0;
    int forceArmAsked = 0;
    int propellerAsked = 0;
    std::vector<LeaveRisk> leaveRisks;
    // A test that expects the same question twice puts a new completion here in between, so that
    // the second one is held too.
    Completion<SilenceAnswer> silence;
    Completion<bool> forceArm;
    Completion<bool> propellerOff;
    Completion<LeaveAnswer> leaving;
};

VirtualBenchConfig silentTare()
{
    VirtualBenchConfig config;
    // Only the tare goes unanswered. Other commands still get their replies, which lets a test end
    // the silence by sending one of them.
    config.faults.silentCommands = {TareThrustCommand().wireName()};
    return config;
}

void leaveThreeUnanswered(AppOnVirtualBench& app)
{
    // The tares go one after another, each with 5.5 s to stay unanswered, so one call takes 16.5 s
    // of simulated time.
    for (int i = 0; i < 3; ++i) {
        TaskProbe<void> tare(app.state().tareThrust());
        app.run(5'500);
    }
}

} // namespace

// Lets a test data column carry the enum, since QTest passes its values through the meta-type
// system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(corvane::SilenceAnswer)

class TestOperatorQuestions : public QObject {
    Q_OBJECT

private slots:
    void silentBenchIsAskedAboutOnce_data();
    void silentBenchIsAskedAboutOnce();
    void forcedArmWaitsForTheOperator_data();
    void forcedArmWaitsForTheOperator();
    void leavingAsksOnlyWhenSomethingIsAtStake();
    void disarmAndDisconnectPutsTheMotorDownFirst_data();
    void disarmAndDisconnectPutsTheMotorDownFirst();
    void kvRunWaitsForThePropellerToComeOff_data();
    void kvRunWaitsForThePropellerToComeOff();
};

void TestOperatorQuestions::silentBenchIsAskedAboutOnce_data()
{
    QTest::addColumn<SilenceAnswer>("answer");
    QTest::newRow("keep waiting") << SilenceAnswer::keepWaiting;
    QTest::newRow("disconnect") << SilenceAnswer::disconnect;
}

void TestOperatorQuestions::silentBenchIsAskedAboutOnce()
{
    QFETCH(SilenceAnswer, answer);
    AppOnVirtualBench app(silentTare());
    HeldQuestions questions;
    app.state().setQuestions(&questions);
    QVERIFY(app.connect());

    leaveThreeUnanswered(app);
    QCOMPARE(questions.silenceAsked, 1);
    // Unanswered, it is not put again however long the bench stays silent.
    leaveThreeUnanswered(app);
    // Six tares have gone unanswered by now, yet the first question is still the only one.
    QCOMPARE(questions.silenceAsked, 1);

    questions.silence.resolve(answer);
    app.run(500);
    if (answer == SilenceAnswer::disconnect) {
        QVERIFY(!app.state().isConnected());
        QVERIFY(!app.state().shouldAskAboutSilence());
        return;
    }
    QVERIFY(app.state().isConnected());
    // Choosing to wait does not make the bench responsive. It only settles the question for this
    // silence.
    QVERIFY(app.state().benchUnresponsive());
    QVERIFY(!app.state().shouldAskAboutSilence());

    // Once the bench answers again, a new silence is a new question.
    questions.silence = Completion<SilenceAnswer>();
    // The reset is not among the silent commands, so its reply ends the silence.
    TaskProbe<void> reset(app.state().resetEsc());
    app.run(500);
    QVERIFY(!app.state().benchUnresponsive());
    leaveThreeUnanswered(app);
    QCOMPARE(questions.silenceAsked, 2);
    // Answered before the case ends: a question still open would keep its coroutine waiting.
    questions.silence.resolve(SilenceAnswer::keepWaiting);
    app.run(500);
    app.state().setQuestions(nullptr);
}

void TestOperatorQuestions::forcedArmWaitsForTheOperator_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("declined") << false;
    QTest::newRow("confirmed") << true;
}

void TestOperatorQuestions::forcedArmWaitsForTheOperator()
{
    QFETCH(bool, confirmed);
    AppOnVirtualBench app;
    HeldQuestions questions;
    app.state().setQuestions(&questions);
    QVERIFY(app.connect());

    TaskProbe<void> arming(app.state().arm(true));
    app.run(1'000);
    QCOMPARE(questions.forceArmAsked, 1);
    // A second has passed without an answer: the task must still be open and nothing may have been
    // armed.
    QVERIFY(!arming.finished());
    QVERIFY(!app.state().armed());

    questions.forceArm.resolve(confirmed);
    app.run(500);
    // Declining is not a failure. The task succeeds in both rows, and only the armed state tells
    // them apart.
    QVERIFY(arming.succeeded());
    QCOMPARE(app.state().armed(), confirmed);
    // The firmware's own motor is asked too, so the app's view alone cannot satisfy the test.
    QCOMPARE(app.firmware().motor().isArmed(), confirmed);

    // An arm that bypasses nothing is not asked about.
    TaskProbe<void> plain(app.state().arm());
    // In the confirmed row the motor is already armed by now, so only the number of questions is
    // checked, which holds for both rows.
    app.run(500);
    QCOMPARE(questions.forceArmAsked, 1);
    // questions is declared after app and so destroyed before it. Clearing the pointer keeps the
    // app from reaching a dead object while it is torn down.
    app.state().setQuestions(nullptr);
}

void TestOperatorQuestions::leavingAsksOnlyWhenSomethingIsAtStake()
{
    AppOnVirtualBench app;
    HeldQuestions questions;
    app.state().setQuestions(&questions);
    QVERIFY(app.connect());

    TaskProbe<bool> idleQuit(app.state().mayQuit());
    // The answer is there without any time passing: with the motor disarmed, nothing has to be
    // asked.
    QCOMPARE(idleQuit.value(), std::optional(true));
    QVERIFY(questions.leaveRisks.empty());

    QVERIFY(app.arm());
    TaskProbe<bool> staying(app.state().disconnect());
    app.run(500);
    QCOMPARE(questions.leaveRisks, std::vector{LeaveRisk::motorArmed});
    QVERIFY(!staying.finished());
    questions.leaving.resolve(LeaveAnswer::stay);
    app.run(500);
    // The result tells whether the link was left: false for staying, true for leaving.
    QCOMPARE(staying.value(), std::optional(false));
    QVERIFY(app.state().isConnected());

    questions.leaving = Completion<LeaveAnswer>();
    // Staying did not settle the matter for good. The motor is still armed, so a new attempt asks
    // again.
    TaskProbe<bool> leaving(app.state().disconnect());
    questions.leaving.resolve(LeaveAnswer::leave);
    app.run(1'000);
    QCOMPARE(leaving.value(), std::optional(true));
    QVERIFY(!app.state().isConnected());
    app.state().setQuestions(nullptr);
}

void TestOperatorQuestions::disarmAndDisconnectPutsTheMotorDownFirst_data()
{
    QTest::addColumn<bool>("disarmDropped");
    QTest::addColumn<bool>("programRunning");
    QTest::newRow("armed") << false << false;
    QTest::newRow("program running") << false << true;
    // The bench loses the disarm: the link stays, and so does the motor's armed state.
    QTest::newRow("disarm dropped") << true << false;
    QTest::newRow("disarm dropped, program running") << true << true;
}

void TestOperatorQuestions::disarmAndDisconnectPutsTheMotorDownFirst()
{
    QFETCH(bool, disarmDropped);
    QFETCH(bool, programRunning);
    AppOnVirtualBench app;
    HeldQuestions questions;
    app.state().setQuestions(&questions);
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    if (programRunning) {
        app.state().setMode(AnalyzeMode::sweep);
        app.state().startCurrentProcedure();
        app.run(2'000);
        QVERIFY(app.state().analyzing());
    }
    // Set only after arming and starting the program, so those go through undisturbed and just the
    // coming disarm is lost.
    if (disarmDropped) {
        BenchFaults faults;
        faults.droppedCommands = {DisarmCommand().wireName()};
        app.bench().setFaults(faults);
    }

    TaskProbe<bool> leaving(app.state().disconnect());
    app.run(100);
    // A running program adds no risk of its own: all four rows ask once, for the armed motor.
    QCOMPARE(questions.leaveRisks, std::vector{LeaveRisk::motorArmed});
    questions.leaving.resolve(LeaveAnswer::disarmAndLeave);
    // Long enough for either ending, including giving up on a disarm that never gets an answer.
    app.run(8'000);
    QVERIFY(leaving.finished());
    // A program stops as at the operator's stop, and keeps what it measured.
    QVERIFY(!app.state().analyzing());
    if (programRunning)
        QCOMPARE(app.state().runs().size(), size_t(1));
    if (disarmDropped) {
        // An unconfirmed disarm is reported as an exception and not as false, which would look
        // like the operator's choice to stay. The link is kept, so the motor can still be
        // commanded.
        QVERIFY(leaving.failedWith<DisarmUnconfirmedException>());
        QVERIFY(app.state().isConnected());
        QVERIFY(app.state().armed());
        QVERIFY(app.firmware().motor().isArmed());
    } else {
        QCOMPARE(leaving.value(), std::optional(true));
        QVERIFY(!app.state().isConnected());
        // Disarmed while the bench was still there to hear it, not by the link going: the
        // disarm's answer came before the link went.
        const QList<LogEntry>& logs = app.state().logs();
        // Only received lines count, so the outgoing disarm command cannot pass for its answer.
        const auto answered = std::find_if(logs.begin(), logs.end(), [](const LogEntry& line) {
            return line.level == LogLevel::rx && line.message.contains(u"\"disarm\"");
        });
        QVERIFY(answered != logs.end());
    }
    app.state().setQuestions(nullptr);
}

void TestOperatorQuestions::kvRunWaitsForThePropellerToComeOff_data()
{
    QTest::addColumn<bool>("propellerOff");
    QTest::newRow("the propeller is off") << true;
    QTest::newRow("cancelled") << false;
}

void TestOperatorQuestions::kvRunWaitsForThePropellerToComeOff()
{
    QFETCH(bool, propellerOff);
    AppOnVirtualBench app;
    HeldQuestions questions;
    AppState& state = app.state();
    state.setQuestions(&questions);
    // As the simulated radio's composition hands the window its virtual bench.
    VirtualBenchChoice& virtualBench = app.composition().virtualBench();
    virtualBench.markInUse();
    // The app calls this to take the propeller off and to put it back. It captures app by
    // reference, so app must outlive it.
    virtualBench.setPropellerHand(
        [&app](bool mounted) { app.firmware().motor().setPropellerMounted(mounted); });
    // Reads the propeller from the firmware's motor model, where the hand's effect really lands.
    const auto mounted = [&app] { return app.firmware().motor().model().propellerMounted(); };
    QVERIFY(app.connect());
    state.setMode(AnalyzeMode::kv);

    TaskProbe<ArmOutcome> starting(state.armAndStartProgram());
    app.run(1'000);
    QCOMPARE(questions.propellerAsked, 1);
    QVERIFY(!starting.finished());
    // The question comes before arming: while it is open the motor stays disarmed and the
    // propeller is still on.
    QVERIFY(!state.armed());
    QVERIFY(mounted());

    questions.propellerOff.resolve(propellerOff);
    app.run(1'000);
    // Cancelling is an outcome of its own, so the task ends with a value in both rows.
    QCOMPARE(starting.value(),
             std::optional(propellerOff ? ArmOutcome::armed : ArmOutcome::declined));
    QCOMPARE(state.analyzing(), propellerOff);
    QCOMPARE(state.armed(), propellerOff);
    QCOMPARE(mounted(), !propellerOff);
    if (!propellerOff) {
        state.setQuestions(nullptr);
        return;
    }
    // Off for the run, on again once it has ended.
    const std::optional<double> seconds =
        ProcedureSpec::of(AnalyzeMode::kv).estimateSeconds(state.procedureParams());
    QVERIFY(seconds);
    // The estimate is turned into milliseconds with a second to spare: 12.5 s would run for 13 500
    // ms. The spare second also has to cover putting the propeller back.
    app.run(qint64(*seconds * 1000) + 1'000);
    QVERIFY(!state.analyzing());
    QVERIFY(mounted());
    state.setQuestions(nullptr);
}

QTEST_GUILESS_MAIN(TestOperatorQuestions)
#include "test_operator_questions.moc"
