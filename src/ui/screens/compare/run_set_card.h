#pragma once

#include "l10n/s.h"
#include "ui/controls/section_card.h"

#include <vector>

class QComboBox;

namespace corvane {

class RunSet;
class RunSide;

// The runs of a comparison of three or more, the baseline first, each with the stripe of its
// colour on the charts; the choice of baseline at the card's head only asks, the page makes
// the change and hands the runs in again.
class RunSetCard : public SectionCard {
    Q_OBJECT

public:
    explicit RunSetCard(QWidget* parent = nullptr);

    void setRuns(const S& s, const RunSet& runs);

    QComboBox* baselineChoice() const { return m_baseline; }
    const std::vector<RunSide*>& sides() const { return m_sides; }

signals:
    // `at`: the run's place as the card lists it.
    void baselineChosen(int at);

private:
    QComboBox* m_baseline;
    std::vector<RunSide*> m_sides;
};

} // namespace corvane
