/*
 * Records a short run in each analysis mode, renders it as a PDF report in English and then in
 * Russian, and reads the file back with Poppler's command-line tools. The table of modes feeds one
 * test, which takes a recording through analysis and charts to the finished file. Expected words
 * come from the same catalogue the report is built with, so rewording a label needs no change
 * here. The English pass must come first, since the Russian one checks that the English words are
 * gone.
 */
#include "domain/run_analysis.h"
#include "l10n/figure_texts.h"
#include "l10n/program_texts.h"
#include "l10n/report_texts.h"
#include "support/poppler.h"
#include "support/recorded_program.h"
#include "ui/charts/report_charts.h"
#include "ui/export/report_pdf.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

Q_DECLARE_METATYPE(corvane::AnalyzeMode)

namespace {

// Plans a few seconds long, so the whole catalogue runs quickly under the sanitizers too.
ParamValues shortPlan(AnalyzeMode mode)
{
    switch (mode) {
    case AnalyzeMode::sweep:
        return valuesOf({{"step", WireNumber(50.0)}, {"dwellTime", WireNumber(1.0)}});
    case AnalyzeMode::step:
    case AnalyzeMode::endurance:
    case AnalyzeMode::thermal:
        return valuesOf({{"duration", WireNumber(4.0)}});
    case AnalyzeMode::ir:
        return valuesOf({{"currentSteps", WireNumber(qint64(3))}, {"dwellTime", WireNumber(1.0)}});
    case AnalyzeMode::kv:
        return valuesOf({{"steps", WireNumber(qint64(2))}});
    case AnalyzeMode::mapping:
        return valuesOf({{"step", WireNumber(50.0)}});
    case AnalyzeMode::efficiency:
        return valuesOf({{"minThrottle", WireNumber(30.0)}, {"step", WireNumber(30.0)}});
    case AnalyzeMode::manual:
        return {};
    }
    // The switch has no default label, so a compiler can warn when a new mode has no plan here;
    // running past it is undefined behaviour.
    Q_UNREACHABLE();
}

std::optional<AnalysisRun> recordShort(AnalyzeMode mode)
{
    // A manual session has no plan to shorten: it is recorded from a list of throttles, so the
    // empty values shortPlan gives for it are not used on this path.
    if (mode == AnalyzeMode::manual)
        return recordManualSession(roomyBench(), {30, 60}, 2'000);
    return recordProgram(roomyBench(), mode, shortPlan(mode));
}

// The texts of the report that come from the catalogue: the program's title, the findings'
// labels and their notes, the charts' titles, notes, axes and legends.
QStringList catalogueTexts(const S& s, const AnalysisRun& run, const RunAnalysis& analysis,
                           const std::vector<ReportChart>& charts)
{
    QStringList texts{procedureTitle(s, run.mode())};
    for (const RunFigure& figure : analysis.allFigures()) {
        texts << figureLabel(s, figure);
        if (const std::optional<QString> note = figureNote(s, figure))
            texts << *note;
    }
    for (const ReportChart& chart : charts) {
        texts << chart.title << chart.xAxis << chart.yAxis;
        if (chart.note)
            texts << *chart.note;
        for (const XySeries& series : chart.series)
            texts << series.name;
    }
    return texts;
}

} // namespace

class TestProgramPdfs : public QObject {
    Q_OBJECT

private slots:
    void reportOfEveryProgramReadsBack_data();
    void reportOfEveryProgramReadsBack();

private:
    // Shared by the rows and removed with the test object. The mode and the language in each file
    // name keep the reports apart.
    QTemporaryDir m_dir;
};

void TestProgramPdfs::reportOfEveryProgramReadsBack_data()
{
    QTest::addColumn<AnalyzeMode>("mode");
    // Relies on the enumerators running from 0 without gaps and on manual being the last: a mode
    // added after it would get no row.
    for (int index = 0; index <= int(AnalyzeMode::manual); ++index) {
        const auto mode = AnalyzeMode(index);
        QTest::newRow(qPrintable(analyzeModeName(mode))) << mode;
    }
}

void TestProgramPdfs::reportOfEveryProgramReadsBack()
{
    QFETCH(AnalyzeMode, mode);
    const std::optional<AnalysisRun> run = recordShort(mode);
    QVERIFY(run);
    QCOMPARE(run->mode(), mode);
    const RunAnalysis analysis = RunAnalysis::of(*run);
    QVERIFY(!analysis.figures.empty());
    QVERIFY(analysis.headline);

    const QString name = analyzeModeName(mode);
    // Outlives one turn of the loop, to carry the English words into the Russian pass.
    QStringList englishTexts;
    for (const S* s : {&S::english(), &S::russian()}) {
        const std::vector<ReportChart> charts = reportChartsFor(*s, *run, analysis);
        const QString path = m_dir.filePath(
            name + (s == &S::english() ? QStringLiteral("-en.pdf") : QStringLiteral("-ru.pdf")));
        ReportPdf::build(analysis, charts, *run, *s, path);

        POPPLER(info, QStringLiteral("pdfinfo"), path);
        QVERIFY2(pageCount(info) >= 1, qPrintable(info));

        POPPLER(fonts, QStringLiteral("pdffonts"), path);
        const std::optional<std::vector<PdfFontRow>> rows = fontRows(fonts);
        QVERIFY2(rows && !rows->empty(), qPrintable(fonts));
        for (const PdfFontRow& row : *rows)
            QVERIFY2(row.embedded, qPrintable(row.name));

        POPPLER(text, QStringLiteral("pdftotext"), path, QStringLiteral("-"));
        const QString flat = flatText(text);
        // The findings lead with the headline: its label and value are the table's first row,
        // the line under the heading.
        POPPLER(layout, QStringLiteral("pdftotext"), QStringLiteral("-layout"),
                QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-"));
        const QStringList lines = linesOf(layout);
        // The heading must stand alone on its line, so the same word inside a sentence is not
        // taken for it. A missing heading gives -1.
        const qsizetype heading = lines.indexOf(QRegularExpression(
            QStringLiteral("^\\s*%1\\s*$").arg(reportText(*s, ReportText::findings))));
        QVERIFY2(heading >= 0, qPrintable(layout));
        // value() gives an empty string past the last line, which fails the check below instead of
        // reading out of range. simplified() closes the wide gaps that -layout leaves between
        // columns, so label and value are one space apart.
        const QString firstRow = lines.value(heading + 1).simplified();
        QVERIFY2(
            firstRow.startsWith(flatText(figureLabel(*s, *analysis.headline) + QLatin1Char(' ') +
                                         figureDisplay(*s, *analysis.headline))),
            qPrintable(firstRow));
        const QStringList texts = catalogueTexts(*s, *run, analysis, charts);
        for (const QString& expected : texts)
            QVERIFY2(flat.contains(flatText(expected)),
                     qPrintable(expected + QStringLiteral(" in ") + flat));

        if (s == &S::english()) {
            englishTexts = texts;
            continue;
        }
        // Four Cyrillic letters in a row are more than a short unit such as г or кгс gives. Ё and
        // ё are listed because they lie outside the two letter ranges.
        QVERIFY(flat.contains(QRegularExpression(QStringLiteral("[А-Яа-яЁё]{4,}"))));
        // A text the two languages share (a unit, "KV") says nothing about the language.
        for (const QString& english : englishTexts) {
            if (!texts.contains(english))
                QVERIFY2(!flat.contains(flatText(english)), qPrintable(english));
        }
    }
}

QTEST_MAIN(TestProgramPdfs)
#include "test_program_pdfs.moc"
