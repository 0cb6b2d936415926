/*
 * Draws list rows straight from the model's roles, with no widget per row. The pick state is
 * looked up through the stored function for each row as it is painted, so nothing here has to be
 * kept in step with the picks; the view has to repaint for a change to show. Text space and pick
 * mark both depend on whether picking is on.
 */
#include "archived_run_delegate.h"

#include "pick_mark.h"
#include "ui/models/archived_runs_model.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace corvane {

namespace {

constexpr int archivedRowPadding = 14;
constexpr int archivedTitleTop = 9;
constexpr int archivedLineGap = 3;
constexpr int archivedPickGap = 12;

} // namespace

ArchivedRunDelegate::ArchivedRunDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_titleFont(ThemeFonts::text(14, QFont::DemiBold)),
      m_detailFont(ThemeFonts::text(12))
{
}

void ArchivedRunDelegate::setPicking(bool picking, PickOf pickOf)
{
    m_picking = picking;
    m_pickOf = std::move(pickOf);
}

std::optional<int> ArchivedRunDelegate::pickOf(const QModelIndex& index) const
{
    // Calling an empty std::function throws, so picking without a lookup counts as nothing picked.
    if (!m_picking || !m_pickOf)
        return std::nullopt;
    return m_pickOf(index.data(ArchivedRunsModel::IdRole).toLongLong());
}

QString ArchivedRunDelegate::pickTextOf(const QModelIndex& index) const
{
    return PickMark::text(pickOf(index));
}

// The index is ignored: a long title is elided in paint(), never wrapped, so no run needs more
// height.
QSize ArchivedRunDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), rowHeight};
}

void ArchivedRunDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    painter->save();
    const QRect row = option.rect;
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    const bool current = option.state.testFlag(QStyle::State_HasFocus) ||
                         option.state.testFlag(QStyle::State_Selected);
    const std::optional<int> pick = pickOf(index);
    // The optional is tested for holding a value, so pick 0 is washed like any other. Focus,
    // selection or a pick outranks hovering.
    painter->fillRect(row, current || pick ? ThemeColors::wash(ThemeColors::accent())
                           : hovered       ? ThemeColors::choiceGround(false, true)
                                           : ThemeColors::surface());
    // Drawn after the ground, inside the row's last pixel line; the other way round the ground
    // would cover it.
    painter->fillRect(QRect(row.left(), row.bottom(), row.width(), 1), ThemeColors::border());

    // The lines give way to the pick mark at the row's end.
    const int markRoom = m_picking ? PickMark::diameter + archivedPickGap : 0;
    // A 400 pixel row leaves 400 - 2 * 14 = 372 for text, less the mark and its gap while picking.
    // Unpicked rows give up that room too, so text keeps its width as picks change.
    const int width = row.width() - 2 * archivedRowPadding - markRoom;
    const QFontMetrics titleMetrics(m_titleFont);
    const QFontMetrics detailMetrics(m_detailFont);
    const QRect title(row.left() + archivedRowPadding, row.top() + archivedTitleTop, width,
                      titleMetrics.height());
    const QRect detail(title.left(), title.bottom() + archivedLineGap, width,
                       detailMetrics.height());

    painter->setFont(m_titleFont);
    painter->setPen(ThemeColors::textBright());
    painter->drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                      titleMetrics.elidedText(index.data().toString(), Qt::ElideRight, width));
    painter->setFont(m_detailFont);
    painter->setPen(ThemeColors::textMuted());
    painter->drawText(detail, Qt::AlignLeft | Qt::AlignVCenter,
                      detailMetrics.elidedText(index.data(ArchivedRunsModel::DetailRole).toString(),
                                               Qt::ElideRight, width));
    if (m_picking) {
        const QRectF mark(row.right() - archivedRowPadding - PickMark::diameter,
                          row.center().y() - PickMark::diameter / 2.0, PickMark::diameter,
                          PickMark::diameter);
        PickMark::paint(*painter, mark, pick);
    }
    painter->restore();
}

} // namespace corvane
