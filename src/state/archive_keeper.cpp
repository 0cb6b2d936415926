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
    m_archive.reset();
    setState(ArchiveStatus::State::unknown, std::nullopt);
    // The reports waiting for the old archive go to the new one at once.
    if (m_status.waiting > 0)
        m_retry = m_clock.singleShot(0, [this] { emit retryDue(); });
}

void ArchiveKeeper::check()
{
    try {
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
    if (count > 0 && !m_retry.isActive())
        m_retry = m_clock.periodic(retryMs, [this] { emit retryDue(); });
    else if (count == 0)
        m_retry.cancel();
    ArchiveStatus status = m_status;
    status.waiting = count;
    setStatus(std::move(status));
}

RunArchive& ArchiveKeeper::opened()
{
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
    m_status = std::move(status);
    emit statusChanged();
}

} // namespace corvane
