/*
 * Maps each profile group to its fixed English title and subtitle through two switches without a
 * default, so a compiler that warns about unhandled enumerators points here when a group is added.
 */
#include "profile_group.h"

namespace corvane {

QString profileGroupTitle(ProfileGroup group)
{
    switch (group) {
    case ProfileGroup::motor:
        return QStringLiteral("Motor");
    case ProfileGroup::propeller:
        return QStringLiteral("Propeller");
    case ProfileGroup::battery:
        return QStringLiteral("Battery");
    case ProfileGroup::limits:
        return QStringLiteral("Limits");
    case ProfileGroup::telemetry:
        return QStringLiteral("Telemetry");
    }
    // Callers must pass a declared enumerator: Q_UNREACHABLE makes getting here undefined
    // behaviour, not a fallback text.
    Q_UNREACHABLE();
}

QString profileGroupSubtitle(ProfileGroup group)
{
    switch (group) {
    case ProfileGroup::motor:
        return QStringLiteral("What is bolted to the bench.");
    case ProfileGroup::propeller:
        return QStringLiteral("What it is swinging.");
    case ProfileGroup::battery:
        return QStringLiteral("What is feeding it.");
    case ProfileGroup::limits:
        return QStringLiteral("Where the firmware cuts the run short.");
    case ProfileGroup::telemetry:
        return QStringLiteral("How often the bench reports.");
    }
    Q_UNREACHABLE();
}

} // namespace corvane
