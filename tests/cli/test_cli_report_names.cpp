/*
 * Checks that a long test name is kept whole inside the report while the report's file name stays
 * within a byte limit, and that a name over the cap is refused before anything happens. The
 * accepted names go through two identical short sweeps, whose printed paths lead to the files to
 * examine. Cyrillic text is used because its letters take two bytes each in UTF-8, which sets byte
 * and character counts apart.
 */
#include "cli_on_virtual_bench.h"
#include "domain/report_naming.h"
#include "support/report_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using namespace corvane;
using corvane::testing::CliOnVirtualBench;
using corvane::testing::readReportFile;

namespace {

// The paths after "Report: " in the output.
QStringList reportPathsIn(const QString& out)
{
    // Without the multiline option, ^ and $ would match only at the ends of the whole output, not
    // at each line.
    static const QRegularExpression line(QStringLiteral("^Report: (.+)$"),
                                         QRegularExpression::MultilineOption);
    QStringList paths;
    for (auto match = line.globalMatch(out); match.hasNext();)
        paths << match.next().captured(1);
    return paths;
}

// The test name is one list element, so its spaces do not split it into several arguments.
QStringList shortSweepNamed(const QString& testName)
{
    return {QStringLiteral("run"),    QStringLiteral("sweep"),
            QStringLiteral("--set"),  QStringLiteral("step=50"),
            QStringLiteral("--set"),  QStringLiteral("dwellTime=1"),
            QStringLiteral("--name"), testName,
            QStringLiteral("--arm")};
}

// Repeats a ten-character piece often enough, then cuts it. For 64 that is 7 pieces, 70 characters
// cut to 64, or 122 bytes in UTF-8. A length that is a multiple of 10 ends in a space.
QString cyrillic(int length)
{
    return QStringLiteral("Пропеллер ").repeated(length / 10 + 1).left(length);
}

} // namespace

class TestCliReportNames : public QObject {
    Q_OBJECT

private slots:
    void aLongTestNameIsStoredWhole_data();
    void aLongTestNameIsStoredWhole();
    void aTestNameBeyondTheCapIsRefused();
};

void TestCliReportNames::aLongTestNameIsStoredWhole_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("testName");
    QTest::newRow("Cyrillic test name at the cap")
        << QString() << cyrillic(ReportNaming::maxTestNameLength);
    // A naming stored before the prefix field was capped.
    QTest::newRow("and a stored prefix of 300")
        << QStringLiteral("Propeller ").repeated(30) << cyrillic(ReportNaming::maxTestNameLength);
}

void TestCliReportNames::aLongTestNameIsStoredWhole()
{
    QFETCH(QString, prefix);
    QFETCH(QString, testName);
    CliOnVirtualBench cli;
    // Written straight into the preferences, as a stored naming would be. With no prefix the key
    // is left unset, so the first row runs on the default naming.
    if (!prefix.isEmpty())
        cli.preferences().setValue(
            QStringLiteral("reportNaming"),
            QString::fromStdString(ReportNaming().withPrefix(prefix).toJson().dump()));

    QStringList paths;
    // Both runs use the same name, so the file names must still differ after any shortening.
    for (int run = 0; run < 2; ++run) {
        const auto result = cli.run(shortSweepNamed(testName));
        QVERIFY2(result.code == 0, qPrintable(result.err));
        paths << reportPathsIn(result.out);
    }
    QCOMPARE(paths.size(), 2);
    QVERIFY(paths[0] != paths[1]);
    for (const QString& path : paths) {
        // encodeName gives the bytes the file system receives; counting characters would make a
        // Cyrillic name look about half as long.
        QVERIFY2(QFile::encodeName(QFileInfo(path).fileName()).size() <=
                     ReportNaming::fileNameBytes,
                 qPrintable(path));
        QVERIFY2(QFileInfo(path).fileName().startsWith(
                     prefix.isEmpty() ? QStringLiteral("Corvane_Пропеллер-")
                                      : QStringLiteral("Propeller-Propeller-")),
                 qPrintable(path));
        const std::optional<AnalysisRun> stored = readReportFile(path);
        QVERIFY2(stored, qPrintable(path));
        // Only the file name may be shortened. The name inside the report is complete, apart from
        // spaces at its ends.
        QCOMPARE(stored->name(), testName.trimmed());
    }
    QCOMPARE(cli.files(QStringLiteral("*.json")).size(), 2);
    QVERIFY(cli.files(QStringLiteral("*.jsonl")).isEmpty());

    const auto listed = cli.run({QStringLiteral("reports")});
    QCOMPARE(listed.code, 0);
    for (const QString& path : paths)
        QVERIFY2(listed.out.contains(QFileInfo(path).completeBaseName()), qPrintable(listed.out));
}

void TestCliReportNames::aTestNameBeyondTheCapIsRefused()
{
    CliOnVirtualBench cli;
    // 126 characters, well over the cap; the message must state both numbers.
    const auto result = cli.run(shortSweepNamed(cyrillic(126)));
    QCOMPARE(result.code, 2);
    QVERIFY2(result.err.contains(QStringLiteral(
                 "The test name has 126 characters, and at most 64 fit: it goes into the "
                 "report's file name, and the file system limits how long a name may be.")),
             qPrintable(result.err));
    // The refusal comes before the bench is connected and before any file is written.
    QVERIFY(!cli.bench().isConnected());
    QVERIFY(cli.files(QStringLiteral("*")).isEmpty());
}

QTEST_GUILESS_MAIN(TestCliReportNames)
#include "test_cli_report_names.moc"
