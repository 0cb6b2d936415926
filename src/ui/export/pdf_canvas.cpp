#include "pdf_canvas.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

namespace corvane {

namespace {

constexpr double pointsPerInch = 72.0;
// Taller than any page, so a measured text is never cut short.
constexpr double unboundedHeight = 1e6;

} // namespace

PdfCanvas::PdfCanvas(QPaintDevice& device, const ReportFonts& fonts)
    : m_device(device), m_fonts(fonts), m_scale(device.logicalDpiY() / pointsPerInch)
{
}

QFont PdfCanvas::fontOf(const TextStyle& style) const
{
    QFont font(style.bold ? m_fonts.boldFamily : m_fonts.regularFamily);
    font.setWeight(style.bold ? QFont::Bold : QFont::Normal);
    // Points map to the device's own resolution, so the glyphs are laid out at full size.
    font.setPointSizeF(style.size);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    // Any letter spacing turns ligatures off, so "efficiency" is found and copied as typed
    // rather than with an "ffi" glyph. A 64th of a device dot is far below what shows.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
    return font;
}

QRectF PdfCanvas::toDevice(const QRectF& area) const
{
    return QRectF(area.topLeft() * m_scale, area.size() * m_scale);
}

double PdfCanvas::lineHeight(const TextStyle& style) const
{
    return QFontMetricsF(fontOf(style), &m_device).height() / m_scale;
}

double PdfCanvas::textWidth(const TextStyle& style, const QString& text) const
{
    return QFontMetricsF(fontOf(style), &m_device).horizontalAdvance(text) / m_scale;
}

double PdfCanvas::wrappedHeight(const TextStyle& style, const QString& text, double width) const
{
    if (text.isEmpty())
        return 0;
    const QRectF bounds =
        QFontMetricsF(fontOf(style), &m_device)
            .boundingRect(QRectF(0, 0, width * m_scale, unboundedHeight), Qt::TextWordWrap, text);
    return bounds.height() / m_scale;
}

void PdfCanvas::drawText(const TextStyle& style, const QRectF& area, const QString& text,
                         int alignment) const
{
    m_painter->setFont(fontOf(style));
    m_painter->setPen(style.color);
    m_painter->drawText(toDevice(area), alignment | Qt::TextWordWrap, text);
}

void PdfCanvas::drawLine(QPointF from, QPointF to, const QColor& color, double width) const
{
    m_painter->setPen(QPen(color, width * m_scale, Qt::SolidLine, Qt::FlatCap));
    m_painter->drawLine(toDevice(from), toDevice(to));
}

void PdfCanvas::drawDashedLine(QPointF from, QPointF to, const QColor& color, double width,
                               double dash, double gap) const
{
    QPen pen(color, width * m_scale, Qt::SolidLine, Qt::FlatCap);
    // A dash pattern counts in pen widths.
    pen.setDashPattern({dash / width, gap / width});
    m_painter->setPen(pen);
    m_painter->drawLine(toDevice(from), toDevice(to));
}

void PdfCanvas::drawPolyline(const std::vector<QPointF>& points, const QColor& color,
                             double width) const
{
    QPolygonF polygon;
    polygon.reserve(qsizetype(points.size()));
    for (const QPointF& point : points)
        polygon << toDevice(point);
    m_painter->setPen(QPen(color, width * m_scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawPolyline(polygon);
}

void PdfCanvas::drawBox(const QRectF& area, const QColor& fill, const QColor& border,
                        double borderWidth, double radius) const
{
    m_painter->setPen(QPen(border, borderWidth * m_scale));
    m_painter->setBrush(fill);
    m_painter->drawRoundedRect(toDevice(area), radius * m_scale, radius * m_scale);
    m_painter->setBrush(Qt::NoBrush);
}

void PdfCanvas::clipTo(const QRectF& area) const
{
    m_painter->setClipRect(toDevice(area));
}

void PdfCanvas::clearClip() const
{
    m_painter->setClipping(false);
}

} // namespace corvane
