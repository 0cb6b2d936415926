#pragma once

#include "domain/analyze_mode.h"
#include "domain/procedure_issue.h"
#include "domain/procedure_param.h"
#include "s.h"

#include <optional>

#include <QString>

namespace corvane {

QString modeLabel(const S& s, AnalyzeMode mode);
QString procedureTitle(const S& s, AnalyzeMode mode);
QString procedureSummary(const S& s, AnalyzeMode mode);
QString procedureDescription(const S& s, AnalyzeMode mode);
// By key; a key the catalogue does not know gives the parameter's own English label.
QString paramLabel(const S& s, const ProcedureParam& param);
// A program setting's label by its parameter key; an unknown key gives `fallback`.
QString settingLabel(const S& s, const QString& key, const QString& fallback);
QString procedureIssueText(const S& s, const ProcedureIssue& issue);
// The parameter's validation error for a typed value in the catalogue's language.
std::optional<QString> paramError(const S& s, const ProcedureParam& param, const QString& text);
// A validation error in the catalogue's language.
QString paramErrorText(const S& s, const ParamError& error);

} // namespace corvane
