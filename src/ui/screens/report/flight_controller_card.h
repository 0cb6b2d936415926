#pragma once

#include "domain/flight_controller_tune.h"
#include "domain/steady_steps.h"
#include "ui/controls/section_card.h"

#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace corvane {

class FlightControllerInputs;
class FlightControllerMemory;
class XyChart;
struct WindowContext;

// "For the flight controller" on the report page of a run that holdsThrustCurve(): the
// aircraft and controller (remembered per motor profile), the ArduPilot values with the
// expo's spread, the suggested spin values, PX4's factor, the measured and linearised thrust
// with the hover point, one motor at hover, and the actions that save or copy the parameter
// file and the PX4 commands. A run whose steps miss an end of the spin range says which,
// and offers nothing to save.
class FlightControllerCard : public SectionCard {
    Q_OBJECT

public:
    // `profile` keys the remembered inputs; `fileBase` is the report's file name without its
    // extension, offered for the saved files.
    FlightControllerCard(WindowContext& context, const SteadySteps& steps, QString profile,
                         QString fileBase, QWidget* parent = nullptr);
    ~FlightControllerCard() override;

    const FlightControllerTune& tune() const { return m_tune; }
    void retranslate();

    FlightControllerInputs* inputs() const { return m_inputs; }
    // What the card shows beside the inputs: its label-value lines and notes, in order.
    QStringList shownLines() const;
    XyChart* chart() const { return m_chart; }
    QPushButton* saveParamButton() const { return m_saveParam; }
    QPushButton* savePx4Button() const { return m_savePx4; }
    QPushButton* copyParamButton() const { return m_copyParam; }
    QPushButton* copyPx4Button() const { return m_copyPx4; }

signals:
    // The operator's inputs changed: the PDF takes them too.
    void settingsChanged(const FlightControllerSettings& settings);

private:
    void retune(const FlightControllerSettings& settings);
    void fillResults();
    void save(const QString& text, const QString& extension, const QString& filter);
    void copy(const QString& text);

    WindowContext& m_context;
    std::vector<TunePoint> m_points;
    QString m_profile;
    QString m_fileBase;
    std::unique_ptr<FlightControllerMemory> m_memory;
    FlightControllerTune m_tune;
    FlightControllerInputs* m_inputs;
    QWidget* m_results;
    QVBoxLayout* m_resultsLayout;
    XyChart* m_chart;
    QPushButton* m_saveParam;
    QPushButton* m_savePx4;
    QPushButton* m_copyParam;
    QPushButton* m_copyPx4;
};

} // namespace corvane
