#pragma once

namespace corvane {

// How the reports folder is read at the start. Journals a crash left are recovered at once
// either way, before anything can record; the window has the reports themselves read on
// another thread, so a full folder never holds up its first paint.
enum class ReportsReading { atOnce, inBackground };

} // namespace corvane
