#pragma once

#include "platform/clock.h"
#include "sim_radio.h"
#include "virtual_bench_peripheral.h"

#include <memory>

namespace corvane {

// Puts a virtual bench (the default one unless described otherwise) on `radio`, with two
// devices around it that are not benches, as a real workshop has. Returns the bench.
std::shared_ptr<VirtualBenchPeripheral> putVirtualBenchOnAir(SimRadio& radio, Clock& clock,
                                                             VirtualBenchConfig config = {});

} // namespace corvane
