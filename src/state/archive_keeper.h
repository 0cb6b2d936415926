#pragma once

#include "archive_location.h"
#include "archive_status.h"
#include "archived_run.h"
#include "platform/clock.h"
#include "run_archive.h"

#include <functional>
#include <memory>

#include <QByteArray>
#include <QObject>

namespace corvane {

class Preferences;

// The application's one archive: where it is (kept under "archive" in the preferences, this
// computer's data folder by default), the connection to it, opened when first needed and
// again after it failed, and its status. A report the archive could not take waits in the
// working folder; the keeper asks for another try (retryDue) a while later, and the next
// run saved tries too.
class ArchiveKeeper : public QObject {
    Q_OBJECT

public:
    using Opener = std::function<std::unique_ptr<RunArchive>(const ArchiveLocation&)>;

    // How long after a failure the archive is tried again.
    static constexpr int retryMs = 60 * 1000;

    ArchiveKeeper(Preferences& preferences, Clock& clock, Opener opener = RunArchive::open,
                  QObject* parent = nullptr);

    // A SQLite file in this computer's data folder.
    static ArchiveLocation defaultLocation();

    ArchiveLocation location() const { return m_location; }
    // Kept in the preferences; the archive is opened there when next needed.
    void setLocation(const ArchiveLocation& where);
    ArchiveStatus status() const { return m_status; }

    // Opens the archive now (again, when it was unreachable) and updates the status.
    void check();
    // The archive, opened when needed. Throws ArchiveUnavailableException, and the status
    // says so, when it cannot be reached.
    RunArchive& archive();
    // Puts reports in, in one transaction; the status follows what happened.
    std::vector<ArchivePut> put(const std::vector<QByteArray>& reportsJson);
    // The count of reports the working folder holds for the archive; the retry timer runs
    // while it is above 0.
    void setWaiting(int count);

signals:
    void statusChanged();
    // Time to give the waiting reports to the archive again.
    void retryDue();

private:
    // Runs `call` on the archive, reopening it once when it failed before; marks it
    // unreachable when the call fails.
    template <typename Call> auto withArchive(Call call);
    void setStatus(ArchiveStatus status);
    void scheduleRetry();

    Preferences& m_preferences;
    Clock& m_clock;
    Opener m_opener;
    ArchiveLocation m_location;
    ArchiveStatus m_status;
    std::unique_ptr<RunArchive> m_archive;
    Timer m_retry;
};

} // namespace corvane
