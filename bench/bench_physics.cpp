#include "physics/propulsion_model.h"

#include <benchmark/benchmark.h>

using namespace corvane;

namespace {

constexpr int kSamplesPerSecond = 20;
constexpr int kSamplesPerHour = 3600 * kSamplesPerSecond;

// A slow repeating sweep, so the hour covers idle, full throttle and everything between.
double sweepThrottle(int sample)
{
    constexpr int kSweepSamples = 60 * kSamplesPerSecond;
    return static_cast<double>(sample % kSweepSamples) / kSweepSamples;
}

// One hour of bench time: a step and a full set of readings per sample, as the bench firmware
// does at a 50 ms sampling period.
void hourOfBenchTime(benchmark::State& state)
{
    for (auto _ : state) {
        PropulsionModel model;
        model.setArmed(true);
        model.tare();
        for (int sample = 0; sample < kSamplesPerHour; ++sample) {
            model.step(1.0 / kSamplesPerSecond, sweepThrottle(sample));
            benchmark::DoNotOptimize(model.readings());
        }
    }
    state.counters["steps"] = kSamplesPerHour;
}

} // namespace

BENCHMARK(hourOfBenchTime)->Unit(benchmark::kMillisecond);
