#pragma once

#include "s.h"

#include <QString>

namespace corvane {

// Texts of the window's frame, the shell around the screens.

// Shown while the motor is being put down before the window closes.
QString stoppingBeforeClosing(const S& s);
// The bench did not confirm the disarm asked for before closing: the window stays open.
QString closingDisarmUnconfirmed(const S& s);

} // namespace corvane
