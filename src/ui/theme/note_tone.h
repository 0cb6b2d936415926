#pragma once

namespace corvane {

// The tone of a notice or a note; the order runs from plain information to danger.
enum class NoteTone { info, success, warning, danger };

} // namespace corvane
