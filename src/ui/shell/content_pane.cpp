/*
 * Builds scrolling pages: scrollVerticallyOnly sets up both a bare area around given content and
 * the ContentPane, which first puts its children in a centred column.
 */
#include "content_pane.h"

#include "centred_column.h"

namespace corvane {

namespace {

void scrollVerticallyOnly(QScrollArea& area)
{
    // Makes the content follow the viewport's width, which a page without a horizontal bar needs.
    area.setWidgetResizable(true);
    area.setFrameShape(QFrame::NoFrame);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace

QScrollArea* verticalScroll(QWidget* content)
{
    auto* area = new QScrollArea;
    scrollVerticallyOnly(*area);
    area->setWidget(content);
    return area;
}

ContentPane::ContentPane(const QList<QWidget*>& children, QWidget* parent)
    : QScrollArea(parent), m_column(new CentredColumn(maxChildWidth, padding, spacing))
{
    scrollVerticallyOnly(*this);
    m_column->addWidgets(children);
    setWidget(m_column);
}

} // namespace corvane
