#pragma once

#include "ota_failure.h"
#include "ota_stage.h"

#include <optional>

#include <QString>
#include <QtGlobal>

namespace corvane {

// What a firmware upload looks like at one moment, as the screens show it.
struct OtaState {
    OtaStage stage = OtaStage::idle;
    QString fileName = {};
    qint64 total = 0;        // the image's size in bytes
    qint64 sent = 0;         // bytes the bench has acknowledged
    bool cancelling = false; // the operator asked to stop and the upload has not ended yet
    double progress = 0.0;   // sent / total, 0–1
    std::optional<double> bytesPerSecond = std::nullopt;
    std::optional<qint64> remainingSeconds = std::nullopt;
    std::optional<OtaFailure> failure = std::nullopt; // why the last upload failed

    bool busy() const { return isBusy(stage); }
    // The failure's text, absent unless the last upload failed.
    std::optional<QString> error() const
    {
        return failure ? std::optional<QString>(failure->message) : std::nullopt;
    }

    bool operator==(const OtaState&) const = default;
};

} // namespace corvane
