/*
 * Words the explanation for an unanswered command by comparing the running counts with the count
 * taken when its wait began.
 */
#include "link_activity.h"

namespace corvane {

QString LinkActivity::silenceReport(qint64 notificationsAtStart) const
{
    // With 12 at the start and 15 now, 3 arrived. An answer counted at 12 is too old to quote; one
    // counted at 13 is quoted.
    const qint64 arrived = notifications - notificationsAtStart;
    if (arrived <= 0)
        return QStringLiteral(
            "Nothing arrived on the link while it waited — no notification at all, readable or "
            "not.");
    QString report = QStringLiteral("%1 frame(s) arrived meanwhile. ").arg(arrived);
    // An answer read before the wait began is no answer to what it waited for.
    if (!lastAnswer || lastAnswerAt <= notificationsAtStart) {
        report += QStringLiteral("None of them read as an answer.");
    } else {
        const QString id =
            lastAnswer->id ? QString::number(*lastAnswer->id) : QStringLiteral("none");
        report += QStringLiteral("Last answer read: %1, id %2, %3.")
                      .arg(lastAnswer->command, id, wireName(lastAnswer->result));
    }
    if (lastNotification)
        report += QStringLiteral(" Last frame: ") + *lastNotification;
    return report;
}

} // namespace corvane
