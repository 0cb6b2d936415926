/*
 * Exports comparisons of made-up sweeps to PDF and checks the file, the chart colours and the
 * outcome reported when no file is produced. Three synthetic runs go into a RunSet,
 * comparePdfContentOf turns the set into page content, and CompareExport writes that content to
 * the path a fake save dialog hands back. The main case reads the file back through pdftotext,
 * while the colour case stops at the content and exports nothing.
 */
#include "l10n/compare_texts.h"
#include "l10n/program_texts.h"
#include "l10n/step_texts.h"
#include "support/poppler.h"
#include "support/run_builder.h"
#include "ui/export/compare_export.h"
#include "ui/export/file_dialogs.h"
#include "ui/screens/compare/compare_pdf_content.h"
#include "ui/screens/compare/run_set.h"
#include "ui/screens/compare/run_set_charts.h"
#include "ui/theme/run_colours.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <qcoro/qcorotask.h>

using namespace corvane;
using namespace corvane::testing;

namespace {

// 86,400,000,000 does not fit in 32 bits; the qint64 on the first factor makes the whole product
// 64-bit.
constexpr qint64 dayMicros = qint64(24) * 3600 * 1000 * 1000;

// Answers the save dialog with a set path, or none.
class FakeDialogs final : public FileDialogs {
public:
    // Left empty, it plays a user who closes the dialog without choosing a file.
    std::optional<QString> answer;
    QString offeredName;

    std::optional<QString> saveFileName(QWidget*, const QString&, const QString& suggestedName,
                                        const QString&) override
    {
        // Kept even when the answer is empty, so the cancelled case can still check which name was
        // proposed.
        offeredName = suggestedName;
        return answer;
    }
    std::optional<QString> openFileName(QWidget*, const QString&, const QString&) override
    {
        return std::nullopt;
    }
};

// A sweep held at 30, 60 and 90 % long enough to settle, its thrust `scale` grams a percent.
AnalysisRun heldSweep(double scale, qint64 start)
{
    testruns::Samples samples;
    // The readings agree with each other: power is 16 V times throttle / 5. At 30 % and a scale of
    // 10 a sample has 6 A, 96 W, 6000 rpm and 300 g.
    for (const double throttle : {30.0, 60.0, 90.0}) {
        for (int i = 0; i < 30; ++i)
            samples.push_back({TelemetryData{.voltage = 16.0,
                                             .current = throttle / 5,
                                             .power = throttle * 3.2,
                                             .rpm = qint64(throttle * 200),
                                             .thrust = throttle * scale},
                               throttle});
    }
    return testruns::runOf(AnalyzeMode::sweep, samples, start);
}

// Three sweeps a day apart, each pulling harder than the one before.
RunSet threeSweeps()
{
    std::vector<StoredRun> runs;
    // Scales 10, 11 and 12 reach 900, 990 and 1080 g at 90 %, so thrust differs from run to run.
    for (int i = 0; i < 3; ++i)
        runs.push_back(std::make_shared<const AnalysisRun>(
            heldSweep(10.0 + i, testruns::startMicros + i * dayMicros)));
    return RunSet(std::move(runs));
}

// Runs one export to its end. waitFor does not return before the coroutine finishes, so the local
// dialogs and exporter outlive their use in it. The fake dialog answers with `path` whatever name
// it is offered, so a.pdf does not decide where the file goes.
ExportOutcome saved(const ComparePdfContent& content, const QString& path, const S& s)
{
    FakeDialogs dialogs;
    dialogs.answer = path;
    CompareExport exporter(dialogs);
    return QCoro::waitFor(
        exporter.save(nullptr, content, QStringLiteral("a.pdf"), std::nullopt, s));
}

} // namespace

class TestComparePdf : public QObject {
    Q_OBJECT

private slots:
    void readsBackWithEveryRun_data();
    void readsBackWithEveryRun();
    void chartsTakeThePapersColours();
    void aCancelledDialogWritesNothing();
    void anUnwritablePathFailsAndLeavesNothing();
};

void TestComparePdf::readsBackWithEveryRun_data()
{
    QTest::addColumn<bool>("russian");
    QTest::newRow("English") << false;
    QTest::newRow("Russian") << true;
}

void TestComparePdf::readsBackWithEveryRun()
{
    QFETCH(bool, russian);
    const S& s = russian ? S::russian() : S::english();
    const RunSet runs = threeSweeps();
    // Deletes itself and the PDF when the test returns, so it must stay in scope until the file
    // has been read back.
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("compare.pdf"));
    const ComparePdfContent content =
        comparePdfContentOf(s, runs, runSetChartsFor(s, runs), DisplayUnits{});
    const ExportOutcome outcome = saved(content, path, s);
    QCOMPARE(outcome.kind, ExportOutcome::Kind::saved);
    QCOMPARE(outcome.path, path);

    POPPLER(text, QStringLiteral("pdftotext"), path, QStringLiteral("-"));
    const QString flat = flatText(text);
    QVERIFY2(flat.contains(compareTitle(s, modeLabel(s, AnalyzeMode::sweep))), qPrintable(flat));
    QVERIFY(flat.contains(compareRunsTitle(s, 3)));
    QVERIFY(flat.contains(compareRunCaption(s, 3)));
    QVERIFY(flat.contains(compareFiguresTitle(s)));
    QVERIFY(flat.contains(compareSameThrust(s)));
    QVERIFY(flat.contains(stepText(s, StepText::sameThrottle)));
    QVERIFY(flat.contains(compareSettingsTitle(s)));
    // Each run's column head, and the baseline's headline figure beside the others'.
    for (size_t i = 0; i < runs.size(); ++i)
        QVERIFY2(flat.contains(flatText(runs.labelOf(s, i))), qPrintable(runs.labelOf(s, i)));
    // The last delta of the first figure. Its relative text is dereferenced below, so the runs
    // must differ in a way that gives this figure one.
    const FigureDelta& headline = runs.figures().front().againstBaseline.back();
    QVERIFY2(flat.contains(headline.numberA), qPrintable(headline.numberA));
    QVERIFY2(flat.contains(headline.numberB), qPrintable(headline.numberB));
    QVERIFY(flat.contains(*headline.relativeText()));
}

void TestComparePdf::chartsTakeThePapersColours()
{
    RunSet runs = threeSweeps();
    // The index counts from zero, so this is the sweep with scale 12. The series should then come
    // in the order 2, 0, 1: the baseline first, the others in their old order.
    runs.makeBaseline(2);
    const ComparePdfContent content = comparePdfContentOf(
        S::english(), runs, runSetChartsFor(S::english(), runs), DisplayUnits{});
    QVERIFY(!content.charts.empty());
    for (const ReportChart& chart : content.charts) {
        // QCOMPARE leaves the test on a mismatch, so the indexes below are reached only when three
        // series exist.
        QCOMPARE(chart.series.size(), size_t(3));
        // The third run leads as the baseline and keeps its colour.
        QCOMPARE(chart.series[0].color, RunColours::onPaper(2));
        QCOMPARE(chart.series[1].color, RunColours::onPaper(0));
        QCOMPARE(chart.series[2].color, RunColours::onPaper(1));
    }
}

void TestComparePdf::aCancelledDialogWritesNothing()
{
    const RunSet runs = threeSweeps();
    FakeDialogs dialogs;
    CompareExport exporter(dialogs);
    const ExportOutcome outcome = QCoro::waitFor(
        exporter.save(nullptr, comparePdfContentOf(S::english(), runs, {}, DisplayUnits{}),
                      QStringLiteral("sweep-compare.pdf"), std::nullopt, S::english()));
    QCOMPARE(outcome.kind, ExportOutcome::Kind::cancelled);
    QCOMPARE(dialogs.offeredName, QStringLiteral("sweep-compare.pdf"));
}

void TestComparePdf::anUnwritablePathFailsAndLeavesNothing()
{
    const RunSet runs = threeSweeps();
    QTemporaryDir folder;
    // The test creates the temporary folder but not missing/folder beneath it. The export is
    // expected to report that with a message, not to create the folders.
    const QString path = QDir(folder.path()).filePath(QStringLiteral("missing/folder/compare.pdf"));
    const ExportOutcome outcome =
        saved(comparePdfContentOf(S::english(), runs, {}, DisplayUnits{}), path, S::english());
    QCOMPARE(outcome.kind, ExportOutcome::Kind::failed);
    QVERIFY(!outcome.message.isEmpty());
    QVERIFY(!QFile::exists(path));
}

// The class has Q_OBJECT and is defined in a .cpp file, so its moc output is included here, after
// the definition it depends on.
QTEST_MAIN(TestComparePdf)
#include "test_compare_pdf.moc"
