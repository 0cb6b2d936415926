/*
 * Lays a scrolling column over an optional dock. The scroll area takes the spare height (stretch 1
 * against 0), and the dock is its sibling, not part of its content, so scrolling leaves the dock
 * in place.
 */
#include "docked_pane.h"

#include "centred_column.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace corvane {

DockedPane::DockedPane(const QList<QWidget*>& children, QWidget* dock, QWidget* parent)
    : QWidget(parent), m_scroll(new QScrollArea(this))
{
    auto* column = new CentredColumn(maxChildWidth, padding, spacing);
    column->addWidgets(children);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(column);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_scroll, 1);
    // Without a dock the column fills the whole pane.
    if (dock)
        layout->addWidget(dock, 0);
}

} // namespace corvane
