/*
 * Totals the bytes behind a run's columns, taking the two plain vectors by reserved capacity, not
 * by length.
 */
#include "run_samples.h"

namespace corvane {

size_t RunSamples::memoryBytes() const
{
    return (timestamps.capacity() + throttle.capacity()) * sizeof(double) + voltage.memoryBytes() +
           current.memoryBytes() + power.memoryBytes() + rpm.memoryBytes() + thrust.memoryBytes() +
           escTemp.memoryBytes() + motorTemp.memoryBytes();
}

} // namespace corvane
