#pragma once

#include "domain/metric_series.h"

#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QPixmap>

namespace corvane {

class Sparkline;
class S;

// One live reading: a tick in the series' colour when it is on the chart, the series' name in
// capitals with its latest value and unit, and a sparkline of the recent values. A click
// toggles it.
class MetricPreviewTile : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int fixedHeight = 58;

    MetricPreviewTile(MetricSeries series, QWidget* parent = nullptr);

    void setValues(std::vector<std::optional<double>> values);
    // The texts, and the units the reading is shown in.
    void setCatalogue(const S& s, const DisplayUnits& units);

    MetricSeries series() const { return m_series; }
    // The newest value present, if any.
    std::optional<double> latest() const;
    // "THRUST  512 g": what the readout says.
    QString readout() const;
    // Past the series' warning level.
    bool warns() const;
    Sparkline& sparkline() const { return *m_sparkline; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The owner's selection decides the tick: a click only asks it to change.
    void nextCheckState() override {}
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where the label, the reading and its unit end, left of the sparkline.
    double valuesRight() const;
    QPixmap paintedGround() const;

    MetricSeries m_series;
    QString m_label;
    QString m_unit;
    DisplayUnits m_units;
    // What the tile's ground was painted for; another of any of these paints it again.
    struct GroundKey {
        QSize size;
        bool checked = false;
        bool focused = false;
        qreal ratio = 0;
        QString label;
        bool operator==(const GroundKey&) const = default;
    };
    GroundKey m_groundKey;
    QPixmap m_ground; // frame, check box and label
    std::vector<std::optional<double>> m_values;
    Sparkline* m_sparkline;
};

} // namespace corvane
