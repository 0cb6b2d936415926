#pragma once

#include "comparison_facts.h"
#include "domain/display_units.h"
#include "domain/run_comparison.h"
#include "domain/run_figure.h"
#include "l10n/s.h"
#include "ui/controls/section_card.h"

#include <optional>

class QToolButton;

namespace corvane {

class ActionNote;
class RunSide;

// What a compared pair is: the same device twice or two devices, how far apart and how the
// figures went, the two runs side by side, and notes on what else differs between them. The
// swap button only asks; the page swaps and hands the pair in again.
class PairCard : public SectionCard {
    Q_OBJECT

public:
    explicit PairCard(QWidget* parent = nullptr);

    // The headlines belong to runs a and b of `pair`, in that order.
    void setPair(const S& s, const RunComparison& pair, const ComparisonFacts& facts,
                 const std::optional<RunFigure>& headlineA,
                 const std::optional<RunFigure>& headlineB, const DisplayUnits& units = {});

    QToolButton* swapButton() const { return m_swap; }
    RunSide* baselineSide() const { return m_baseline; }
    RunSide* comparedSide() const { return m_compared; }
    // The notes the pair needs, in order; hidden ones are left out.
    QList<ActionNote*> notes() const;

signals:
    void swapRequested();

private:
    QToolButton* m_swap;
    RunSide* m_baseline;
    RunSide* m_compared;
    ActionNote* m_settingsNote;
    ActionNote* m_deviceNote;
    ActionNote* m_benchNote;
};

} // namespace corvane
