/*
 * Switches a primary widget and its actions between one line and two as the width crosses the
 * breakpoint. The constructor adopts the widgets and arranges them in one line; resizeEvent calls
 * arrange again when the form has to change. arrange rebuilds the layout and then emits
 * stackedChanged.
 */
#include "dock_row.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace corvane {

// `primary` may be null, which leaves a row of actions alone; the entries of `actions` must not be
// null.
DockRow::DockRow(int breakpoint, QWidget* primary, const QList<QWidget*>& actions, QWidget* parent)
    : QWidget(parent), m_breakpoint(breakpoint), m_primary(primary), m_actions(actions)
{
    if (m_primary)
        m_primary->setParent(this);
    for (QWidget* action : std::as_const(m_actions))
        action->setParent(this);
    arrange(false);
}

void DockRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // With a breakpoint of 600, a width of 599 stacks and 600 stays on one line.
    const bool stacked = event->size().width() < m_breakpoint;
    if (stacked != m_stacked)
        arrange(stacked);
}

void DockRow::arrange(bool stacked)
{
    // The widgets stay; only the layout around them is rebuilt.
    delete layout();
    // Stored before the signal goes out, so isStacked() already agrees with it in a listener.
    m_stacked = stacked;

    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(actionGap);
    for (QWidget* action : std::as_const(m_actions))
        actions->addWidget(action, stacked ? 1 : 0);

    if (stacked) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        if (m_primary) {
            m_primary->setFixedHeight(stackedHeight);
            column->addWidget(m_primary);
        }
        column->addLayout(actions);
    } else {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(actionGap);
        if (m_primary) {
            m_primary->setFixedHeight(wideHeight);
            row->addWidget(m_primary, 1);
        }
        row->addLayout(actions);
    }
    // setParent hides a widget, so the adopted ones need an explicit show.
    for (QWidget* action : std::as_const(m_actions))
        action->show();
    if (m_primary)
        m_primary->show();
    // The first arrangement runs in the constructor, before anything can be connected, and stays
    // silent.
    if (m_arranged)
        emit stackedChanged(stacked);
    m_arranged = true;
}

} // namespace corvane
