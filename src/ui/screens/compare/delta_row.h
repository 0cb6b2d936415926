#pragma once

#include "domain/display_units.h"
#include "domain/figure_delta.h"
#include "l10n/s.h"

#include <QWidget>

class QLabel;

namespace corvane {

class DeltaPill;

// One figure of a compared pair: its label with a badge saying how it moved, and under them
// the baseline's value, an arrow and the compared value, with the change beside them.
class DeltaRow : public QWidget {
    Q_OBJECT

public:
    DeltaRow(const S& s, const FigureDelta& delta, QWidget* parent = nullptr)
        : DeltaRow(s, DisplayUnits{}, delta, parent)
    {
    }
    // Thrust and temperatures read in `units`.
    DeltaRow(const S& s, const DisplayUnits& units, const FigureDelta& delta,
             QWidget* parent = nullptr);

    // The badge's label: the relative change, else the change, else that a run lacks it.
    static QString pillLabel(const S& s, const FigureDelta& delta, const DisplayUnits& units = {});

    QString label() const;
    // "1200 g → 1260 g (+60 g)", as the second line reads.
    QString values() const;
    DeltaPill* pill() const { return m_pill; }
    // A muted line under the values; an empty text hides it.
    void setNote(const QString& note);
    QString note() const;

private:
    QLabel* m_label;
    DeltaPill* m_pill;
    QLabel* m_valueA;
    QLabel* m_arrow;
    QLabel* m_valueB;
    QLabel* m_change;
    QLabel* m_note;
};

} // namespace corvane
