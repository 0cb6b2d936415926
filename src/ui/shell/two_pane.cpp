/*
 * Shows two groups of widgets as one scrolling column or as two side by side, and switches as the
 * width crosses the breakpoint. The constructor builds the narrow form, and resizeEvent calls
 * arrange only when the form has to change. arrange takes the children out of the old frames,
 * deletes those frames and builds new ones around the same widgets.
 */
#include "two_pane.h"

#include "centred_column.h"
#include "content_pane.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace corvane {

TwoPane::TwoPane(const QList<QWidget*>& primary, const QList<QWidget*>& secondary, QWidget* dock,
                 QWidget* parent)
    : QWidget(parent), m_primary(primary), m_secondary(secondary), m_dock(dock)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Matches the initial false of m_sideBySide, so the first resize to 880 px or more is seen as
    // a change.
    arrange(false);
}

TwoPane::~TwoPane() = default;

void TwoPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool sideBySide = event->size().width() >= breakpoint;
    if (sideBySide != m_sideBySide)
        arrange(sideBySide);
}

void TwoPane::arrange(bool sideBySide)
{
    // The children and the dock move into the new arrangement; only the frames around them
    // are rebuilt, so every child keeps its state.
    for (CentredColumn* column : std::as_const(m_columns))
        column->takeWidgets();
    m_columns.clear();
    // Out of the body before it is deleted, or the dock would be destroyed with it.
    if (m_dock)
        m_dock->setParent(nullptr);
    // Null on the first call, where delete does nothing.
    delete m_body;
    m_sideBySide = sideBySide;

    m_body = new QWidget(this);
    if (sideBySide) {
        auto* primary =
            new CentredColumn(QWIDGETSIZE_MAX, ContentPane::padding, ContentPane::spacing);
        auto* secondary =
            new CentredColumn(QWIDGETSIZE_MAX, ContentPane::padding, ContentPane::spacing);
        primary->addWidgets(m_primary);
        secondary->addWidgets(m_secondary);
        m_columns = {primary, secondary};

        auto* pair = new QWidget;
        pair->setMaximumWidth(maxPairWidth);
        auto* pairRow = new QHBoxLayout(pair);
        pairRow->setContentsMargins(0, 0, 0, 0);
        pairRow->setSpacing(0);
        auto* left = new QVBoxLayout;
        left->setContentsMargins(0, 0, 0, 0);
        left->setSpacing(0);
        left->addWidget(verticalScroll(primary), 1);
        if (m_dock)
            left->addWidget(m_dock, 0);
        pairRow->addLayout(left, primaryParts);
        pairRow->addWidget(verticalScroll(secondary), secondaryParts);

        auto* row = new QHBoxLayout(m_body);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(1);
        // Stretch 100000 against 1 and 1 gives the pair nearly all the width up to its maximum. In
        // a 1900 px page it stops at 1500 and the outer stretches take 200 on each side.
        row->addWidget(pair, 100000);
        row->addStretch(1);
    } else {
        auto* column = new CentredColumn(ContentPane::maxChildWidth, ContentPane::padding,
                                         ContentPane::spacing);
        column->addWidgets(m_primary);
        column->addWidgets(m_secondary);
        m_columns = {column};

        auto* stack = new QVBoxLayout(m_body);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(0);
        stack->addWidget(verticalScroll(column), 1);
        if (m_dock)
            stack->addWidget(m_dock, 0);
    }
    // Changing its parent hid the dock. It is shown only once it sits in the new body, since a
    // widget without a parent would open as its own window.
    if (m_dock)
        m_dock->show();
    layout()->addWidget(m_body);
}

} // namespace corvane
