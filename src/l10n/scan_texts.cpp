#include "scan_texts.h"

namespace corvane {

QString scanErrorText(const S& s, ScanErrorKind kind, const QString& error)
{
    switch (kind) {
    case ScanErrorKind::couldNotEnable:
        return s.text(QT_TRANSLATE_NOOP("S", "Could not turn Bluetooth on."));
    case ScanErrorKind::unavailable:
        return s.text(QT_TRANSLATE_NOOP("S", "Bluetooth is unavailable."));
    case ScanErrorKind::platform:
        return error;
    }
    Q_UNREACHABLE();
}

} // namespace corvane
