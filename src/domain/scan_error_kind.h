#pragma once

#include <QString>

namespace corvane {

// Why a scan shows an error; the text catalogue picks the operator's text by it.
enum class ScanErrorKind {
    platform,       // the platform's own error text is shown
    unavailable,    // the adapter state could not be read
    couldNotEnable, // turning Bluetooth on failed
};

// The stored name: "platform", "unavailable", "could_not_enable".
QString scanErrorKindName(ScanErrorKind kind);

} // namespace corvane
