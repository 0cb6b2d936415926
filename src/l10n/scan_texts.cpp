/*
 * Words a scan failure, a device's title and the time since it was last heard, all through the
 * passed catalogue.
 */
#include "scan_texts.h"

namespace corvane {

QString scanErrorText(const S& s, ScanErrorKind kind, const QString& error)
{
    switch (kind) {
    case ScanErrorKind::couldNotEnable:
        return s.text(QT_TRANSLATE_NOOP("S", "Could not turn Bluetooth on."));
    case ScanErrorKind::unavailable:
        return s.text(QT_TRANSLATE_NOOP("S", "Bluetooth is unavailable."));
    // Shown as received, without translation.
    case ScanErrorKind::platform:
        return error;
    }
    Q_UNREACHABLE();
}

QString sightingTitle(const S& s, const std::optional<QString>& name)
{
    // A name of spaces alone counts as missing; any other keeps its surrounding spaces.
    if (name && !name->trimmed().isEmpty())
        return *name;
    return s.text(QT_TRANSLATE_NOOP("S", "Unnamed device"));
}

QString sightingFreshness(const S& s, qint64 ageMs)
{
    // A negative age also reads "now".
    if (ageMs < 2'000)
        return s.text(QT_TRANSLATE_NOOP3("S", "now", "a device last heard under two seconds ago"));
    // Division drops the remainder: 59,999 ms reads "59 s ago", and 119,999 ms reads "1 min ago".
    if (ageMs < 60'000)
        return s.text(QT_TRANSLATE_NOOP("S", "%1 s ago")).arg(ageMs / 1'000);
    return s.text(QT_TRANSLATE_NOOP("S", "%1 min ago")).arg(ageMs / 60'000);
}

} // namespace corvane
