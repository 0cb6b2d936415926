/*
 * Gives each upload stage its stored name and tells which stages count as an upload in progress.
 */
#include "ota_stage.h"

namespace corvane {

QString otaStageName(OtaStage stage)
{
    switch (stage) {
    case OtaStage::idle:
        return QStringLiteral("idle");
    case OtaStage::opening:
        return QStringLiteral("opening");
    case OtaStage::sending:
        return QStringLiteral("sending");
    case OtaStage::finishing:
        return QStringLiteral("finishing");
    case OtaStage::done:
        return QStringLiteral("done");
    case OtaStage::failed:
        return QStringLiteral("failed");
    }
    // Every stage returns above; a new one needs its own case, because reaching this point is
    // undefined behaviour.
    Q_UNREACHABLE();
}

bool isBusy(OtaStage stage)
{
    return stage == OtaStage::opening || stage == OtaStage::sending || stage == OtaStage::finishing;
}

} // namespace corvane
