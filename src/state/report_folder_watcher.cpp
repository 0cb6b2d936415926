/*
 * Turns file-system events into one delayed look at the folder. Folder and file events share a
 * handler that starts a timer; when it fires, the reports are synced and the set of watched files
 * is brought up to date.
 */
#include "report_folder_watcher.h"

#include "state_logging.h"

#include <QDir>

namespace corvane {

ReportFolderWatcher::ReportFolderWatcher(Clock& clock, WatchedReports& reports, QObject* parent)
    : QObject(parent), m_clock(clock), m_reports(reports)
{
    const std::optional<QString> folder = m_reports.reportsFolder();
    if (!folder)
        return;
    if (!m_watcher.addPath(*folder)) {
        qCWarning(lcState).noquote()
            << QStringLiteral("ReportStore: %1 cannot be watched; reports other programs write "
                              "there appear at the next start.")
                   .arg(QDir::toNativeSeparators(*folder));
        return;
    }
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &ReportFolderWatcher::onFolderChanged);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this,
            &ReportFolderWatcher::onFolderChanged);
    watchUnreadFiles();
}

void ReportFolderWatcher::onFolderChanged()
{
    // Later events do not restart the timer, so a steady stream of writes cannot put the look off.
    if (m_settle.isActive())
        return;
    m_settle = m_clock.singleShot(settleMs, [this] { settle(); });
}

void ReportFolderWatcher::settle()
{
    m_reports.syncReportsWithFolder();
    // After the sync, which may change which files count as unread.
    watchUnreadFiles();
}

void ReportFolderWatcher::watchUnreadFiles()
{
    const QStringList unread = m_reports.reportsThatDidNotRead();
    const QStringList watched = m_watcher.files();
    // Both loops compare with the copy taken above, so removing paths does not disturb them.
    for (const QString& file : watched)
        if (!unread.contains(file))
            m_watcher.removePath(file);
    for (const QString& file : unread)
        if (!watched.contains(file))
            m_watcher.addPath(file);
}

} // namespace corvane
