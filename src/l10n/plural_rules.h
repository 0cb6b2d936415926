#pragma once

#include "language.h"

#include <QtGlobal>

namespace corvane {

// The plural categories a counted text can pick from. English uses one and other; Russian
// uses one, few and many for whole counts and keeps other for fractions, which the
// application never counts.
enum class PluralCategory { one, few, many, other };

PluralCategory pluralCategory(Language language, qint64 count);

} // namespace corvane
