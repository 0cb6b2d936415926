#pragma once

#include "domain/low_voltage_cut.h"
#include "domain/motor_profile.h"
#include "ui/controls/section_card.h"

#include <optional>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;

namespace corvane {

class LowVoltageSetting;
class S;

// The low-voltage cut: a switch, the volts per cell it stops at, and what that means with the
// active profile. The controls only ask the setting; present() follows what it then holds.
// The switch's words wrap on a narrow window, so they are a label of their own that toggles
// the switch when clicked.
class LowVoltageCard : public SectionCard {
    Q_OBJECT

public:
    explicit LowVoltageCard(LowVoltageSetting& setting, QWidget* parent = nullptr);

    void present(const S& s, const std::optional<MotorProfile>& activeProfile);

    QCheckBox* toggle() const { return m_toggle; }
    QLabel* toggleText() const { return m_toggleText; }
    QDoubleSpinBox* voltsField() const { return m_volts; }
    QString note() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LowVoltageSetting& m_setting;
    QCheckBox* m_toggle;
    QLabel* m_toggleText;
    QDoubleSpinBox* m_volts;
    QLabel* m_unit;
    QLabel* m_note;
};

} // namespace corvane
