#pragma once

#include "domain/metric_series.h"

#include <optional>
#include <vector>

#include <QAbstractButton>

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
    void setCatalogue(const S& s);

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
    MetricSeries m_series;
    QString m_label;
    QString m_unit;
    std::vector<std::optional<double>> m_values;
    Sparkline* m_sparkline;
};

} // namespace corvane
