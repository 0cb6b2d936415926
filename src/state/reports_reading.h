#pragma once

namespace corvane {

// How the reports folder is read at the start, and the report files afterwards. Journals a
// crash left are recovered at once either way, before anything can record; the window has
// the reports themselves read on another thread, so a full folder never holds up its first
// paint, and so too the writing of an ended run's report and the reading of a run's samples
// when a page opens it. At once, as the command line and the tests have it, every one of
// these is done before the call that asked for it returns.
enum class ReportsReading { atOnce, inBackground };

} // namespace corvane
