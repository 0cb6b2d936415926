#include "scan_error_kind.h"

namespace corvane {

QString scanErrorKindName(ScanErrorKind kind)
{
    switch (kind) {
    case ScanErrorKind::platform:
        return QStringLiteral("platform");
    case ScanErrorKind::unavailable:
        return QStringLiteral("unavailable");
    case ScanErrorKind::couldNotEnable:
        return QStringLiteral("could_not_enable");
    }
    return {};
}

} // namespace corvane
