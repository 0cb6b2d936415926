#pragma once

#include "s.h"

#include <QString>

namespace corvane {

// The texts that the window's shared controls show of their own.
QString dismissText(const S& s);
QString completedMarkText(const S& s);
QString completedMarkTooltip(const S& s);
// A delta badge's own label when the two readings agree.
QString deltaUnchangedText(const S& s);

} // namespace corvane
