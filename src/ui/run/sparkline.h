#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QPolygonF>
#include <QWidget>

namespace corvane {

// A small line of recent values with a soft fill under it. Missing values leave gaps; too few
// values, or none to scale by, draw a flat grey line near the bottom.
class Sparkline : public QWidget {
    Q_OBJECT

public:
    explicit Sparkline(QWidget* parent = nullptr);

    // Repaints only when something it draws from changed.
    void setData(std::vector<std::optional<double>> values, const QColor& colour, double minSpan);

    const std::vector<std::optional<double>>& values() const { return m_values; }
    QColor colour() const { return m_colour; }

    // The lines drawn in `size`, one per run of two or more consecutive values; empty when
    // only the flat line is drawn.
    static std::vector<QPolygonF> runsOf(const std::vector<std::optional<double>>& values,
                                         double minSpan, const QSizeF& size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::optional<double>> m_values;
    QColor m_colour;
    double m_minSpan = 0;
};

} // namespace corvane
