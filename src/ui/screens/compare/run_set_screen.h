#pragma once

#include "run_set.h"
#include "ui/charts/report_charts.h"

#include <vector>

#include <QWidget>

namespace corvane {

class ComparePdfButton;
class ComparisonCharts;
class FigureColumnsCard;
class PageHeader;
class RunSetCard;
class SameThrustCard;
class SettingColumnsCard;
class ThrottleColumnsCard;
struct WindowContext;

// Three to six stored runs side by side, a full page over the shell left by its back arrow:
// the runs, every run on each chart, and figure by figure, at the same throttle, at the same
// thrust and setting by setting, a column per run against the baseline. The operator may make
// any run the baseline; every change is then read against it.
class RunSetScreen : public QWidget {
    Q_OBJECT

public:
    RunSetScreen(WindowContext& context, std::vector<StoredRun> runs, QWidget* parent = nullptr);

    // `at`: the run's place as the page lists it now.
    void makeBaseline(size_t at);

    const RunSet& runs() const { return m_runs; }
    const std::vector<ReportChart>& charts() const { return m_charts; }
    PageHeader* header() const { return m_header; }
    RunSetCard* runsCard() const { return m_runsCard; }
    ComparisonCharts* chartCards() const { return m_chartCards; }
    FigureColumnsCard* figuresCard() const { return m_figures; }
    ThrottleColumnsCard* throttleCard() const { return m_throttles; }
    SameThrustCard* thrustCard() const { return m_thrusts; }
    SettingColumnsCard* settingsCard() const { return m_settings; }
    ComparePdfButton* pdfButton() const { return m_pdf; }

private:
    void retranslate();

    WindowContext& m_context;
    RunSet m_runs;
    std::vector<ReportChart> m_charts;

    PageHeader* m_header;
    RunSetCard* m_runsCard;
    ComparisonCharts* m_chartCards;
    FigureColumnsCard* m_figures;
    ThrottleColumnsCard* m_throttles;
    SameThrustCard* m_thrusts;
    SettingColumnsCard* m_settings;
    ComparePdfButton* m_pdf;
};

} // namespace corvane
