/*
 * Holds received samples per run, turns a sample into a text line and back, and compares a run's
 * samples with the stored ones. The text keeps full double precision, so a sample that crossed
 * between processes compares like one kept in memory. The comparison goes by position and allows
 * for the rounding of the stored side. It yields a description of the first difference, or nothing
 * when the run matches.
 */
#include "sample_ledger.h"

#include <cmath>
#include <cstdio>

#include <QList>

namespace corvane::soak {

namespace {

QByteArray field(const std::optional<double>& value)
{
    if (!value)
        return QByteArrayLiteral("null");
    char text[40];
    // 17 significant digits bring back the same double when read; the longest result, about 24
    // characters, fits the buffer.
    std::snprintf(text, sizeof text, "%.17g", *value);
    return QByteArray(text);
}

QByteArray field(const std::optional<qint64>& value)
{
    return value ? QByteArray::number(*value) : QByteArrayLiteral("null");
}

// `ok` is carried from field to field and only ever lowered, so one bad field spoils the line
// however many good ones follow. The word null is a valid unknown and leaves `ok` alone.
std::optional<double> realField(const QByteArray& text, bool& ok)
{
    if (text == "null")
        return std::nullopt;
    bool read = false;
    const double value = text.toDouble(&read);
    ok = ok && read;
    return value;
}

std::optional<qint64> wholeField(const QByteArray& text, bool& ok)
{
    if (text == "null")
        return std::nullopt;
    bool read = false;
    const qint64 value = text.toLongLong(&read);
    ok = ok && read;
    return value;
}

// Journal lines keep `decimals` places; half a unit of the last place, and a little for the
// binary value either side, is as far as a stored reading may be from the received one.
bool close(std::optional<double> expected, std::optional<double> stored, int decimals)
{
    // NaN and infinity count as unknown, so a received NaN matches a stored null but not a stored
    // number.
    const bool expectedKnown = expected && std::isfinite(*expected);
    const bool storedKnown = stored && std::isfinite(*stored);
    if (!expectedKnown || !storedKnown)
        return expectedKnown == storedKnown;
    // For 3 places the tolerance is about 0.0005: 12.3456 matches a stored 12.346 but not 12.347.
    const double tolerance = 0.5 * std::pow(10.0, -decimals) + 1e-9 * std::fabs(*expected);
    return std::fabs(*expected - *stored) <= tolerance;
}

QString shown(std::optional<double> value)
{
    return value ? QString::number(*value, 'g', 17) : QStringLiteral("null");
}

} // namespace

QByteArray LedgerSample::line() const
{
    // The explicit optional is needed: a plain double converts to both overloads of field(). The
    // order of the fields must stay that of fromLine().
    QByteArray text = field(std::optional<double>(seconds));
    for (const QByteArray& part :
         {field(sample.voltage), field(sample.current), field(sample.power), field(sample.rpm),
          field(sample.thrust), field(sample.escTemp), field(sample.motorTemp)})
        text += ' ' + part;
    return text + '\n';
}

std::optional<LedgerSample> LedgerSample::fromLine(const QByteArray& line)
{
    const QList<QByteArray> parts = line.trimmed().split(' ');
    // Seconds and seven readings; a line with fields missing is refused here.
    if (parts.size() != 8)
        return std::nullopt;
    bool ok = true;
    LedgerSample read;
    read.seconds = realField(parts[0], ok).value_or(NAN);
    read.sample.voltage = realField(parts[1], ok);
    read.sample.current = realField(parts[2], ok);
    read.sample.power = realField(parts[3], ok);
    read.sample.rpm = wholeField(parts[4], ok);
    read.sample.thrust = realField(parts[5], ok);
    read.sample.escTemp = realField(parts[6], ok);
    read.sample.motorTemp = realField(parts[7], ok);
    return ok ? std::optional(read) : std::nullopt;
}

void SampleLedger::note(const QString& runId, const LedgerSample& sample)
{
    m_runs[runId].push_back(sample);
}

const std::vector<LedgerSample>& SampleLedger::samplesOf(const QString& runId) const
{
    // A shared empty list gives an unknown run a valid reference without adding an entry to the
    // map.
    static const std::vector<LedgerSample> none;
    const auto found = m_runs.find(runId);
    return found == m_runs.end() ? none : found->second;
}

std::optional<QString> SampleLedger::mismatch(const std::vector<LedgerSample>& expected,
                                              const RunSamples& stored)
{
    // For 100 expected, 100 or 101 stored pass: a sample that ends the run may be stored while the
    // listener, finding recording already over, does not note it. The lower limit also keeps the
    // indices below within range.
    if (stored.count() < expected.size() || stored.count() > expected.size() + 1)
        return QStringLiteral("%1 samples received while recording, %2 stored")
            .arg(expected.size())
            .arg(stored.count());
    for (size_t i = 0; i < expected.size(); ++i) {
        const LedgerSample& want = expected[i];
        const std::optional<qint64> storedRpm = stored.rpm.at(i);
        // Rpm is compared as a double with 0 places; the tolerance of about 0.5 still tells
        // neighbouring whole numbers apart.
        const struct {
            const char* column;
            std::optional<double> expected;
            std::optional<double> stored;
            int decimals;
        } columns[] = {
            {"time", want.seconds, stored.timestamps[i], 3},
            {"voltage", want.sample.voltage, stored.voltage.at(i), 3},
            {"current", want.sample.current, stored.current.at(i), 3},
            {"rpm",
             want.sample.rpm ? std::optional<double>(double(*want.sample.rpm)) : std::nullopt,
             storedRpm ? std::optional<double>(double(*storedRpm)) : std::nullopt, 0},
            {"thrust", want.sample.thrust, stored.thrust.at(i), 2},
            {"ESC temperature", want.sample.escTemp, stored.escTemp.at(i), 1},
            {"motor temperature", want.sample.motorTemp, stored.motorTemp.at(i), 1},
        };
        for (const auto& column : columns) {
            if (!close(column.expected, column.stored, column.decimals))
                return QStringLiteral("sample %1 of %2: %3 received %4, stored %5")
                    .arg(i)
                    .arg(expected.size())
                    .arg(QLatin1String(column.column), shown(column.expected),
                         shown(column.stored));
        }
    }
    return std::nullopt;
}

} // namespace corvane::soak
