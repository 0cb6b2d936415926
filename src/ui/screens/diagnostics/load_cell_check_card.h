#pragma once

#include "ui/controls/section_card.h"

class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace corvane {

class ActionNote;
class ControlCommand;
struct WindowContext;

// The load-cell check on the diagnostics page: its steps, the known mass, the progress of a
// running check, its result and the bench's last check with its warnings. It only checks,
// and says so: the bench owns its calibration.
class LoadCellCheckCard : public SectionCard {
    Q_OBJECT

public:
    explicit LoadCellCheckCard(WindowContext& context, QWidget* parent = nullptr);

    QDoubleSpinBox* massField() const { return m_mass; }
    QPushButton* startButton() const { return m_start; }
    QPushButton* cancelButton() const { return m_cancel; }
    QLabel* lastCheckLabel() const { return m_lastCheck; }
    QLabel* stageLabel() const { return m_stage; }
    QProgressBar* progress() const { return m_progress; }
    ActionNote* outcome() const { return m_outcome; }
    // The warnings shown, in order.
    QStringList warnings() const;

private:
    void refresh();
    void start();

    WindowContext& m_context;
    ControlCommand* m_command;
    QLabel* m_steps;
    ActionNote* m_nothingCorrected;
    QLabel* m_lastCheck;
    QVBoxLayout* m_warnings;
    QLabel* m_massLabel;
    QDoubleSpinBox* m_mass;
    QPushButton* m_start;
    QPushButton* m_cancel;
    QLabel* m_blocked;
    QLabel* m_stage;
    QProgressBar* m_progress;
    ActionNote* m_outcome;
    ActionNote* m_startFailure;
};

} // namespace corvane
