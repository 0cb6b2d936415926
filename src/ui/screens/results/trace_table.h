#pragma once

#include "domain/display_units.h"
#include "domain/figure_trace.h"

#include <vector>

#include <QList>
#include <QWidget>

class QGridLayout;
class QLabel;

namespace corvane {

class DeltaPill;
class S;
class Sparkline;

// Every figure of a history, one row each: its name and how often it was read, a small line of
// its readings, and its latest value with how far it moved since the first.
class TraceTable : public QWidget {
    Q_OBJECT

public:
    explicit TraceTable(QWidget* parent = nullptr);

    // Thrust and temperatures read in `units`.
    void setTraces(const S& s, const std::vector<FigureTrace>& traces,
                   const DisplayUnits& units = {});

    int rowCount() const { return int(m_rows.size()); }
    // The texts of a row: label, note, latest display; the pill's text when it has one.
    QStringList rowTexts(int row) const;
    const DeltaPill* pill(int row) const { return m_rows[row].pill; }
    const Sparkline* sparkline(int row) const { return m_rows[row].sparkline; }

    // How the first-to-last drift reads: relative to the first value, or absolute when that is 0.
    static QString driftLabel(const S& s, const FigureTrace& trace, const DisplayUnits& units = {});

private:
    struct Row {
        QLabel* label = nullptr;
        QLabel* note = nullptr;
        QLabel* display = nullptr;
        Sparkline* sparkline = nullptr;
        DeltaPill* pill = nullptr;
    };

    QGridLayout* m_grid;
    QLabel* m_empty;
    QList<Row> m_rows;
};

} // namespace corvane
