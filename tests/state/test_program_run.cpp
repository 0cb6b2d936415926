// How the application runs a test program against a bench, from connection to stored report:
// the production graph (AppComposition) on the simulated radio with the default virtual
// bench, in a manual clock's time, so a minute of bench time takes a moment.

#include "app_on_virtual_bench.h"
#include "domain/analysis_run.h"
#include "domain/procedure_spec.h"

#include <algorithm>

#include <QFile>
#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;

class TestProgramRun : public QObject {
    Q_OBJECT

private slots:
    void sweepFromConnectionToStoredReport();
};

void TestProgramRun::sweepFromConnectionToStoredReport()
{
    AppOnVirtualBench app;
    AppState& state = app.state();

    // 1. Connecting: the state asks for the bench's profiles and its active one.
    QCOMPARE(state.programStage(), ProgramStage::blocked);
    QVERIFY(app.connect());
    QCOMPARE(state.activeProfileName(), std::optional(app.config().activeProfile));
    QCOMPARE(state.activeProfile()->name, app.config().activeProfile);

    // 2. Arming: the button sends the command; the bench's status words say armed.
    QVERIFY(app.arm());

    // 3. The program screen: pick the sweep, keep its defaults, name the test, start.
    state.setMode(AnalyzeMode::sweep);
    state.setTestName(QStringLiteral("  prop A  "));
    QVERIFY(state.procedureReady());
    QCOMPARE(state.programStage(), ProgramStage::ready);
    const double planSeconds =
        *ProcedureSpec::of(AnalyzeMode::sweep).estimateSeconds(state.procedureParams());
    state.startCurrentProcedure();
    QVERIFY(state.recording());
    QVERIFY(state.analyzing());
    QCOMPARE(state.runTask()->status(), RunTaskStatus::running);
    QCOMPARE(state.programStage(), ProgramStage::running);
    QCOMPARE(state.runTask()->expectedSeconds(), std::optional(planSeconds));

    // 4. Halfway the runner has raised the throttle along the plan and samples come in.
    app.run(qint64(planSeconds * 500));
    QVERIFY(state.throttlePercent() > 20);
    QVERIFY(state.runTask()->sampleCount() > 100);

    // 5. The plan runs out: the run ends finished, the motor stays armed at idle.
    app.run(qint64(planSeconds * 500) + 1'000);
    QVERIFY(!state.recording());
    QVERIFY(!state.analyzing());
    QCOMPARE(state.runTask()->status(), RunTaskStatus::finished);
    QCOMPARE(state.programStage(), ProgramStage::finished);
    QVERIFY(state.armed());
    QCOMPARE(state.throttlePercent(), state.armThrottlePercent());
    QCOMPARE(state.limitStop(), std::nullopt);

    // 6. The run is listed and stored as a report; its journal is gone.
    QCOMPARE(state.reports().size(), size_t(1));
    const ListedReport run = state.reports().front();
    QVERIFY(run->completed());
    QVERIFY(run->sampleCount() > size_t(planSeconds * 15));
    QVERIFY(app.files(QStringLiteral("*.jsonl")).isEmpty());

    QFile file(app.reportPath(*run));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::optional<AnalysisRun> stored =
        AnalysisRun::fromJsonText(file.readAll().toStdString());
    QVERIFY(stored);
    QCOMPARE(stored->mode(), AnalyzeMode::sweep);
    QCOMPARE(stored->name(), QStringLiteral("prop A"));
    QCOMPARE(stored->bench(), std::optional(app.config().advertisedName()));
    QCOMPARE(stored->params(), ProcedureSpec::of(AnalyzeMode::sweep).defaults());
    QCOMPARE(stored->profile(), state.activeProfile());
    QVERIFY(stored->completed());
    QCOMPARE(stored->samples().count(), run->sampleCount());
    const std::vector<double>& throttle = stored->samples().throttle;
    QCOMPARE(throttle.front(), state.armThrottlePercent());
    QVERIFY(*std::max_element(throttle.begin(), throttle.end()) > 90);

    // 7. The next start finds it in the folder.
    app.restart();
    QCOMPARE(app.state().reports().size(), size_t(1));
    QCOMPARE(app.state().reports().front()->id(), run->id());
}

QTEST_GUILESS_MAIN(TestProgramRun)
#include "test_program_run.moc"
