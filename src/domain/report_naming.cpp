/*
 * Builds a report's base name from the enabled parts: each text is slugged, empty ones are
 * dropped, the rest are cut to a byte budget and joined with underscores. It also writes the
 * naming rule to JSON and reads it back. Changed copies and parsed rules go through the
 * two-argument constructor, which sorts the parts and removes duplicates, so neither the name nor
 * equality depends on the order they were given in.
 */
#include "report_naming.h"

#include "analysis_run.h"

#include <algorithm>

#include <QStringList>
#include <QTextBoundaryFinder>

namespace corvane {

namespace {

const QString defaultPrefix = QStringLiteral("Corvane");

bool isForbiddenInName(QChar c)
{
    static const QString reserved = QStringLiteral("\\/:*?\"<>|");
    return c.unicode() < 0x20 || reserved.contains(c);
}

bool isEdge(QChar c)
{
    return c == QLatin1Char('-') || c == QLatin1Char('.');
}

// Only the end needs care: slug has already cleaned the start, and a cut exposes a new end, as
// when "bench-test" is cut to "bench-".
QString withoutTrailingEdges(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && isEdge(text.at(end - 1)))
        --end;
    text.truncate(end);
    return text;
}

qsizetype utf8Bytes(QStringView text)
{
    return text.toUtf8().size();
}

// The longest start of `text` that takes at most `bytes` in UTF-8, cut between characters
// as a reader sees them (a letter with its accents, an emoji with its modifiers), so no
// character is ever split. It ends as a slug does, without dashes or dots.
QString cutToBytes(const QString& text, qsizetype bytes)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = 0;
    qsizetype used = 0;
    // toNextBoundary gives -1 past the end, which stops the loop. A budget of zero or less keeps
    // nothing, since the first character already exceeds it.
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        used += utf8Bytes(QStringView(text).sliced(kept, end - kept));
        if (used > bytes)
            break;
        kept = end;
    }
    return withoutTrailingEdges(text.left(kept));
}

struct NamePiece {
    ReportNamePart part;
    QString text;
};

qsizetype joinedBytes(const std::vector<NamePiece>& pieces)
{
    // Counts the one-byte underscores between pieces: three pieces need two. The empty case is
    // separate because it would give -1.
    qsizetype bytes = pieces.empty() ? 0 : qsizetype(pieces.size()) - 1;
    for (const NamePiece& piece : pieces)
        bytes += utf8Bytes(piece.text);
    return bytes;
}

// Shortens the operator's own texts until the name fits: the other parts are a few dozen
// bytes at most, and they are the ones that tell two runs apart.
void fitInto(std::vector<NamePiece>& pieces, qsizetype limit)
{
    for (const ReportNamePart part : {ReportNamePart::testName, ReportNamePart::prefix}) {
        // Measured again for each part, so the prefix loses only what the test name could not
        // cover. A joined 250 bytes against a limit of 239 leaves a 100-byte test name 89.
        const qsizetype excess = joinedBytes(pieces) - limit;
        if (excess <= 0)
            return;
        const auto piece = std::find_if(pieces.begin(), pieces.end(),
                                        [part](const NamePiece& p) { return p.part == part; });
        if (piece == pieces.end())
            continue;
        piece->text = cutToBytes(piece->text, utf8Bytes(piece->text) - excess);
        // An empty piece must go, or joining would leave a stray underscore in its place.
        if (piece->text.isEmpty())
            pieces.erase(piece);
    }
}

} // namespace

// These strings are what toJson stores and fromJson looks up, so renaming one makes saved rules
// lose that part.
QString reportNamePartName(ReportNamePart part)
{
    switch (part) {
    case ReportNamePart::prefix:
        return QStringLiteral("prefix");
    case ReportNamePart::testName:
        return QStringLiteral("testName");
    case ReportNamePart::mode:
        return QStringLiteral("mode");
    case ReportNamePart::program:
        return QStringLiteral("program");
    case ReportNamePart::date:
        return QStringLiteral("date");
    case ReportNamePart::time:
        return QStringLiteral("time");
    }
    return {};
}

std::optional<ReportNamePart> reportNamePartByName(const QString& name)
{
    for (const ReportNamePart part : allReportNameParts)
        if (reportNamePartName(part) == name)
            return part;
    return std::nullopt;
}

ReportNaming::ReportNaming()
    : ReportNaming(defaultPrefix, {allReportNameParts.begin(), allReportNameParts.end()})
{
}

ReportNaming::ReportNaming(QString prefix, std::vector<ReportNamePart> parts)
    : m_prefix(std::move(prefix)), m_parts(std::move(parts))
{
    // unique removes only neighbouring duplicates, so the sort must come first: time, prefix, time
    // becomes prefix, time.
    std::sort(m_parts.begin(), m_parts.end());
    m_parts.erase(std::unique(m_parts.begin(), m_parts.end()), m_parts.end());
}

bool ReportNaming::has(ReportNamePart part) const
{
    return std::find(m_parts.begin(), m_parts.end(), part) != m_parts.end();
}

ReportNaming ReportNaming::withPrefix(QString prefix) const
{
    return ReportNaming(std::move(prefix), m_parts);
}

ReportNaming ReportNaming::toggled(ReportNamePart part, bool on) const
{
    std::vector<ReportNamePart> parts;
    // The named part follows `on` and the others keep their state, so switching on a part that is
    // already there gives an equal rule.
    for (const ReportNamePart candidate : allReportNameParts)
        if (candidate == part ? on : has(candidate))
            parts.push_back(candidate);
    return ReportNaming(m_prefix, std::move(parts));
}

QString ReportNaming::partText(ReportNamePart part, const QDateTime& start, AnalyzeMode mode,
                               const QString& testName) const
{
    const bool manual = mode == AnalyzeMode::manual;
    switch (part) {
    case ReportNamePart::prefix:
        return m_prefix;
    case ReportNamePart::testName:
        return testName;
    case ReportNamePart::mode:
        return manual ? QStringLiteral("manual") : QStringLiteral("auto");
    case ReportNamePart::program:
        // A manual run has no program; the empty text makes nameFor skip the part and its
        // underscore.
        return manual ? QString() : analyzeModeName(mode);
    case ReportNamePart::date:
        return start.toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd"));
    case ReportNamePart::time:
        // Dashes rather than colons, because slug drops colons and would run the digits together.
        return start.toLocalTime().time().toString(QStringLiteral("HH-mm-ss"));
    }
    return {};
}

QString ReportNaming::nameFor(const QDateTime& start, AnalyzeMode mode,
                              const QString& testName) const
{
    std::vector<NamePiece> pieces;
    for (const ReportNamePart part : m_parts) {
        QString piece = slug(partText(part, start, mode, testName));
        if (!piece.isEmpty())
            pieces.push_back({part, std::move(piece)});
    }
    // Slugging comes before fitting, so characters that are dropped anyway use up none of the
    // budget.
    fitInto(pieces, maxNameBytes);
    if (pieces.empty())
        return QStringLiteral("report");
    QStringList texts;
    for (const NamePiece& piece : pieces)
        texts << piece.text;
    return texts.join(QLatin1Char('_'));
}

QString ReportNaming::baseName(const AnalysisRun& run) const
{
    return nameFor(run.startTime(), run.mode(), run.name());
}

QString ReportNaming::slug(const QString& text)
{
    QString kept;
    const QString trimmed = text.trimmed();
    kept.reserve(trimmed.size());
    // Forbidden characters go before blanks are turned into dashes, so the blanks around one
    // merge: "a / b" becomes "a-b", not "a--b".
    for (const QChar c : trimmed)
        if (!isForbiddenInName(c))
            kept.append(c);

    QString out;
    out.reserve(kept.size());
    for (const QChar c : kept) {
        const QChar next = c.isSpace() ? QLatin1Char('-') : c;
        if (next == QLatin1Char('-') && out.endsWith(QLatin1Char('-')))
            continue;
        out.append(next);
    }

    // Bounding each scan by the other end lets a text of nothing but dots and dashes come out
    // empty.
    qsizetype first = 0;
    qsizetype last = out.size();
    while (first < last && isEdge(out.at(first)))
        ++first;
    while (last > first && isEdge(out.at(last - 1)))
        --last;
    return out.mid(first, last - first);
}

Json ReportNaming::toJson() const
{
    Json parts = Json::array();
    for (const ReportNamePart part : m_parts)
        parts.push_back(toStdString(reportNamePartName(part)));
    return Json{{"prefix", toStdString(m_prefix)}, {"parts", std::move(parts)}};
}

ReportNaming ReportNaming::fromJson(const Json& object)
{
    const ReportNaming fallback;
    const Json& prefix = jsonMember(object, "prefix");
    const Json& parts = jsonMember(object, "parts");

    // Anything but an array keeps the default parts, while an empty array is taken as a choice of
    // none. Entries that are not strings or not known names are skipped.
    std::vector<ReportNamePart> chosen = fallback.parts();
    if (parts.is_array()) {
        chosen.clear();
        for (const Json& name : parts)
            if (name.is_string())
                if (const auto part = reportNamePartByName(toQString(name.get<std::string>())))
                    chosen.push_back(*part);
    }
    return ReportNaming(prefix.is_string() ? toQString(prefix.get<std::string>())
                                           : fallback.prefix(),
                        std::move(chosen));
}

} // namespace corvane
