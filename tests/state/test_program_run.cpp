// How the application runs a test program against a bench, from connection to stored report:
// the production graph (AppComposition) on the simulated radio with the default virtual
// bench, in a manual clock's time, so a minute of bench time takes a moment.

#include "app_on_virtual_bench.h"
#include "domain/analysis_run.h"
#include "domain/format_fixed.h"
#include "domain/procedure_spec.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;

class TestProgramRun : public QObject {
    Q_OBJECT

private slots:
    void sweepFromConnectionToStoredReport();
    void programEventsBecomeInfoLines_data();
    void programEventsBecomeInfoLines();
};

namespace {

// The info lines the state logged since `from`, the program's and the report's only.
QStringList programLines(const AppState& state, qsizetype from)
{
    QStringList lines;
    for (qsizetype i = from; i < state.logs().size(); ++i) {
        const LogEntry& line = state.logs()[i];
        const bool aboutTheRun = line.message.startsWith(QStringLiteral("Program ")) ||
                                 line.message.startsWith(QStringLiteral("Step ")) ||
                                 line.message.startsWith(QStringLiteral("Report saved"));
        if (aboutTheRun) {
            if (line.level != LogLevel::info)
                qWarning() << "not an info line:" << line.message;
            else
                lines.append(line.message);
        }
    }
    return lines;
}

enum class Ending { runsOut, operatorStops, limitCuts };

} // namespace

void TestProgramRun::programEventsBecomeInfoLines_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QString>("endLine");
    QTest::newRow("runs out") << Ending::runsOut << QStringLiteral("Program finished.");
    QTest::newRow("stopped") << Ending::operatorStops << QStringLiteral("Program stopped.");
    QTest::newRow("cut") << Ending::limitCuts
                         << QStringLiteral("Program cut: the thrust limit was passed.");
}

void TestProgramRun::programEventsBecomeInfoLines()
{
    QFETCH(Ending, ending);
    QFETCH(QString, endLine);

    VirtualBenchConfig config;
    if (ending == Ending::limitCuts) {
        // Far below what the sweep reaches, and only the runner's own check passes it first.
        config.profiles.front().maxThrust = 150;
    }
    AppOnVirtualBench app(config);
    AppState& state = app.state();
    QVERIFY(app.connect());
    QVERIFY(app.arm());
    state.setMode(AnalyzeMode::sweep);
    const ParamValues params = state.procedureParams();
    const ThrottleSchedule plan = ProcedureSpec::of(AnalyzeMode::sweep).schedule(params);
    const int steps = int(plan.segments().size());
    QVERIFY(steps > 2);
    const qsizetype from = state.logs().size();

    state.startCurrentProcedure();
    QVERIFY(state.analyzing());
    app.run(qint64(plan.segments().front().seconds * 1000) + 300);
    state.pauseAnalysis();
    app.run(2'000);
    state.resumeAnalysis();
    if (ending == Ending::operatorStops)
        state.stopAnalysis();
    else
        app.run(qint64(plan.seconds() * 1000) + 2'000);
    QVERIFY(!state.analyzing());

    const QStringList lines = programLines(state, from);
    QVERIFY2(lines.size() >= 6, qPrintable(lines.join(QLatin1Char('\n'))));
    // The start names the program and each of its settings with its value.
    QVERIFY(lines.front().startsWith(QStringLiteral("Program sweep started: ")));
    for (const auto& [key, value] : params.entries())
        QVERIFY2(lines.front().contains(key + QLatin1Char(' ')), qPrintable(key));
    // Each step as the run enters it, with the throttle it drives to.
    const auto stepLine = [&](int step) {
        return QStringLiteral("Step %1 of %2: throttle ").arg(step).arg(steps);
    };
    QVERIFY2(lines.at(1).startsWith(stepLine(1)), qPrintable(lines.at(1)));
    QVERIFY(lines.at(1).contains(formatFixed(plan.segments()[0].to, 1) + QStringLiteral(" %")));
    QVERIFY2(lines.at(2).startsWith(stepLine(2)), qPrintable(lines.at(2)));
    QVERIFY(lines.at(2).contains(formatFixed(plan.segments()[1].to, 1) + QStringLiteral(" %")));
    QVERIFY(lines.contains(QStringLiteral("Program paused.")));
    QCOMPARE(lines.at(lines.indexOf(QStringLiteral("Program paused.")) + 1),
             QStringLiteral("Program resumed."));
    if (ending == Ending::runsOut) {
        QVERIFY(std::any_of(lines.begin(), lines.end(),
                            [&](const QString& line) { return line.startsWith(stepLine(steps)); }));
    }
    QCOMPARE(lines.at(lines.size() - 2), endLine);
    QCOMPARE(state.reports().size(), size_t(1));
    const QString file = QFileInfo(app.reportPath(*state.reports().front())).fileName();
    QCOMPARE(lines.back(), QStringLiteral("Report saved as %1.").arg(file));
}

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
