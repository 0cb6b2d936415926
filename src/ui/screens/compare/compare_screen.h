#pragma once

#include "comparison_facts.h"
#include "domain/run_comparison.h"
#include "domain/run_figure.h"
#include "domain/same_thrust.h"
#include "domain/step_comparison.h"
#include "state/report_list.h"
#include "ui/charts/report_charts.h"

#include <array>
#include <optional>
#include <vector>

#include <QWidget>

namespace corvane {

class ComparePdfButton;
class ComparisonCharts;
class DeltaTable;
class PageHeader;
class PairCard;
class SameThrottleCard;
class SameThrustCard;
class SectionCard;
class SettingsDeltas;
struct WindowContext;

// Two stored runs side by side, a full page over the shell left by its back arrow: what the
// pair is and what differs between the runs, their charts together, and figure by figure and
// setting by setting how the compared run stands against the baseline. The operator may swap
// which run is the baseline; every sign and verdict then turns round.
class CompareScreen : public QWidget {
    Q_OBJECT

public:
    // Both runs must be given.
    CompareScreen(WindowContext& context, StoredRun baseline, StoredRun compared,
                  QWidget* parent = nullptr);

    // Pushes a new page onto the window's page stack and hands it back.
    static CompareScreen* open(WindowContext& context, StoredRun baseline, StoredRun compared);
    // Two to six runs, the baseline first: two open this page, more the page of a run set.
    static QWidget* open(WindowContext& context, std::vector<StoredRun> runs);

    // Makes the compared run the baseline and the baseline the compared run.
    void swap();

    const RunComparison& pair() const { return m_pair; }
    const ComparisonFacts& facts() const { return m_facts; }
    const std::vector<ReportChart>& charts() const { return m_charts; }
    PageHeader* header() const { return m_header; }
    PairCard* pairCard() const { return m_pairCard; }
    ComparisonCharts* chartCards() const { return m_chartCards; }
    SectionCard* figuresCard() const { return m_figuresCard; }
    DeltaTable* deltaTable() const { return m_deltaTable; }
    const StepComparison& steps() const { return m_steps; }
    // Hidden when the runs share no settled step.
    SameThrottleCard* sameThrottleCard() const { return m_sameThrottle; }
    // Hidden when a run has no settled step with a thrust.
    SameThrustCard* sameThrustCard() const { return m_sameThrust; }
    SectionCard* settingsCard() const { return m_settingsCard; }
    SettingsDeltas* settingsDeltas() const { return m_settings; }
    ComparePdfButton* pdfButton() const { return m_pdf; }

private:
    void retranslate();
    void noteNoise(const S& s);

    WindowContext& m_context;
    // Runs a and b of the pair as stored, for the PDF.
    std::array<StoredRun, 2> m_stored;
    RunComparison m_pair;
    // The headline figures of runs a and b of the pair, analysed once for the page's life.
    std::array<std::optional<RunFigure>, 2> m_headlines;
    ComparisonFacts m_facts;
    std::vector<ReportChart> m_charts;
    // The settled steps of runs a and b, worked out once; a swap only trades them.
    std::array<SteadySteps, 2> m_runSteps;
    StepComparison m_steps;
    SameThrust m_thrusts;

    PageHeader* m_header;
    PairCard* m_pairCard;
    ComparisonCharts* m_chartCards;
    SectionCard* m_figuresCard;
    DeltaTable* m_deltaTable;
    SameThrottleCard* m_sameThrottle;
    SameThrustCard* m_sameThrust;
    SectionCard* m_settingsCard;
    SettingsDeltas* m_settings;
    ComparePdfButton* m_pdf;
};

} // namespace corvane
