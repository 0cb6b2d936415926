#include "metric_preview_tile.h"

#include "l10n/chart_texts.h"
#include "l10n/run_texts.h"
#include "sparkline.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

constexpr int padding = 10;
constexpr int checkSize = 18;
constexpr int sparkWidth = 72;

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

void MetricPreviewTile::setCatalogue(const S& s)
{
    m_label = seriesLabel(s, m_series).toUpper();
    m_unit = seriesUnit(s, m_series);
    setAccessibleName(seriesLabel(s, m_series));
    update();
}

void MetricPreviewTile::setValues(std::vector<std::optional<double>> values)
{
    m_values = std::move(values);
    m_sparkline->setData(m_values, colourOf(m_series), 4 * attributesOf(m_series).noise);
    update();
}

std::optional<double> MetricPreviewTile::latest() const
{
    for (auto it = m_values.rbegin(); it != m_values.rend(); ++it) {
        if (*it)
            return *it;
    }
    return std::nullopt;
}

QString MetricPreviewTile::readout() const
{
    return m_label + QStringLiteral("  ") + format(m_series, latest()) + QStringLiteral(" ") +
           m_unit;
}

bool MetricPreviewTile::warns() const
{
    const auto level = attributesOf(m_series).warnAbove;
    const auto value = latest();
    return level && value && *value > *level;
}

QSize MetricPreviewTile::sizeHint() const
{
    return {280, fixedHeight};
}

void MetricPreviewTile::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    m_sparkline->setGeometry(width() - padding - sparkWidth, padding, sparkWidth,
                             height() - 2 * padding);
}

void MetricPreviewTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = colourOf(m_series);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(box, 8, 8);
    painter.fillPath(outline, isChecked() ? ThemeColors::wash(colour) : ThemeColors::field());
    painter.setPen(QPen(isChecked() ? ThemeColors::washBorder(colour) : ThemeColors::border(),
                        hasFocus() ? 2 : 1));
    painter.drawPath(outline);

    IconProvider::paint(painter,
                        QRectF(padding, (height() - checkSize) / 2.0, checkSize, checkSize),
                        isChecked() ? IconGlyph::checkBox : IconGlyph::checkBoxOutlineBlank,
                        isChecked() ? colour : ThemeColors::textMuted());
    const double left = padding + checkSize + 8;
    const double right = width() - padding - sparkWidth - 8;
    const QFont small = ThemeFonts::text(11, QFont::Medium);
    const QFont big = ThemeFonts::text(16, QFont::DemiBold);
    const QFontMetrics smallMetrics(small);
    painter.setFont(small);
    painter.setPen(ThemeColors::textMuted());
    painter.drawText(QRectF(left, 8, right - left, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     smallMetrics.elidedText(m_label, Qt::ElideRight, int(right - left)));
    const auto value = latest();
    const QColor valueColour = !value    ? ThemeColors::textDimmed()
                               : warns() ? ThemeColors::warning()
                                         : ThemeColors::textBright();
    const QString number = format(m_series, value);
    painter.setFont(big);
    painter.setPen(valueColour);
    const QFontMetrics bigMetrics(big);
    const int numberWidth = bigMetrics.horizontalAdvance(number) + 1;
    painter.drawText(QRectF(left, 24, numberWidth, 26), Qt::AlignLeft | Qt::AlignVCenter, number);
    painter.setFont(small);
    painter.setPen(ThemeColors::textMuted());
    painter.drawText(
        QRectF(left + numberWidth + 4, 24, std::max(0.0, right - left - numberWidth - 4), 26),
        Qt::AlignLeft | Qt::AlignVCenter, m_unit);
}

} // namespace corvane
