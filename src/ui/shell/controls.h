#pragma once

namespace corvane {

// Sizes every screen's standard controls share, in logical pixels.
struct Controls {
    static constexpr int height = 36;
};

} // namespace corvane
