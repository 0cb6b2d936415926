/*
 * Reads the manager and analyzer words from wire objects and derives yes/no judgements about the
 * bench from them. The parsing paths go through merge(), which replaces only the words a message
 * carries; when there are none, the status-message paths fall back to the analyzer flag form. The
 * judgements build on each other, with benchBusyElsewhere() deciding whether analyzer flags count.
 */
#include "bench_status.h"

#include "analizer_status.h"
#include "domain/wire_number.h"
#include "manager_status.h"

#include <string_view>

namespace corvane {

namespace {

std::optional<quint32> readWord(const Json& object, std::string_view key, std::string_view longKey)
{
    // The long key is consulted only when the short one reads as null; a short key holding
    // something other than a number still hides it.
    const Json& shortForm = jsonMember(object, key);
    const auto value = wireInt(shortForm.is_null() ? jsonMember(object, longKey) : shortForm);
    if (!value)
        return std::nullopt;
    // The words are 32 bits wide on the bench; a wider reading keeps its low 32 bits.
    return quint32(*value);
}

} // namespace

QString BenchStatus::toString() const
{
    return QStringLiteral("BenchStatus(manager: 0x%1, analizer: 0x%2)")
        .arg(QString::number(m_manager, 16), QString::number(m_analizer, 16));
}

Json BenchStatus::toJson() const
{
    Json json = Json::object();
    json["mSts"] = m_manager;
    json["aSts"] = m_analizer;
    return json;
}

std::optional<quint32> BenchStatus::readManager(const Json& object)
{
    return readWord(object, "mSts", "managerStatus");
}

std::optional<quint32> BenchStatus::readAnalizer(const Json& object)
{
    return readWord(object, "aSts", "analizerStatus");
}

std::optional<BenchStatus> BenchStatus::merge(const Json& object) const
{
    const auto manager = readManager(object);
    const auto analizer = readAnalizer(object);
    if (!manager && !analizer)
        return std::nullopt;
    return BenchStatus(manager.value_or(m_manager), analizer.value_or(m_analizer));
}

std::optional<BenchStatus> BenchStatus::tryParse(const Json& object)
{
    return BenchStatus().merge(object);
}

BenchStatus BenchStatus::fromStatusMessage(const Json& object)
{
    if (const auto status = tryParse(object))
        return *status;
    return BenchStatus(0, AnalizerStatus::parse(object));
}

// For {"aSts": 224} on a status of (0x1ff, 0) this gives (0x1ff, 0xe0), whereas
// fromStatusMessage() gives (0, 0xe0).
BenchStatus BenchStatus::withWordsFrom(const Json& object) const
{
    if (const auto status = merge(object))
        return *status;
    return BenchStatus(m_manager, AnalizerStatus::parse(object));
}

bool BenchStatus::escPassthrough() const
{
    return managerHas(ManagerStatus::EscPassthroughActive);
}

bool BenchStatus::otaInProgress() const
{
    return managerHas(ManagerStatus::OtaActive);
}

bool BenchStatus::benchBusyElsewhere() const
{
    return otaInProgress() || escPassthrough();
}

bool BenchStatus::analizerRunning() const
{
    return !benchBusyElsewhere() && m_analizer != 0;
}

bool BenchStatus::profileLoadFailed() const
{
    return analizerRunning() && analizerHas(AnalizerStatus::ProfileError);
}

// Either word is enough, and analizerRunning() is not required, so the answer can still be true
// during an update or passthrough.
bool BenchStatus::hasConfigProfile() const
{
    return managerHas(ManagerStatus::CfgProfOk) || analizerHas(AnalizerStatus::CfgProfOk);
}

bool BenchStatus::faulted() const
{
    // The manager's own bits are judged first, so a missing expected bit is a fault even while the
    // analyzer is stopped on purpose.
    const quint32 expected = ManagerStatus::expected(m_manager);
    if ((m_manager & expected) != expected)
        return true;
    if (benchBusyElsewhere())
        return false;
    // An analyzer that has not reported yet has no flags to judge.
    if (m_analizer == 0)
        return false;
    // One error bit or one stopped task is enough: 0x60 lacks SensorTaskRunning from the 0xe0 mask
    // and so is a fault.
    return (m_analizer & AnalizerStatus::ErrorBits) != 0 ||
           (m_analizer & AnalizerStatus::TaskBits) != AnalizerStatus::TaskBits;
}

} // namespace corvane
