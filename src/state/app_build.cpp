/*
 * Makes the version label from a build stamp and keeps it in one process-wide string.
 */
#include "app_build.h"

#include "app_build_stamp.h"
#include "state_logging.h"

#include <QtDebug>

namespace corvane {

QString AppBuild::s_label;

BuildStamp BuildStamp::compiledIn()
{
    return {.version = QStringLiteral(CORVANE_BUILD_VERSION),
            .buildNumber = QStringLiteral(CORVANE_BUILD_NUMBER)};
}

void AppBuild::load(const BuildStamp& stamp)
{
    if (stamp.version.trimmed().isEmpty()) {
        qCWarning(lcState).noquote() << QStringLiteral(
            "AppBuild: no packaged version (the build carries no version number)");
        // s_label stays as it was: empty, unless an earlier load() filled it.
        return;
    }
    s_label = labelOf(stamp);
}

QString AppBuild::labelOf(const BuildStamp& stamp)
{
    if (stamp.version.trimmed().isEmpty())
        return {};
    // The two-argument arg() fills both markers in one pass, so a "%2" inside the version stays
    // plain text.
    return stamp.buildNumber.isEmpty()
               ? stamp.version
               : QStringLiteral("%1 (%2)").arg(stamp.version, stamp.buildNumber);
}

const QString& AppBuild::versionLabel()
{
    return s_label;
}

} // namespace corvane
