#pragma once

#include "report_fonts.h"

#include <vector>

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class QPaintDevice;

namespace corvane {

// How a piece of text is set: size in points, weight, colour.
struct TextStyle {
    double size;
    bool bold = false;
    QColor color;
};

// Measuring and drawing on a PDF page in points, whatever the writer's resolution: fonts are
// sized for the device, so text keeps its exact advances, and every coordinate and line
// width is scaled here once.
class PdfCanvas {
public:
    PdfCanvas(QPaintDevice& device, const ReportFonts& fonts);

    double lineHeight(const TextStyle& style) const;
    double textWidth(const TextStyle& style, const QString& text) const;
    // The height of `text` wrapped at word boundaries to `width`.
    double wrappedHeight(const TextStyle& style, const QString& text, double width) const;

    // Drawing needs a painter that is active on the device.
    void setPainter(QPainter* painter) { m_painter = painter; }

    // `text` wrapped in `area`, aligned by `alignment` (Qt::Alignment flags).
    void drawText(const TextStyle& style, const QRectF& area, const QString& text,
                  int alignment = 0) const;
    void drawLine(QPointF from, QPointF to, const QColor& color, double width) const;
    // Dashes and gaps in points.
    void drawDashedLine(QPointF from, QPointF to, const QColor& color, double width, double dash,
                        double gap) const;
    void drawPolyline(const std::vector<QPointF>& points, const QColor& color, double width) const;
    void drawBox(const QRectF& area, const QColor& fill, const QColor& border, double borderWidth,
                 double radius) const;
    // Later drawing stays inside `area` until the clip is cleared.
    void clipTo(const QRectF& area) const;
    void clearClip() const;

    // For drawing that measures and places its own text on the device, in device units.
    QPainter& painter() const { return *m_painter; }
    const QPaintDevice& device() const { return m_device; }
    double scale() const { return m_scale; }
    QFont fontOf(const TextStyle& style) const;
    QRectF toDevice(const QRectF& area) const;

private:
    QPointF toDevice(QPointF point) const { return point * m_scale; }

    QPaintDevice& m_device;
    const ReportFonts& m_fonts;
    double m_scale; // device units per point
    QPainter* m_painter = nullptr;
};

} // namespace corvane
