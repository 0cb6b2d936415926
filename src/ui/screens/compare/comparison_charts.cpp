/*
 * Shows one XyCard per chart in a column and updates the cards in place while their number stays
 * the same.
 */
#include "comparison_charts.h"

#include "ui/charts/xy_card.h"
#include "ui/shell/content_pane.h"

#include <QVBoxLayout>

namespace corvane {

ComparisonCharts::ComparisonCharts(WindowContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(ContentPane::spacing);
}

void ComparisonCharts::setCharts(const std::vector<ReportChart>& charts)
{
    // Another count rebuilds every card. Deleting a card also takes it out of the layout, and the
    // new ones receive their chart in the constructor, so no setChart follows.
    if (charts.size() != m_cards.size()) {
        for (XyCard* card : m_cards)
            delete card;
        m_cards.clear();
        for (const ReportChart& chart : charts) {
            m_cards.push_back(new XyCard(m_context, chart, this));
            m_layout->addWidget(m_cards.back());
        }
        return;
    }
    for (size_t i = 0; i < charts.size(); ++i)
        m_cards[i]->setChart(charts[i]);
}

} // namespace corvane
