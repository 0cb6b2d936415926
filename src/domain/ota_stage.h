#pragma once

#include <QString>

namespace corvane {

// Where a firmware upload stands. The order is significant.
enum class OtaStage {
    idle,
    opening,
    sending,
    finishing,
    done,
    failed,
};

// The stored name: "idle", "opening", "sending", "finishing", "done", "failed".
QString otaStageName(OtaStage stage);

// Opening, sending or finishing: the bench is in its update mode, so the other bench
// functions stay locked.
bool isBusy(OtaStage stage);

} // namespace corvane
