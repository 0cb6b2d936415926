/*
 * Writes a run to a line-based JSON file while it records, and rebuilds the run from such a file.
 * The first line is an object with the version, the column names and the run; each sample after it
 * is an array. New lines go straight to the file until one is refused; from then on they queue in
 * m_pending and catchUp hands them over, so the file keeps their order of arrival. fail and
 * recovered set and clear m_fault, which also decides whether addSample pushes in the background
 * or waits. Recovery is static and shares only the line format with the writing side.
 */
#include "run_journal.h"

#include "domain/format_fixed.h"
#include "domain/json.h"
#include "domain/wire_number.h"
#include "state_logging.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include <QFileInfo>
#include <QtDebug>

namespace corvane {

namespace {

constexpr int journalVersion = 1;
constexpr std::string_view suffix = ".jsonl";
// A row with more values is accepted and its extra ones ignored; a shorter one is skipped by
// addLine.
constexpr int sampleColumns = 9;

// JSON has no NaN or infinity: a line holding one would not parse and its sample would be
// lost at recovery, so such a reading is written as absent.
void appendReading(std::string& line, std::optional<double> value, int decimals)
{
    // Time and throttle pass through here too. A null in either makes addLine drop the whole row,
    // while a null in another column only leaves that reading absent.
    if (value && std::isfinite(*value))
        appendFixed(line, *value, decimals);
    else
        line += "null";
}

std::optional<Json> decodeLine(std::string_view line)
{
    if (line.empty())
        return std::nullopt;
    try {
        // The last argument turns parse exceptions off, so a torn line such as "[1.250,40" comes
        // back as a discarded value.
        Json value = Json::parse(line, nullptr, false);
        if (value.is_discarded())
            return std::nullopt;
        return value;
    } catch (const Json::exception&) {
        // A number beyond the double range: the line is as unreadable as a torn one.
        return std::nullopt;
    }
}

// The caller must have checked that the line is an array longer than `index`, since indexing a
// const Json does no range check.
std::optional<double> reading(const Json& line, size_t index)
{
    const Json& value = line[index];
    if (value.is_null())
        return std::nullopt;
    // Nothing up to recover catches this, so one value of the wrong type ends the whole recovery,
    // whereas a torn line costs only itself.
    if (!value.is_number())
        throw JournalFormatException(
            QStringLiteral("sample value %1 is not a number").arg(toQString(value.dump())));
    return value.get<double>();
}

// One sample line into the run; false when the line holds no sample.
bool addLine(AnalysisRun& run, std::string_view text, const QDateTime& recoveredAt)
{
    const std::optional<Json> line = decodeLine(text);
    if (!line || !line->is_array() || line->size() < sampleColumns)
        return false;
    const std::optional<double> seconds = reading(*line, 0);
    const std::optional<double> throttle = reading(*line, 1);
    if (!seconds || !throttle)
        return false;
    // The writer puts down whole numbers, but a fraction is accepted and rounded first: 1499.6
    // becomes 1500.
    const std::optional<double> rpm = reading(*line, 5);
    // A row stores no wall-clock time, so all recovered samples share one timestamp; their spacing
    // survives in the seconds passed to addSample.
    TelemetryData sample{.voltage = reading(*line, 2),
                         .current = reading(*line, 3),
                         .power = reading(*line, 4),
                         .rpm = rpm ? std::optional(WireNumber(std::round(*rpm)).toInt())
                                    : std::nullopt,
                         .thrust = reading(*line, 6),
                         .escTemp = reading(*line, 7),
                         .motorTemp = reading(*line, 8),
                         .ok = true,
                         .timestamp = recoveredAt};
    run.addSample(sample, *seconds, *throttle);
    return true;
}

} // namespace

// Members are initialised in the order the class declares them, so m_path must stay declared
// before m_baseName and m_file, which read it after `path` has been moved from.
RunJournal::RunJournal(QString path)
    : m_path(std::move(path)), m_baseName(QFileInfo(m_path).fileName()), m_file(m_path)
{
    if (m_baseName.endsWith(QLatin1String(suffix.data(), qsizetype(suffix.size()))))
        m_baseName.chop(qsizetype(suffix.size()));
}

RunJournal::~RunJournal()
{
    close();
}

std::unique_ptr<RunJournal> RunJournal::open(const QString& path, const AnalysisRun& run)
{
    std::unique_ptr<RunJournal> journal(new RunJournal(path));
    // The header queues like a refused line. If the file cannot be opened now, it still goes in
    // ahead of the samples that follow.
    journal->m_pending = headerLine(run);
    journal->catchUp();
    return journal;
}

std::string RunJournal::headerLine(const AnalysisRun& run)
{
    // recover goes by position and does not read the column names, so their order, that of
    // appendSampleLine and the indexes in addLine must change together.
    const Json header{{"journal", journalVersion},
                      {"columns",
                       {"time_s", "throttle_pct", "voltage_V", "current_A", "power_W", "rpm",
                        "thrust_g", "esc_temp_C", "motor_temp_C"}},
                      {"run", run.toJson(false)}};
    return header.dump() + '\n';
}

std::string RunJournal::sampleLine(const TelemetryData& sample, double seconds, double throttle)
{
    std::string line;
    appendSampleLine(line, sample, seconds, throttle);
    return line;
}

void RunJournal::appendSampleLine(std::string& line, const TelemetryData& sample, double seconds,
                                  double throttle)
{
    line += '[';
    appendReading(line, seconds, 3);
    line += ',';
    appendReading(line, throttle, 2);
    line += ',';
    appendReading(line, sample.voltage, 3);
    line += ',';
    appendReading(line, sample.current, 3);
    line += ',';
    appendReading(line, sample.power, 2);
    line += ',';
    if (sample.rpm) {
        // A 64-bit integer takes at most 20 characters with its sign, so to_chars cannot run out
        // of room and its error code is not looked at.
        std::array<char, 24> digits{};
        line.append(digits.data(),
                    std::to_chars(digits.data(), digits.data() + digits.size(), *sample.rpm).ptr);
    } else {
        line += "null";
    }
    line += ',';
    appendReading(line, sample.thrust, 2);
    line += ',';
    appendReading(line, sample.escTemp, 1);
    line += ',';
    appendReading(line, sample.motorTemp, 1);
    line += "]\n";
}

void RunJournal::addSample(const TelemetryData& sample, double seconds, double throttle)
{
    if (m_closed)
        return;
    m_line.clear();
    appendSampleLine(m_line, sample, seconds, throttle);
    // A refused line is not counted, as && stops before the increment. The 50th accepted line
    // since the last push goes on to the next one.
    if (!writeLine(m_line) || ++m_linesSinceFlush < flushEvery)
        return;
    m_linesSinceFlush = 0;
    // A push that failed is tried again here, with the caller waiting, until one succeeds.
    if (m_fault) {
        flush();
        return;
    }
    // The push runs on the file's syncer; a failure of the previous one shows here.
    if (m_file.syncsSucceeded())
        m_file.requestSync();
    else
        fail(m_file.errorString());
}

void RunJournal::flush()
{
    // When catchUp fails it has already set the fault, and a push could not bring the waiting
    // lines along.
    if (m_closed || !catchUp())
        return;
    if (syncToDisk()) {
        m_linesSinceFlush = 0;
        recovered();
    }
}

void RunJournal::close()
{
    if (m_closed)
        return;
    // This must come before m_closed is set, because flush does nothing on a closed journal.
    flush();
    m_closed = true;
    if (m_file.isOpen() && !m_file.close()) {
        fail(m_file.errorString());
        // fail stays silent while an earlier fault stands, so the failed close gets a warning of
        // its own.
        qCWarning(lcState).noquote()
            << QStringLiteral("RunJournal: cannot close %1 — %2").arg(m_path, m_file.errorString());
    }
}

void RunJournal::discard()
{
    // The file is let go before it is deleted; Windows, for one, normally refuses to remove a file
    // that is still in use.
    close();
    if (!QFileInfo::exists(m_path))
        return;
    QFile file(m_path);
    if (!file.remove())
        qCWarning(lcState).noquote()
            << QStringLiteral("RunJournal: cannot delete %1 — %2").arg(m_path, file.errorString());
}

bool RunJournal::writeLine(std::string_view line)
{
    // A direct append is allowed only while nothing waits, or this line would land ahead of older
    // ones. A line refused here joins the queue and is offered once more at once.
    if (m_pending.empty() && m_file.isOpen()) {
        if (m_file.append(line))
            return true;
        fail(m_file.errorString());
    }
    m_pending.append(line);
    // One failing call a sample while the disk refuses: cheap beside the sample itself.
    return catchUp();
}

bool RunJournal::catchUp()
{
    if (!m_file.isOpen() && !m_file.open()) {
        fail(m_file.errorString());
        return false;
    }
    // True here means only that nothing waits: a fault left by a failed push stands until a push
    // succeeds.
    if (m_pending.empty())
        return true;
    if (!m_file.append(m_pending)) {
        fail(m_file.errorString());
        return false;
    }
    // The queue is emptied only after the file took all of it; on a refusal it stays whole for the
    // next try.
    m_pending.clear();
    // What waited is on the disk before the journal says it holds everything again.
    if (syncToDisk())
        recovered();
    // This holds even if the push failed: the file has the lines, and the fault tells that they
    // may not be on the disk.
    return true;
}

bool RunJournal::syncToDisk()
{
    // The outcome of earlier background pushes is asked for first; when it is bad, sync is not
    // called in this round.
    if (m_file.syncsSucceeded() && m_file.sync())
        return true;
    fail(m_file.errorString());
    return false;
}

void RunJournal::fail(const QString& error)
{
    // The first error stands until recovered clears it, so a disk that refuses hundreds of lines
    // in a row logs one warning.
    if (m_fault)
        return;
    m_fault = error;
    qCWarning(lcState).noquote() << QStringLiteral("RunJournal: %1 — %2").arg(m_path, error);
}

void RunJournal::recovered()
{
    if (!m_fault)
        return;
    m_fault.reset();
    qCWarning(lcState).noquote()
        << QStringLiteral("RunJournal: %1 — every line is on the disk again").arg(m_path);
}

JournalRecovery RunJournal::recover(const QString& path, const QDateTime& recoveredAt)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcState).noquote()
            << QStringLiteral("RunJournal: cannot read %1 — %2").arg(path, file.errorString());
        return {.run = std::nullopt, .keep = true};
    }
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before an error, so without this check a partly read journal
    // would pass for a whole one.
    if (file.error() != QFileDevice::NoError) {
        qCWarning(lcState).noquote()
            << QStringLiteral("RunJournal: cannot read %1 — %2").arg(path, file.errorString());
        return {.run = std::nullopt, .keep = true};
    }

    // A journal whose writer was killed ends in the zero bytes reserved ahead of its lines;
    // nothing was written there, and JSON text never holds a zero byte.
    std::string_view text(bytes.constData(), size_t(bytes.size()));
    text = text.substr(0, text.find('\0'));
    // With no newline at all, lineEnd is npos: the whole text is taken as the header and the loop
    // below does not run, which gives a run without samples.
    size_t lineEnd = text.find('\n');
    const std::optional<Json> header = decodeLine(text.substr(0, lineEnd));
    if (!header || !header->is_object())
        return {};
    const Json& version = jsonMember(*header, "journal");
    // The version is compared before the run is looked at, so a file of another layout is kept and
    // not taken for one that holds no run.
    if (version != Json(journalVersion)) {
        qCWarning(lcState).noquote()
            << QStringLiteral("RunJournal: %1 is version %2")
                   .arg(path, jsonText(version).value_or(QStringLiteral("null")));
        return {.run = std::nullopt, .keep = true};
    }
    Json runObject = jsonMember(*header, "run");
    if (!runObject.is_object())
        return {};
    runObject["interrupted"] = true;
    std::optional<AnalysisRun> run = AnalysisRun::fromJson(runObject);
    if (!run)
        return {};

    // For "H\nA\nB\n" the rounds take A, B and then the empty rest after the last newline, which
    // addLine turns down. Its result is ignored, so an unreadable row in the middle does not stop
    // the rows after it.
    while (lineEnd != std::string_view::npos) {
        const size_t start = lineEnd + 1;
        lineEnd = text.find('\n', start);
        addLine(*run,
                text.substr(start, lineEnd == std::string_view::npos ? lineEnd : lineEnd - start),
                recoveredAt);
    }
    return {.run = std::move(run), .keep = false};
}

} // namespace corvane
