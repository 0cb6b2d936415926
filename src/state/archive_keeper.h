#pragma once

#include "archive_location.h"
#include "archive_sink.h"
#include "archive_status.h"
#include "archive_unavailable_exception.h"
#include "platform/clock.h"
#include "run_archive.h"
#include "server_probe.h"

#include <functional>
#include <memory>

#include <QObject>

namespace corvane {

class Preferences;

// The application's one archive: where it is (kept under "archive" in the preferences, this
// computer's data folder by default), the connection to it, opened when first needed and
// again after it failed, and its status. Reports the archive could not take wait in the
// working folder; while they do, the keeper asks for another try (retryDue) every
// `retryMs`, and every run saved tries too. A server found unreachable is not opened again
// until a probe finds its address taking connections (or the operator asks to check), so that
// no call waits on the event loop for a connect timeout while it is down; meanwhile every call
// fails at once with the failure it was found with.
class ArchiveKeeper : public QObject, public ArchiveSink {
    Q_OBJECT

public:
    using Opener = std::function<std::unique_ptr<RunArchive>(const ArchiveLocation&)>;

    static constexpr qint64 retryMs = 60 * 1000;

    ArchiveKeeper(Preferences& preferences, Clock& clock, Opener opener = RunArchive::open,
                  QObject* parent = nullptr);

    // A SQLite file in this computer's data folder.
    static ArchiveLocation defaultLocation();

    const ArchiveLocation& location() const { return m_location; }
    // Kept in the preferences; the archive is opened there when next needed.
    void setLocation(const ArchiveLocation& where);
    const ArchiveStatus& status() const { return m_status; }

    // Opens the archive now (again, when it failed) and updates the status.
    void check();
    // Calls `call` with the archive, opened when needed, and gives what it gave. A failure
    // of the archive marks it unreachable, drops the connection for the next call to open
    // again, and is thrown on (ArchiveUnavailableException).
    template <typename Call> auto use(Call call) -> decltype(call(std::declval<RunArchive&>()));

    void archive(const std::vector<QByteArray>& reportsJson) override;
    void setWaiting(int count) override;

    // Tests put a probe of their own in place of the sockets.
    void setServerProbe(std::unique_ptr<ServerProbe> probe);

signals:
    void statusChanged();
    // Time to give the waiting reports to the archive again.
    void retryDue();

private:
    RunArchive& opened();
    void failed(const ArchiveUnavailableException& error);
    void retry();
    void probed(bool reachable);
    // Retries run while reports wait or a server is held unreachable.
    void updateRetry();
    void setState(ArchiveStatus::State state, std::optional<ArchiveFailure> failure);
    void setStatus(ArchiveStatus status);

    Preferences& m_preferences;
    Clock& m_clock;
    Opener m_opener;
    ArchiveLocation m_location;
    ArchiveStatus m_status;
    std::unique_ptr<RunArchive> m_archive;
    // A server found unreachable, with how: not opened again until a probe reaches it.
    std::optional<ArchiveFailure> m_unreachableServer;
    std::unique_ptr<ServerProbe> m_probe;
    Timer m_retry;
};

template <typename Call>
auto ArchiveKeeper::use(Call call) -> decltype(call(std::declval<RunArchive&>()))
{
    try {
        RunArchive& archive = opened();
        if constexpr (std::is_void_v<decltype(call(archive))>) {
            call(archive);
            setState(ArchiveStatus::State::ready, std::nullopt);
        } else {
            auto answer = call(archive);
            setState(ArchiveStatus::State::ready, std::nullopt);
            return answer;
        }
    } catch (const ArchiveUnavailableException& error) {
        failed(error);
        throw;
    }
}

} // namespace corvane
