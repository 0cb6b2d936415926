#include "field_grid.h"

#include <QGridLayout>
#include <QResizeEvent>

namespace corvane {

FieldGrid::FieldGrid(const QList<QWidget*>& fields, QWidget* parent)
    : QWidget(parent), m_fields(fields), m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(gap);
    m_grid->setVerticalSpacing(gap);
    // The columns follow the width the grid is given; its minimum at two columns must not
    // hold the window wide.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    arrange(1);
}

void FieldGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int columns = event->size().width() >= twoColumnWidth && m_fields.size() > 1 ? 2 : 1;
    if (columns != m_columns)
        arrange(columns);
}

void FieldGrid::arrange(int columns)
{
    m_columns = columns;
    for (QWidget* field : std::as_const(m_fields))
        m_grid->removeWidget(field);
    for (int column = 0; column < 2; ++column)
        m_grid->setColumnStretch(column, column < columns ? 1 : 0);
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        m_grid->addWidget(m_fields[i], int(i / columns), int(i % columns));
}

} // namespace corvane
