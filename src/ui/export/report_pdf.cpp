/*
 * Composes the report as a flat list of blocks and passes it on to be laid out and written. Small
 * helpers turn the run's data into rows of three cells, and ReportBuilder collects rows, headings
 * and texts in reading order. reportBlocks() decides what appears: a part with nothing to show is
 * either left out together with the space above it, or replaced by a sentence or a dash. Nothing
 * is drawn here, so the order of the calls is the order of the report.
 */
#include "report_pdf.h"

#include "domain/format_fixed.h"
#include "domain/procedure_spec.h"
#include "domain/series_stats.h"
#include "domain/steady_steps.h"
#include "domain/step_fit_check.h"
#include "flight_controller_blocks.h"
#include "l10n/chart_texts.h"
#include "l10n/condition_texts.h"
#include "l10n/figure_texts.h"
#include "l10n/formats.h"
#include "l10n/limit_texts.h"
#include "l10n/load_cell_texts.h"
#include "l10n/program_texts.h"
#include "l10n/report_texts.h"
#include "l10n/run_texts.h"
#include "l10n/step_texts.h"
#include "l10n/unit_texts.h"
#include "pdf_chart_block.h"
#include "pdf_document.h"
#include "report_blocks.h"
#include "report_palette.h"
#include "steps_table.h"

namespace corvane {

namespace {

namespace P = ReportPalette;

using Blocks = std::vector<std::unique_ptr<PdfBlock>>;
using Row = std::array<QString, 3>;

// Stands in a cell for a value that the run does not have.
const QString dash = QStringLiteral("—");

QString programTitle(const S& s, const AnalysisRun& run)
{
    return procedureTitle(s, run.mode());
}

// The number as the report file holds it: an integer without a point, a real in its shortest
// round-trip form with its point kept (5.0 stays 5.0).
QString storedNumber(const WireNumber& number)
{
    return number.isInteger() ? QString::number(number.toInt())
                              : jsonText(Json(number.toDouble())).value_or(dash);
}

// The headline first, as the report page and the results list lead with it: the one number
// the test exists for.
std::vector<Row> findingRows(const S& s, const DisplayUnits& units,
                             const std::vector<RunFigure>& figures)
{
    std::vector<Row> rows;
    for (const RunFigure& figure : figures) {
        // A figure without a note gets an empty third cell, because table rows have exactly three.
        rows.push_back({figureLabelOf(s, figure.key, figure.labelArgs, figure.label),
                        figureDisplay(s, units, figure),
                        figureNote(s, units, figure).value_or(QString())});
    }
    return rows;
}

std::vector<Row> settingRows(const S& s, const AnalysisRun& run)
{
    std::vector<Row> rows;
    // Goes through the procedure's own list, not the stored values: the rows follow the
    // procedure's order, and a stored key it does not know is not shown.
    for (const ProcedureParam& param : ProcedureSpec::of(run.mode()).params) {
        const std::optional<WireNumber> value = run.params().value(param.key);
        // A parameter the run did not store gets no row; no default is shown as if it had been
        // set.
        if (!value)
            continue;
        const QString text = storedNumber(*value) + QLatin1Char(' ') + paramUnit(s, param.unit);
        // Trimming removes the space left behind when a parameter has no unit: "5 " becomes "5".
        rows.push_back({paramLabel(s, param), text.trimmed(), QString()});
    }
    return rows;
}

std::vector<Row> recordedRows(const S& s, const DisplayUnits& units, const AnalysisRun& run)
{
    std::vector<Row> rows;
    // A series without values keeps its row, with a dash and a remark, so the reader sees that it
    // was not reported.
    for (const MetricSeries series : allMetricSeries) {
        const QString name =
            seriesLabel(s, series) + QStringLiteral(", ") + seriesUnit(s, units, series);
        const std::vector<std::optional<double>> values = valuesOf(series, run);
        const std::optional<SeriesStats> stats = SeriesStats::of(values);
        if (!stats) {
            rows.push_back({name, dash, reportText(s, ReportText::notReported)});
            continue;
        }
        // The unit stands in the first cell, and the lowest, highest and mean values all pass
        // through the same formatting in the chosen units.
        rows.push_back({name,
                        format(series, stats->min, units) + QStringLiteral(" … ") +
                            format(series, stats->max, units),
                        reportAverage(s, format(series, stats->mean, units))});
    }
    return rows;
}

// The fit over the steps that the run's program measures, to stand beside the described
// figure: "Internal resistance over the steps: 21.7 ± 0.4 mΩ (95 %, 5 steps), R² 0.998".
QString stepFitLine(const S& s, AnalyzeMode mode, const StepFitCheck& check,
                    const SteadySteps& steps)
{
    // The fit is read below without a test, so it must exist for this mode. Pass the same steps
    // that `check` was made from. Modes other than `ir` use the Kv fit.
    const std::optional<StepFit>& fit = mode == AnalyzeMode::ir ? steps.irFit() : steps.kvFit();
    // Three decimals: 0.99784 is shown as 0.998.
    return stepFitText(s, mode, check.estimate) + QStringLiteral(", R² ") +
           formatFixed(fit->rSquared, 3);
}

class ReportBuilder {
public:
    explicit ReportBuilder(const S& s) : m_s(s) {}

    void space(double height) { m_blocks.push_back(std::make_unique<SpaceBlock>(height)); }
    void add(std::unique_ptr<PdfBlock> block) { m_blocks.push_back(std::move(block)); }
    void section(const QString& heading)
    {
        // The last argument marks the text as a heading, which makes it keep with the block after
        // it.
        add(std::make_unique<TextBlock>(heading, pdfSectionStyle, pdfSectionGap, true));
    }
    void section(ReportText heading) { section(reportText(m_s, heading)); }
    void paragraph(const QString& text) { add(std::make_unique<TextBlock>(text, pdfPlainStyle)); }
    void table(const std::vector<Row>& rows)
    {
        for (auto& row : tableBlocks(rows))
            add(std::move(row));
    }
    void grid(const StepsTable& table)
    {
        // Moving the rows over moves their owning pointers, not the blocks, so the rows' pointers
        // to their header stay valid.
        for (auto& row : gridBlocks(table.header, table.rows, table.shares))
            add(std::move(row));
    }

    // Hands over the blocks and gives up the builder's own list, so it comes last.
    Blocks take() { return std::move(m_blocks); }

private:
    const S& m_s;
    Blocks m_blocks;
};

Blocks reportBlocks(const RunAnalysis& analysis, const std::vector<ReportChart>& charts,
                    const AnalysisRun& run, const S& s,
                    const FlightControllerSettings& flightController, const DisplayUnits& units)
{
    ReportBuilder report(s);
    const QString program = programTitle(s, run);
    // A run named "Test A" of a program "Sweep" gets the subtitle "Test A · Sweep"; an unnamed one
    // gets "Sweep".
    report.add(std::make_unique<TitleBlock>(
        deviceLabel(s, run),
        run.isNamed() ? run.name() + QStringLiteral(" · ") + program : program));
    if (run.interrupted()) {
        report.space(12);
        report.add(std::make_unique<WarningBlock>(reportText(s, ReportText::interrupted)));
    }
    // Tested apart from the interruption above, so a report can carry both boxes.
    if (const std::optional<QString> why = runEndText(s, units, run.endReason(), run.endLimit())) {
        report.space(12);
        report.add(std::make_unique<WarningBlock>(*why));
    }
    report.space(18);
    // A missing bench name and an empty one look the same in the report: both become a dash.
    const QString bench = run.bench().value_or(QString());
    report.add(std::make_unique<KeyFactsBlock>(std::vector<KeyFactsBlock::Fact>{
        {reportText(s, ReportText::bench), bench.isEmpty() ? dash : bench},
        {reportText(s, ReportText::run), formatStamp(s, run.startTime())},
        {reportText(s, ReportText::throttlePoints), QString::number(run.samples().count())},
        {reportText(s, ReportText::duration), formatSpan(s, run.duration())},
    }));
    const LoadCellStanding loadCell = loadCellStandingOf(run.loadCellCheck(), run.startMicros());
    // Without a check the report says nothing about the load cell. With one, the same text appears
    // as a warning box or as a plain paragraph, depending on the verdict.
    if (loadCell.check) {
        report.space(10);
        if (loadCell.warns())
            report.add(std::make_unique<WarningBlock>(loadCellReportText(s, loadCell)));
        else
            report.paragraph(loadCellReportText(s, loadCell));
    }
    report.space(18);
    report.section(ReportText::findings);
    const std::vector<RunFigure> figures = analysis.allFigures();
    if (figures.empty())
        report.paragraph(reportText(s, ReportText::noFigures));
    else
        report.table(findingRows(s, units, figures));
    // Without settled steps the whole section goes, heading and space included. `steps` lives just
    // inside this block.
    if (const SteadySteps steps = SteadySteps::of(run.samples()); !steps.isEmpty()) {
        report.space(16);
        report.section(stepText(s, StepText::settledSteps));
        // Worked out once and given to both tables, so they rest on the same coefficients.
        const PropellerCoefficients coefficients =
            PropellerCoefficients::of(steps, run.profile(), run.conditions());
        report.grid(StepsTable::of(s, steps, coefficients, units, StepsTable::Columns::readings));
        // Built even if it turns out to have no coefficient column, because its notes are printed
        // either way.
        const StepsTable derived =
            StepsTable::of(s, steps, coefficients, units, StepsTable::Columns::coefficients);
        // Beside the throttle, at least one coefficient.
        if (derived.header.size() > 1) {
            report.space(10);
            report.grid(derived);
        }
        for (const QString& note : derived.notes)
            report.add(std::make_unique<TextBlock>(note, pdfPlainStyle));
        if (const std::optional<StepFitCheck> check = StepFitCheck::of(run, analysis, steps)) {
            report.space(8);
            QString line = stepFitLine(s, run.mode(), *check, steps);
            // The percentage and the profile's Kv belong together: the second is read on the
            // strength of the first being there.
            if (check->againstProfilePercent)
                line += QStringLiteral("; ") +
                        kvAgainstProfileText(s, *check->againstProfilePercent, *check->profileKv);
            report.add(std::make_unique<TextBlock>(line, pdfPlainStyle));
            if (check->disagrees)
                report.add(std::make_unique<TextBlock>(stepFitDisagreesText(s), pdfPlainStyle));
            // Independent of the disagreement above: a fit that agrees can still bring this
            // warning.
            if (check->motorLoaded) {
                report.space(8);
                report.add(std::make_unique<WarningBlock>(motorLoadedText(s)));
            }
        }
    }
    // Depends on the mode alone, not on whether steps were found, so the steps are derived again
    // here and may be an empty list.
    if (holdsThrustCurve(run.mode())) {
        report.space(16);
        const FlightControllerTune tune =
            FlightControllerTune::of(SteadySteps::of(run.samples()).steps(), flightController);
        for (auto& block : flightControllerBlocks(s, tune, pdfSectionStyle, pdfPlainStyle))
            report.add(std::move(block));
    }
    if (const auto conditions = conditionRows(s, run, units); !conditions.empty()) {
        report.space(16);
        report.section(conditionText(s, ConditionText::title));
        std::vector<Row> rows;
        // Conditions have a label and a value; the empty third cell fits them to the common table.
        for (const auto& [label, value] : conditions)
            rows.push_back({label, value, QString()});
        report.table(rows);
    }
    report.space(16);
    report.section(ReportText::settings);
    // A run without stored parameters gets a sentence in place of an empty table under the
    // heading.
    if (run.params().isEmpty())
        report.paragraph(reportNoSettings(s, run.mode()));
    else
        report.table(settingRows(s, run));
    report.space(16);
    report.section(ReportText::recordedParameters);
    report.table(recordedRows(s, units, run));
    const QString fittedLine = chartText(s, ChartText::fittedLine);
    // A chart without points still gets its block, which then says that nothing was recorded.
    for (const ReportChart& chart : charts) {
        report.space(18);
        report.add(std::make_unique<ChartBlock>(chart, fittedLine,
                                                reportText(s, ReportText::nothingRecorded)));
    }
    return report.take();
}

} // namespace

void ReportPdf::build(const RunAnalysis& analysis, const std::vector<ReportChart>& charts,
                      const AnalysisRun& run, const S& s, const QString& path,
                      const FlightControllerSettings& flightController, const DisplayUnits& units)
{
    const QString label = deviceLabel(s, run);
    const QString program = programTitle(s, run);
    // The list of blocks is a temporary that lives until this call returns, so the blocks exist
    // through both flowing and painting. The label and the program form the title together and the
    // two sides of the running head apart. A ReportPdfException passes through to the caller.
    writePdfDocument(reportBlocks(analysis, charts, run, s, flightController, units),
                     PdfHeading{label + QStringLiteral(" — ") + program, label, program}, s, path);
}

} // namespace corvane
