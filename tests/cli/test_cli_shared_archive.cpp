// Two `corvane` processes, each with a reports folder of its own, on one archive of a private
// PostgreSQL cluster: what either puts in, the other lists, and a run both put in at once is
// kept once.

#include "cli_reports/report_folder_fixture.h"
#include "corvane_process.h"
#include "domain/iso_time.h"
#include "domain/json.h"
#include "state/archive_backends.h"

#include <algorithm>
#include <optional>
#include <unistd.h>

#include <QDir>
#include <QTcpServer>
#include <QTest>
#include <QVersionNumber>

using namespace corvane;
using namespace corvane::testreports;
using corvane::testing::CorvaneProcess;
using corvane::testing::PostgresCluster;

namespace {

// A port of 127.0.0.1 that nothing listens on now.
quint16 freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}

// The archive tests' private cluster, started again to listen on a port of 127.0.0.1 too: an
// archive's address names a host and a port, and the socket folder the cluster is made with
// is neither.
class ClusterOnPort {
public:
    ClusterOnPort()
    {
        if (!m_cluster.running()) {
            m_error = m_cluster.error();
            return;
        }
        const std::optional<ArchiveLocation> database = m_cluster.freshDatabase();
        if (!database || !m_cluster.stop()) {
            m_error = m_cluster.error();
            return;
        }
        // The host of a location the cluster gives is its folder, where its socket is.
        m_folder = database->host;
        m_database = database->database;
        m_port = freePort();
        m_running = pgCtl({QStringLiteral("-w"), QStringLiteral("-l"),
                           QDir(m_folder).filePath(QStringLiteral("server-on-port.log")),
                           QStringLiteral("-o"),
                           QStringLiteral("-c listen_addresses='127.0.0.1' -c port=%1 "
                                          "-c unix_socket_directories='%2' -c fsync=off")
                               .arg(m_port)
                               .arg(m_folder),
                           QStringLiteral("start")});
    }

    ~ClusterOnPort()
    {
        if (m_running)
            pgCtl({QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("-w"),
                   QStringLiteral("stop")});
    }

    ClusterOnPort(const ClusterOnPort&) = delete;
    ClusterOnPort& operator=(const ClusterOnPort&) = delete;

    bool running() const { return m_running; }
    const QString& error() const { return m_error; }

    // As an operator types it after --archive.
    QString archive() const
    {
        return QStringLiteral("postgresql://%1@127.0.0.1:%2/%3")
            .arg(PostgresCluster::superuser)
            .arg(m_port)
            .arg(m_database);
    }

private:
    static QString serverTool(const QString& tool)
    {
        const QDir versions(QStringLiteral("/usr/lib/postgresql"));
        QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
            return QVersionNumber::fromString(a) > QVersionNumber::fromString(b);
        });
        return found.isEmpty() ? tool : versions.filePath(found.first() + "/bin/" + tool);
    }

    // pg_ctl on the cluster's data, as the server's own user when the test runs as root.
    bool pgCtl(QStringList arguments)
    {
        arguments.prepend(QDir(m_folder).filePath(QStringLiteral("data")));
        arguments.prepend(QStringLiteral("-D"));
        QString program = serverTool(QStringLiteral("pg_ctl"));
        if (::geteuid() == 0) {
            arguments = QStringList{QStringLiteral("-u"), PostgresCluster::superuser,
                                    QStringLiteral("--"), program} +
                        arguments;
            program = QStringLiteral("runuser");
        }
        QProcess process;
        process.start(program, arguments);
        if (process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit &&
            process.exitCode() == 0)
            return true;
        m_error =
            QStringLiteral("pg_ctl failed: %1 %2")
                .arg(process.errorString(), QString::fromUtf8(process.readAllStandardError()));
        return false;
    }

    PostgresCluster m_cluster;
    QString m_folder;
    QString m_database;
    quint16 m_port = 0;
    bool m_running = false;
    QString m_error;
};

// The starts of the runs `corvane archive list --json` printed, as the index keeps them.
QStringList listedStarts(const QString& output)
{
    QStringList starts;
    for (const Json& row : Json::parse(toStdString(output)))
        starts << QString::fromStdString(row.at("started").get<std::string>());
    return starts;
}

QString startOf(const AnalysisRun& run)
{
    return formatLocalIsoMicros(run.startMicros() / 1000 * 1000);
}

} // namespace

class TestCliSharedArchive : public QObject {
    Q_OBJECT

private slots:
    void eachSeesTheOthersRuns();
};

void TestCliSharedArchive::eachSeesTheOthersRuns()
{
    ClusterOnPort cluster;
    QVERIFY2(cluster.running(), qPrintable(cluster.error()));
    const QString archive = cluster.archive();

    // The baseline sweep is in both folders: both put it in at the same time.
    CorvaneProcess first;
    CorvaneProcess second;
    QVERIFY(QDir().mkpath(first.reports()) && QDir().mkpath(second.reports()));
    QVERIFY(writeReport(QDir(first.reports()).filePath(QStringLiteral("sweep-a.json")),
                        baselineSweep()));
    QVERIFY(writeReport(QDir(first.reports()).filePath(QStringLiteral("sweep-a-2.json")),
                        laterSweep()));
    QVERIFY(writeReport(QDir(second.reports()).filePath(QStringLiteral("sweep-a.json")),
                        baselineSweep()));
    QVERIFY(
        writeReport(QDir(second.reports()).filePath(QStringLiteral("kv-1.json")), interruptedKv()));
    for (CorvaneProcess* corvane : {&first, &second})
        corvane->start({QStringLiteral("archive"), QStringLiteral("import"), corvane->reports(),
                        QStringLiteral("--archive"), archive, QStringLiteral("--json")});
    for (CorvaneProcess* corvane : {&first, &second}) {
        corvane->finish();
        QVERIFY2(corvane->process().exitCode() == 0, qPrintable(corvane->errors()));
    }
    const Json firstImport = Json::parse(toStdString(first.output()));
    const Json secondImport = Json::parse(toStdString(second.output()));
    // Four reports, three runs: exactly one of the two imports found the shared one there.
    QCOMPARE(firstImport.at("added").get<int>() + secondImport.at("added").get<int>(), 3);
    QCOMPARE(firstImport.at("alreadyThere").get<int>() + secondImport.at("alreadyThere").get<int>(),
             1);

    const QStringList all{startOf(laterSweep()), startOf(interruptedKv()),
                          startOf(baselineSweep())};
    // Each side, with its own folder, lists the other's runs beside its own.
    for (const QString& folder : {first.reports(), second.reports()}) {
        CorvaneProcess lister;
        lister.start({QStringLiteral("--archive"), archive, QStringLiteral("--reports"), folder,
                      QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--json")});
        lister.finish();
        QVERIFY2(lister.process().exitCode() == 0, qPrintable(lister.errors()));
        QCOMPARE(listedStarts(lister.output()), all);
    }
}

QTEST_GUILESS_MAIN(TestCliSharedArchive)
#include "test_cli_shared_archive.moc"
