// --archive through the whole command line on the virtual bench: it names the archive the
// archive commands and a run's pruning use, in place of the settings' one, and leaves the
// settings as they were.

#include "cli_on_virtual_bench.h"
#include "cli_reports/report_folder_fixture.h"
#include "domain/json.h"
#include "state/report_store.h"
#include "state/run_archive.h"
#include "support/run_builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::testing::CliOnVirtualBench;

namespace {

const QString archiveKey = QStringLiteral("archive");

QString sqliteIn(const QTemporaryDir& folder, const char* name)
{
    return QStringLiteral("sqlite:") + folder.filePath(QLatin1String(name));
}

int archivedIn(const QString& archive)
{
    return RunArchive::open(ArchiveLocation::parse(archive))->count({});
}

} // namespace

class TestCliArchiveOption : public QObject {
    Q_OBJECT

private slots:
    void aRunPrunesIntoTheArchiveNamed();
    void theSettingsArchiveWithoutTheOption();
    void anArchiveThatCannotTakeTheRunIsSaidAndTheReportKept();
};

void TestCliArchiveOption::aRunPrunesIntoTheArchiveNamed()
{
    CliOnVirtualBench cli;
    QTemporaryDir archives;
    const QString settings = sqliteIn(archives, "settings.sqlite");
    const QString named = sqliteIn(archives, "named.sqlite");
    cli.preferences().setValue(archiveKey, settings);
    // The folder at its fullest, of runs older than the one about to be recorded.
    for (int i = 0; i < ReportStore::keepLimit; ++i) {
        const AnalysisRun old = testruns::emptyRun(
            AnalyzeMode::kv, testruns::startMicros - (i + 1) * testreports::hourMicros);
        QVERIFY(testreports::writeReport(
            QDir(cli.folder()).filePath(QStringLiteral("old-%1.json").arg(i)), old));
    }

    const auto result =
        cli.run({QStringLiteral("run"), QStringLiteral("sweep"), QStringLiteral("--set"),
                 QStringLiteral("step=25"), QStringLiteral("--set"), QStringLiteral("dwellTime=1"),
                 QStringLiteral("--arm"), QStringLiteral("--archive"), named});
    QVERIFY2(result.code == 0, qPrintable(result.err));

    // The run went into the archive the option named as it was saved, and so did the oldest
    // report, which it pushed out of the folder.
    QCOMPARE(cli.files(QStringLiteral("*.json")).size(), qsizetype(ReportStore::keepLimit));
    QVERIFY(!cli.files(QStringLiteral("*.json"))
                 .contains(QStringLiteral("old-%1.json").arg(ReportStore::keepLimit - 1)));
    QCOMPARE(archivedIn(named), 2);
    QCOMPARE(archivedIn(settings), 0);
    QCOMPARE(cli.preferences().value(archiveKey), settings);
}

void TestCliArchiveOption::theSettingsArchiveWithoutTheOption()
{
    CliOnVirtualBench cli;
    testreports::ReportFolder reports;
    QVERIFY(reports.isReady());
    QTemporaryDir archives;
    const QString settings = sqliteIn(archives, "settings.sqlite");
    const QString named = sqliteIn(archives, "named.sqlite");
    cli.preferences().setValue(archiveKey, settings);

    const auto imported =
        cli.run({QStringLiteral("archive"), QStringLiteral("import"), reports.path()});
    QVERIFY2(imported.code == 0, qPrintable(imported.err));
    QCOMPARE(archivedIn(settings), 3);

    const auto fromNamed = cli.run({QStringLiteral("--archive"), named, QStringLiteral("archive"),
                                    QStringLiteral("list"), QStringLiteral("--json")});
    QVERIFY2(fromNamed.code == 0, qPrintable(fromNamed.err));
    QCOMPARE(Json::parse(toStdString(fromNamed.out)).size(), size_t(0));
    const auto fromSettings =
        cli.run({QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--json")});
    QCOMPARE(Json::parse(toStdString(fromSettings.out)).size(), size_t(3));
    QCOMPARE(cli.preferences().value(archiveKey), settings);
}

// The report is on the disk, so the run succeeded; the archive's failure is still said, on the
// terminal and in the JSON, and the report waits in the folder.
void TestCliArchiveOption::anArchiveThatCannotTakeTheRunIsSaidAndTheReportKept()
{
    CliOnVirtualBench cli;
    QTemporaryDir archives;
    // The archive's folder is taken by a file: the archive cannot be created.
    QFile blocker(archives.filePath(QStringLiteral("taken")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unwritable = sqliteIn(archives, "taken/runs.sqlite");

    const auto result =
        cli.run({QStringLiteral("run"), QStringLiteral("sweep"), QStringLiteral("--set"),
                 QStringLiteral("step=25"), QStringLiteral("--set"), QStringLiteral("dwellTime=1"),
                 QStringLiteral("--arm"), QStringLiteral("--archive"), unwritable,
                 QStringLiteral("--json")});

    QVERIFY2(result.code == 0, qPrintable(result.err));
    QCOMPARE(cli.files(QStringLiteral("*.json")).size(), qsizetype(1));
    const Json answer = Json::parse(toStdString(result.out));
    QVERIFY(answer.at("report").is_string());
    QVERIFY2(answer.at("archiveError").is_string(), qPrintable(result.out));
    const QString said = toQString(answer.at("archiveError").get<std::string>());
    QVERIFY2(said.contains(QStringLiteral("taken/runs.sqlite")), qPrintable(said));
    QVERIFY2(result.err.contains(said), qPrintable(result.err));
}

QTEST_GUILESS_MAIN(TestCliArchiveOption)
#include "test_cli_archive_option.moc"
