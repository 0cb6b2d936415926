/*
 * Sends the work on the archive through use(), which gets the connection from opened() and records
 * the outcome as ready or, through failed(), as unreachable. m_unreachableServer decides what the
 * retry timer does: while it is set, opened() throws without calling the opener and the timer
 * starts probes; while it is empty, the timer emits retryDue. A successful probe, check() or a new
 * location clears it.
 */
#include "archive_keeper.h"

#include "domain/invalid_argument_exception.h"
#include "platform/preferences.h"
#include "state_logging.h"

#include <QDir>
#include <QStandardPaths>

namespace corvane {

namespace {

const QString locationKey = QStringLiteral("archive");

ArchiveLocation storedLocation(const Preferences& preferences)
{
    const std::optional<QString> text = preferences.value(locationKey);
    if (!text)
        return ArchiveKeeper::defaultLocation();
    try {
        return ArchiveLocation::parse(*text);
    } catch (const InvalidArgumentException& error) {
        qCWarning(lcState).noquote()
            << QStringLiteral("ArchiveKeeper: the stored archive %1 is no location (%2); the "
                              "archive on this computer is used")
                   .arg(*text, error.message());
        return ArchiveKeeper::defaultLocation();
    }
}

} // namespace

ArchiveKeeper::ArchiveKeeper(Preferences& preferences, Clock& clock, Opener opener, QObject* parent)
    : QObject(parent), m_preferences(preferences), m_clock(clock), m_opener(std::move(opener)),
      m_location(storedLocation(preferences))
{
    setServerProbe(std::make_unique<ServerProbe>(clock));
}

void ArchiveKeeper::setServerProbe(std::unique_ptr<ServerProbe> probe)
{
    m_probe = std::move(probe);
    connect(m_probe.get(), &ServerProbe::answered, this, &ArchiveKeeper::probed);
}

ArchiveLocation ArchiveKeeper::defaultLocation()
{
    ArchiveLocation where;
    where.sqlitePath = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                           .filePath(QStringLiteral("archive.sqlite"));
    return where;
}

void ArchiveKeeper::setLocation(const ArchiveLocation& where)
{
    if (where == m_location)
        return;
    m_preferences.setValue(locationKey, where.text());
    m_location = where;
    // The connection and the held failure both belong to the old location; a failure kept here
    // would block the new one.
    m_archive.reset();
    m_unreachableServer.reset();
    updateRetry();
    setState(ArchiveStatus::State::unknown, std::nullopt);
    // The reports waiting for the old archive go to the new one at once.
    if (m_status.waiting > 0)
        m_retry = m_clock.singleShot(0, [this] { emit retryDue(); });
}

void ArchiveKeeper::check()
{
    // Asked for: the server is tried even while it is held unreachable.
    m_unreachableServer.reset();
    try {
        // The empty call is enough: use() opens the archive and sets the status.
        use([](RunArchive&) {});
    } catch (const ArchiveUnavailableException&) {
        // The status tells.
    }
}

void ArchiveKeeper::archive(const std::vector<QByteArray>& reportsJson)
{
    use([&](RunArchive& archive) { archive.putAll(reportsJson); });
}

void ArchiveKeeper::setWaiting(int count)
{
    ArchiveStatus status = m_status;
    status.waiting = count;
    setStatus(std::move(status));
    updateRetry();
}

// A running timer is left alone, so repeated calls do not push the next try back. With 0 reports
// waiting but a server held, it keeps running for the probes.
void ArchiveKeeper::updateRetry()
{
    if (m_status.waiting == 0 && !m_unreachableServer)
        m_retry.cancel();
    else if (!m_retry.isActive())
        m_retry = m_clock.periodic(retryMs, [this] { retry(); });
}

void ArchiveKeeper::retry()
{
    if (m_unreachableServer)
        m_probe->start(m_location);
    else
        emit retryDue();
}

void ArchiveKeeper::probed(bool reachable)
{
    // An answer can arrive after check() or setLocation() has lifted the hold; it is then ignored.
    if (!reachable || !m_unreachableServer)
        return;
    // Lifted before retryDue or check(), since opened() would otherwise throw the old failure
    // again.
    m_unreachableServer.reset();
    updateRetry();
    if (m_status.waiting > 0)
        emit retryDue();
    else
        check();
}

RunArchive& ArchiveKeeper::opened()
{
    if (m_unreachableServer)
        throw ArchiveUnavailableException(*m_unreachableServer);
    // If the opener throws, m_archive stays empty and the next call tries afresh.
    if (!m_archive)
        m_archive = m_opener(m_location);
    return *m_archive;
}

void ArchiveKeeper::failed(const ArchiveUnavailableException& error)
{
    // The archive was open and answered: only the report was at fault.
    if (error.failure().kind == ArchiveFailure::Kind::notARun) {
        setState(ArchiveStatus::State::ready, std::nullopt);
        return;
    }
    m_archive.reset();
    // Only a server is held; a SQLite failure leaves the next call free to open the file. The
    // failure opened() rethrows during a hold also comes through here, and the last condition
    // keeps it from being stored again.
    if (m_location.kind == ArchiveLocation::Kind::postgresql &&
        error.failure().kind == ArchiveFailure::Kind::unreachable && !m_unreachableServer) {
        m_unreachableServer = error.failure();
        updateRetry();
    }
    setState(ArchiveStatus::State::unreachable, error.failure());
}

void ArchiveKeeper::setState(ArchiveStatus::State state, std::optional<ArchiveFailure> failure)
{
    setStatus({state, std::move(failure), m_status.waiting});
}

void ArchiveKeeper::setStatus(ArchiveStatus status)
{
    if (status == m_status)
        return;
    // Stored before the signal, so a slot that reads status() sees the new value.
    m_status = std::move(status);
    emit statusChanged();
}

} // namespace corvane
