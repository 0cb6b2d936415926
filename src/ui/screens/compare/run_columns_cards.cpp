/*
 * Fills the compare page's cards from ready-made tables of texts and tones. Each `setRuns` sets
 * its card's texts and hands a newly built RunSetTable to `showTable`, which turns tones into
 * colours and rebuilds the widget from nothing. A card can therefore be filled again after any
 * change of language, units or baseline.
 */
#include "run_columns_cards.h"

#include "l10n/compare_texts.h"
#include "l10n/step_texts.h"
#include "run_columns_table.h"
#include "run_set.h"
#include "ui/theme/theme_colors.h"

#include <algorithm>

#include <QVBoxLayout>

namespace corvane {

namespace {

// No colour means the cell's foreground is left unset, so plain text follows the table's style
// sheet.
std::optional<QColor> toneColour(CellTone tone)
{
    switch (tone) {
    case CellTone::plain:
        return std::nullopt;
    case CellTone::better:
        return ThemeColors::success();
    case CellTone::worse:
        return ThemeColors::danger();
    case CellTone::unchanged:
        return ThemeColors::textMuted();
    case CellTone::differs:
        return ThemeColors::warning();
    }
    Q_UNREACHABLE();
}

} // namespace

RunColumnsCard::RunColumnsCard(QWidget* parent)
    : SectionCard(parent), m_table(new RunColumnsTable(this))
{
    body()->addWidget(m_table);
}

void RunColumnsCard::showTable(const RunSetTable& table)
{
    // The order matters: `start` sets the columns that `addRow` fills, and `finish` measures the
    // rows, so it comes last.
    m_table->start(table.heads, table.leading);
    for (const std::vector<RunSetCell>& row : table.rows) {
        std::vector<RunColumnsTable::Cell> cells;
        for (const RunSetCell& cell : row)
            cells.push_back({cell.text, toneColour(cell.tone)});
        m_table->addRow(cells);
    }
    m_table->setVisible(!table.rows.empty());
    m_table->finish();
}

void FigureColumnsCard::setRuns(const S& s, const RunSet& runs, const DisplayUnits& units)
{
    setTitle(compareFiguresTitle(s));
    setSubtitle(runs.figures().empty() ? compareNoFigures(s) : compareAgainstBaseline(s));
    showTable(RunSetTable::figures(s, runs, units));
}

void ThrottleColumnsCard::setRuns(const S& s, const RunSet& runs, const DisplayUnits& units)
{
    setTitle(stepText(s, StepText::sameThrottle));
    setSubtitle(compareSameThrottleOfMany(s));
    // Runs of different programs hide the card as well, since RunSet then leaves its throttles
    // empty.
    setVisible(!runs.throttles().isEmpty());
    showTable(RunSetTable::throttles(s, runs, units));
}

void SettingColumnsCard::setRuns(const S& s, const RunSet& runs)
{
    setTitle(compareSettingsTitle(s));
    const RunSetTable table = RunSetTable::settings(s, runs);
    const bool anyDiffers =
        std::any_of(table.rows.begin(), table.rows.end(), &RunSetTable::differs);
    // The empty table is tested first: `anyDiffers` is false without rows, which would otherwise
    // read as settings that are all the same.
    setSubtitle(table.rows.empty() ? compareNoSettings(s)
                : anyDiffers       ? compareDifferentSettings(s)
                                   : compareSameSettings(s));
    showTable(table);
}

} // namespace corvane
