/*
 * Lays out a flight controller tune as a heading, one three-column table, notes and an optional
 * chart. The table's rows are first collected from five sources, each row carrying its group's
 * name in the third column, and are turned into blocks in a single call, so all groups share one
 * table. The caller supplies the text styles and owns the returned blocks.
 */
#include "flight_controller_blocks.h"

#include "l10n/chart_texts.h"
#include "l10n/report_texts.h"
#include "l10n/tune_texts.h"
#include "pdf_chart_block.h"
#include "report_blocks.h"
#include "ui/charts/flight_controller_chart.h"

namespace corvane {

namespace {

using Row = std::array<QString, 3>;

// A weight of zero or less counts as not given, as does an empty capacity; both show a dash. The
// motor count is printed as it stands.
std::vector<TuneRow> inputRows(const S& s, const FlightControllerSettings& settings)
{
    const QString dash = QStringLiteral("—");
    return {
        {tuneText(s, TuneText::allUpWeight),
         settings.allUpWeight > 0 ? QString::number(settings.allUpWeight) : dash},
        {tuneText(s, TuneText::motors), QString::number(settings.motors)},
        {tuneText(s, TuneText::capacity),
         settings.capacity ? QString::number(*settings.capacity) : dash},
    };
}

// Appends to `rows`, so the order of the calls is the order of the groups on paper.
void addRows(std::vector<Row>& rows, const QString& group, const std::vector<TuneRow>& tuneRows)
{
    for (const TuneRow& row : tuneRows)
        rows.push_back({row.label, row.value, group});
}

} // namespace

std::vector<std::unique_ptr<PdfBlock>> flightControllerBlocks(const S& s,
                                                              const FlightControllerTune& tune,
                                                              const TextStyle& heading,
                                                              const TextStyle& plain)
{
    std::vector<std::unique_ptr<PdfBlock>> blocks;
    blocks.push_back(
        std::make_unique<TextBlock>(tuneText(s, TuneText::cardTitle), heading, 6, true));
    std::vector<Row> rows;
    addRows(rows, tuneText(s, TuneText::inputs), inputRows(s, tune.settings));
    addRows(rows, ardupilotName, ardupilotRows(s, tune));
    addRows(rows, tuneText(s, TuneText::suggested), suggestionRows(tune));
    addRows(rows, px4Name, px4Rows(tune));
    addRows(rows, tuneText(s, TuneText::atHover), hoverRows(s, tune));
    for (auto& row : tableBlocks(rows))
        blocks.push_back(std::move(row));
    // An invalid tune keeps its table and notes; the reason is put ahead of the other notes.
    QStringList notes = tuneNotes(s, tune);
    if (!tune.isValid())
        notes.prepend(tuneMissingText(s, tune));
    for (const QString& note : notes) {
        blocks.push_back(std::make_unique<SpaceBlock>(6));
        blocks.push_back(std::make_unique<TextBlock>(note, plain));
    }
    // The gap is added only together with a chart, so without one the list ends at the notes.
    if (const std::optional<ReportChart> chart = flightControllerChart(s, tune)) {
        blocks.push_back(std::make_unique<SpaceBlock>(12));
        blocks.push_back(std::make_unique<ChartBlock>(*chart, chartText(s, ChartText::fittedLine),
                                                      reportText(s, ReportText::nothingRecorded)));
    }
    return blocks;
}

} // namespace corvane
