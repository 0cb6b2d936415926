#pragma once

namespace corvane {

// How much room the window has, narrowest first.
enum class LayoutSize { compact, medium, expanded };

} // namespace corvane
