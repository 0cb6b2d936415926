/*
 * Words the explanation for a command that got no answer, from the link activity recorded so far.
 */
#include "link_activity.h"

namespace corvane {

QString LinkActivity::silenceReport(int notificationsAtStart) const
{
    // The counter is cumulative, so the difference isolates the wait: 12 now and 9 at its start
    // gives 3.
    const int arrived = notifications - notificationsAtStart;
    if (arrived <= 0)
        return QStringLiteral(
            "Nothing arrived on the link while it waited — no notification at all, readable or "
            "not.");
    QString report = QStringLiteral("%1 frame(s) arrived meanwhile. ").arg(arrived);
    if (!lastAnswer) {
        report += QStringLiteral("None of them read as an answer.");
    } else {
        const QString id =
            lastAnswer->id ? QString::number(*lastAnswer->id) : QStringLiteral("none");
        report += QStringLiteral("Last answer read: %1, id %2, %3.")
                      .arg(lastAnswer->command, id, wireName(lastAnswer->result));
    }
    // Appended rather than passed through arg(), so a "%1" inside the received text stays as it
    // is.
    if (lastNotification)
        report += QStringLiteral(" Last frame: ") + *lastNotification;
    return report;
}

} // namespace corvane
