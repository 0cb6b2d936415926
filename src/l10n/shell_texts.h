#pragma once

#include "s.h"

#include <QString>

namespace corvane {

// The window's frame: what it says while it closes.
QString stoppingBeforeClosing(const S& s);

} // namespace corvane
