#pragma once

#include "domain/insight_warning.h"
#include "domain/profile_field.h"
#include "domain/profile_group.h"
#include "s.h"

#include <optional>

#include <QString>

namespace corvane {

// The profile editor's field table and the plausibility warnings in the catalogue's language.
QString fieldLabel(const S& s, const ProfileField& field);
// The unit typed into the field; empty for a plain count.
QString fieldUnit(const S& s, const ProfileField& field);
// ProfileField::validate in the catalogue's words; a range reads "Allowed 0.5 – 30".
std::optional<QString> fieldError(const S& s, const ProfileField& field, const QString& text);
QString groupTitle(const S& s, ProfileGroup group);
QString groupSubtitle(const S& s, ProfileGroup group);
// Built from the warning's code and arguments; a code the catalogue does not know shows the
// warning's own English text.
QString warningText(const S& s, const InsightWarning& warning);

} // namespace corvane
