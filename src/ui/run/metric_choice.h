#pragma once

#include "domain/metric_series.h"

#include <QAbstractButton>

namespace corvane {

// One series as a choice: a tick in the series' colour when chosen, its name and its unit.
class MetricChoice : public QAbstractButton {
    Q_OBJECT

public:
    MetricChoice(MetricSeries series, QWidget* parent = nullptr);

    MetricSeries series() const { return m_series; }
    void setTexts(const QString& label, const QString& unit);
    QString unit() const { return m_unit; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The owner's selection decides the tick: a click only asks it to change.
    void nextCheckState() override {}

private:
    MetricSeries m_series;
    QString m_unit;
};

} // namespace corvane
