#include "domain/analysis_run.h"
#include "support/report_file.h"

#include <optional>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;

namespace {

// The real `corvane` executable, with a home of its own so that it reads and writes no
// settings of the machine's user.
class CorvaneProcess {
public:
    CorvaneProcess()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.remove(QStringLiteral("LC_ALL"));
        m_process.setProcessEnvironment(environment);
        m_process.setProgram(QStringLiteral(CORVANE_CLI_EXECUTABLE));
    }

    ~CorvaneProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QProcess& process() { return m_process; }
    QString reports() const { return m_home.filePath(QStringLiteral("reports")); }

    void start(const QStringList& arguments)
    {
        m_process.setArguments(arguments);
        m_process.start();
    }

    // Reads stdout until a line matches, or the process ends.
    bool waitForLine(const QRegularExpression& pattern)
    {
        while (!m_output.contains(pattern)) {
            if (!m_process.waitForReadyRead(60'000))
                return false;
            m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        }
        return true;
    }

    void finish()
    {
        QVERIFY(m_process.waitForFinished(120'000));
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        m_errors += QString::fromUtf8(m_process.readAllStandardError());
    }

    const QString& output() const { return m_output; }
    const QString& errors() const { return m_errors; }

private:
    QTemporaryDir m_home;
    QProcess m_process;
    QString m_output;
    QString m_errors;
};

std::optional<AnalysisRun> onlyReportIn(const QString& folder)
{
    const QStringList reports = QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files);
    if (reports.size() != 1)
        return std::nullopt;
    return corvane::testing::readReportFile(QDir(folder).filePath(reports.constFirst()));
}

} // namespace

class TestCliProcess : public QObject {
    Q_OBJECT

private slots:
    void helpExplainsEveryCommand();
    void badUsageIsOneLineAndExitTwo();
    void aSeventhRunToCompareIsRefused();
    void kvRunWithoutNoPropellerIsRefused();
    void sigtermStopsTheRunDisarmsAndKeepsThePartialReport();
};

void TestCliProcess::helpExplainsEveryCommand()
{
    CorvaneProcess corvane;
    corvane.start({QStringLiteral("--help")});
    corvane.finish();
    QCOMPARE(corvane.process().exitCode(), 0);
    for (const char* command : {"scan", "run", "reports", "show", "export", "compare"})
        QVERIFY2(corvane.output().contains(QStringLiteral("  %1 ").arg(QLatin1String(command))),
                 command);

    CorvaneProcess russian;
    russian.start({QStringLiteral("run"), QStringLiteral("--help"), QStringLiteral("--lang"),
                   QStringLiteral("ru")});
    russian.finish();
    QCOMPARE(russian.process().exitCode(), 0);
    QVERIFY2(russian.output().contains(QStringLiteral("Программы:")), qPrintable(russian.output()));
}

void TestCliProcess::badUsageIsOneLineAndExitTwo()
{
    CorvaneProcess corvane;
    corvane.start({QStringLiteral("run"), QStringLiteral("sweep"), QStringLiteral("--virtual"),
                   QStringLiteral("--arm"), QStringLiteral("--set"), QStringLiteral("step=99"),
                   QStringLiteral("--reports"), corvane.reports()});
    corvane.finish();
    QCOMPARE(corvane.process().exitCode(), 2);
    QVERIFY(corvane.output().isEmpty());
    QCOMPARE(corvane.errors().count(u'\n'), 1);
    QVERIFY2(corvane.errors().startsWith(QStringLiteral("corvane: Step (step=99): Allowed")),
             qPrintable(corvane.errors()));
    QVERIFY(!QDir(corvane.reports()).exists());
}

void TestCliProcess::aSeventhRunToCompareIsRefused()
{
    CorvaneProcess corvane;
    QStringList arguments{QStringLiteral("compare")};
    for (const char* report : {"r1", "r2", "r3", "r4", "r5", "r6", "r7"})
        arguments << QLatin1String(report);
    corvane.start(arguments << QStringLiteral("--reports") << corvane.reports());
    corvane.finish();
    QCOMPARE(corvane.process().exitCode(), 2);
    QVERIFY(corvane.output().isEmpty());
    QVERIFY2(corvane.errors().contains(QStringLiteral("At most six runs")) &&
                 corvane.errors().contains(QStringLiteral("\"r7\"")),
             qPrintable(corvane.errors()));
}

void TestCliProcess::kvRunWithoutNoPropellerIsRefused()
{
    CorvaneProcess corvane;
    corvane.start({QStringLiteral("run"), QStringLiteral("kv"), QStringLiteral("--virtual-time"),
                   QStringLiteral("--arm"), QStringLiteral("--reports"), corvane.reports()});
    corvane.finish();
    QCOMPARE(corvane.process().exitCode(), 2);
    QVERIFY(corvane.output().isEmpty());
    QVERIFY2(corvane.errors().contains(QStringLiteral("without a propeller")) &&
                 corvane.errors().contains(QStringLiteral("--no-propeller")),
             qPrintable(corvane.errors()));
    // Refused before any bench was looked for: nothing ran, nothing was kept.
    QVERIFY(!QDir(corvane.reports()).exists());
}

void TestCliProcess::sigtermStopsTheRunDisarmsAndKeepsThePartialReport()
{
    CorvaneProcess corvane;
    corvane.start({QStringLiteral("run"), QStringLiteral("endurance"), QStringLiteral("--set"),
                   QStringLiteral("duration=3600"), QStringLiteral("--virtual-time"),
                   QStringLiteral("--arm"), QStringLiteral("--log"), QStringLiteral("--reports"),
                   corvane.reports()});
    // The first plain progress line: "… s of 1 h 00 m  |  …".
    QVERIFY2(corvane.waitForLine(QRegularExpression(QStringLiteral(" of 1 h 00 m  \\|"))),
             qPrintable(corvane.output()));
    corvane.process().terminate();
    corvane.finish();

    QCOMPARE(corvane.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(corvane.process().exitCode(), 130);
    QVERIFY(corvane.output().contains(QStringLiteral("Disarmed.")));
    // The disarm went to the bench, and the bench's status said disarmed.
    QVERIFY(corvane.errors().contains(QStringLiteral("\"cmd\":\"disarm\"")));
    const std::optional<AnalysisRun> kept = onlyReportIn(corvane.reports());
    QVERIFY(kept);
    QVERIFY(!kept->completed());
    QVERIFY(kept->samples().count() > 0);
    QVERIFY(kept->duration() < 3600);
    QVERIFY(QDir(corvane.reports()).entryList({QStringLiteral("*.jsonl")}, QDir::Files).isEmpty());
}

QTEST_GUILESS_MAIN(TestCliProcess)
#include "test_cli_process.moc"
