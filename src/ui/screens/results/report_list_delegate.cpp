/*
 * Measures and paints the rows of the results list from one shared calculation. layoutOf()
 * collects a row's texts through linesOf() and headingOf() and places every part as a rectangle;
 * sizeHint() takes only the height from it, while paint() runs it again on the item's real
 * rectangle and hands the result to paintCard() and then paintRow(). Nothing is cached between
 * calls, so both must see the same width, fonts, filters and picking state for the painted parts
 * to fit the measured height. After a setter changes that state, the view has to lay its rows out
 * again.
 */
#include "report_list_delegate.h"

#include "l10n/control_texts.h"
#include "pick_mark.h"
#include "ui/controls/completed_mark.h"
#include "ui/models/report_filter_model.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

// The look of a card on the page and of the rows in it.
constexpr int dayGap = 12;
constexpr int cardPadding = 12;
constexpr double cardRadius = 12.0;
constexpr int headerGap = 12;
constexpr int headingLineGap = 2;
constexpr int rowGap = 2;
constexpr int rowMargin = 8;
constexpr int rowSpacing = 12;
constexpr int lineGap = 2;
constexpr int pillGap = 8;
constexpr int chevronSize = 20;
// A narrow window wraps the lines sooner rather than squeezing them to nothing.
constexpr int narrowestText = 60;

// Every row is measured when the list lays itself out: most lines fit on one, and only
// those that do not are laid out word by word.
int wrappedHeight(const QFontMetrics& metrics, int width, const QString& text)
{
    if (metrics.horizontalAdvance(text) <= width)
        return metrics.height();
    // The height of 1 << 20 stands for no limit, so only the width forces wrapping. A width below
    // 1 is raised to 1 to keep the rectangle valid.
    return metrics.boundingRect(QRect(0, 0, std::max(1, width), 1 << 20), Qt::TextWordWrap, text)
        .height();
}

} // namespace

// Everything needed to paint one row, in the coordinates of the item rectangle given to
// layoutOf(). Parts the row lacks keep their default null rectangle, which is how paintCard()
// knows to draw no hairline.
struct ReportListDelegate::Layout {
    // A pill beside the title.
    struct Pill {
        QRect rect;
        QString text;
        CompletedMark::Kind kind;
    };

    ReportRowLines lines;
    std::optional<DayHeading> heading;
    bool last = false;
    // This row's part of its day's card.
    QRect card;
    QRect headingTitle;
    QRect headingSubtitle;
    // The hairline above the row, when another row of its day is above it.
    QRect hairline;
    QRect row;
    QRect time;
    QRect title;
    std::vector<Pill> pills;
    QRect second;
    QRect third;
    QRect end;
    // The whole item's height, including the gap above the day's card; the card rectangle leaves
    // that gap out.
    int height = 0;
};

// The catalogue is kept by address, so it must outlive the delegate or be replaced through
// setCatalogue(). The fonts are made once here because measuring and painting have to use the same
// ones.
ReportListDelegate::ReportListDelegate(const S& s, Now now, QObject* parent)
    : QStyledItemDelegate(parent), m_s(&s), m_now(std::move(now)),
      m_headingFont(ThemeFonts::text(14.5, QFont::DemiBold)),
      m_subtitleFont(ThemeFonts::text(11.5)), m_timeFont(ThemeFonts::mono(12.5)),
      m_titleFont(ThemeFonts::text(13.5, QFont::DemiBold)), m_lineFont(ThemeFonts::text(12)),
      m_pillFont(CompletedMark::pillFont())
{
}

// Only stores the flags. They feed linesOf(), so row heights may change and the view needs a new
// layout afterwards.
void ReportListDelegate::setFilters(bool filtered, bool deviceFiltered)
{
    m_filtered = filtered;
    m_deviceFiltered = deviceFiltered;
}

// An empty function is accepted and counts as nothing picked. The end mark also changes size with
// this mode, which can move line breaks, so a new layout is needed here too.
void ReportListDelegate::setPicking(bool picking, PickOf pickOf)
{
    m_picking = picking;
    m_pickOf = std::move(pickOf);
}

ReportRowLines ReportListDelegate::linesOf(const QModelIndex& index) const
{
    return ReportRowLines::of(*m_s, index, m_filtered, m_deviceFiltered);
}

std::optional<DayHeading> ReportListDelegate::headingOf(const QModelIndex& index) const
{
    if (!index.data(ReportFilterModel::FirstOfDayRole).toBool())
        return std::nullopt;
    // The clock is asked on each call, so the heading follows the current time rather than the
    // time the list was filled.
    return DayHeading::of(*m_s, index, m_now());
}

QString ReportListDelegate::pickTextOf(const QModelIndex& index) const
{
    if (!m_picking || !m_pickOf)
        return {};
    return PickMark::text(m_pickOf(index));
}

int ReportListDelegate::widthFor(const QStyleOptionViewItem& option)
{
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        return view->viewport()->width();
    return option.rect.width();
}

// Works downwards with y as the running bottom edge. Only the item's left, top and width are read,
// never its height, which lets sizeHint() call this before a height exists.
ReportListDelegate::Layout ReportListDelegate::layoutOf(const QModelIndex& index,
                                                        const QRect& item) const
{
    Layout layout;
    layout.lines = linesOf(index);
    layout.heading = headingOf(index);
    layout.last = index.data(ReportFilterModel::LastOfDayRole).toBool();

    int y = item.top();
    // The gap between two days belongs to the item that opens the later one. The first row of the
    // list has no card above it and gets none.
    if (layout.heading && index.row() > 0)
        y += dayGap;
    // Taken after the gap, so the gap stays outside the card and shows the page.
    const int cardTop = y;
    const int innerLeft = item.left() + cardPadding;
    const int innerWidth = std::max(1, item.width() - 2 * cardPadding);
    if (layout.heading) {
        y += cardPadding;
        const int titleHeight =
            wrappedHeight(QFontMetrics(m_headingFont), innerWidth, layout.heading->title);
        layout.headingTitle = QRect(innerLeft, y, innerWidth, titleHeight);
        y += titleHeight + headingLineGap;
        const int subtitleHeight =
            wrappedHeight(QFontMetrics(m_subtitleFont), innerWidth, layout.heading->subtitle);
        layout.headingSubtitle = QRect(innerLeft, y, innerWidth, subtitleHeight);
        y += subtitleHeight + headerGap;
    } else {
        // A row inside a day puts 2 + 1 + 2 = 5 px between itself and the row above, with the
        // hairline in the middle.
        y += rowGap;
        layout.hairline = QRect(innerLeft, y, innerWidth, 1);
        y += 1 + rowGap;
    }

    const int rowTop = y;
    const int contentLeft = innerLeft + rowMargin;
    const int contentRight = innerLeft + innerWidth - rowMargin;
    const int contentTop = rowTop + rowMargin;
    const QFontMetrics timeMetrics(m_timeFont);
    layout.time = QRect(contentLeft, contentTop, timeMetrics.horizontalAdvance(layout.lines.time),
                        timeMetrics.height());
    // In a 600 px wide item at left 0 the content runs from 20 to 580. The text then ends at 548
    // beside the 20 px chevron, and at 544 beside the 24 px pick mark.
    const int endSize = m_picking ? PickMark::diameter : chevronSize;
    // QRect::right() is the last pixel inside the rectangle, so one is added to reach the edge;
    // the same holds for the other right() and bottom() uses here.
    const int textLeft = layout.time.right() + 1 + rowSpacing;
    const int textWidth = std::max(narrowestText, contentRight - endSize - rowSpacing - textLeft);

    const QFontMetrics titleMetrics(m_titleFont);
    std::vector<std::pair<QString, CompletedMark::Kind>> pills;
    if (layout.lines.completed)
        pills.emplace_back(completedMarkText(*m_s), CompletedMark::Kind::completed);
    if (layout.lines.endBadge)
        pills.emplace_back(*layout.lines.endBadge, CompletedMark::Kind::stopped);
    const QFontMetrics pillMetrics(m_pillFont);
    int pillsWidth = 0;
    int pillHeight = 0;
    // Each pill counts with the gap before it, so the sum is exactly what the title must leave
    // free.
    for (const auto& [text, kind] : pills) {
        const QSize size = CompletedMark::pillSize(pillMetrics, text);
        pillsWidth += pillGap + size.width();
        pillHeight = std::max(pillHeight, size.height());
    }
    // The title takes the room it needs and no more, so the marks stay beside it; short of
    // room, the title gives way first.
    const int titleWidth = std::clamp(titleMetrics.horizontalAdvance(layout.lines.title) + 1, 0,
                                      std::max(0, textWidth - pillsWidth));
    // With 300 px for text and one 70 px pill, the pill takes 78 and the title gets at most 222. A
    // title 150 px wide gets 151, and its pill starts 8 px after that.
    layout.title = QRect(textLeft, contentTop, titleWidth, titleMetrics.height());
    int pillLeft = layout.title.right() + 1;
    for (auto& [text, kind] : pills) {
        const QRect rect(QPoint(pillLeft + pillGap, contentTop),
                         CompletedMark::pillSize(pillMetrics, text));
        pillLeft = rect.right() + 1;
        // The text is moved out only after its size has been taken for the rectangle; the local
        // list is not read again.
        layout.pills.push_back({rect, std::move(text), kind});
    }
    // The first line is as tall as the taller of title and pills, so the lines below never run
    // into a pill.
    int textBottom = contentTop + std::max(titleMetrics.height(), pillHeight);
    if (layout.lines.second) {
        textBottom += lineGap;
        const int height = wrappedHeight(QFontMetrics(m_lineFont), textWidth, *layout.lines.second);
        layout.second = QRect(textLeft, textBottom, textWidth, height);
        textBottom += height;
    }
    textBottom += lineGap;
    const int thirdHeight = wrappedHeight(QFontMetrics(m_lineFont), textWidth, layout.lines.third);
    layout.third = QRect(textLeft, textBottom, textWidth, thirdHeight);
    textBottom += thirdHeight;

    // The time column can be the taller one, so the row ends below whichever reaches further down.
    const int rowBottom = std::max(textBottom, layout.time.bottom() + 1) + rowMargin;
    layout.row = QRect(innerLeft, rowTop, innerWidth, rowBottom - rowTop);
    // Centred on the full row height: a 20 px chevron in a 60 px row starts 20 px below the row's
    // top.
    layout.end = QRect(contentRight - endSize, rowTop + (layout.row.height() - endSize) / 2,
                       endSize, endSize);
    // The last row of a day also carries the card's bottom padding. For other rows the card part
    // ends at the item's bottom, so it meets the next row's part without a seam.
    y = rowBottom;
    if (layout.last)
        y += cardPadding;
    layout.card = QRect(item.left(), cardTop, item.width(), y - cardTop);
    layout.height = y - item.top();
    return layout;
}

QSize ReportListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    const int width = widthFor(option);
    // The item is placed at the origin with no height, since just the resulting height is wanted.
    return {width, layoutOf(index, QRect(0, 0, width, 0)).height};
}

void ReportListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const Layout layout = layoutOf(index, option.rect);
    // The painter is shared with the other rows, so its pen, brush, font and hints are put back
    // afterwards.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paintCard(*painter, layout);
    paintRow(*painter, option, layout, index);
    painter->restore();
}

void ReportListDelegate::paintCard(QPainter& painter, const Layout& layout) const
{
    painter.save();
    // The clip cuts off the parts of the outline that are pushed beyond this row below. Without it
    // they would be drawn over neighbouring rows.
    painter.setClipRect(layout.card);
    // One card for the whole day: a row between others draws its part of the sides only.
    QRectF shape = QRectF(layout.card).adjusted(0.5, 0.5, -0.5, -0.5);
    // Moving an edge out by twice the radius puts its rounded corners beyond the clip. For a card
    // part with its top at 100, the shape starts at 76.5 and its corners end at 88.5, so only
    // straight sides show from 100 on.
    if (!layout.heading)
        shape.setTop(shape.top() - 2 * cardRadius);
    if (!layout.last)
        shape.setBottom(shape.bottom() + 2 * cardRadius);
    QPainterPath path;
    path.addRoundedRect(shape, cardRadius, cardRadius);
    painter.fillPath(path, ThemeColors::surface());
    painter.setPen(QPen(ThemeColors::border(), 1.0));
    painter.drawPath(path);
    painter.restore();

    if (!layout.hairline.isNull())
        painter.fillRect(layout.hairline, ThemeColors::border());
    if (layout.heading) {
        painter.setFont(m_headingFont);
        painter.setPen(ThemeColors::textBright());
        painter.drawText(layout.headingTitle, Qt::TextWordWrap, layout.heading->title);
        painter.setFont(m_subtitleFont);
        painter.setPen(ThemeColors::textMuted());
        painter.drawText(layout.headingSubtitle, Qt::TextWordWrap, layout.heading->subtitle);
    }
}

void ReportListDelegate::paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                                  const Layout& layout, const QModelIndex& index) const
{
    // The pick function is not asked outside picking mode, so an old pick cannot tint a row.
    const std::optional<int> pick = m_picking && m_pickOf ? m_pickOf(index) : std::nullopt;
    const bool focused = option.state & QStyle::State_HasFocus;
    if (focused || (option.state & QStyle::State_MouseOver) || pick) {
        // A pick's tint wins over the one for mouse and focus, so a picked row still reads as
        // picked under the pointer.
        const QColor tint = pick ? ThemeColors::wash(ThemeColors::accent())
                                 : ThemeColors::withAlpha(ThemeColors::textMuted(), 0.08);
        // Focused, the row takes the accent's 2 px ring, as every control does.
        painter.setPen(focused ? QPen(ThemeColors::accentText(), 2.0) : QPen(Qt::NoPen));
        painter.setBrush(tint);
        // The 2 px ring is centred on the shape's edge; one pixel in on each side keeps it whole
        // within the row.
        painter.drawRoundedRect(QRectF(layout.row).adjusted(1, 1, -1, -1), 8, 8);
    }

    const ReportRowLines& lines = layout.lines;
    painter.setFont(m_timeFont);
    painter.setPen(ThemeColors::textMuted());
    painter.drawText(layout.time, Qt::AlignLeft | Qt::AlignTop, lines.time);
    painter.setFont(m_titleFont);
    painter.setPen(ThemeColors::textBright());
    // The title is the one text that is cut with an ellipsis, as its room may have been given to
    // the pills. The lines below it wrap instead, and their height was measured for that.
    painter.drawText(
        layout.title, Qt::AlignLeft | Qt::AlignTop,
        QFontMetrics(m_titleFont).elidedText(lines.title, Qt::ElideRight, layout.title.width()));
    for (const Layout::Pill& pill : layout.pills)
        CompletedMark::paint(painter, QRectF(pill.rect), pill.text, pill.kind);
    painter.setFont(m_lineFont);
    painter.setPen(ThemeColors::textMuted());
    if (lines.second)
        painter.drawText(layout.second, Qt::TextWordWrap, *lines.second);
    painter.drawText(layout.third, Qt::TextWordWrap, lines.third);

    if (m_picking) {
        PickMark::paint(painter, QRectF(layout.end), pick);
    } else {
        // The pixmap is requested for the device's pixel ratio so that it stays sharp on scaled
        // screens; a painter without a device counts as 1.
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        painter.drawPixmap(layout.end, IconProvider::pixmap(IconGlyph::chevronRight, chevronSize,
                                                            ThemeColors::textDimmed(), ratio));
    }
}

} // namespace corvane
