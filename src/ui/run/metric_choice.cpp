/*
 * Paints one checkable row: the ground with its tick, then the label, then the unit. The owner
 * sets the texts through setTexts and the tick through setChecked; a click leaves the tick alone
 * and only emits the button's signals.
 */
#include "metric_choice.h"

#include "metric_choice_grid.h"
#include "series_check_ground.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

constexpr int padding = seriesCheckPadding;
constexpr int checkSize = seriesCheckSize;

} // namespace

MetricChoice::MetricChoice(MetricSeries series, QWidget* parent)
    : QAbstractButton(parent), m_series(series)
{
    setCheckable(true);
    setFixedHeight(MetricChoiceGrid::choiceHeight);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MetricChoice::setTexts(const QString& label, const QString& unit)
{
    setText(label);
    m_unit = unit;
    setAccessibleName(label);
    update();
}

QSize MetricChoice::sizeHint() const
{
    return {MetricChoiceGrid::choiceWidth, MetricChoiceGrid::choiceHeight};
}

void MetricChoice::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintSeriesCheckGround(painter, rect(), m_series, isChecked(), hasFocus());
    const double left = padding + checkSize + 8;
    const QFont font = ThemeFonts::text(13, QFont::Medium);
    const QFont small = ThemeFonts::text(12);
    const QFontMetrics metrics(font);
    const QFontMetrics smallMetrics(small);
    const int unitWidth = smallMetrics.horizontalAdvance(m_unit);
    // The unit's width and a gap of 6 are taken off first, so a narrow choice shortens the label
    // before the unit. The max below keeps the room from going negative.
    const double labelRoom = width() - left - padding - unitWidth - 6;
    const QString label = metrics.elidedText(text(), Qt::ElideRight, int(std::max(0.0, labelRoom)));
    painter.setFont(font);
    painter.setPen(ThemeColors::textBright());
    // The unit follows the elided label's measured width, not a fixed column; the extra 1 leaves
    // room for rounding at the last glyph.
    const int labelWidth = metrics.horizontalAdvance(label) + 1;
    painter.drawText(QRectF(left, 0, labelWidth, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     label);
    painter.setFont(small);
    painter.setPen(ThemeColors::textMuted());
    painter.drawText(QRectF(left + labelWidth + 6, 0, unitWidth + 1, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, m_unit);
}

} // namespace corvane
