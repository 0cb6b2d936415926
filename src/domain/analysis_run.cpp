/*
 * Turns a recorded run into report text and CSV, and report text back into a run. Writing has two
 * paths, a JSON tree and direct text, which must give the same columns in the same order; the
 * direct one takes its header from the tree path. Reading has two as well, from a parsed tree and
 * from raw text through RunReportScanner, and both share fromHeader for identity and
 * refuseSurplusEntries for column lengths. A run takes its samples only once its header has been
 * accepted. Wrong types in text members and columns throw, while an unreadable profile or
 * parameter is dropped.
 */
#include "analysis_run.h"

#include "format_fixed.h"
#include "iso_time.h"
#include "run_report_scanner.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace corvane {

namespace {

// ---- Writing ----

Json numberJson(const WireNumber& number)
{
    // Keeps the integer or real kind in the file: 5 is written as 5 and 5.0 as 5.0, and readParams
    // tells the two apart by that when the run is read back.
    if (number.isInteger())
        return Json(number.toInt());
    return Json(number.toDouble());
}

Json realArray(const std::vector<double>& values)
{
    Json array = Json::array();
    // The JSON value has no reserve of its own, so the room is made in the vector underneath it.
    array.get_ref<Json::array_t&>().reserve(values.size());
    for (const double value : values)
        array.push_back(value);
    return array;
}

template <typename T> Json optionalArray(const OptionalColumn<T>& column)
{
    Json array = Json::array();
    array.get_ref<Json::array_t&>().reserve(column.size());
    for (size_t i = 0; i < column.size(); ++i) {
        const std::optional<T> value = column.at(i);
        // A missing reading becomes null instead of being left out, so element i still belongs to
        // sample i.
        array.push_back(value ? Json(*value) : Json());
    }
    return array;
}

// Report text without a JSON value per sample: building the tree costs more than the text
// it gives, and more than in proportion to a run's length. Each element is written exactly
// as the JSON library writes it, so a report keeps its bytes.

void appendJsonReal(std::string& text, double value)
{
    // JSON has no notation for NaN or infinity; the library's dump writes null for them too.
    if (!std::isfinite(value)) {
        text += "null";
        return;
    }
    std::array<char, 64> digits{};
    // This is the library's own shortest round-trip conversion, which keeps the bytes equal to
    // dump(). It lives in the library's internal namespace, so check it when the library is
    // upgraded. It adds no terminating zero: the returned end alone gives the length.
    const char* end =
        nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    text.append(digits.data(), size_t(end - digits.data()));
}

void appendJsonInteger(std::string& text, qint64 value)
{
    std::array<char, 24> digits{};
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the buffer of 24
    // cannot run out and the error code needs no check.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    text.append(digits.data(), size_t(written.ptr - digits.data()));
}

void openColumn(std::string& text, const char* key)
{
    // The leading comma requires a member already in the text, which the header from toJson(false)
    // provides. The key is not escaped, so it must be a plain name without quotes or backslashes.
    text += ",\"";
    text += key;
    text += "\":[";
}

void appendColumn(std::string& text, const char* key, const std::vector<double>& values)
{
    openColumn(text, key);
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += ',';
        appendJsonReal(text, values[i]);
    }
    text += ']';
}

// This overload and the next let the column template pick the right writer for its element type.
// Both must stay declared above the template: for plain number types, overloads declared after it
// would not be found.
void appendElement(std::string& text, double value)
{
    appendJsonReal(text, value);
}

void appendElement(std::string& text, qint64 value)
{
    appendJsonInteger(text, value);
}

template <typename T>
void appendColumn(std::string& text, const char* key, const OptionalColumn<T>& column)
{
    // An absent reading is written as null, so a column of 3, none, 5 becomes [3,null,5], the same
    // as optionalArray gives.
    openColumn(text, key);
    for (size_t i = 0; i < column.size(); ++i) {
        if (i > 0)
            text += ',';
        if (const std::optional<T> value = column.at(i))
            appendElement(text, *value);
        else
            text += "null";
    }
    text += ']';
}

// ---- Reading ----

[[noreturn]] void wrongType(const char* key, const char* wanted)
{
    // Never returns, so callers need no value after it. With the key "bench" and the wanted kind
    // "text", the message is: Report member "bench" is not text.
    throw RunFormatException(QStringLiteral("Report member \"%1\" is not %2")
                                 .arg(QLatin1String(key), QLatin1String(wanted)));
}

// A text member: absent or null gives none, a string its text, anything else fails.
std::optional<QString> textMember(const Json& object, const char* key)
{
    const Json& value = jsonMember(object, key);
    if (value.is_null())
        return std::nullopt;
    if (!value.is_string())
        wrongType(key, "text");
    return toQString(value.get_ref<const std::string&>());
}

double realOf(const Json& number)
{
    return number.get<double>();
}

// Halves away from zero; beyond the 64-bit range the nearest end.
qint64 roundedInteger(const Json& number)
{
    // The library's is_number_integer is also true for unsigned values, hence the second test;
    // without it a value above the signed maximum would be converted here instead of being limited
    // below.
    if (number.is_number_integer() && !number.is_number_unsigned())
        return number.get<qint64>();
    // The library's parser stores integers without a minus sign as unsigned, so an ordinary rpm of
    // 1200 takes this branch. 18446744073709551615 is limited to 9223372036854775807.
    if (number.is_number_unsigned()) {
        const auto value = number.get<quint64>();
        return value > quint64(std::numeric_limits<qint64>::max())
                   ? std::numeric_limits<qint64>::max()
                   : qint64(value);
    }
    // A real is rounded first: 2.5 gives 3 and -2.5 gives -3.
    return WireNumber(std::round(number.get<double>())).toInt();
}

// Each element a number or null; anything else fails. A value that is not an array gives
// an empty column.
template <typename Visit> void readArray(const Json& array, const char* key, Visit visit)
{
    if (!array.is_array())
        return;
    for (const Json& element : array) {
        // The visitor gets a pointer so that null can be told from a number; each caller decides
        // what a null means for its column.
        if (element.is_number())
            visit(&element);
        else if (element.is_null())
            visit(nullptr);
        else
            wrongType(key, "a list of numbers");
    }
}

std::vector<double> readPresentReals(const Json& array, const char* key)
{
    std::vector<double> values;
    values.reserve(array.size());
    readArray(array, key, [&](const Json* element) {
        // These columns cannot hold a missing entry, so a null adds nothing: [0, null, 0.2] gives
        // two values.
        if (element)
            values.push_back(realOf(*element));
    });
    return values;
}

OptionalColumn<double> readOptionalReals(const Json& array, const char* key)
{
    OptionalColumn<double> column;
    column.reserve(array.size());
    readArray(array, key, [&](const Json* element) {
        // A null is stored as an empty entry and keeps its place, so the readings after it stay
        // with their own samples.
        column.push_back(element ? std::optional(realOf(*element)) : std::nullopt);
    });
    return column;
}

OptionalColumn<qint64> readOptionalIntegers(const Json& array, const char* key)
{
    OptionalColumn<qint64> column;
    column.reserve(array.size());
    readArray(array, key, [&](const Json* element) {
        column.push_back(element ? std::optional(roundedInteger(*element)) : std::nullopt);
    });
    return column;
}

// Reads the columns the object holds into `samples`, leaving the others as they are.
void readColumns(const Json& object, RunSamples& samples)
{
    const auto read = [&](const char* key, auto& column, auto reader) {
        // The presence test comes first because an absent column must leave the target untouched,
        // whereas a present one replaces it whole, even when it is an empty array.
        if (object.contains(key))
            column = reader(object[key], key);
    };
    read("timestamps", samples.timestamps, readPresentReals);
    read("throttle", samples.throttle, readPresentReals);
    read("voltage", samples.voltage, readOptionalReals);
    read("current", samples.current, readOptionalReals);
    read("power", samples.power, readOptionalReals);
    read("rpm", samples.rpm, readOptionalIntegers);
    read("thrust", samples.thrust, readOptionalReals);
    read("escTemp", samples.escTemp, readOptionalReals);
    read("motorTemp", samples.motorTemp, readOptionalReals);
}

// A column holds one entry per sample, and one read from a file may be shorter. Entries past
// the samples are never shown nor used: a few are let through (a file mended by hand), but a
// column running far past the samples is no run's and would only hold memory.
constexpr size_t maxSurplusEntries = 1000;

void refuseSurplusEntries(const RunSamples& samples)
{
    // The limit is relative to the number of samples: a run of 500 accepts a column of up to 1500
    // entries and refuses one of 1501. Shorter columns pass.
    const size_t count = samples.count();
    const std::array<std::pair<const char*, size_t>, 8> lengths{{
        {"throttle", samples.throttle.size()},
        {"voltage", samples.voltage.size()},
        {"current", samples.current.size()},
        {"power", samples.power.size()},
        {"rpm", samples.rpm.size()},
        {"thrust", samples.thrust.size()},
        {"escTemp", samples.escTemp.size()},
        {"motorTemp", samples.motorTemp.size()},
    }};
    for (const auto& [key, length] : lengths) {
        if (length > count + maxSurplusEntries)
            throw RunRefusedException(
                QStringLiteral("Report column \"%1\" holds %2 entries for %3 samples")
                    .arg(QLatin1String(key))
                    .arg(length)
                    .arg(count));
    }
}

// The members fromHeader reads, besides the columns; a report's other members are skipped.
// A new member of the report file is read only once it is listed here.
constexpr std::array<std::string_view, 12> headerKeys{
    "mode",        "startTime", "profile",  "bench",         "name",   "completed",
    "interrupted", "endReason", "endLimit", "loadCellCheck", "params", "conditions"};

ParamValues readParams(const Json& object)
{
    ParamValues params;
    const Json& stored = jsonMember(object, "params");
    // Parameters are read leniently: a missing or non-object member gives an empty set, and an
    // entry that is not a number is skipped without failing the run.
    if (!stored.is_object())
        return params;
    for (const auto& [key, value] : stored.items()) {
        // Reals must be tested first, since is_number is true for them as well and roundedInteger
        // would then drop their fraction.
        if (value.is_number_float())
            params.set(toQString(key), WireNumber(value.get<double>()));
        else if (value.is_number())
            params.set(toQString(key), WireNumber(roundedInteger(value)));
    }
    return params;
}

std::optional<MotorProfile> readProfile(const Json& object)
{
    const Json& stored = jsonMember(object, "profile");
    if (!stored.is_object())
        return std::nullopt;
    try {
        return MotorProfile::fromJson(stored);
    } catch (const CorvaneException&) {
        // A profile that does not read never costs the run.
        return std::nullopt;
    }
}

// ---- CSV ----

void appendReal(std::string& line, const std::optional<double>& value, int decimals)
{
    // Without a value nothing is written, so the field between two commas stays empty and is not
    // mistaken for a zero reading.
    if (value)
        appendFixed(line, *value, decimals);
}

std::optional<double> entryOf(const std::vector<double>& column, size_t index)
{
    // A throttle column read from a file may be shorter than the samples; the rows past its end
    // get an empty field.
    if (index >= column.size())
        return std::nullopt;
    return column[index];
}

} // namespace

// Only the name is trimmed; the bench text is kept as given. The end state, load cell check and
// conditions start unset and are filled through the setters or by fromHeader.
AnalysisRun::AnalysisRun(AnalyzeMode mode, qint64 startMicros, std::optional<QString> bench,
                         QString name, ParamValues params, std::optional<MotorProfile> profile,
                         RunSamples samples)
    : m_mode(mode), m_startMicros(startMicros), m_bench(std::move(bench)), m_name(name.trimmed()),
      m_params(std::move(params)), m_profile(std::move(profile)), m_samples(std::move(samples))
{
}

void AnalysisRun::setConditions(std::optional<TestConditions> conditions)
{
    // Folding empty conditions into none keeps one form for "nothing given", so toJson writes no
    // member for them and two such runs compare equal.
    if (conditions && conditions->isEmpty())
        conditions.reset();
    m_conditions = std::move(conditions);
}

QDateTime AnalysisRun::startTime() const
{
    // Integer division rounds towards zero, so a time before 1970 needs one less to round down:
    // -1500 µs gives -1 - 1 = -2 ms, while -2000 µs divides evenly and stays -2.
    const qint64 millis = m_startMicros / 1000 - (m_startMicros % 1000 < 0 ? 1 : 0);
    return QDateTime::fromMSecsSinceEpoch(millis).toLocalTime();
}

void AnalysisRun::addSample(const TelemetryData& sample, double seconds, double throttle)
{
    // Each call must append exactly one entry to all nine columns, since an index stands for the
    // same sample in each of them. A column added to the samples needs its line here too.
    m_samples.timestamps.push_back(seconds);
    m_samples.throttle.push_back(throttle);
    m_samples.voltage.push_back(sample.voltage);
    m_samples.current.push_back(sample.current);
    m_samples.power.push_back(sample.power);
    m_samples.rpm.push_back(sample.rpm);
    m_samples.thrust.push_back(sample.thrust);
    m_samples.escTemp.push_back(sample.escTemp);
    m_samples.motorTemp.push_back(sample.motorTemp);
}

QString AnalysisRun::id() const
{
    // Built only from the mode and the start, so the id does not change as samples arrive or the
    // end state is set.
    return analyzeModeName(m_mode) + QLatin1Char('@') + QString::number(m_startMicros);
}

double AnalysisRun::duration() const
{
    return m_samples.timestamps.empty() ? 0.0 : m_samples.timestamps.back();
}

QString AnalysisRun::deviceLabel() const
{
    const QString trimmed = m_profile ? m_profile->name.trimmed() : QString();
    // A profile whose name is blank is labelled the same way as a run without a profile.
    return trimmed.isEmpty() ? noProfile : trimmed;
}

Json AnalysisRun::toJson(bool withSamples) const
{
    Json object = Json::object();
    object["mode"] = toStdString(analyzeModeName(m_mode));
    object["startTime"] = toStdString(formatLocalIsoMicros(m_startMicros));
    // A missing profile or bench is written as null, unlike the optional members further down,
    // which are left out altogether.
    object["profile"] = m_profile ? m_profile->toJson() : Json();
    object["bench"] = m_bench ? Json(toStdString(*m_bench)) : Json();
    object["name"] = toStdString(m_name);
    object["completed"] = m_completed;
    object["interrupted"] = m_interrupted;
    // Written only when there is one, so that every other report keeps its bytes.
    if (m_endReason)
        object["endReason"] = toStdString(runEndReasonName(*m_endReason));
    if (m_endLimit)
        object["endLimit"] = m_endLimit->toJson();
    Json params = Json::object();
    for (const auto& [key, value] : m_params.entries())
        params[toStdString(key)] = numberJson(value);
    object["params"] = std::move(params);
    if (m_loadCellCheck)
        object["loadCellCheck"] = m_loadCellCheck->toJson();
    if (m_conditions)
        object["conditions"] = m_conditions->toJson();
    // Everything above is the header that toJsonText starts from, so a new header member belongs
    // before this line.
    if (!withSamples)
        return object;
    object["timestamps"] = realArray(m_samples.timestamps);
    object["throttle"] = realArray(m_samples.throttle);
    object["voltage"] = optionalArray(m_samples.voltage);
    object["current"] = optionalArray(m_samples.current);
    object["power"] = optionalArray(m_samples.power);
    object["rpm"] = optionalArray(m_samples.rpm);
    object["thrust"] = optionalArray(m_samples.thrust);
    object["escTemp"] = optionalArray(m_samples.escTemp);
    object["motorTemp"] = optionalArray(m_samples.motorTemp);
    return object;
}

std::string AnalysisRun::toJsonText() const
{
    // The header as the library writes it, its closing brace after the columns.
    std::string text = toJson(false).dump();
    // Removes the closing brace of the header so that the columns can follow inside the same
    // object; the brace is put back at the end.
    text.pop_back();
    // About twenty characters a reading: room enough that the text grows a few times at most.
    text.reserve(text.size() + m_samples.count() * 9 * 20 + 128);
    // The keys and their order repeat those in toJson; a column changed in one place must be
    // changed in the other.
    appendColumn(text, "timestamps", m_samples.timestamps);
    appendColumn(text, "throttle", m_samples.throttle);
    appendColumn(text, "voltage", m_samples.voltage);
    appendColumn(text, "current", m_samples.current);
    appendColumn(text, "power", m_samples.power);
    appendColumn(text, "rpm", m_samples.rpm);
    appendColumn(text, "thrust", m_samples.thrust);
    appendColumn(text, "escTemp", m_samples.escTemp);
    appendColumn(text, "motorTemp", m_samples.motorTemp);
    text += '}';
    return text;
}

std::optional<AnalysisRun> AnalysisRun::fromJson(const Json& object)
{
    if (!object.is_object())
        return std::nullopt;
    // The header is judged before the columns are touched, so an object that is not a run gives
    // none even if one of its columns has a wrong type.
    std::optional<AnalysisRun> run = fromHeader(object);
    if (run) {
        readColumns(object, run->m_samples);
        refuseSurplusEntries(run->m_samples);
    }
    return run;
}

std::optional<AnalysisRun> AnalysisRun::fromJsonText(std::string_view text)
{
    std::optional<RunReportScanner::Result> scanned = RunReportScanner::scan(text, headerKeys);
    if (!scanned)
        return std::nullopt;
    std::optional<AnalysisRun> run = fromHeader(scanned->header);
    if (!run)
        return std::nullopt;
    // A column error found while scanning is held back until the header has proved to be a run.
    // Thrown earlier, it would make this path fail where fromJson returns none.
    if (scanned->columnError)
        throw RunFormatException(*scanned->columnError);
    run->m_samples = std::move(scanned->samples);
    refuseSurplusEntries(run->m_samples);
    return run;
}

std::optional<AnalysisRun> AnalysisRun::fromHeader(const Json& object)
{
    // Wrong types fail before identity is judged, so every reader reports them alike.
    const std::optional<QString> modeName = textMember(object, "mode");
    const std::optional<QString> startText = textMember(object, "startTime");
    const std::optional<QString> bench = textMember(object, "bench");
    const std::optional<QString> name = textMember(object, "name");
    const std::optional<AnalyzeMode> mode = modeName ? analyzeModeByName(*modeName) : std::nullopt;
    const std::optional<qint64> start = startText ? parseIsoMicros(*startText) : std::nullopt;
    if (!mode || !start)
        return std::nullopt;

    AnalysisRun run(*mode, *start, bench, name.value_or(QString()), readParams(object),
                    readProfile(object));
    // Only a literal true counts: an absent member, null, 1 or the text "true" reads as false and
    // does not throw.
    run.m_completed = jsonMember(object, "completed") == Json(true);
    run.m_interrupted = jsonMember(object, "interrupted") == Json(true);
    // A reason of a later version, or of the wrong type, reads as none: the run still reads.
    if (const Json& reason = jsonMember(object, "endReason"); reason.is_string())
        run.m_endReason = runEndReasonByName(toQString(reason.get<std::string>()));
    run.m_endLimit = RunEndLimit::fromJson(jsonMember(object, "endLimit"));
    // A check that does not read costs the run nothing: the report shows none.
    run.m_loadCellCheck = LoadCellCheckResult::fromJson(jsonMember(object, "loadCellCheck"));
    // Goes through the setter so that conditions which turn out empty are stored as none.
    if (const Json& conditions = jsonMember(object, "conditions"); conditions.is_object())
        run.setConditions(TestConditions::fromJson(conditions));
    return run;
}

QString AnalysisRun::toCsv() const
{
    std::string csv = "time_s,throttle_%,voltage_V,current_A,power_W,rpm,thrust_g,esc_temp_C,"
                      "motor_temp_C";
    csv.reserve(csv.size() + m_samples.count() * 64);
    for (size_t i = 0; i < m_samples.count(); ++i) {
        // The line feed goes before each row, which is why the text ends without one and a run
        // without samples gives the header line alone.
        csv += '\n';
        appendFixed(csv, m_samples.timestamps[i], 3);
        csv += ',';
        appendReal(csv, entryOf(m_samples.throttle, i), 2);
        csv += ',';
        appendReal(csv, m_samples.voltage.at(i), 3);
        csv += ',';
        appendReal(csv, m_samples.current.at(i), 3);
        csv += ',';
        appendReal(csv, m_samples.power.at(i), 2);
        csv += ',';
        // A missing rpm leaves its field empty like the other readings. Each row keeps its eight
        // commas, as in 0.100,50.00,16.000,,,12000,,, where only four values are known.
        if (const std::optional<qint64> rpm = m_samples.rpm.at(i))
            csv += std::to_string(*rpm);
        csv += ',';
        appendReal(csv, m_samples.thrust.at(i), 2);
        csv += ',';
        appendReal(csv, m_samples.escTemp.at(i), 1);
        csv += ',';
        appendReal(csv, m_samples.motorTemp.at(i), 1);
    }
    return QString::fromUtf8(csv.data(), qsizetype(csv.size()));
}

size_t AnalysisRun::memoryBytes() const
{
    // Counts the object itself and its samples; text, parameters and profile data held elsewhere
    // on the heap are not added.
    return sizeof(AnalysisRun) + m_samples.memoryBytes();
}

} // namespace corvane
