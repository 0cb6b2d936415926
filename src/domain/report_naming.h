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
