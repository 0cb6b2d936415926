// Two `corvane` processes, each with a reports folder of its own, on one archive of a private
// PostgreSQL cluster: what either puts in, the other lists, and a run both put in at once is
// kept once.

#include "cli_reports/report_folder_fixture.h"
#include "corvane_process.h"
#include "domain/iso_time.h"
#include "domain/json.h"
#include "state/archive_backends.h"

#include <optional>

#include <QDir>
#include <QTest>

using namespace corvane;
using namespace corvane::testreports;
using corvane::testing::CorvaneProcess;
using corvane::testing::PostgresCluster;

namespace {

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
    PostgresCluster cluster;
    QVERIFY2(cluster.running(), qPrintable(cluster.error()));
    const std::optional<ArchiveLocation> database = cluster.freshDatabase();
    QVERIFY2(database, qPrintable(cluster.error()));
    // As an operator types it after --archive: a host and a port, not the cluster's socket.
    const QString archive = cluster.tcpLocationOf(database->database).text();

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
