/*
 * Keeps one list of chart series per kind of run, filled from focusOf on first use, even when that
 * use is only a read. Each change goes through inListOrder or removes an entry, so the lists stay
 * ordered and two can be compared directly.
 */
#include "series_selection.h"

#include <algorithm>

namespace corvane {

namespace {

// Walks the full list rather than the input, so duplicates in the input collapse into one entry.
std::vector<MetricSeries> inListOrder(const std::vector<MetricSeries>& series)
{
    std::vector<MetricSeries> ordered;
    for (MetricSeries candidate : allMetricSeries) {
        if (std::find(series.begin(), series.end(), candidate) != series.end())
            ordered.push_back(candidate);
    }
    return ordered;
}

} // namespace

SeriesSelection::SeriesSelection(QObject* parent) : QObject(parent) {}

std::vector<MetricSeries>& SeriesSelection::entryOf(AnalyzeMode mode)
{
    auto found = m_selected.find(mode);
    if (found == m_selected.end())
        found = m_selected.emplace(mode, inListOrder(focusOf(mode))).first;
    return found->second;
}

std::vector<MetricSeries> SeriesSelection::of(AnalyzeMode mode)
{
    return entryOf(mode);
}

bool SeriesSelection::contains(AnalyzeMode mode, MetricSeries series)
{
    const auto& selected = entryOf(mode);
    return std::find(selected.begin(), selected.end(), series) != selected.end();
}

void SeriesSelection::toggle(AnalyzeMode mode, MetricSeries series)
{
    auto& selected = entryOf(mode);
    const auto found = std::find(selected.begin(), selected.end(), series);
    if (found != selected.end()) {
        selected.erase(found);
    } else {
        selected.push_back(series);
        selected = inListOrder(selected);
    }
    emit changed(mode);
}

void SeriesSelection::reset(AnalyzeMode mode)
{
    auto& selected = entryOf(mode);
    const auto initial = inListOrder(focusOf(mode));
    // An unchanged list returns before the signal, so listeners do not redraw for nothing.
    if (selected == initial)
        return;
    selected = initial;
    emit changed(mode);
}

} // namespace corvane
