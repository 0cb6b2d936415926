#pragma once

#include "domain/metric_series.h"

#include <functional>
#include <vector>

#include <QWidget>

class QAbstractButton;
class QGridLayout;

namespace corvane {

class S;
struct WindowContext;

// The eight series as choices (a tick in the series' colour, its name and unit) in as many
// columns as fit; a click asks the owner to toggle the series, and the owner hands the new
// selection back.
class MetricChoiceGrid : public QWidget {
    Q_OBJECT

public:
    using Toggle = std::function<void(MetricSeries)>;

    static constexpr int choiceHeight = 40;
    static constexpr int choiceWidth = 190;
    static constexpr int gap = 8;

    MetricChoiceGrid(WindowContext& context, Toggle toggle, QWidget* parent = nullptr);

    void setSelected(const std::vector<MetricSeries>& selected);
    static int columnsFor(int width);
    int columns() const { return m_columns; }
    // In the order of the series.
    const std::vector<QAbstractButton*>& choices() const { return m_choices; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void retranslate();
    void arrange(int columns);

    WindowContext& m_context;
    Toggle m_toggle;
    std::vector<QAbstractButton*> m_choices;
    QGridLayout* m_grid;
    int m_columns = 0;
};

} // namespace corvane
