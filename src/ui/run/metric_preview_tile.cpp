/*
 * Painting has two layers: paintedGround() draws the frame, check box and label into a pixmap that
 * paintEvent() reuses while its key holds, and the reading with its unit goes on top at each
 * paint. setCatalogue() supplies the texts and units, setValues() the history, and both end in
 * update(). latest() feeds the readout, the warning colour and the painted number, so the three
 * follow the same value. The sparkline is a child widget at the right edge, and valuesRight()
 * marks where the text has to stop for it.
 */
#include "metric_preview_tile.h"

#include "l10n/chart_texts.h"
#include "l10n/run_texts.h"
#include "series_check_ground.h"
#include "sparkline.h"
#include "ui/controls/painted_text.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

constexpr int padding = seriesCheckPadding;
constexpr int checkSize = seriesCheckSize;
constexpr int sparkWidth = 72;
// Where the label, the reading and its unit start, right of the check box.
constexpr double valuesLeft = padding + checkSize + 8;
constexpr double valuesMiddle = 37; // the reading's line

QColor colourOf(MetricSeries series)
{
    return QColor::fromRgb(attributesOf(series).color);
}

} // namespace

MetricPreviewTile::MetricPreviewTile(MetricSeries series, QWidget* parent)
    : QAbstractButton(parent), m_series(series), m_sparkline(new Sparkline(this))
{
    setCheckable(true);
    setFixedHeight(fixedHeight);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MetricPreviewTile::setCatalogue(const S& s, const DisplayUnits& units)
{
    m_units = units;
    m_label = seriesLabel(s, m_series).toUpper();
    m_unit = seriesUnit(s, units, m_series);
    // The accessible name keeps the label's own case; only the painted label is in capitals.
    setAccessibleName(seriesLabel(s, m_series));
    update();
}

void MetricPreviewTile::setValues(std::vector<std::optional<double>> values)
{
    m_values = std::move(values);
    // Four times the series' noise goes in as the minimum span, so a series with noise 0.5 gets 2.
    m_sparkline->setData(m_values, colourOf(m_series), 4 * attributesOf(m_series).noise);
    update();
}

std::optional<double> MetricPreviewTile::latest() const
{
    // The newest value is at the back, and gaps are skipped: 5, 7, missing gives 7. An empty or
    // all-missing history gives no reading.
    for (auto it = m_values.rbegin(); it != m_values.rend(); ++it) {
        if (*it)
            return *it;
    }
    return std::nullopt;
}

QString MetricPreviewTile::readout() const
{
    return m_label + QStringLiteral("  ") + format(m_series, latest(), m_units) +
           QStringLiteral(" ") + m_unit;
}

bool MetricPreviewTile::warns() const
{
    const auto level = attributesOf(m_series).warnAbove;
    const auto value = latest();
    // A value equal to the level does not warn, nor does a series without a level or a tile
    // without a reading.
    return level && value && *value > *level;
}

QSize MetricPreviewTile::sizeHint() const
{
    return {280, fixedHeight};
}

void MetricPreviewTile::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    // In a tile 280 wide and 58 high this puts the sparkline at x 198, y 10, 72 wide and 38 high.
    m_sparkline->setGeometry(width() - padding - sparkWidth, padding, sparkWidth,
                             height() - 2 * padding);
}

QPixmap MetricPreviewTile::paintedGround() const
{
    const qreal ratio = devicePixelRatioF();
    QPixmap ground(size() * ratio);
    // The pixmap is sized in device pixels, 560 by 116 for a 280 by 58 tile at ratio 2. With its
    // ratio set before the painter opens, the drawing below can keep to the tile's own
    // coordinates.
    ground.setDevicePixelRatio(ratio);
    ground.fill(Qt::transparent);
    QPainter painter(&ground);
    paintSeriesCheckGround(painter, rect(), m_series, isChecked(), hasFocus());
    const QFont small = ThemeFonts::text(11, QFont::Medium);
    painter.setFont(small);
    painter.setPen(ThemeColors::textMuted());
    const double room = valuesRight() - valuesLeft;
    painter.drawText(QRectF(valuesLeft, 8, room, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(small).elidedText(m_label, Qt::ElideRight, int(room)));
    return ground;
}

double MetricPreviewTile::valuesRight() const
{
    // 190 in a tile 280 wide, which leaves 154 for the texts that start at 36.
    return width() - padding - sparkWidth - 8;
}

void MetricPreviewTile::paintEvent(QPaintEvent*)
{
    // Every batch of samples repaints the tile: what stays the same is painted once.
    const GroundKey key{size(), isChecked(), hasFocus(), devicePixelRatioF(), m_label};
    // Anything new that paintedGround() draws from must join the key, or the old pixmap stays on
    // screen.
    if (!(key == m_groundKey)) {
        m_ground = paintedGround();
        m_groundKey = key;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_ground);

    const double right = valuesRight();
    const QFont small = ThemeFonts::text(11, QFont::Medium);
    const QFont big = ThemeFonts::text(16, QFont::DemiBold);
    const auto drawLeft = [&painter](const QStaticText& text, double left, double middle) {
        painter.drawStaticText(QPointF(left, middle - text.size().height() / 2), text);
        return text.size().width();
    };
    const auto value = latest();
    // "—" in muted rather than dimmed: dimmed does not read on a ticked tile's tint.
    const QColor valueColour = !value    ? ThemeColors::textMuted()
                               : warns() ? ThemeColors::warning()
                                         : ThemeColors::textBright();
    painter.setFont(big);
    painter.setPen(valueColour);
    const double numberWidth =
        drawLeft(paintedText(format(m_series, value, m_units), big), valuesLeft, valuesMiddle);
    painter.setFont(small);
    painter.setPen(ThemeColors::textMuted());
    // Set only after the number is drawn, so it is the unit that gets cut at the sparkline. Below
    // a width of 126 the room would turn negative, hence the floor at 0.
    painter.setClipRect(QRectF(valuesLeft, 0, std::max(0.0, right - valuesLeft), height()));
    drawLeft(paintedText(m_unit, small), valuesLeft + numberWidth + 5, valuesMiddle);
}

} // namespace corvane
