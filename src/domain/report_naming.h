#pragma once

#include "analyze_mode.h"
#include "json.h"

#include <array>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

namespace corvane {

class AnalysisRun;

// The pieces a report's file name may be built from, in the order they appear in it.
enum class ReportNamePart { prefix, testName, mode, program, date, time };

inline constexpr std::array<ReportNamePart, 6> allReportNameParts{
    ReportNamePart::prefix,  ReportNamePart::testName, ReportNamePart::mode,
    ReportNamePart::program, ReportNamePart::date,     ReportNamePart::time};

// The stored name of a part in the naming's JSON.
QString reportNamePartName(ReportNamePart part);
std::optional<ReportNamePart> reportNamePartByName(const QString& name);

// The operator's rule for naming report files: a prefix and the enabled parts, always kept
// in the order of ReportNamePart.
class ReportNaming {
public:
    // The file systems reports are kept on take names of at most this many bytes (UTF-8).
    static constexpr qsizetype fileNameBytes = 255;
    // What the store may add to a base name: a number that keeps it unique ("-999") and its
    // longest ending, ".json" with the temporary ".XXXXXX" a safe replace writes under,
    // which is longer than the journal's ".jsonl".
    static constexpr qsizetype storeSuffixBytes = 4 + 12;
    // The most a base name takes in UTF-8.
    static constexpr qsizetype maxNameBytes = fileNameBytes - storeSuffixBytes;
    // The longest prefix and test name the fields take: at these lengths a name in Latin or
    // Cyrillic letters fits whole, whichever program and date it carries.
    static constexpr int maxPrefixLength = 32;
    static constexpr int maxTestNameLength = 64;

    // Prefix "Corvane" with every part.
    ReportNaming();
    ReportNaming(QString prefix, std::vector<ReportNamePart> parts);

    const QString& prefix() const { return m_prefix; }
    const std::vector<ReportNamePart>& parts() const { return m_parts; }
    bool has(ReportNamePart part) const;

    ReportNaming withPrefix(QString prefix) const;
    ReportNaming toggled(ReportNamePart part, bool on) const;

    // The file base name: the enabled parts' slugs joined with "_", "report" when none is
    // left. It never holds a path separator, so it cannot leave the folder it is put in.
    // It never takes more than maxNameBytes: the test name is shortened first, then the
    // prefix, each between two characters, so the date and time that tell runs apart stay.
    QString nameFor(const QDateTime& start, AnalyzeMode mode, const QString& testName) const;
    QString baseName(const AnalysisRun& run) const;

    // What is left of a text that is safe in a file name: no separators, reserved or control
    // characters, blanks turned into single dashes, no leading or trailing dashes or dots.
    static QString slug(const QString& text);

    Json toJson() const;
    // Lenient: a missing or wrongly typed member falls back to the default's.
    static ReportNaming fromJson(const Json& object);

    bool operator==(const ReportNaming&) const = default;

private:
    QString partText(ReportNamePart part, const QDateTime& start, AnalyzeMode mode,
                     const QString& testName) const;

    QString m_prefix;
    std::vector<ReportNamePart> m_parts;
};

} // namespace corvane
