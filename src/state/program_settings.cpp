/*
 * Keeps the picked program and, separately for each mode, its values and the keys whose last input
 * was rejected. Edits act on the current mode only, and procedureIssues() joins the rejected keys
 * with the checks across values.
 */
#include "program_settings.h"

namespace corvane {

bool ProgramSettings::setMode(AnalyzeMode mode)
{
    if (mode == m_mode || mode == AnalyzeMode::manual)
        return false;
    m_mode = mode;
    return true;
}

ParamValues& ProgramSettings::valuesOf(AnalyzeMode mode) const
{
    auto found = m_params.find(mode);
    if (found == m_params.end())
        found = m_params.emplace(mode, ProcedureSpec::of(mode).defaults()).first;
    // Map references stay valid when other modes are added later.
    return found->second;
}

const ParamValues& ProgramSettings::procedureParams() const
{
    return valuesOf(m_mode);
}

void ProgramSettings::setParam(const QString& key, WireNumber value)
{
    valuesOf(m_mode).set(key, value);
    m_rejected[m_mode].erase(key);
}

bool ProgramSettings::rejectParam(const QString& key)
{
    // True only when the key was not rejected already, so repeated bad input reports no change.
    return m_rejected[m_mode].insert(key).second;
}

void ProgramSettings::resetProcedureParams()
{
    m_params[m_mode] = procedureSpec().defaults();
    m_rejected[m_mode].clear();
}

std::vector<ProcedureIssue> ProgramSettings::procedureIssues() const
{
    std::vector<ProcedureIssue> issues;
    // Looked up with find, since operator[] would insert and cannot be used in a const method.
    const auto rejected = m_rejected.find(m_mode);
    for (const ProcedureParam& param : procedureSpec().params)
        if (rejected != m_rejected.end() && rejected->second.contains(param.key))
            issues.push_back({ProcedureIssue::checkField, param});
    for (ProcedureIssue& issue : procedureSpec().crossIssues(procedureParams()))
        issues.push_back(std::move(issue));
    return issues;
}

} // namespace corvane
