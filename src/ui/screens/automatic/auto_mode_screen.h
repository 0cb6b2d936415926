#pragma once

#include "domain/analyze_mode.h"
#include "l10n/text_of.h"
#include "ui/theme/note_tone.h"

#include <QWidget>
#include <qcoro/qcorotask.h>

class QVBoxLayout;

namespace corvane {

class ShownStoredRun;

class AppState;
class BenchOptionsMenu;
class ControlCommand;
class MetricPreviewRail;
class ProgramDock;
class S;
class ProgramSummaryCard;
class RunChartCard;
struct WindowContext;

// The run tab: the program chosen on the program tab, the live readings and chart, and the
// dock that starts, pauses, resumes, aborts and re-runs it. It reads the application state
// and calls its operations; what it keeps of its own is the force-arm switch, the chart's
// smoothing and its last message.
class AutoModeScreen : public QWidget {
    Q_OBJECT

public:
    static constexpr int holdMs = 1200;

    explicit AutoModeScreen(WindowContext& context, QWidget* parent = nullptr);
    ~AutoModeScreen() override;

    ProgramSummaryCard* summary() const { return m_summary; }
    MetricPreviewRail* rail() const { return m_rail; }
    BenchOptionsMenu* optionsMenu() const { return m_menu; }
    RunChartCard* chart() const { return m_chart; }
    ProgramDock* dock() const { return m_dock; }
    QString message() const;
    bool forceArm() const { return m_forceArm; }

    // The handlers the dock's controls call.
    void start();
    void runAgain();
    void pause();
    void resume();
    void abort();
    void disarm();
    void tare();
    void resetEsc();

private:
    void benchAction(QCoro::Task<void> (AppState::*operation)(), QString (*done)(const S&),
                     NoteTone tone);
    // A failure's text in the dock, in red.
    void failed(const QString& error);
    // The rail follows the kind picked on the program tab.
    void followMode();
    void setMessage(TextOf text, NoteTone tone);
    void refresh();
    void refreshChart();
    void retranslate();

    WindowContext& m_context;
    ProgramSummaryCard* m_summary;
    RunChartCard* m_chart;
    // The newest stored run of the program, shown while none runs.
    ShownStoredRun* m_storedRun;
    QWidget* m_start;
    BenchOptionsMenu* m_menu;
    QVBoxLayout* m_railSlot;
    MetricPreviewRail* m_rail = nullptr;
    AnalyzeMode m_railMode = AnalyzeMode::sweep;
    ProgramDock* m_dock;
    bool m_forceArm = false;
    bool m_smoothing = true;
    TextOf m_message; // none: no message
    NoteTone m_messageTone = NoteTone::info;
    ControlCommand* m_operations;
};

} // namespace corvane
