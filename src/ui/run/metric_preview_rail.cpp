/*
 * Shows a tile with recent readings for each series and lets a click put the series on or off the
 * chart of one analyze mode. The shared series selection holds the choice: tiles and the reset
 * button ask it to change, and its signal brings the ticks and the count up to date through
 * followSelection. Readings take a separate path, from the state's history window through refresh
 * into the tiles. refresh runs at construction and when smoothing is switched; later samples
 * appear when it is called again.
 */
#include "metric_preview_rail.h"

#include "domain/kalman_filter.h"
#include "l10n/run_control_texts.h"
#include "metric_preview_tile.h"
#include "state/app_state.h"
#include "state/series_selection.h"
#include "state/unit_settings.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

MetricPreviewRail::MetricPreviewRail(WindowContext& context, AnalyzeMode mode, Text title,
                                     Text subtitle, Text resetTooltip, QWidget* parent)
    : SectionCard(parent), m_context(context), m_mode(mode),
      m_title(title ? std::move(title) : Text(&liveTelemetryTitle)),
      m_subtitle(std::move(subtitle)), m_resetTooltip(std::move(resetTooltip)),
      m_grid(new QWidget(this)), m_gridLayout(new QGridLayout(m_grid)), m_count(new QLabel)
{
    auto* trailing = new QWidget;
    auto* row = new QHBoxLayout(trailing);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_count->setForegroundRole(QPalette::PlaceholderText);
    row->addWidget(m_count);
    // The reset tooltip decides whether there is a reset button at all, which is why retranslate
    // checks m_reset before setting its texts.
    if (m_resetTooltip) {
        m_reset = new QToolButton(trailing);
        m_reset->setIcon(IconProvider::icon(IconGlyph::replay, ThemeColors::textMuted()));
        m_reset->setAutoRaise(true);
        m_reset->setCursor(Qt::PointingHandCursor);
        row->addWidget(m_reset);
        connect(m_reset, &QToolButton::clicked, this,
                [this] { m_context.seriesSelection.reset(m_mode); });
    }
    setTrailing(trailing);

    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_gridLayout->setSpacing(gap);
    for (const MetricSeries series : allMetricSeries) {
        auto* tile = new MetricPreviewTile(series, m_grid);
        m_tiles.push_back(tile);
        // The selection decides the tick; the click only asks it to change.
        connect(tile, &MetricPreviewTile::clicked, this,
                [this, series] { m_context.seriesSelection.toggle(m_mode, series); });
    }
    body()->addWidget(m_grid);
    // One column to start with, so the tiles are in the layout before the first resize tells how
    // many fit.
    arrange(1);

    connect(&context.language, &WindowLanguage::changed, this, &MetricPreviewRail::retranslate);
    connect(&context.units, &UnitSettings::changed, this, &MetricPreviewRail::retranslate);
    connect(&context.seriesSelection, &SeriesSelection::changed, this, [this](AnalyzeMode changed) {
        // The selection is shared between modes and its signal names the one that changed; changes
        // to another mode leave this rail as it is.
        if (changed == m_mode)
            followSelection();
    });
    retranslate();
    followSelection();
    refresh();
}

int MetricPreviewRail::columnsFor(int width)
{
    // n tiles need n widths and n - 1 gaps, hence the extra gap in the dividend: three columns fit
    // once there is room for three tiles and two gaps. A rail narrower than one tile still gets
    // one column.
    return std::clamp((width + gap) / (tileWidth + gap), 1, int(allMetricSeries.size()));
}

QString MetricPreviewRail::countText() const
{
    return m_count->text();
}

void MetricPreviewRail::setSmoothing(bool smoothing)
{
    // An unchanged setting returns early, since refresh rebuilds the values of every tile from the
    // whole window.
    if (smoothing == m_smoothing)
        return;
    m_smoothing = smoothing;
    refresh();
}

void MetricPreviewRail::refresh()
{
    const auto window = m_context.state.history().window();
    // The times are the same for all tiles, so they are gathered once. Each tile's values are then
    // added in the same window order, so that index i means the same sample in both lists when
    // they are smoothed.
    std::vector<std::optional<double>> times;
    times.reserve(window.size());
    for (const auto& sample : window)
        times.emplace_back(sample.t);
    for (MetricPreviewTile* tile : m_tiles) {
        std::vector<std::optional<double>> values;
        values.reserve(window.size());
        for (const auto& sample : window)
            values.push_back(readingOf(tile->series(), sample));
        // Smoothing works on this tile's own list, with the noise setting of its series. The
        // history keeps the raw readings, so switching smoothing off brings them back.
        if (m_smoothing)
            values = KalmanFilter::smooth(values, times, attributesOf(tile->series()).noise);
        tile->setValues(std::move(values));
    }
}

void MetricPreviewRail::retranslate()
{
    const S& s = m_context.language.s();
    setTitle(m_title(s));
    setSubtitle(m_subtitle ? m_subtitle(s) : QString());
    if (m_reset) {
        m_reset->setToolTip(m_resetTooltip(s));
        m_reset->setAccessibleName(m_resetTooltip(s));
    }
    for (MetricPreviewTile* tile : m_tiles)
        tile->setCatalogue(s, m_context.units.units());
    // The count is a translated text as well, and followSelection is where it is written.
    followSelection();
}

void MetricPreviewRail::followSelection()
{
    // Ticks and count come from one reading of the selection, so they cannot disagree.
    const auto selected = m_context.seriesSelection.of(m_mode);
    for (MetricPreviewTile* tile : m_tiles) {
        const bool on =
            std::find(selected.begin(), selected.end(), tile->series()) != selected.end();
        tile->setChecked(on);
    }
    const S& s = m_context.language.s();
    m_count->setText(selected.empty() ? noneOnChart(s) : onChartCount(s, int(selected.size())));
}

void MetricPreviewRail::resizeEvent(QResizeEvent* event)
{
    SectionCard::resizeEvent(event);
    // The tiles have the grid's width to share, not the card's. The card's new width stands in
    // while the grid has none yet.
    const int columns = columnsFor(m_grid->width() > 0 ? m_grid->width() : event->size().width());
    // Tiles are laid out again only when the number of columns changes; in between, the equal
    // stretch shares out the width.
    if (columns != m_columns)
        arrange(columns);
}

void MetricPreviewRail::arrange(int columns)
{
    m_columns = columns;
    // Taking a tile out of the layout does not delete it: it stays a child of m_grid and is added
    // again below at its new place.
    for (MetricPreviewTile* tile : m_tiles)
        m_gridLayout->removeWidget(tile);
    for (int c = 0; c < int(allMetricSeries.size()); ++c)
        m_gridLayout->setColumnStretch(c, c < columns ? 1 : 0);
    for (size_t i = 0; i < m_tiles.size(); ++i)
        m_gridLayout->addWidget(m_tiles[i], int(i) / columns, int(i) % columns);
}

} // namespace corvane
