/*
 * Turns the figure traces of a history into grid rows. setTraces clears the old rows, then builds
 * a name with a note, a sparkline and the latest value with a drift pill, keeping pointers to the
 * row's widgets in m_rows for the accessors. The sparkline and the pill need a trace of at least
 * two readings. The helpers above the class reduce a trace to what a row shows: a first-to-last
 * delta, a line dense enough to draw, and a note on its count and dates.
 */
#include "trace_table.h"

#include "domain/figure_delta.h"
#include "l10n/figure_texts.h"
#include "l10n/formats.h"
#include "l10n/results_texts.h"
#include "ui/controls/delta_pill.h"
#include "ui/run/sparkline.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <algorithm>
#include <cmath>

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Side A is the first reading and side B the last, so a rise over the history comes out as a
// change from A to B. Readings in between play no part. The trace must hold at least one reading;
// with exactly one, both sides are the same.
FigureDelta firstToLast(const FigureTrace& trace)
{
    return FigureDelta{.key = trace.key,
                       .label = trace.label,
                       .unit = trace.unit,
                       .trend = trace.trend,
                       .displayA = trace.first().display,
                       .displayB = trace.last().display,
                       .numberA = trace.first().number,
                       .numberB = trace.last().number,
                       .valueA = trace.first().value,
                       .valueB = trace.last().value};
}

// The sparkline draws a line only from four values on; midpoints added between neighbours lie
// on the segments already there, so a short history keeps exactly its shape.
std::vector<std::optional<double>> sparkValues(const std::vector<double>& readings)
{
    // Each pass turns n values into 2n - 1: two become three, then five; three become five at
    // once. Readings 10 and 20 end as 10, 12.5, 15, 17.5, 20. At least two readings are needed,
    // since a single one has no neighbour and the count would never grow; setTraces asks for a
    // sparkline only from two on.
    std::vector<double> values = readings;
    while (values.size() < 4) {
        std::vector<double> denser;
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0)
                denser.push_back((values[i - 1] + values[i]) / 2);
            denser.push_back(values[i]);
        }
        values = std::move(denser);
    }
    return {values.begin(), values.end()};
}

// One hundredth of the largest magnitude, sign ignored: readings of -50 and 40 give 0.5. When
// every reading is zero the tiny fallback keeps the span above zero.
double sparkSpan(const std::vector<double>& readings)
{
    double largest = 0;
    for (const double value : readings)
        largest = std::max(largest, std::fabs(value));
    // A change below the noise between two runs of one setup stays a flat line.
    return largest > 0 ? largest * 0.01 : 1e-9;
}

// The count of runs, then one detail: the date of the only reading, or the best reading with its
// date, or, for a trace that names no best, the date the history starts. The single reading is
// tested first, as calling it the best of one would say nothing.
QString noteOf(const S& s, const DisplayUnits& units, const FigureTrace& trace)
{
    const qsizetype count = qsizetype(trace.readings.size());
    QString detail;
    if (count == 1)
        detail = formatDate(s, trace.first().time);
    else if (const std::optional<FigureReading> best = trace.best())
        detail = resultsTraceBest(s, traceReadingText(s, units, trace, *best),
                                  formatDate(s, best->time));
    else
        detail = resultsTraceSince(s, formatDate(s, trace.first().time));
    return s.reportsTraceRuns(count) + QStringLiteral(" · ") + detail;
}

QLabel* textLabel(double size, QFont::Weight weight, const QColor& colour)
{
    auto* label = new QLabel;
    label->setFont(ThemeFonts::text(size, weight));
    setTextColour(*label, colour);
    return label;
}

} // namespace

TraceTable::TraceTable(QWidget* parent)
    : QWidget(parent), m_grid(new QGridLayout),
      m_empty(textLabel(12.5, QFont::Normal, ThemeColors::textMuted()))
{
    m_empty->setWordWrap(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_empty);
    column->addLayout(m_grid);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(12);
    m_grid->setVerticalSpacing(14);
    m_grid->setColumnStretch(0, 1);
}

// A dash stands for no drift, and also for a drift that neither wording can express. A first value
// of 0 gives no base for a relative change, so that case takes the absolute text in the chosen
// units.
QString TraceTable::driftLabel(const S& s, const FigureTrace& trace, const DisplayUnits& units)
{
    if (!trace.drift())
        return QStringLiteral("—");
    const FigureDelta delta = firstToLast(trace);
    return (trace.first().value == 0 ? deltaChangeText(s, units, delta) : delta.relativeText())
        .value_or(QStringLiteral("—"));
}

void TraceTable::setTraces(const S& s, const std::vector<FigureTrace>& traces,
                           const DisplayUnits& units)
{
    // Taking an item out of the layout leaves its widget alive under this table, so both are
    // deleted here. The labels, display and pill go with the cell widgets that parent them. The
    // pointers in m_rows dangle from then until the clear below, so nothing may read them in
    // between.
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_rows.clear();
    m_empty->setText(resultsNoFigureYet(s));
    m_empty->setVisible(traces.empty());

    int gridRow = 0;
    for (const FigureTrace& trace : traces) {
        Row row;
        row.label = textLabel(13, QFont::DemiBold, ThemeColors::textBright());
        row.label->setText(figureLabelOf(s, trace.key, trace.labelArgs, trace.label));
        row.label->setWordWrap(true);
        row.note = textLabel(11.5, QFont::Normal, ThemeColors::textMuted());
        row.note->setText(noteOf(s, units, trace));
        row.note->setWordWrap(true);
        auto* names = new QVBoxLayout;
        names->setSpacing(2);
        names->addWidget(row.label);
        names->addWidget(row.note);
        auto* left = new QWidget;
        left->setLayout(names);
        names->setContentsMargins(0, 0, 0, 0);
        m_grid->addWidget(left, gridRow, 0);

        row.display = textLabel(14, QFont::DemiBold, ThemeColors::textBright());
        row.display->setText(traceReadingText(s, units, trace, trace.last()));
        row.display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* right = new QWidget;
        auto* values = new QVBoxLayout(right);
        values->setContentsMargins(0, 0, 0, 0);
        values->setSpacing(3);
        values->addWidget(row.display, 0, Qt::AlignRight);
        // With one reading the row keeps null sparkline and pill pointers and its middle cell
        // stays empty, so callers of pill() and sparkline() must check for null.
        if (trace.readings.size() >= 2) {
            row.sparkline = new Sparkline;
            row.sparkline->setFixedSize(84, 30);
            const std::vector<double> readings = trace.values();
            row.sparkline->setData(sparkValues(readings), ThemeColors::accent(),
                                   sparkSpan(readings));
            m_grid->addWidget(row.sparkline, gridRow, 1, Qt::AlignVCenter);
            row.pill = new DeltaPill(s, firstToLast(trace).verdict(), driftLabel(s, trace, units));
            values->addWidget(row.pill, 0, Qt::AlignRight);
        }
        m_grid->addWidget(right, gridRow, 2, Qt::AlignRight | Qt::AlignVCenter);
        m_rows.append(row);
        ++gridRow;
    }
}

// Three texts, or four when the row has a pill. The index is not checked and must lie between 0
// and rowCount() - 1.
QStringList TraceTable::rowTexts(int row) const
{
    const Row& r = m_rows[row];
    QStringList texts{r.label->text(), r.note->text(), r.display->text()};
    if (r.pill)
        texts.append(r.pill->text());
    return texts;
}

} // namespace corvane
