/*
 * Turns a step comparison into table rows, one per pairing of shared step and compared quantity.
 * Each call to setComparison rebuilds the whole table, so nothing carries over from the comparison
 * before. QuantityLook supplies the reading's name and the texts of values and changes, while the
 * verdict's text and colour come from the change itself.
 */
#include "same_throttle_card.h"

#include "l10n/chart_texts.h"
#include "l10n/compare_texts.h"
#include "l10n/run_texts.h"
#include "l10n/step_texts.h"
#include "quantity_look.h"
#include "run_columns_table.h"
#include "ui/theme/theme_colors.h"

#include <QVBoxLayout>

namespace corvane {

namespace {

// The order must match the header labels set in setComparison, and the number of entries its
// column count of 6.
enum Column { throttleColumn, readingColumn, aColumn, bColumn, changeColumn, verdictColumn };

} // namespace

SameThrottleCard::SameThrottleCard(QWidget* parent)
    : SectionCard(parent), m_table(new RunColumnsTable(this))
{
    body()->addWidget(m_table);
}

void SameThrottleCard::setComparison(const S& s, const StepComparison& comparison,
                                     const DisplayUnits& units)
{
    setTitle(stepText(s, StepText::sameThrottle));
    setSubtitle(stepText(s, StepText::sameThrottleNote));
    setVisible(!comparison.steps.empty());
    m_table->clear();
    m_table->setColumnCount(6);
    m_table->setHorizontalHeaderLabels(
        {stepText(s, StepText::throttle), stepText(s, StepText::reading), compareBaseline(s),
         compareCompared(s), stepText(s, StepText::change), stepText(s, StepText::verdict)});
    // The rows must exist before cells are put in. With 4 shared steps and three quantities this
    // makes 12 rows, and `row` runs from 0 to 11 across both loops.
    m_table->setRowCount(int(comparison.steps.size() * allComparedQuantities.size()));
    int row = 0;
    for (const SharedStep& step : comparison.steps) {
        bool first = true;
        for (const ComparedQuantity quantity : allComparedQuantities) {
            const StepChange& change = step.change(quantity);
            const QuantityLook look = QuantityLook::of(s, units, quantity);
            const std::optional<double> delta = change.delta();
            const std::optional<StepVerdict> verdict = change.verdict();
            // Puts a cell into the current row, as `row` is captured by reference. The table takes
            // ownership of the item, and the returned pointer lets the caller style it further.
            const auto put = [&](Column column, const QString& text, Qt::Alignment alignment) {
                auto* item = new QTableWidgetItem(text);
                item->setTextAlignment(alignment | Qt::AlignVCenter);
                m_table->setItem(row, column, item);
                return item;
            };
            // Only the first row of a step names its throttle. The step's other rows get an empty
            // text, so they read as one group.
            put(throttleColumn,
                first ? format(MetricSeries::throttle, step.throttle) + QStringLiteral(" %")
                      : QString(),
                Qt::AlignRight);
            put(readingColumn, look.head(), Qt::AlignLeft);
            put(aColumn, look.valueText(change.a.mean), Qt::AlignRight);
            put(bColumn, look.valueText(change.b.mean), Qt::AlignRight);
            put(changeColumn, look.changeText(delta), Qt::AlignRight);
            // A change without a verdict shows a dash, and the colour lookup is handed the empty
            // optional as it is.
            put(verdictColumn, verdict ? stepVerdictText(s, *verdict) : QStringLiteral("—"),
                Qt::AlignLeft)
                ->setForeground(verdictColour(verdict));
            first = false;
            ++row;
        }
    }
    m_table->finish();
}

} // namespace corvane
