#pragma once

#include "domain/analyze_mode.h"
#include "domain/param_values.h"
#include "domain/procedure_issue.h"
#include "domain/procedure_spec.h"

#include <map>
#include <set>
#include <vector>

#include <QString>

namespace corvane {

// The program the operator has picked and the values typed for each kind of program. Values
// are filled from the catalogue's defaults on first use and kept for the life of the
// application, so switching kinds and back finds the values as they were left. The mutators
// say whether anything changed, so the owner notifies only then.
class ProgramSettings {
public:
    AnalyzeMode mode() const { return m_mode; }
    // Ignores `manual`, which is no program.
    bool setMode(AnalyzeMode mode);

    const ProcedureSpec& procedureSpec() const { return ProcedureSpec::of(m_mode); }
    const ParamValues& procedureParams() const;

    void setParam(const QString& key, WireNumber value);
    // The last text typed for `key` did not validate.
    bool rejectParam(const QString& key);
    void resetProcedureParams();

    // One "check_field" issue per rejected key in parameter order, then the cross issues.
    std::vector<ProcedureIssue> procedureIssues() const;
    bool procedureReady() const { return procedureIssues().empty(); }

private:
    ParamValues& valuesOf(AnalyzeMode mode) const;

    AnalyzeMode m_mode = AnalyzeMode::sweep;
    // Filled on first look: reading a kind's values is what creates them.
    mutable std::map<AnalyzeMode, ParamValues> m_params;
    std::map<AnalyzeMode, std::set<QString>> m_rejected;
};

} // namespace corvane
