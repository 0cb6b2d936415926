#pragma once

#include "domain/flight_controller_settings.h"
#include "l10n/s.h"

#include <array>
#include <optional>

#include <QWidget>

class QLabel;
class QLineEdit;

namespace corvane {

// The aircraft and controller a run is tuned for, as a grid of labelled fields: all-up weight,
// motors, pack capacity, spin min and max, and the output range. An empty weight or capacity
// means none. A field whose text does not read, or a range turned round, is said under the
// grid and changes nothing: the settings stay the last ones that read.
class FlightControllerInputs : public QWidget {
    Q_OBJECT

public:
    enum class Field { allUpWeight, motors, capacity, spinMin, spinMax, pwmMin, pwmMax };
    static constexpr int fieldCount = 7;

    explicit FlightControllerInputs(QWidget* parent = nullptr);

    // Shows `settings` in the fields without it counting as an edit.
    void setSettings(const FlightControllerSettings& settings);
    const FlightControllerSettings& settings() const { return m_settings; }
    void retranslate(const S& s);

    QLineEdit* edit(Field field) const { return m_edits.at(size_t(field)); }
    // The line saying what does not read; hidden while every field reads.
    QLabel* problem() const { return m_problem; }

signals:
    // The operator changed a field and every field reads.
    void edited(const FlightControllerSettings& settings);

private:
    void read();

    const S* m_s = &S::english();
    FlightControllerSettings m_settings;
    std::array<QLabel*, fieldCount> m_labels{};
    std::array<QLineEdit*, fieldCount> m_edits{};
    QLabel* m_problem;
};

} // namespace corvane
