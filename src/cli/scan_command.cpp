/*
 * Runs one bench search for the given time and writes its result in one of three shapes: an error
 * line, a JSON array, or two aligned text groups. The search is awaited to its end before anything
 * is written, so sightings do not appear as they come in. The helpers turn one sighting into text
 * or JSON, and the command picks the shape and the exit code.
 */
#include "scan_command.h"

#include "bench_search.h"
#include "domain/json.h"
#include "l10n/cli_texts.h"
#include "l10n/scan_texts.h"

#include <algorithm>

namespace corvane::cli {

namespace {

QString nameOf(const S& s, const BleSighting& sighting)
{
    return sighting.name().value_or(cliText(s, CliText::scanUnnamed));
}

QString rssiText(const BleSighting& sighting)
{
    return sighting.rssi() ? QStringLiteral("%1 dBm").arg(*sighting.rssi()) : QStringLiteral("—");
}

Json sightingJson(const BleSighting& sighting)
{
    Json object = Json::object();
    object["id"] = toStdString(sighting.device().id);
    // A missing name or signal strength becomes null and its key stays, so each object has the
    // same five keys.
    object["name"] = sighting.name() ? Json(toStdString(*sighting.name())) : Json(nullptr);
    object["rssi"] = sighting.rssi() ? Json(*sighting.rssi()) : Json(nullptr);
    object["bench"] = sighting.isBench();
    Json services = Json::array();
    for (const QString& uuid : sighting.services())
        services.push_back(toStdString(uuid));
    object["services"] = services;
    return object;
}

void writeGroup(const S& s, QTextStream& out, const QString& heading,
                const QList<BleSighting>& sightings, qsizetype nameWidth)
{
    out << heading << '\n';
    if (sightings.isEmpty())
        out << QStringLiteral("  ") << cliText(s, CliText::scanNone) << '\n';
    for (const BleSighting& sighting : sightings) {
        // Three strings in one arg() call are filled in a single pass, so a device name that
        // contains "%2" is printed as it is. An id shorter than 17 characters is padded and a
        // longer one is kept whole.
        out << QStringLiteral("  %1  %2  %3\n")
                   .arg(nameOf(s, sighting).leftJustified(nameWidth),
                        sighting.device().id.leftJustified(17), rssiText(sighting));
    }
}

} // namespace

QCoro::Task<ExitCode> scanCommand(BleCentral& central, Clock& clock, int seconds,
                                  const ReportOutput& output, std::function<bool()> stopWanted)
{
    // The seconds are widened before the multiplication, so it is done in 64 bits: 10 becomes
    // 10000 ms.
    const BenchSearchResult seen = co_await searchBench(
        central, clock, std::nullopt, qint64(seconds) * 1000, std::move(stopWanted));
    const S& s = output.s;
    // A scan error ends the command only when nothing was heard. With even one sighting the list
    // is written and the exit code is done.
    if (seen.scanError && seen.benches.isEmpty() && seen.others.isEmpty()) {
        output.err << QStringLiteral("corvane: ")
                   << scanErrorText(s, seen.scanErrorKind, *seen.scanError) << '\n';
        output.err.flush();
        co_return ExitCode::linkFailed;
    }
    if (output.json) {
        Json list = Json::array();
        for (const BleSighting& sighting : seen.benches + seen.others)
            list.push_back(sightingJson(sighting));
        output.out << toQString(list.dump(2)) << '\n';
        output.out.flush();
        co_return ExitCode::done;
    }
    // One width, taken over both groups, keeps their columns in line with each other. It measures
    // nameOf(), so the placeholder for an unnamed device counts too.
    qsizetype nameWidth = 0;
    for (const BleSighting& sighting : seen.benches + seen.others)
        nameWidth = std::max(nameWidth, nameOf(s, sighting).size());
    writeGroup(s, output.out, cliText(s, CliText::scanBenches), seen.benches, nameWidth);
    writeGroup(s, output.out, cliText(s, CliText::scanOthers), seen.others, nameWidth);
    output.out.flush();
    co_return ExitCode::done;
}

} // namespace corvane::cli
