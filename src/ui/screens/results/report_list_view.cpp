/*
 * Keeps the list exactly as tall as its rows, so that the scroll area around it does the
 * scrolling. doItemsLayout() records the height of the contents and tells the parent layout, which
 * then reads it back through sizeHint() and minimumSizeHint(). Changed rows reach that path
 * through a delayed layout, asked for by relayout() or dataChanged(). Clicks and the choosing keys
 * both end in reportChosen().
 */
#include "report_list_view.h"

#include "report_list_delegate.h"
#include "ui/models/report_filter_model.h"
#include "ui/theme/theme_fonts.h"

#include <QKeyEvent>
#include <QScrollArea>

namespace corvane {

ReportListView::ReportListView(QWidget* parent) : QListView(parent)
{
    setFont(ThemeFonts::text(13));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without selection the view still has a current index, which the arrow keys move and
    // keyPressEvent() reads.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(false);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // The fixed vertical policy makes the height from sizeHint() binding.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(this, &QListView::clicked, this, &ReportListView::reportChosen);
}

void ReportListView::setDelegate(ReportListDelegate* delegate)
{
    // Kept with its own type for delegate(), which dereferences it, so this must be called first.
    // Setting an item delegate does not pass its ownership to the view.
    m_delegate = delegate;
    setItemDelegate(delegate);
}

void ReportListView::relayout()
{
    // The layout is put off to the event loop, so several calls in a row cost one pass. The
    // repaint is asked for separately, for rows whose text changed but not their height.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void ReportListView::doItemsLayout()
{
    QListView::doItemsLayout();
    // The page scrolls, not the list: its height follows its rows.
    const int height = contentsSize().height();
    // A new geometry can resize the list and bring on another layout; stopping at an unchanged
    // height ends that cycle.
    if (height != m_laidOutHeight) {
        m_laidOutHeight = height;
        updateGeometry();
    }
}

QSize ReportListView::sizeHint() const
{
    return {QListView::sizeHint().width(), m_laidOutHeight};
}

QSize ReportListView::minimumSizeHint() const
{
    return {QListView::minimumSizeHint().width(), m_laidOutHeight};
}

void ReportListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // The page around the list scrolls to keep the row in sight.
    QWidget* ancestor = parentWidget();
    while (ancestor && !qobject_cast<QScrollArea*>(ancestor))
        ancestor = ancestor->parentWidget();
    auto* area = qobject_cast<QScrollArea*>(ancestor);
    if (!area || !area->widget() || !index.isValid()) {
        QListView::scrollTo(index, hint);
        return;
    }
    const QRect row = visualRect(index);
    const QPoint centre = viewport()->mapTo(area->widget(), row.center());
    // The margin is half the row plus 8 px around its centre, so a 60 px row asks for 38 px each
    // way and comes into view whole.
    area->ensureVisible(centre.x(), centre.y(), 0, row.height() / 2 + 8);
}

void ReportListView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // With no current row the key goes on to the base class.
        if (currentIndex().isValid()) {
            emit reportChosen(currentIndex());
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

void ReportListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                 const QList<int>& roles)
{
    QListView::dataChanged(topLeft, bottomRight, roles);
    // A row that now opens or closes its day, or reads otherwise, changes height.
    if (roles.isEmpty() || roles.contains(ReportFilterModel::FirstOfDayRole) ||
        roles.contains(ReportFilterModel::LastOfDayRole))
        scheduleDelayedItemsLayout();
}

} // namespace corvane
