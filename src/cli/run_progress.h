#pragma once

#include "domain/display_units.h"
#include "domain/limit_code.h"
#include "domain/telemetry_history.h"
#include "l10n/s.h"

#include <optional>

#include <QString>
#include <QTextStream>

namespace corvane::cli {

// Where a running program stands, as the progress display shows it.
struct ProgressSnapshot {
    double elapsedSeconds = 0;
    std::optional<double> expectedSeconds;
    std::optional<TelemetrySample> latest;
    // The limit the latest sample is past.
    std::optional<LimitCode> limitCode;
};

// "[#########---------------]  38%  23 s of 60 s  |  45 %  412 g  18400 rpm  9.1 A  23.8 V
// 41.5 °C" and, past a limit, "  ! Current past its limit". The bar only with `withBar`;
// thrust and temperature in `units`.
QString progressLine(const S& s, const ProgressSnapshot& snapshot, bool withBar,
                     const DisplayUnits& units = {});

// The live progress of a run: one line redrawn in place on a terminal (cut to its width, as a
// wrapped line cannot be redrawn), plain lines every few seconds of run time (and whenever a
// limit warning comes or goes) elsewhere.
class ProgressDisplay {
public:
    static constexpr double plainEverySeconds = 5;

    // `terminalColumns`: the terminal's width, 0 when the stream is no terminal.
    ProgressDisplay(QTextStream& stream, const S& s, int terminalColumns,
                    const DisplayUnits& units = {});

    void show(const ProgressSnapshot& snapshot);
    // A line of its own; the live line is cleared first and drawn again by the next show().
    void note(const QString& line);
    // Leaves the live line where it is and moves to a fresh line.
    void finish();

private:
    void clearLive();

    QTextStream& m_stream;
    const S& m_s;
    int m_terminalColumns;
    DisplayUnits m_units;
    bool m_liveShown = false;
    std::optional<double> m_lastShownAt;
    std::optional<LimitCode> m_lastLimit;
};

} // namespace corvane::cli
