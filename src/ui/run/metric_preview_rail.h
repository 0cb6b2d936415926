#pragma once

#include "domain/analyze_mode.h"
#include "domain/metric_series.h"
#include "ui/controls/section_card.h"

#include <functional>
#include <optional>
#include <vector>

class QGridLayout;
class QLabel;
class QToolButton;

namespace corvane {

class MetricPreviewTile;
class S;
struct WindowContext;

// The live readings as tiles, one per series, over the state's recent history; a tile ticks
// its series on and off the chart of one kind of run in the shared series selection.
// Values are read again only when refresh() is called, which the owner does per batch of the
// live feed.
class MetricPreviewRail : public SectionCard {
    Q_OBJECT

public:
    using Text = std::function<QString(const S&)>;

    static constexpr int tileWidth = 280;
    static constexpr int gap = 8;

    // Without a title the rail reads as the live telemetry; a reset tooltip adds a button that
    // puts the kind's selection back.
    MetricPreviewRail(WindowContext& context, AnalyzeMode mode, Text title = {}, Text subtitle = {},
                      Text resetTooltip = {}, QWidget* parent = nullptr);

    void setSmoothing(bool smoothing);
    void refresh();

    int columns() const { return m_columns; }
    static int columnsFor(int width);
    const std::vector<MetricPreviewTile*>& tiles() const { return m_tiles; }
    QString countText() const;
    QToolButton* resetButton() const { return m_reset; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void retranslate();
    void followSelection();
    void arrange(int columns);

    WindowContext& m_context;
    AnalyzeMode m_mode;
    Text m_title;
    Text m_subtitle;
    Text m_resetTooltip;
    bool m_smoothing = true;
    std::vector<MetricPreviewTile*> m_tiles;
    QWidget* m_grid;
    QGridLayout* m_gridLayout;
    QLabel* m_count;
    QToolButton* m_reset = nullptr;
    int m_columns = 0;
};

} // namespace corvane
