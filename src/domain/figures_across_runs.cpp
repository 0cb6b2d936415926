/*
 * Lines up the figures of several runs by key and compares each later run with the first. It first
 * collects the keys in the order they appear, then builds one row per key by looking that key up
 * in every run. A run without the key is passed on as a null pointer.
 */
#include "figures_across_runs.h"

#include <algorithm>

namespace corvane {

namespace {

const RunFigure* figureOfRun(const std::vector<RunFigure>& figures, const QString& key)
{
    const auto found = std::find_if(figures.begin(), figures.end(),
                                    [&](const RunFigure& figure) { return figure.key == key; });
    return found == figures.end() ? nullptr : &*found;
}

} // namespace

std::vector<FigureAcrossRuns> figuresAcrossRuns(const std::vector<std::vector<RunFigure>>& runs)
{
    std::vector<FigureAcrossRuns> rows;
    if (runs.size() < 2)
        return rows;
    std::vector<QString> keys;
    for (const std::vector<RunFigure>& figures : runs) {
        for (const RunFigure& figure : figures) {
            if (std::find(keys.begin(), keys.end(), figure.key) == keys.end())
                keys.push_back(figure.key);
        }
    }
    const std::vector<RunFigure>& baseline = runs.front();
    for (const QString& key : keys) {
        const RunFigure* inBaseline = figureOfRun(baseline, key);
        // A figure the baseline lacks is described by the first run that has it.
        const RunFigure* described = inBaseline;
        // The loop needs no bound: each key was collected from some run, so if the baseline lacks
        // it, a later run must have it.
        for (size_t i = 1; !described; ++i)
            described = figureOfRun(runs[i], key);
        FigureAcrossRuns row;
        for (size_t i = 1; i < runs.size(); ++i)
            row.againstBaseline.push_back(
                FigureDelta::between(*described, inBaseline, figureOfRun(runs[i], key)));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace corvane
