#include "field_grid.h"

#include <QGridLayout>
#include <QResizeEvent>

namespace corvane {

FieldGrid::FieldGrid(const QList<QWidget*>& fields, QWidget* parent)
    : QWidget(parent), m_fields(fields)
{
    for (QWidget* field : std::as_const(m_fields))
        field->setParent(this);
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
    // A grid layout never gives back a row it once had, so the layout is made afresh: the
    // fields stay, the rows around them go.
    delete m_grid;
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(gap);
    m_grid->setVerticalSpacing(gap);
    m_columns = columns;
    for (int column = 0; column < columns; ++column)
        m_grid->setColumnStretch(column, 1);
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        m_grid->addWidget(m_fields[i], int(i / columns), int(i % columns));
}

} // namespace corvane
