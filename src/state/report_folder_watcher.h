#pragma once

#include "platform/clock.h"

#include <optional>

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

namespace corvane {

// The reports a folder watcher keeps in step with their folder.
class WatchedReports {
public:
    virtual ~WatchedReports() = default;
    // The folder, once it is open; none while there is none.
    virtual std::optional<QString> reportsFolder() const = 0;
    // Something in the folder changed: take the reports that came and drop those that went.
    virtual void syncReportsWithFolder() = 0;
    // The report files that did not read: a program writing one in place is not done yet,
    // and its next write changes no folder entry.
    virtual QStringList reportsThatDidNotRead() const = 0;
};

// Keeps the reports list in step with what other programs (the command line, another
// window) write to the reports folder or delete from it. A save is a burst of file-system
// events (the temporary file, its rename, the journal going), so the events are coalesced:
// the folder is looked at once, `settleMs` after the first event of a burst. Report files that
// did not read are watched as well, so one finished in place is read then.
class ReportFolderWatcher : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 settleMs = 250;

    // Watches the folder `reports` has now; a store with no folder is never watched.
    ReportFolderWatcher(Clock& clock, WatchedReports& reports, QObject* parent = nullptr);

    // Whether the folder is watched.
    bool watching() const { return !m_watcher.directories().isEmpty(); }
    // An event came and the look at the folder is still to come.
    bool settling() const { return m_settle.isActive(); }

private:
    void onFolderChanged();
    void settle();
    void watchUnreadFiles();

    Clock& m_clock;
    WatchedReports& m_reports;
    QFileSystemWatcher m_watcher;
    Timer m_settle;
};

} // namespace corvane
