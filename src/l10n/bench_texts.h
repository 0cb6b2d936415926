#pragma once

#include "s.h"

#include <optional>

#include <QString>
#include <QtGlobal>

namespace corvane {

// The label of one of the analyzer's warning bits (battery low to profile slots full), or
// none for any other value.
std::optional<QString> benchWarningLabel(const S& s, quint32 bit);

// Why the bench's settings cannot be changed now, or none when nothing locks them. A
// firmware update outranks the passthrough, which outranks a recording, then arming.
std::optional<QString> benchLockReason(const S& s, bool armed, bool escPassthrough, bool recording,
                                       bool otaInProgress);

} // namespace corvane
