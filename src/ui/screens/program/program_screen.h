#pragma once

#include <QWidget>

class QAbstractButton;
class QBoxLayout;
class QToolButton;

namespace corvane {

class DockedPane;
class MetricChoiceGrid;
class ConditionsCard;
class TestNameCard;
class ParamGrid;
class ProcedurePicker;
class ProgramPlanStrip;
class SectionCard;
class ToRunDock;
struct WindowContext;

// The program tab: which program, its parameters and the readings it records, and a dock that
// leads to the run tab once the settings can be run. Everything it shows is read from the
// application state; it only calls the state's operations.
class ProgramScreen : public QWidget {
    Q_OBJECT

public:
    // The parameters and readings cards sit side by side from this width.
    static constexpr int pairBreakpoint = 720;

    explicit ProgramScreen(WindowContext& context, QWidget* parent = nullptr);

    TestNameCard* testName() const { return m_testName; }
    ConditionsCard* conditions() const { return m_conditions; }
    MetricChoiceGrid* readings() const { return m_readings; }
    ProcedurePicker* picker() const { return m_picker; }
    SectionCard* procedureCard() const { return m_procedureCard; }
    SectionCard* paramsCard() const { return m_paramsCard; }
    SectionCard* readingsCard() const { return m_readingsCard; }
    ParamGrid* params() const { return m_params; }
    QAbstractButton* defaultsButton() const;
    QToolButton* readingsReset() const { return m_readingsReset; }
    ProgramPlanStrip* planStrip() const { return m_plan; }
    ToRunDock* dock() const { return m_dock; }
    bool cardsSideBySide() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void retranslate();
    void refresh();

    void refreshReadings();

    WindowContext& m_context;
    TestNameCard* m_testName;
    ConditionsCard* m_conditions;
    MetricChoiceGrid* m_readings;
    ProcedurePicker* m_picker;
    SectionCard* m_procedureCard;
    SectionCard* m_paramsCard;
    ParamGrid* m_params;
    QAbstractButton* m_defaults;
    SectionCard* m_readingsCard;
    QToolButton* m_readingsReset;
    ProgramPlanStrip* m_plan;
    QBoxLayout* m_pair;
    ToRunDock* m_dock;
};

} // namespace corvane
