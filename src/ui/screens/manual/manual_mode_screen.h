#pragma once

#include "domain/manual_stage.h"
#include "l10n/text_of.h"
#include "ui/run/run_status_line.h"
#include "ui/theme/note_tone.h"

#include <optional>

#include <QWidget>

class QBoxLayout;
class QStackedWidget;

namespace corvane {

class AppState;
class BenchOptionsMenu;
class ControlCommand;
class DockButton;
class HoldToArm;
class MetricPreviewRail;
class RecordToggle;
class RunChartCard;
class ShownStoredRun;
class ConditionsCard;
class TestNameCard;
class ThrottleControl;
class S;
struct WindowContext;

// The direct control tab: arm by holding, drive the throttle by hand, watch the readings and
// the chart, and (when recording) keep the session as a report at disarm. What the dock says
// is, first, what the bench did on its own (a limit cut, a refusal), then a limit being
// passed, then the outcome of the operator's last action, and otherwise the stage.
class ManualModeScreen : public QWidget {
    Q_OBJECT

public:
    // At least this wide the dock has the throttle and the actions on one row.
    static constexpr int dockBreakpoint = 760;
    static constexpr qint64 holdMs = 1200;

    explicit ManualModeScreen(WindowContext& context, QWidget* parent = nullptr);
    ~ManualModeScreen() override;

    ManualStage stage() const;
    bool forceArm() const { return m_forceArm; }
    std::optional<QString> message() const;

    RunStatusLine& statusLine() const { return *m_status; }
    ThrottleControl& throttle() const { return *m_throttle; }
    HoldToArm& holdToArm() const { return *m_hold; }
    DockButton& armButton() const { return *m_armLocked; }
    DockButton& disarmButton() const { return *m_disarm; }
    RecordToggle& recordToggle() const { return *m_record; }
    BenchOptionsMenu& benchOptions() const { return *m_options; }
    MetricPreviewRail& rail() const { return *m_rail; }
    RunChartCard& chart() const { return *m_chart; }
    TestNameCard& testName() const { return *m_testName; }
    ConditionsCard& conditions() const { return *m_conditions; }
    // The arm control shown for the stage.
    QWidget* armControl() const;

    // The handlers, as the controls call them.
    void sendThrottle(double percent);
    void arm();
    void disarm();
    void tare();
    void resetEsc();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A message speaks of the motor armed or of the motor down; once the motor changes over by
    // other means (Escape, the run bar, closing the window) it no longer holds and goes.
    struct Message {
        TextOf text;
        NoteTone tone;
        bool aboutArmedMotor;
    };

    // Runs a bench action of the options menu and says how it went.
    void benchAction(QCoro::Task<void> (AppState::*operation)(), QString (*done)(const S&),
                     NoteTone tone);
    void disarmed(bool wasRecording);
    void setMessage(TextOf text, NoteTone tone, bool aboutArmedMotor);
    void rebuild();
    void updateStatus();
    void updateChart();
    void arrangeDock();

    WindowContext& m_context;
    bool m_forceArm = false;
    bool m_smoothing = true;
    std::optional<Message> m_message;
    TestNameCard* m_testName;
    ConditionsCard* m_conditions;
    MetricPreviewRail* m_rail;
    RunChartCard* m_chart;
    // The newest stored session, shown while none records.
    ShownStoredRun* m_storedRun;
    RunStatusLine* m_status;
    ThrottleControl* m_throttle;
    RecordToggle* m_record;
    QStackedWidget* m_armSlot;
    DockButton* m_armLocked;
    HoldToArm* m_hold;
    DockButton* m_disarm;
    BenchOptionsMenu* m_options;
    QWidget* m_actions;
    QBoxLayout* m_controlRow;
    // The throttle, the disarm and the bench's chores: each goes out as asked.
    ControlCommand* m_operations;
    ControlCommand* m_arming;
};

} // namespace corvane
