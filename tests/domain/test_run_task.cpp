/*
 * Checks how far along a run task is and which status it has. The first pair of slots gives the
 * constructor a status and asks for the fraction done; the second lets derive work out the status
 * from an optional end status, the elapsed time and the expected length.
 */
#include "domain/run_task.h"

#include <QTest>

using namespace corvane;

Q_DECLARE_METATYPE(RunTaskStatus)
Q_DECLARE_METATYPE(std::optional<RunTaskStatus>)
Q_DECLARE_METATYPE(std::optional<double>)

class TestRunTask : public QObject {
    Q_OBJECT

private slots:
    void fraction_data();
    void fraction();
    void derivedStatus_data();
    void derivedStatus();
};

void TestRunTask::fraction_data()
{
    QTest::addColumn<RunTaskStatus>("status");
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<std::optional<double>>("expected");
    QTest::addColumn<std::optional<double>>("fraction");
    using enum RunTaskStatus;
    // Serves both as an input, a run of unknown length, and as the expected answer, no fraction to
    // show.
    const std::optional<double> unknown;
    QTest::newRow("running halfway")
        << running << 15.0 << std::optional(30.0) << std::optional(0.5);
    QTest::newRow("running, unknown length") << running << 15.0 << unknown << unknown;
    // A length of zero is treated like an unknown one, which keeps the division by it from taking
    // place.
    QTest::newRow("running, zero length") << running << 15.0 << std::optional(0.0) << unknown;
    // 45 of 30 seconds would be 1.5; the result is held at 1.
    QTest::newRow("overrun clamps to 1")
        << overrun << 45.0 << std::optional(30.0) << std::optional(1.0);
    // The finished status alone gives 1. The times would say 10 / 30, and the next row has no
    // length to divide by.
    QTest::newRow("finished early is still 1")
        << finished << 10.0 << std::optional(30.0) << std::optional(1.0);
    QTest::newRow("finished, unknown length") << finished << 10.0 << unknown << std::optional(1.0);
    // A stopped task is still measured: 6 / 30 = 0.2. Without a length it reports 0, where a
    // running one reports nothing.
    QTest::newRow("stopped keeps its progress")
        << stopped << 6.0 << std::optional(30.0) << std::optional(0.2);
    QTest::newRow("stopped, unknown length is 0")
        << stopped << 6.0 << unknown << std::optional(0.0);
}

void TestRunTask::fraction()
{
    QFETCH(RunTaskStatus, status);
    QFETCH(double, elapsed);
    QFETCH(std::optional<double>, expected);
    QFETCH(std::optional<double>, fraction);
    QCOMPARE(RunTask(AnalyzeMode::sweep, status, elapsed, 10, expected).fraction(), fraction);
}

void TestRunTask::derivedStatus_data()
{
    QTest::addColumn<std::optional<RunTaskStatus>>("endStatus");
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<std::optional<double>>("expected");
    QTest::addColumn<RunTaskStatus>("status");
    // No end status means the task is still going, and only then do the times decide between
    // running and overrun.
    const std::optional<RunTaskStatus> live;
    // Reaching the planned length exactly is not yet an overrun; the comparison is strict.
    QTest::newRow("within the plan")
        << live << 30.0 << std::optional(30.0) << RunTaskStatus::running;
    QTest::newRow("past the plan") << live << 45.0 << std::optional(30.0) << RunTaskStatus::overrun;
    // Without an expected length there is nothing to run over, however long it takes.
    QTest::newRow("manual never overruns")
        << live << 4000.0 << std::optional<double>() << RunTaskStatus::running;
    // 45 of 30 seconds would be an overrun, but an end status that is given wins over the times.
    QTest::newRow("ended keeps its end") << std::optional(RunTaskStatus::stopped) << 45.0
                                         << std::optional(30.0) << RunTaskStatus::stopped;
}

void TestRunTask::derivedStatus()
{
    QFETCH(std::optional<RunTaskStatus>, endStatus);
    QFETCH(double, elapsed);
    QFETCH(std::optional<double>, expected);
    QFETCH(RunTaskStatus, status);
    const RunTask task = RunTask::derive(AnalyzeMode::kv, endStatus, elapsed, 7, expected);
    QCOMPARE(task.status(), status);
    // Compares whole tasks, so derive must also hand on mode, times and the fourth argument
    // unchanged.
    QCOMPARE(task, RunTask(AnalyzeMode::kv, status, elapsed, 7, expected));
}

QTEST_GUILESS_MAIN(TestRunTask)
#include "test_run_task.moc"
