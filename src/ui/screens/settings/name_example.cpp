/*
 * Shows a caption over a list of lines in a box whose height depends on its width. Measuring and
 * painting share layOut(): the size functions call it without a painter and paintEvent() calls it
 * with one, so the height asked for and the text drawn follow the same arithmetic. A step that
 * moves y must therefore run in both cases.
 */
#include "name_example.h"

#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QPainter>
#include <QTextLayout>

namespace corvane {

namespace {

constexpr int padding = 12;
constexpr int captionGap = 6;
constexpr int lineGap = 2;
constexpr double radius = 8;

QFont captionFont()
{
    return ThemeFonts::text(11.5, QFont::DemiBold);
}

QFont nameFont()
{
    return ThemeFonts::mono(12.5);
}

} // namespace

NameExample::NameExample(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void NameExample::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    setAccessibleName(caption);
    // A repaint is enough: the caption is elided to one line and is not counted in sizeHint(), so
    // its length cannot change the box's size.
    update();
}

void NameExample::setLines(const QStringList& lines)
{
    if (lines == m_lines)
        return;
    m_lines = lines;
    setAccessibleDescription(lines.join(QLatin1Char('\n')));
    // New lines can change both the widest line and the number of wrapped rows, so the layout has
    // to ask for the size again.
    updateGeometry();
    update();
}

int NameExample::heightForWidth(int width) const
{
    return layOut(width, nullptr);
}

QSize NameExample::sizeHint() const
{
    const QFontMetrics metrics(nameFont());
    int widest = 0;
    for (const QString& line : m_lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int width = 2 * padding + widest;
    return {width, layOut(width, nullptr)};
}

QSize NameExample::minimumSizeHint() const
{
    // Narrow is fine; the height for the width it gets comes from heightForWidth().
    return {2 * padding + 60, sizeHint().height()};
}

void NameExample::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ThemeColors::border(), 1));
    painter.setBrush(ThemeColors::field());
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    layOut(width(), &painter);
}

int NameExample::layOut(int width, QPainter* painter) const
{
    // The floor of 1 keeps the wrapping width positive. With no lines sizeHint() asks for a width
    // of 24, and 24 - 24 would leave 0.
    const int inner = std::max(1, width - 2 * padding);
    const QFontMetricsF captionMetrics(captionFont());
    double y = padding;
    if (painter) {
        painter->setFont(captionFont());
        painter->setPen(ThemeColors::textMuted());
        painter->drawText(QPointF(padding, y + captionMetrics.ascent()),
                          captionMetrics.elidedText(m_caption, Qt::ElideRight, inner));
    }
    // Outside the painter check, so that measuring counts the caption too; an empty caption still
    // takes its line.
    y += captionMetrics.height() + captionGap;

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (painter) {
        painter->setPen(ThemeColors::textBright());
        painter->setFont(nameFont());
    }
    for (qsizetype index = 0; index < m_lines.size(); ++index) {
        // The gap separates one name from the next; the wrapped rows of a single name follow each
        // other without it.
        if (index > 0)
            y += lineGap;
        QTextLayout layout(m_lines.at(index), nameFont());
        layout.setTextOption(option);
        layout.beginLayout();
        // Rows are placed relative to the layout's own origin and draw() adds top back. If a name
        // starts at 40 and its first row is 16 high, the second row is set at 16 and appears at
        // 56.
        const double top = y;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(inner);
            line.setPosition(QPointF(0, y - top));
            y += line.height();
        }
        layout.endLayout();
        if (painter)
            layout.draw(painter, QPointF(padding, top));
    }
    // Rounded up so that a fraction of a pixel is not cut off: 70.2 gives 71, and 83 with the
    // lower padding.
    return int(std::ceil(y)) + padding;
}

} // namespace corvane
