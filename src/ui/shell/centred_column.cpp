#include "centred_column.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Far larger than the side stretches, so the widget takes all the width up to its maximum and
// only what is left goes to the sides.
constexpr int widgetStretch = 100000;

} // namespace

CentredColumn::CentredColumn(int maxChildWidth, int padding, int spacing, QWidget* parent)
    : QWidget(parent), m_maxChildWidth(maxChildWidth), m_column(new QVBoxLayout(this))
{
    m_column->setContentsMargins(padding, padding, padding, padding);
    m_column->setSpacing(spacing);
    m_column->addStretch(1);
}

void CentredColumn::addWidget(QWidget* widget)
{
    widget->setMaximumWidth(m_maxChildWidth);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    row->addWidget(widget, widgetStretch);
    row->addStretch(1);
    // Before the closing stretch, which keeps short content at the top.
    m_column->insertLayout(m_column->count() - 1, row);
    m_widgets.append(widget);
    widget->show();
}

void CentredColumn::addWidgets(const QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets)
        addWidget(widget);
}

QList<QWidget*> CentredColumn::takeWidgets()
{
    const QList<QWidget*> widgets = std::exchange(m_widgets, {});
    for (QWidget* widget : widgets) {
        widget->setParent(nullptr);
        widget->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    while (m_column->count() > 1)
        delete m_column->takeAt(0);
    return widgets;
}

} // namespace corvane
