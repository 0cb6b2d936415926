#pragma once

#include "domain/display_units.h"
#include "domain/run_analysis.h"
#include "l10n/s.h"

#include <QWidget>

class QVBoxLayout;

namespace corvane {

// What a run found: its headline figure in a highlighted box (label in capitals, the value
// large, the note under it), then a row per further figure with its note under the label and
// the value on the right.
class RunFigures : public QWidget {
    Q_OBJECT

public:
    explicit RunFigures(QWidget* parent = nullptr);

    // The figures are kept so a language switch only needs setCatalogue.
    void setAnalysis(const S& s, const RunAnalysis& analysis);
    void setCatalogue(const S& s);
    // Shows thrust and temperatures in `units` from now on.
    void setUnits(const S& s, const DisplayUnits& units);

private:
    void rebuild(const S& s);

    RunAnalysis m_analysis;
    DisplayUnits m_units;
    QVBoxLayout* m_rows;
};

} // namespace corvane
