#include "archived_run_delegate.h"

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

} // namespace

ArchivedRunDelegate::ArchivedRunDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_titleFont(ThemeFonts::text(14, QFont::DemiBold)),
      m_detailFont(ThemeFonts::text(12))
{
}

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
    painter->fillRect(row, current   ? ThemeColors::wash(ThemeColors::accent())
                           : hovered ? ThemeColors::choiceGround(false, true)
                                     : ThemeColors::surface());
    painter->fillRect(QRect(row.left(), row.bottom(), row.width(), 1), ThemeColors::border());

    const int width = row.width() - 2 * archivedRowPadding;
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
    painter->restore();
}

} // namespace corvane
