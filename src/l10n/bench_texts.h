#pragma once

#include "domain/bench_block.h"
#include "s.h"

#include <optional>

#include <QString>
#include <QtGlobal>

namespace corvane {

// The label of one of the analyzer's warning bits (battery low to profile slots full), or
// none for any other value.
std::optional<QString> benchWarningLabel(const S& s, quint32 bit);

// Why the bench's settings cannot be changed now (the state's verdict for BenchUse::settings),
// or none when nothing locks them.
std::optional<QString> benchLockText(const S& s, const std::optional<BenchBlock>& block);
// Why nothing that runs the motor can start while the bench reports a fault.
QString benchFaultBlockText(const S& s);

} // namespace corvane
