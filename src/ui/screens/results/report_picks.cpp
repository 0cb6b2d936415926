#include "report_picks.h"

#include <algorithm>

namespace corvane {

void ReportPicks::toggle(const ListedReport& run)
{
    const QString id = run->id();
    const auto picked = std::find_if(m_runs.begin(), m_runs.end(),
                                     [&](const ListedReport& pick) { return pick->id() == id; });
    if (picked != m_runs.end()) {
        m_runs.erase(picked);
        return;
    }
    m_runs.push_back(run);
    if (m_runs.size() > size_t(most))
        m_runs.erase(m_runs.begin());
}

void ReportPicks::keepOnly(const std::function<bool(const QString& id)>& kept)
{
    std::erase_if(m_runs, [&](const ListedReport& pick) { return !kept(pick->id()); });
}

std::optional<int> ReportPicks::positionOf(const QString& id) const
{
    for (size_t i = 0; i < m_runs.size(); ++i) {
        if (m_runs[i]->id() == id)
            return int(i);
    }
    return std::nullopt;
}

ReportPicks::Issue ReportPicks::issue() const
{
    if (m_runs.size() < size_t(fewest))
        return Issue::pickMore;
    const AnalyzeMode mode = m_runs.front()->mode();
    const bool oneTest = std::all_of(m_runs.begin(), m_runs.end(),
                                     [&](const ListedReport& run) { return run->mode() == mode; });
    return oneTest ? Issue::none : Issue::differentTests;
}

int ReportPicks::missing() const
{
    return std::max(0, fewest - int(m_runs.size()));
}

std::optional<std::vector<ListedReport>> ReportPicks::inStartOrder() const
{
    if (issue() != Issue::none)
        return std::nullopt;
    std::vector<ListedReport> runs = m_runs;
    std::stable_sort(runs.begin(), runs.end(), [](const ListedReport& x, const ListedReport& y) {
        return x->startMicros() < y->startMicros();
    });
    return runs;
}

} // namespace corvane
