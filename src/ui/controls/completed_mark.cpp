#include "completed_mark.h"

#include "l10n/control_texts.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

constexpr int pillHeight = 24;
constexpr int iconSize = 14;
constexpr int sidePadding = 10;
constexpr int gap = 5;

} // namespace

CompletedMark::CompletedMark(const S& s, QWidget* parent)
    : CompletedMark(QString(), IconGlyph::check, ThemeColors::success(), parent)
{
    setCatalogue(s);
}

CompletedMark::CompletedMark(QString text, IconGlyph glyph, QColor colour, QWidget* parent)
    : QWidget(parent), m_text(std::move(text)), m_glyph(glyph), m_colour(colour)
{
    setFont(ThemeFonts::text(12, QFont::DemiBold));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(m_text);
}

CompletedMark* CompletedMark::stopped(const QString& why, QWidget* parent)
{
    return new CompletedMark(why, IconGlyph::shield, ThemeColors::danger(), parent);
}

void CompletedMark::setCatalogue(const S& s)
{
    m_text = completedMarkText(s);
    setToolTip(completedMarkTooltip(s));
    setAccessibleName(m_text);
    setAccessibleDescription(toolTip());
    updateGeometry();
    update();
}

QSize CompletedMark::sizeHint() const
{
    const int textWidth = fontMetrics().horizontalAdvance(m_text);
    return {sidePadding * 2 + iconSize + gap + textWidth, pillHeight};
}

void CompletedMark::paintEvent(QPaintEvent*)
{
    const QColor colour = m_colour;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.fillPath(path, ThemeColors::wash(colour));
    painter.setPen(QPen(ThemeColors::washBorder(colour), 1.0));
    painter.drawPath(path);

    const QRectF icon(sidePadding, (pillHeight - iconSize) / 2.0, iconSize, iconSize);
    IconProvider::paint(painter, icon, m_glyph, colour);
    painter.setPen(colour);
    painter.drawText(QRectF(icon.right() + gap, 0, width() - icon.right() - gap, pillHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

} // namespace corvane
