#include "content_pane.h"

#include "centred_column.h"

namespace corvane {

ContentPane::ContentPane(const QList<QWidget*>& children, QWidget* parent)
    : QScrollArea(parent), m_column(new CentredColumn(maxChildWidth, padding, spacing))
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_column->addWidgets(children);
    setWidget(m_column);
}

} // namespace corvane
