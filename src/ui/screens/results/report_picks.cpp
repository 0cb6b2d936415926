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
    if (m_runs.size() > size_t(wanted))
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
    if (m_runs.size() < size_t(wanted))
        return Issue::pickMore;
    return m_runs[0]->mode() == m_runs[1]->mode() ? Issue::none : Issue::differentTests;
}

std::optional<std::pair<ListedReport, ListedReport>> ReportPicks::olderFirst() const
{
    if (issue() != Issue::none)
        return std::nullopt;
    const ListedReport& first = m_runs[0];
    const ListedReport& second = m_runs[1];
    if (second->startMicros() < first->startMicros())
        return std::pair{second, first};
    return std::pair{first, second};
}

} // namespace corvane
