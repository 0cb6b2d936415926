#pragma once

#include "domain/step_fit_check.h"
#include "l10n/s.h"

#include <optional>

#include <QWidget>

class QLabel;

namespace corvane {

class ActionNote;

// Under an IR or KV run's figures: the fit over the settled steps with its interval, the KV
// against the profile's, a note when the figure read from single samples lies outside the
// interval, and a warning when the motor was loaded. Hidden for runs without such a fit.
class StepFitPanel : public QWidget {
    Q_OBJECT

public:
    explicit StepFitPanel(QWidget* parent = nullptr);

    // The check is kept, so a language switch only needs setCatalogue.
    void setCheck(const S& s, AnalyzeMode mode, std::optional<StepFitCheck> check);
    void setCatalogue(const S& s);

    QLabel* fitLabel() const { return m_fit; }
    QLabel* profileLabel() const { return m_profile; }
    ActionNote* disagreementNote() const { return m_disagrees; }
    ActionNote* loadedNote() const { return m_loaded; }

private:
    AnalyzeMode m_mode = AnalyzeMode::manual;
    std::optional<StepFitCheck> m_check;
    QLabel* m_fit;
    QLabel* m_profile;
    ActionNote* m_disagrees;
    ActionNote* m_loaded;
};

} // namespace corvane
