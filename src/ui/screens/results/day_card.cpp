/*
 * Stacks a day's rows in the order they are added, with a hairline between neighbours.
 */
#include "day_card.h"

#include "report_row.h"
#include "ui/controls/hairline.h"

#include <QVBoxLayout>

namespace corvane {

DayCard::DayCard(const QString& heading, const QString& subtitle, QWidget* parent)
    : SectionCard(parent), m_subtitle(subtitle)
{
    setTitle(heading);
    setSubtitle(subtitle);
    setPadding(12);
    body()->setSpacing(2);
}

void DayCard::addRow(ReportRow* row)
{
    // Three rows get two lines: none above the first, none below the last.
    if (!m_rows.isEmpty())
        body()->addWidget(new Hairline(Qt::Horizontal, this));
    body()->addWidget(row);
    m_rows.append(row);
}

} // namespace corvane
