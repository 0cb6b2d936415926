/*
 * Places the same cards, chart and dock in one of two arrangements, chosen by the page's width.
 * The constructor builds the stacked one, and resizeEvent() calls arrange() again when the width
 * crosses the breakpoint. Each arrange() lifts the lasting widgets out of the old body, deletes
 * that body and builds a new one around them.
 */
#include "run_layout.h"

#include "centred_column.h"
#include "content_pane.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvane {

RunLayout::RunLayout(const QList<QWidget*>& cards, QWidget* chart, QWidget* dock, QWidget* parent)
    : QWidget(parent), m_cards(cards), m_chart(chart), m_dock(dock)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    arrange(false);
}

void RunLayout::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool sideBySide = event->size().width() >= breakpoint;
    // Rebuilding on a crossing alone keeps an ordinary resize cheap: 899 to 900 rearranges, 900 to
    // 1200 does not.
    if (sideBySide != m_sideBySide)
        arrange(sideBySide);
}

void RunLayout::arrange(bool sideBySide)
{
    // Cards, chart and dock keep their state; only the frames around them are rebuilt.
    if (m_column)
        m_column->takeWidgets();
    m_column = nullptr;
    // Deleting a QWidget deletes its children, so the chart and the dock have to leave the old
    // body before it goes.
    if (m_chart)
        m_chart->setParent(nullptr);
    if (m_dock)
        m_dock->setParent(nullptr);
    delete m_body;
    m_sideBySide = sideBySide;

    m_body = new QWidget(this);
    auto* stack = new QVBoxLayout(m_body);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    if (sideBySide) {
        m_column = new CentredColumn(QWIDGETSIZE_MAX, ContentPane::padding, ContentPane::spacing);
        m_column->addWidgets(m_cards);
        QScrollArea* cards = verticalScroll(m_column);
        cards->setFixedWidth(cardsWidth);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, ContentPane::padding, 0);
        row->setSpacing(0);
        row->addWidget(cards);
        if (m_chart) {
            // Undoes the fixed height the stacked arrangement sets, which would otherwise hold the
            // chart at 280 px here.
            m_chart->setMinimumHeight(0);
            m_chart->setMaximumHeight(QWIDGETSIZE_MAX);
            auto* chartBox = new QVBoxLayout;
            chartBox->setContentsMargins(0, ContentPane::padding, 0, ContentPane::padding);
            chartBox->addWidget(m_chart);
            row->addLayout(chartBox, 1);
        }
        stack->addLayout(row, 1);
    } else {
        m_column = new CentredColumn(ContentPane::maxChildWidth, ContentPane::padding,
                                     ContentPane::spacing);
        m_column->addWidgets(m_cards);
        if (m_chart) {
            m_chart->setFixedHeight(stackedChartHeight);
            m_column->addWidget(m_chart);
        }
        stack->addWidget(verticalScroll(m_column), 1);
    }
    // Changing a widget's parent hides it, so the chart and the dock have to be shown again
    // explicitly.
    if (m_chart)
        m_chart->show();
    if (m_dock) {
        stack->addWidget(m_dock, 0);
        m_dock->show();
    }
    layout()->addWidget(m_body);
}

} // namespace corvane
