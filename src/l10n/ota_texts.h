#pragma once

#include "domain/ota_failure.h"
#include "s.h"

#include <QString>

namespace corvane {

// Why a firmware upload failed, in the catalogue's language; the bench's own reasons and the
// link's errors are shown as they came.
QString otaFailureText(const S& s, const OtaFailure& failure);

} // namespace corvane
