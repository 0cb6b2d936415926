/*
 * Builds PDF reports from synthetic bench runs and reads them back with the Poppler command-line
 * tools, so the checks see what another reader would. The helpers make runs whose readings follow
 * simple formulas of the throttle, and the expected figures can be worked out by hand from those.
 * A run goes through RunAnalysis and reportChartsFor into ReportPdf::build, then pdftotext,
 * pdfinfo or pdffonts turns the file into text that is searched. The build() helpers write to one
 * path in a per-test directory, so a report has to be read before the next one is built.
 */
#include "domain/flight_controller_tune.h"
#include "domain/format_fixed.h"
#include "domain/procedure_spec.h"
#include "domain/run_analysis.h"
#include "domain/steady_steps.h"
#include "domain/step_fit_check.h"
#include "l10n/figure_texts.h"
#include "l10n/step_texts.h"
#include "support/poppler.h"
#include "ui/charts/chart_units.h"
#include "ui/charts/report_charts.h"
#include "ui/export/report_pdf.h"
#include "ui/export/report_pdf_exception.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

// Lets AnalyzeMode be a column type in runWithoutSettingsSaysWhy_data and be fetched again with
// QFETCH.
Q_DECLARE_METATYPE(corvane::AnalyzeMode)

namespace {

// A4 as Qt's writer makes it, rounded to whole points.
constexpr double pageWidth = 595;
constexpr double pageHeight = 842;
// In points, like the page size. The word boxes of the long report are held to it with half a
// point of tolerance.
constexpr double margin = 32;

// The date and time are local, and the reports are expected to print them back as 09:05 on 7 March
// 2025. The fixed moment keeps the expected headings the same from run to run.
qint64 startMicros()
{
    return AnalysisRun::microsOf(QDateTime(QDate(2025, 3, 7), QTime(9, 5)));
}

// Only the name is set, and the other fields keep their defaults. The coefficients test leans on
// that: its Ct and FM columns need a propeller diameter, which here can only come from the default
// profile. The optional return type fits the run's constructor, where std::nullopt stands for a
// run without a profile.
std::optional<MotorProfile> profileNamed(const QString& name)
{
    MotorProfile profile;
    profile.name = name;
    return profile;
}

// A straight ramp from 0 to 100 % in which the throttle changes with each sample, so no step ever
// settles and the report has no steps table. With the default 21 samples the throttle rises by 5 %
// at a time and the last sample falls at 20 × 0.05 = 1.0 s. Full throttle gives 1200 g, 20000 rpm
// and 30.5 A, and the ESC goes from 30 to 40 °C. No motor temperature is given.
AnalysisRun sweepRun(int samples = 21)
{
    const ProcedureSpec& spec = ProcedureSpec::of(AnalyzeMode::sweep);
    AnalysisRun run(AnalyzeMode::sweep, startMicros(), QStringLiteral("Bench-1"),
                    QStringLiteral("prop A"), spec.defaults(),
                    profileNamed(QStringLiteral("2207")));
    for (int i = 0; i < samples; ++i) {
        // The lower bound of 1 keeps a run of a single sample from dividing by zero; that sample
        // then sits at 0 %.
        const double throttle = 100.0 * i / std::max(1, samples - 1);
        const double current = 0.5 + throttle * 0.3;
        run.addSample({.voltage = 16.8 - current * 0.025,
                       .current = current,
                       .power = (16.8 - current * 0.025) * current,
                       .rpm = qint64(200 * throttle),
                       .thrust = 12 * throttle,
                       .escTemp = 30 + throttle / 10},
                      i * 0.05, throttle);
    }
    return run;
}

// `steps` throttles from 0 to 100 %, each held for three seconds of samples 0.1 s apart, so
// that 20 of its 30 samples settle. The thrust alternates by a gram about 12 g per percent;
// the motor has no probe.
AnalysisRun steppedRun(AnalyzeMode mode, int steps,
                       std::optional<MotorProfile> profile = profileNamed(QStringLiteral("2207")))
{
    // Takes the mode's own default settings, so the settings section has values to print for
    // whichever mode the caller picks.
    AnalysisRun run(mode, startMicros(), QStringLiteral("Bench-1"), QStringLiteral("prop A"),
                    ProcedureSpec::of(mode).defaults(), std::move(profile));
    // Counts across the steps and is not reset between them, so time keeps rising at 0.1 s a
    // sample: step 1 begins at 3.0 s, step 2 at 6.0 s.
    int sample = 0;
    for (int step = 0; step < steps; ++step) {
        const double throttle = 100.0 * step / std::max(1, steps - 1);
        // The voltage below drops by 0.025 V for each ampere, which is a source resistance of 25
        // mΩ; the IR test relies on these points lying on one line. The alternating 0.002 V adds
        // the same 0.001 V to the mean of each step, so it shifts the line without tilting it.
        const double current = 0.5 + throttle * 0.3;
        for (int i = 0; i < 30; ++i, ++sample)
            run.addSample({.voltage = 16.8 - current * 0.025 + (i % 2) * 0.002,
                           .current = current,
                           .power = (16.8 - current * 0.025) * current,
                           .rpm = qint64(200 * throttle),
                           .thrust = 12 * throttle + i % 2,
                           .escTemp = 30 + throttle / 10},
                          sample / 10.0, throttle);
    }
    return run;
}

// pdftotext keeps the no-break blanks that hold a mean to its spread.
QString plainBlanks(QString text)
{
    return text.replace(QChar(0x00a0), QLatin1Char(' '));
}

} // namespace

// Qt Test calls the private slots by name: init() runs before each test, and a slot ending in
// _data fills the table for the test it is named after. A new test therefore needs its declaration
// here under private slots, while the build() helpers stay outside them so that they are not run
// as tests.
class TestReportPdf : public QObject {
    Q_OBJECT

private slots:
    void init();
    void englishReportReadsBackInOtherReaders();
    void fontsAreEmbedded();
    void russianReportIsWhollyRussian();
    void longReportSpillsOntoNumberedPages();
    void interruptedRunCarriesTheWarning();
    void cutRunSaysWhyItStopped_data();
    void cutRunSaysWhyItStopped();
    void loadCellCheckOfTheRun_data();
    void loadCellCheckOfTheRun();
    void runWithoutProfileIsTitledSo();
    void kvFindingsLeadWithTheHeadline();
    void settingsPrintAsStored();
    void chartWithoutDataSaysSo();
    void runWithoutSettingsSaysWhy_data();
    void runWithoutSettingsSaysWhy();
    void unwritablePathFails();
    void settledStepsInBothLanguages();
    void theChosenUnitsReachEverySection();
    void conditionsAndCoefficientsInBothLanguages();
    void manyStepsBreakAcrossPagesUnderTheirHeader();
    void irRunShowsTheFitOverTheSteps();
    void kvRunComparesItsFitWithTheProfile();
    void flightControllerInBothLanguages();

private:
    // Analyses the run and makes its standard charts, then hands both to the overload below.
    QString build(const AnalysisRun& run, const S& s = S::english());
    // For tests that bring their own charts. Both overloads return the path of the written file,
    // ready to pass to a Poppler tool.
    QString build(const AnalysisRun& run, const RunAnalysis& analysis,
                  const std::vector<ReportChart>& charts, const S& s = S::english());

    // Owns the directory of the current test. Replacing the pointer deletes the previous directory
    // together with the reports in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Also runs before each data row, so a report left by one row can't be taken for the next row's.
// When the check fails, Qt Test does not go on to the test itself.
void TestReportPdf::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString TestReportPdf::build(const AnalysisRun& run, const S& s)
{
    const RunAnalysis analysis = RunAnalysis::of(run);
    return build(run, analysis, reportChartsFor(s, run, analysis), s);
}

QString TestReportPdf::build(const AnalysisRun& run, const RunAnalysis& analysis,
                             const std::vector<ReportChart>& charts, const S& s)
{
    // The name is the same for each call, so a second build within a test overwrites the first.
    // Tests that compare two reports extract the text of the first before they build the second.
    const QString path = m_dir->filePath(QStringLiteral("report.pdf"));
    ReportPdf::build(analysis, charts, run, s, path);
    return path;
}

void TestReportPdf::englishReportReadsBackInOtherReaders()
{
    const QString path = build(sweepRun());
    // POPPLER declares the variable named by its first argument and fills it with the output of
    // the tool, which is why `info` has no other declaration.
    POPPLER(info, QStringLiteral("pdfinfo"), path);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+2207 — Sweep\n"))),
             qPrintable(info));
    // Qt's writer rounds the page box to whole points.
    QVERIFY2(
        info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595 x 842 pts \\(A4\\)"))),
        qPrintable(info));
    POPPLER(text, QStringLiteral("pdftotext"), path, QStringLiteral("-"));
    // Flattened text lets an expected string run across line ends and table cells, so the phrases
    // below check neighbouring items and their order as well as their words.
    const QString flat = flatText(text);
    // The numbers follow from sweepRun(): 21 samples, the last at 1.0 s, thrust from 0 to 12 × 100
    // = 1200 g with an even spread that averages 600.0, and an ESC that starts at 30 °C. The
    // samples carry no motor temperature, so that row has to say the bench did not report it.
    for (const QString& expected :
         {QStringLiteral("2207"),
          QStringLiteral("prop A · Sweep"),
          QStringLiteral("BENCH"),
          QStringLiteral("Bench-1"),
          QStringLiteral("7 Mar 2025, 09:05"),
          QStringLiteral("THROTTLE POINTS"),
          QStringLiteral("21"),
          QStringLiteral("1.0 s"),
          QStringLiteral("Findings"),
          QStringLiteral("Max power"),
          QStringLiteral("Max current"),
          QStringLiteral("Peak efficiency"),
          QStringLiteral("Max ESC temp"),
          QStringLiteral("Started at 30.0 °C"),
          QStringLiteral("What the run was asked to do"),
          QStringLiteral("Min throttle 0.0 %"),
          QStringLiteral("Dwell time 3.0 s"),
          QStringLiteral("Recorded parameters"),
          QStringLiteral("Thrust, g 0.0 … 1200"),
          QStringLiteral("average 600.0"),
          QStringLiteral("Motor temp, °C — Not reported by the "
                         "bench in this run"),
          QStringLiteral("Thrust vs throttle"),
          QStringLiteral("Temperatures over time"),
          QStringLiteral("Both probes share the axis — they share a unit."),
          QStringLiteral("Throttle (%)"),
          QStringLiteral("ESC temp"),
          QStringLiteral("Corvane")}) {
        QVERIFY2(flat.contains(expected), qPrintable(expected + QStringLiteral(" in ") + flat));
    }
    // The findings lead with the headline, the one number the sweep exists for.
    QVERIFY2(flat.contains(QStringLiteral("Findings Max thrust 1200.0 g Max power")),
             qPrintable(flat));
}

void TestReportPdf::fontsAreEmbedded()
{
    const QString path = build(sweepRun());
    POPPLER(fonts, QStringLiteral("pdffonts"), path);
    // Holds no value when the listing could not be read as a table, so it is tested before its
    // size. At least two rows are needed because the report uses a regular and a bold face.
    const std::optional<std::vector<PdfFontRow>> rows = fontRows(fonts);
    QVERIFY2(rows && rows->size() >= 2, qPrintable(fonts));
    bool regular = false, bold = false;
    for (const PdfFontRow& row : *rows) {
        QVERIFY2(row.embedded, qPrintable(row.name));
        // A substring test, since an embedded subset carries a tag in front of the font's name.
        // The conditional below picks which of the two flags to set, so both faces must turn up
        // somewhere in the list.
        QVERIFY2(row.name.contains(QLatin1String("Roboto")), qPrintable(row.name));
        (row.name.contains(QLatin1String("Bold")) ? bold : regular) = true;
    }
    QVERIFY2(regular && bold, qPrintable(fonts));
}

void TestReportPdf::russianReportIsWhollyRussian()
{
    const QString path = build(sweepRun(), S::russian());
    POPPLER(info, QStringLiteral("pdfinfo"), path);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+2207 — Развёртка\n"))),
             qPrintable(info));
    POPPLER(text, QStringLiteral("pdftotext"), path, QStringLiteral("-"));
    const QString flat = flatText(text);
    for (const QString& expected :
         {QStringLiteral("СТЕНД"), QStringLiteral("7 мар 2025, 09:05"), QStringLiteral("Выводы"),
          QStringLiteral("Что было задано прогону"), QStringLiteral("Мин. газ 0.0 %"),
          QStringLiteral("Время выдержки 3.0 с"), QStringLiteral("Записанные параметры"),
          QStringLiteral("Тяга, г"), QStringLiteral("среднее 600.0"),
          QStringLiteral("Стенд не сообщал это показание в этом прогоне"),
          QStringLiteral("Тяга в зависимости от газа"), QStringLiteral("Температуры во времени"),
          QStringLiteral("Газ (%)")}) {
        QVERIFY2(flat.contains(expected), qPrintable(expected + QStringLiteral(" in ") + flat));
    }
    // Every finding's value with its unit in Russian.
    const RunAnalysis analysis = RunAnalysis::of(sweepRun());
    std::vector<RunFigure> figures = analysis.figures;
    // The headline is kept apart from the other figures, so it is added by hand to be checked with
    // them.
    if (analysis.headline)
        figures.push_back(*analysis.headline);
    for (const RunFigure& figure : figures) {
        const QString value = figureDisplay(S::russian(), figure);
        QVERIFY2(flat.contains(value), qPrintable(value + QStringLiteral(" in ") + flat));
        // A figure that reads the same in both languages, such as a bare number or a shared unit,
        // is rightly on the page and can't be tested for absence. Where the two differ, the
        // English form must not appear.
        if (value != figure.display)
            QVERIFY2(!flat.contains(figure.display), qPrintable(figure.display));
    }
    for (const QString& english :
         {QStringLiteral("Findings"), QStringLiteral("Recorded parameters"),
          QStringLiteral("Throttle"), QStringLiteral("average"), QStringLiteral("vs throttle")})
        QVERIFY2(!flat.contains(english), qPrintable(english));
}

void TestReportPdf::longReportSpillsOntoNumberedPages()
{
    const AnalysisRun run = sweepRun(2000);
    const RunAnalysis analysis = RunAnalysis::of(run);
    std::vector<ReportChart> charts;
    // Three copies of the standard charts force the report over several pages. The " #1" to " #3"
    // put after the titles gives the titles a mark that can be counted later.
    for (int copy = 1; copy <= 3; ++copy) {
        for (ReportChart chart : reportChartsFor(S::english(), run, analysis)) {
            chart.title += QStringLiteral(" #%1").arg(copy);
            charts.push_back(std::move(chart));
        }
    }
    const QString path = build(run, analysis, charts);
    POPPLER(info, QStringLiteral("pdfinfo"), path);
    const int pages = pageCount(info);
    // Guards the loop below: on a report of one page the running head and the page breaks would
    // hardly be tested.
    QVERIFY2(pages >= 4, qPrintable(info));
    int chartsSeen = 0;
    for (int page = 1; page <= pages; ++page) {
        const QString number = QString::number(page);
        // Reads a single page by giving the same number as first and last. The -layout option
        // keeps text at the left and right edges on one line, which the patterns for the head and
        // the foot depend on.
        POPPLER(text, QStringLiteral("pdftotext"), QStringLiteral("-layout"), QStringLiteral("-f"),
                number, QStringLiteral("-l"), number, path, QStringLiteral("-"));
        const QStringList lines = linesOf(text);
        QVERIFY(!lines.isEmpty());
        // The running head from the second page on: profile at the left, program at the right.
        const bool head = QRegularExpression(QStringLiteral("^\\s*2207\\s+Sweep\\s*$"))
                              .match(lines.first())
                              .hasMatch();
        // Works both ways: the first page must not have the running head, and the later ones must.
        QCOMPARE(head, page > 1);
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^\\s*Corvane\\s+%1\\s*/\\s*%2\\s*$").arg(page).arg(pages))
                     .match(lines.last())
                     .hasMatch(),
                 qPrintable(lines.last()));
        chartsSeen += int(text.count(QRegularExpression(QStringLiteral(" #\\d\\b"))));
    }
    // Each chart title carries one mark, so a title dropped or drawn twice at a page break changes
    // the total.
    QCOMPARE(chartsSeen, int(charts.size()));

    // Nothing runs past the margins: every word lies inside them on its page.
    POPPLER(boxes, QStringLiteral("pdftotext"), QStringLiteral("-bbox"), path, QStringLiteral("-"));
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""));
    int words = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(boxes)) {
        ++words;
        // With the margin of 32 and the half point of tolerance, x may run from 31.5 to 563.5 and
        // y from 31.5 to 810.5.
        QVERIFY2(match.captured(1).toDouble() >= margin - 0.5 &&
                     match.captured(2).toDouble() >= margin - 0.5 &&
                     match.captured(3).toDouble() <= pageWidth - margin + 0.5 &&
                     match.captured(4).toDouble() <= pageHeight - margin + 0.5,
                 qPrintable(match.captured(0)));
    }
    // Without this the test would pass when the pattern matched nothing, since the loop would have
    // no boxes to check.
    QVERIFY(words > 100);
}

void TestReportPdf::interruptedRunCarriesTheWarning()
{
    AnalysisRun run = sweepRun();
    run.setInterrupted(true);
    POPPLER(text, QStringLiteral("pdftotext"), build(run), QStringLiteral("-"));
    QVERIFY(flatText(text).contains(QStringLiteral(
        "Recovered after an interruption — the bench stopped reporting before this run reached "
        "its end, so it is shorter than the settings below ask for.")));
    // The same run without the flag must not carry the notice. The other tests of a notice use the
    // same kind of counterpart.
    POPPLER(plain, QStringLiteral("pdftotext"), build(sweepRun()), QStringLiteral("-"));
    QVERIFY(!plain.contains(QStringLiteral("Recovered")));
}

void TestReportPdf::cutRunSaysWhyItStopped_data()
{
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QString>("says");
    QTest::newRow("en") << false
                        << "Stopped: ESC temp went past the limit set for this device (limit "
                           "30.0 °C, last reading 31.4 °C, at 12 s)";
    QTest::newRow("ru") << true
                        << "Остановлено: Темп. ESC — выход за предел, заданный для этого "
                           "устройства (предел 30.0 °C, последнее показание 31.4 °C, на 12 с)";
}

void TestReportPdf::cutRunSaysWhyItStopped()
{
    QFETCH(bool, russian);
    QFETCH(QString, says);
    AnalysisRun run = sweepRun();
    run.setEndReason(RunEndReason::limitCut);
    // The limit, the last reading and the time come from this record and not from the samples: the
    // run itself lasts 1.0 s and its ESC reaches 40 °C, yet the report must say 31.4 °C at 12 s.
    run.setEndLimit(RunEndLimit{LimitCode::escTemp, 30.0, 31.4, 12.0});
    POPPLER(text, QStringLiteral("pdftotext"), build(run, russian ? S::russian() : S::english()),
            QStringLiteral("-"));
    // On failure only the first 600 characters are printed, as the notice belongs near the top of
    // the report.
    QVERIFY2(flatText(text).contains(says), qPrintable(flatText(text).left(600)));
    POPPLER(plain, QStringLiteral("pdftotext"), build(sweepRun()), QStringLiteral("-"));
    QVERIFY(!plain.contains(QStringLiteral("Stopped")));
}

void TestReportPdf::loadCellCheckOfTheRun_data()
{
    QTest::addColumn<bool>("russian");
    QTest::addColumn<double>("read");
    QTest::addColumn<QString>("says");
    // The known mass is 500 g, so a reading of 498 g gives (498 − 500) / 500 = −0.4 %, printed
    // with a true minus sign and not a hyphen. A reading of 515 g gives +3.0 %, which is past the
    // 2 % limit and brings the extra sentence.
    QTest::newRow("en") << false << 498.0 << "Load cell checked 3 days ago: −0.4 %";
    QTest::newRow("ru") << true << 498.0 << "Тензодатчик проверен 3 дня назад: −0.4 %";
    QTest::newRow("past the limit")
        << false << 515.0
        << "Load cell checked 3 days ago: +3.0 % The load cell read more than 2 % off the known "
           "mass";
}

void TestReportPdf::loadCellCheckOfTheRun()
{
    QFETCH(bool, russian);
    QFETCH(double, read);
    QFETCH(QString, says);
    AnalysisRun run = sweepRun();
    // The check took place one microsecond more than three days before the run, so its age in
    // whole days is 3. Three days are 259,200,000,000 µs, beyond 32 bits, and the LL suffix makes
    // the whole product 64 bits wide.
    run.setLoadCellCheck(
        LoadCellCheckResult{startMicros() - 3LL * 24 * 3600 * 1'000'000 - 1, 500.0, read});
    POPPLER(text, QStringLiteral("pdftotext"), build(run, russian ? S::russian() : S::english()),
            QStringLiteral("-"));
    QVERIFY2(flatText(text).contains(says), qPrintable(flatText(text).left(800)));
    POPPLER(plain, QStringLiteral("pdftotext"), build(sweepRun()), QStringLiteral("-"));
    QVERIFY(!plain.contains(QStringLiteral("Load cell")));
}

void TestReportPdf::runWithoutProfileIsTitledSo()
{
    // Bench, propeller text, settings and profile are all left empty, so this run goes through the
    // fallback for each of them.
    AnalysisRun run(AnalyzeMode::manual, startMicros(), std::nullopt, QString(), {}, std::nullopt);
    for (int i = 0; i < 50; ++i)
        run.addSample({.thrust = double(i)}, i * 0.1, i);
    const QString path = build(run);
    POPPLER(info, QStringLiteral("pdfinfo"), path);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+No profile — Manual\n"))),
             qPrintable(info));
    // Page 2 is read next for its running head, so it has to exist.
    QVERIFY(pageCount(info) >= 2);
    POPPLER(second, QStringLiteral("pdftotext"), QStringLiteral("-layout"), QStringLiteral("-f"),
            QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"), path,
            QStringLiteral("-"));
    // value(0) gives an empty string when the page has no lines, so the check fails with a message
    // where first() would not be allowed.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\s*No profile\\s+Manual\\s*$"))
                 .match(linesOf(second).value(0))
                 .hasMatch(),
             qPrintable(second));
    POPPLER(text, QStringLiteral("pdftotext"), path, QStringLiteral("-"));
    const QString flat = flatText(text);
    // The labels of the key facts, then their values: no bench gives a dash.
    QVERIFY2(flat.contains(QStringLiteral("DURATION — 7 Mar 2025, 09:05 50 4.9 s")),
             qPrintable(flat));
    QVERIFY(flat.contains(QStringLiteral(
        "This run was driven by hand: the operator set the throttle, no program did.")));
}

void TestReportPdf::kvFindingsLeadWithTheHeadline()
{
    AnalysisRun run(AnalyzeMode::kv, startMicros(), std::nullopt, QString(), {},
                    profileNamed(QStringLiteral("2207")));
    // With 16 V on the supply, 25, 50 and 75 % throttle give effective voltages of 4, 8 and 12 V.
    // The speed is 19 × 16 × throttle, so 7600, 15200 and 22800 rpm, which is 1900 rpm per volt at
    // all three points. The line is exact, hence R² 1.000 and a highest speed of 22800.
    for (const double throttle : {25.0, 50.0, 75.0})
        run.addSample({.voltage = 16.0, .rpm = qint64(19 * 16 * throttle)}, throttle, throttle);
    POPPLER(text, QStringLiteral("pdftotext"), build(run), QStringLiteral("-"));
    const QString flat = flatText(text);
    QVERIFY(flat.contains(QStringLiteral("No-load offset")));
    QVERIFY(flat.contains(QStringLiteral("Effective voltage 4.00 – 12.00 V")));
    QVERIFY(flat.contains(QStringLiteral("Max RPM 22800")));
    // The KV first, with how well its line fits, then the rest.
    QVERIFY2(flat.contains(QRegularExpression(
                 QStringLiteral("Findings Motor KV 1900\\b[^…]*R² 1\\.000 over 3 samples "
                                "No-load offset"))),
             qPrintable(flat));
    // The KV chart: its fit quality, and a legend for the measured and the fitted line.
    QVERIFY(flat.contains(QStringLiteral("R² 1.000 over 3 samples")));
    QVERIFY(flat.contains(QStringLiteral("Measured")));
    QVERIFY(flat.contains(QStringLiteral("Fitted line")));
}

void TestReportPdf::settingsPrintAsStored()
{
    ParamValues params;
    // The keys are set in an order that differs from the printed one, with one key the endurance
    // program lacks in between. An integer and a fraction are both used, and they must come out as
    // 10 and 0.5, as they were stored.
    params.set(QStringLiteral("duration"), WireNumber(qint64(10)));
    params.set(QStringLiteral("unknown"), WireNumber(3.0));
    params.set(QStringLiteral("throttle"), WireNumber(0.5));
    AnalysisRun run(AnalyzeMode::endurance, startMicros(), std::nullopt, QString(), params,
                    std::nullopt);
    run.addSample({.thrust = 100.0}, 0, 0.5);
    POPPLER(text, QStringLiteral("pdftotext"), build(run), QStringLiteral("-"));
    const QString flat = flatText(text);
    // In the program's order, not the stored one; a key the program does not have is left out.
    QVERIFY2(flat.contains(QStringLiteral("What the run was asked to do Throttle 0.5 % Duration "
                                          "10 s Recorded parameters")),
             qPrintable(flat));
    QVERIFY(!flat.contains(QStringLiteral("unknown")));
}

void TestReportPdf::chartWithoutDataSaysSo()
{
    const AnalysisRun run = sweepRun();
    ReportChart empty;
    empty.title = QStringLiteral("Nothing here");
    empty.xAxis = QStringLiteral("Across (x)");
    empty.yAxis = QStringLiteral("Up (y)");
    // A series is there but holds no points, so the chart has to look at the points and not just
    // at the number of series. Its name must not be printed either, as there is no line for a
    // legend to explain.
    empty.series = {{QStringLiteral("gone"), Qt::red, {}, 1}};
    POPPLER(text, QStringLiteral("pdftotext"), build(run, RunAnalysis::of(run), {empty}),
            QStringLiteral("-"));
    const QString flat = flatText(text);
    QVERIFY2(
        flat.contains(QStringLiteral("Nothing here Nothing was recorded for this chart. Up (y)")),
        qPrintable(flat));
    QVERIFY(flat.contains(QStringLiteral("Across (x)")));
    QVERIFY(!flat.contains(QStringLiteral("gone")));
}

void TestReportPdf::runWithoutSettingsSaysWhy_data()
{
    QTest::addColumn<AnalyzeMode>("mode");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("unsaid");
    // Both explanations are kept at hand because each row checks that one is printed and the other
    // is not. An empty set of settings means something different for a manual run than for a
    // program.
    const QString byHand = QStringLiteral(
        "This run was driven by hand: the operator set the throttle, no program did.");
    const QString older = QStringLiteral("This report was recorded before the app kept a run's "
                                         "settings, so what it was asked to do is not part of it.");
    QTest::newRow("manual") << AnalyzeMode::manual << false << byHand << older;
    QTest::newRow("manual, Russian")
        << AnalyzeMode::manual << true
        << QStringLiteral("Этот прогон вели вручную: газ задавал оператор, а не программа.")
        << QStringLiteral("до того, как приложение");
    // A sweep always has settings of its own, so finding none calls for the explanation about
    // older recordings.
    QTest::newRow("older sweep") << AnalyzeMode::sweep << false << older << byHand;
}

void TestReportPdf::runWithoutSettingsSaysWhy()
{
    QFETCH(AnalyzeMode, mode);
    QFETCH(bool, russian);
    QFETCH(QString, said);
    QFETCH(QString, unsaid);
    // The empty braces are the settings: nothing was stored, whichever mode the row names.
    AnalysisRun run(mode, startMicros(), QStringLiteral("Bench-1"), QString(), {},
                    profileNamed(QStringLiteral("2207")));
    for (int i = 0; i <= 20; ++i)
        run.addSample({.thrust = 12.0 * i}, i * 0.5, 5.0 * i);
    POPPLER(text, QStringLiteral("pdftotext"), build(run, russian ? S::russian() : S::english()),
            QStringLiteral("-"));
    const QString flat = flatText(text);
    QVERIFY2(flat.contains(said), qPrintable(flat));
    QVERIFY(!flat.contains(unsaid));
}

void TestReportPdf::unwritablePathFails()
{
    // The two folders in this path are never created, so the file can't be opened for writing.
    // ReportPdf::build is called directly because the helper writes into the directory that does
    // exist.
    const QString path = m_dir->filePath(QStringLiteral("missing/folder/report.pdf"));
    const AnalysisRun run = sweepRun();
    const RunAnalysis analysis = RunAnalysis::of(run);
    QVERIFY_THROWS_EXCEPTION(ReportPdfException,
                             ReportPdf::build(analysis, {}, run, S::english(), path));
    QVERIFY(!QFile::exists(path));
}

void TestReportPdf::settledStepsInBothLanguages()
{
    const AnalysisRun run = steppedRun(AnalyzeMode::sweep, 5);
    POPPLER(english, QStringLiteral("pdftotext"), build(run), QStringLiteral("-"));
    const QString flat = plainBlanks(flatText(english));
    // The table sits between the findings and the settings, the header a label over its unit.
    const qsizetype table = flat.indexOf(QStringLiteral("Settled steps Throttle % Thrust g"));
    QVERIFY2(table > flat.indexOf(QStringLiteral("Findings")), qPrintable(flat));
    QVERIFY(table < flat.indexOf(QStringLiteral("What the run was asked to do")));
    // The rest of the 50 % row: current 0.5 + 50 × 0.3 = 15.50 A; voltage 16.8 − 15.5 × 0.025 =
    // 16.4125 V, printed as 16.41, with a spread of 0.001 V that rounds to 0.00; power 16.4125 ×
    // 15.5 = 254.4 W; efficiency 600.5 / 254.4 = 2.36 g/W. The last number is the count of settled
    // samples.
    for (const QString& expected :
         {QStringLiteral("Voltage V"), QStringLiteral("Current A"), QStringLiteral("Power W"),
          QStringLiteral("Speed rpm"), QStringLiteral("Efficiency g/W"),
          QStringLiteral("ESC temp °C"),
          // 50 %: 20 settled samples, half of them a gram up.
          QStringLiteral("50.0 600.5 ± 0.5 16.41 ± 0.00 15.50 ± 0.00 254.4 ± 0.0 10000 ± 0 2.36 "
                         "35.0 ± 0.0 20")})
        QVERIFY2(flat.contains(expected), qPrintable(expected + QStringLiteral(" in ") + flat));
    // No step holds a motor temperature, so it has no column.
    QVERIFY(!flat.contains(QStringLiteral("Motor temp °C")));

    POPPLER(russian, QStringLiteral("pdftotext"), build(run, S::russian()), QStringLiteral("-"));
    const QString ru = plainBlanks(flatText(russian));
    QVERIFY2(ru.contains(QStringLiteral("Установившиеся ступени Газ % Тяга г")), qPrintable(ru));
    QVERIFY2(ru.contains(QStringLiteral("Уд. тяга г/Вт")), qPrintable(ru));
    QVERIFY(ru.contains(QStringLiteral("600.5 ± 0.5")));
    QVERIFY(!ru.contains(QStringLiteral("Settled")));

    // A run whose throttle never holds has no table.
    POPPLER(ramp, QStringLiteral("pdftotext"), build(sweepRun()), QStringLiteral("-"));
    QVERIFY(!ramp.contains(QStringLiteral("Settled steps")));
}

void TestReportPdf::theChosenUnitsReachEverySection()
{
    AnalysisRun run = steppedRun(AnalyzeMode::sweep, 5);
    // The fields are air temperature, air pressure, site altitude and humidity. Here the pressure
    // is given and the altitude left out; the next test does it the other way round.
    run.setConditions(TestConditions{35.0, 1000.0, std::nullopt, 60.0});
    const RunAnalysis analysis = RunAnalysis::of(run);
    const S& s = S::russian();
    // Neither unit is the one the readings are stored in, so a section that skips the conversion
    // shows up as grams or °C.
    const DisplayUnits units{ThrustUnit::kilogramForce, TemperatureUnit::fahrenheit};
    const QString path = m_dir->filePath(QStringLiteral("units.pdf"));
    // The units have to be applied in two places: chartsInUnits converts the charts before they
    // are handed over, and the last argument covers the tables and statistics. The empty braces
    // leave the flight controller settings at their defaults.
    ReportPdf::build(analysis, chartsInUnits(s, units, reportChartsFor(s, run, analysis)), run, s,
                     path, {}, units);
    POPPLER(text, QStringLiteral("pdftotext"), path, QStringLiteral("-"));
    const QString ru = plainBlanks(flatText(text));
    // The steps' table: 600.5 ± 0.5 g and 35.0 °C.
    QVERIFY2(ru.contains(QStringLiteral("Установившиеся ступени Газ % Тяга кгс")), qPrintable(ru));
    QVERIFY2(ru.contains(QStringLiteral("0.6005 ± 0.0005")), qPrintable(ru));
    QVERIFY2(ru.contains(QStringLiteral("95.0 ± 0.0")), qPrintable(ru));
    QVERIFY2(ru.contains(QStringLiteral("Уд. тяга кгс/Вт")), qPrintable(ru));
    // The statistics of the recorded columns and a chart's axis.
    QVERIFY2(ru.contains(QStringLiteral("Тяга, кгс")), qPrintable(ru));
    QVERIFY2(ru.contains(QStringLiteral("Тяга (кгс)")), qPrintable(ru));
    // The room's air and the steps' thrust in standard air.
    QVERIFY2(ru.contains(QStringLiteral("Условия испытания Температура воздуха 95.0 °F")),
             qPrintable(ru));
    QVERIFY2(ru.contains(QStringLiteral("Приведённая тяга кгс")), qPrintable(ru));
    // The gram is searched for with a blank on both sides, so the letter inside ordinary Russian
    // words does not count.
    QVERIFY2(!ru.contains(QStringLiteral(" г ")) && !ru.contains(QStringLiteral("°C")),
             qPrintable(ru));
}

void TestReportPdf::conditionsAndCoefficientsInBothLanguages()
{
    AnalysisRun run = steppedRun(AnalyzeMode::sweep, 5);
    // A hot, damp room 400 m up.
    run.setConditions(TestConditions{35.0, std::nullopt, 400.0, 60.0});
    // Taken from the run's own conditions, so the expected text follows the density model and this
    // test checks only that the report prints and uses it.
    const double density = *run.conditions()->density();
    POPPLER(english, QStringLiteral("pdftotext"), build(run), QStringLiteral("-"));
    const QString flat = plainBlanks(flatText(english));
    QVERIFY2(flat.contains(QStringLiteral("Test conditions Air temperature 35.0 °C Air pressure "
                                          "966.1 hPa, from the site altitude of 400 m Relative "
                                          "humidity 60 % Air density ") +
                           formatFixed(density, 3) + QStringLiteral(" kg/m³")),
             qPrintable(flat));
    // The coefficients' own table, under the readings', by throttle: at 50 %, 600.5 g.
    QVERIFY2(flat.contains(QStringLiteral("Throttle % Normalised thrust g Ct FM (system)")),
             qPrintable(flat));
    // Thrust grows with air density, so the reading is scaled by standard density over the room's.
    // This air is thinner than 1.225 kg/m³, and the normalised thrust is above the measured 600.5
    // g.
    QVERIFY2(flat.contains(QStringLiteral("50.0 ") + formatFixed(600.5 * 1.225 / density, 1)),
             qPrintable(flat));
    QVERIFY(flat.contains(QStringLiteral("Ct and FM at the run's air density, ") +
                          formatFixed(density, 3)));
    QVERIFY(flat.contains(QStringLiteral("FM is the whole system's (motor, ESC and propeller "
                                         "together)")));

    POPPLER(russian, QStringLiteral("pdftotext"), build(run, S::russian()), QStringLiteral("-"));
    const QString ru = plainBlanks(flatText(russian));
    QVERIFY2(ru.contains(QStringLiteral("Условия испытания Температура воздуха 35.0 °C")),
             qPrintable(ru));
    QVERIFY2(ru.contains(QStringLiteral("Газ % Приведённая тяга г Ct FM (системы)")),
             qPrintable(ru));

    // Without a profile there is no diameter: nothing but the normalised thrust, and why.
    AnalysisRun unprofiled(AnalyzeMode::sweep, run.startMicros(), run.bench(), QString(), {},
                           std::nullopt, run.samples());
    unprofiled.setConditions(run.conditions());
    POPPLER(bare, QStringLiteral("pdftotext"), build(unprofiled), QStringLiteral("-"));
    const QString plain = plainBlanks(flatText(bare));
    // The header is followed at once by 0.0, the throttle of the first row, which shows that no
    // further column stands after the thrust.
    QVERIFY2(plain.contains(QStringLiteral("Throttle % Normalised thrust g 0.0")),
             qPrintable(plain));
    QVERIFY(plain.contains(QStringLiteral("Ct and FM need the profile's propeller diameter.")));
    QVERIFY(!plain.contains(QStringLiteral("FM (system)")));
}

void TestReportPdf::manyStepsBreakAcrossPagesUnderTheirHeader()
{
    // With 101 steps the throttle of a step is 100 × step / 100, a whole percent equal to the
    // step's index. The comparison at the end relies on this.
    constexpr int steps = 101;
    const AnalysisRun run = steppedRun(AnalyzeMode::sweep, steps);
    const QString path = build(run);
    POPPLER(info, QStringLiteral("pdfinfo"), path);
    const int pages = pageCount(info);
    QVERIFY2(pages >= 3, qPrintable(info));
    const QRegularExpression header(QStringLiteral("^\\s*Throttle\\s+Thrust\\s+Voltage\\s"));
    // A step's row: its throttle, then its thrust with the spread.
    const QRegularExpression row(QStringLiteral("^\\s*(\\d+\\.\\d)\\s+\\d+(\\.\\d)? ± "));
    QList<double> throttles;
    int pagesWithRows = 0;
    for (int page = 1; page <= pages; ++page) {
        const QString number = QString::number(page);
        POPPLER(text, QStringLiteral("pdftotext"), QStringLiteral("-layout"), QStringLiteral("-f"),
                number, QStringLiteral("-l"), number, path, QStringLiteral("-"));
        qsizetype headerLine = -1, firstRow = -1;
        const QStringList lines = linesOf(plainBlanks(text));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (headerLine < 0 && header.match(lines[i]).hasMatch())
                headerLine = i;
            if (const QRegularExpressionMatch match = row.match(lines[i]); match.hasMatch()) {
                throttles << match.captured(1).toDouble();
                if (firstRow < 0)
                    firstRow = i;
            }
        }
        // A page without rows needs no header. Where there are rows, the header has to be on that
        // same page and above the first of them.
        if (firstRow < 0)
            continue;
        ++pagesWithRows;
        QVERIFY2(headerLine >= 0 && headerLine < firstRow, qPrintable(text));
    }
    // Makes sure the table really was split, as on a single page the header check would prove
    // nothing about breaks.
    QVERIFY(pagesWithRows >= 2);
    // Every step once, in order, none lost at a break.
    QCOMPARE(throttles.size(), steps);
    for (int i = 0; i < steps; ++i)
        QCOMPARE(throttles[i], double(i));
}

void TestReportPdf::irRunShowsTheFitOverTheSteps()
{
    const AnalysisRun run = steppedRun(AnalyzeMode::ir, 5);
    // The same samples are fitted here as in the report. The expected sentence is put together
    // from this estimate, so the test is about the wording and the placing; the "(95 %, 5 steps)"
    // check then pins what that wording must contain.
    const SteadySteps steps = SteadySteps::of(run.samples());
    QVERIFY(steps.internalResistance());
    POPPLER(text, QStringLiteral("pdftotext"), build(run), QStringLiteral("-"));
    const QString expected =
        QStringLiteral("Internal resistance over the steps: ") +
        fitEstimateText(S::english(), *steps.internalResistance(), 1, QStringLiteral("mΩ")) +
        QStringLiteral(", R² 1.000");
    QVERIFY2(expected.contains(QStringLiteral("(95 %, 5 steps)")), qPrintable(expected));
    QVERIFY2(flatText(text).contains(expected), qPrintable(flatText(text)));
    // The KV over the steps belongs to a KV run's report.
    QVERIFY(!text.contains(QStringLiteral("KV over the steps")));
}

void TestReportPdf::kvRunComparesItsFitWithTheProfile()
{
    std::optional<MotorProfile> profile = profileNamed(QStringLiteral("2207"));
    // The profile holds KV as text, and knownKv() gives the number used further down. The steps'
    // speed over effective voltage runs from about 5000 / 4.15 = 1205 at 25 % to 20000 / 16.04 =
    // 1247 at full throttle, so the fit is compared with a value that is near but not equal.
    profile->kv = QStringLiteral("1200");
    const AnalysisRun run = steppedRun(AnalyzeMode::kv, 5, profile);
    const SteadySteps steps = SteadySteps::of(run.samples());
    const std::optional<StepFitCheck> check = StepFitCheck::of(run, RunAnalysis::of(run), steps);
    // Both optionals are needed below: the percentage exists only when the fit could be compared
    // with a profile's KV.
    QVERIFY(check && check->againstProfilePercent);
    POPPLER(text, QStringLiteral("pdftotext"), build(run), QStringLiteral("-"));
    const QString flat = flatText(text);
    const QString against =
        kvAgainstProfileText(S::english(), *check->againstProfilePercent, *check->profileKv);
    QVERIFY2(against.endsWith(
                 QStringLiteral(" % against the profile's %1 KV").arg(*run.profile()->knownKv())),
             qPrintable(against));
    QVERIFY2(flat.contains(QStringLiteral("KV over the steps: ")) && flat.contains(against),
             qPrintable(flat));
    // The remark about a loaded motor must be printed exactly when the check finds one, so the
    // test holds for either result.
    QCOMPARE(flat.contains(QStringLiteral("The motor was loaded")), check->motorLoaded);
}

void TestReportPdf::flightControllerInBothLanguages()
{
    // Thrust straight in the throttle: already linear, and a 1 kg quad hovers on 250 g a motor.
    const AnalysisRun run = steppedRun(AnalyzeMode::sweep, 21);
    FlightControllerSettings settings;
    // Only the weight is set, in grams. The 250 g a motor expected below also depends on the
    // default settings sharing it among four motors.
    settings.allUpWeight = 1000;
    const FlightControllerTune tune =
        FlightControllerTune::of(SteadySteps::of(run.samples()).steps(), settings);
    // The hover value is dereferenced below and exists only when the tune could place the hover
    // thrust on the curve.
    QVERIFY(tune.hoverActuator);
    const RunAnalysis analysis = RunAnalysis::of(run);
    const QString path = m_dir->filePath(QStringLiteral("tuned.pdf"));
    ReportPdf::build(analysis, reportChartsFor(S::english(), run, analysis), run, S::english(),
                     path, settings);
    POPPLER(english, QStringLiteral("pdftotext"), path, QStringLiteral("-"));
    const QString flat = plainBlanks(flatText(english));
    // The card has to come after the steps it is worked out from and before the settings; a card
    // that was not printed gives −1 and fails the first comparison.
    const qsizetype card = flat.indexOf(QStringLiteral("For the flight controller"));
    QVERIFY2(card > flat.indexOf(QStringLiteral("Settled steps")), qPrintable(flat));
    QVERIFY(card < flat.indexOf(QStringLiteral("What the run was asked to do")));
    for (const QString& expected :
         {QStringLiteral("All-up weight (g) 1000 Aircraft and controller"),
          QStringLiteral("MOT_THST_EXPO 0.000 (spread 0.0 g) ArduPilot"),
          QStringLiteral("MOT_THST_HOVER ") + formatFixed(*tune.hoverActuator, 4),
          QStringLiteral("THR_MDL_FAC 0.00 PX4"),
          QStringLiteral("Thrust 250 g At hover, one motor"),
          QStringLiteral("The current is one motor's, measured on the bench's supply."),
          QStringLiteral("Thrust over the actuator"), QStringLiteral("Actuator (%)")})
        QVERIFY2(flat.contains(expected), qPrintable(expected + QStringLiteral(" in ") + flat));

    // build() passes no flight controller settings, so the weight is unknown. The card is still
    // printed, but asks for the weight in place of the hover figures.
    POPPLER(russian, QStringLiteral("pdftotext"), build(run, S::russian()), QStringLiteral("-"));
    const QString ru = plainBlanks(flatText(russian));
    QVERIFY2(ru.contains(QStringLiteral("Для полётного контроллера")), qPrintable(ru));
    QVERIFY(ru.contains(QStringLiteral("Укажите взлётную массу")));
    QVERIFY(!ru.contains(QStringLiteral("For the flight controller")));

    // An IR run holds no thrust curve.
    POPPLER(ir, QStringLiteral("pdftotext"), build(steppedRun(AnalyzeMode::ir, 5)),
            QStringLiteral("-"));
    QVERIFY(!ir.contains(QStringLiteral("For the flight controller")));
}

// Starts a GUI application object before the tests, which Qt needs for fonts and text drawing; the
// guiless variant would not do here. The moc output is included below because the Q_OBJECT class
// is defined in this source and not in a header.
QTEST_MAIN(TestReportPdf)
#include "test_report_pdf.moc"
