/*
 * Builds one checkable choice per series and reflows them as the width changes. A click goes out
 * through the toggle callback and comes back through setSelected, so the grid keeps no selection
 * of its own.
 */
#include "metric_choice_grid.h"

#include "l10n/chart_texts.h"
#include "l10n/run_texts.h"
#include "metric_choice.h"
#include "state/unit_settings.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"

#include <algorithm>

#include <QGridLayout>
#include <QResizeEvent>

namespace corvane {

MetricChoiceGrid::MetricChoiceGrid(WindowContext& context, Toggle toggle, QWidget* parent)
    : QWidget(parent), m_context(context), m_toggle(std::move(toggle)),
      m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(gap);
    for (const MetricSeries series : allMetricSeries) {
        auto* choice = new MetricChoice(series, this);
        m_choices.push_back(choice);
        // Listens to clicked, which setChecked does not emit, so showing a selection never calls
        // the toggle back.
        connect(choice, &QAbstractButton::clicked, this, [this, series] {
            if (m_toggle)
                m_toggle(series);
        });
    }
    arrange(1);
    connect(&context.language, &WindowLanguage::changed, this, &MetricChoiceGrid::retranslate);
    connect(&context.units, &UnitSettings::changed, this, &MetricChoiceGrid::retranslate);
    retranslate();
}

int MetricChoiceGrid::columnsFor(int width)
{
    // A row of n choices has n - 1 gaps; adding one gap to the width makes the division exact. Two
    // columns need 190 + 8 + 190 = 388 pixels: 396 / 198 = 2, while 387 gives 1. The lower bound
    // also keeps arrange from dividing by zero.
    return std::clamp((width + gap) / (choiceWidth + gap), 1, int(allMetricSeries.size()));
}

void MetricChoiceGrid::setSelected(const std::vector<MetricSeries>& selected)
{
    for (QAbstractButton* choice : m_choices) {
        const auto series = static_cast<MetricChoice*>(choice)->series();
        choice->setChecked(std::find(selected.begin(), selected.end(), series) != selected.end());
    }
}

void MetricChoiceGrid::retranslate()
{
    const S& s = m_context.language.s();
    for (QAbstractButton* choice : m_choices) {
        auto* metric = static_cast<MetricChoice*>(choice);
        metric->setTexts(seriesLabel(s, metric->series()),
                         seriesUnit(s, m_context.units.units(), metric->series()));
    }
}

void MetricChoiceGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int columns = columnsFor(event->size().width());
    if (columns != m_columns)
        arrange(columns);
}

void MetricChoiceGrid::arrange(int columns)
{
    m_columns = columns;
    for (QAbstractButton* choice : m_choices)
        m_grid->removeWidget(choice);
    // The grid layout remembers stretch for columns no longer in use, so those are set back to 0
    // or they would go on taking width.
    for (int c = 0; c < int(allMetricSeries.size()); ++c)
        m_grid->setColumnStretch(c, c < columns ? 1 : 0);
    // With three columns, index 5 goes to row 1, column 2.
    for (size_t i = 0; i < m_choices.size(); ++i)
        m_grid->addWidget(m_choices[i], int(i) / columns, int(i) % columns);
}

} // namespace corvane
