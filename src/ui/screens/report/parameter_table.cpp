/*
 * Lays out two grid rows for each metric series and fills them in two stages. setRun reduces the
 * run's readings to statistics, keeps them in m_rows and picks the colours; updateTexts then turns
 * the kept statistics into words and figures. A change of language or units goes through the
 * second stage alone, so the run itself is not needed again and no pointer to it is kept.
 */
#include "parameter_table.h"

#include "domain/analysis_run.h"
#include "l10n/chart_texts.h"
#include "l10n/report_screen_texts.h"
#include "l10n/run_texts.h"
#include "ui/controls/status_dot.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QGridLayout>
#include <QLabel>

namespace corvane {

namespace {

QLabel* textLabel(double size, QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setFont(ThemeFonts::text(size, weight));
    return label;
}

QColor seriesColour(MetricSeries series)
{
    return QColor::fromRgb(attributesOf(series).color);
}

} // namespace

ParameterTable::ParameterTable(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(1, 1);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        Row& row = m_rows[i];
        row.dot = new StatusDot(ThemeColors::textDimmed());
        row.name = textLabel(13);
        setTextColour(*row.name, ThemeColors::textBright());
        row.peak = textLabel(13, QFont::DemiBold);
        row.peak->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.line = textLabel(11.5);
        row.line->setWordWrap(true);
        setTextColour(*row.line, ThemeColors::textMuted());
        // Series i takes grid rows 2i and 2i + 1: the series at index 3 has its dot, name and peak
        // on row 6 and its statistics on row 7.
        const int top = int(i) * 2;
        grid->addWidget(row.dot, top, 0, Qt::AlignCenter);
        grid->addWidget(row.name, top, 1);
        grid->addWidget(row.peak, top, 2);
        grid->addWidget(row.line, top + 1, 1, 1, 2);
        // Air between one series and the next.
        if (i + 1 < m_rows.size())
            row.line->setContentsMargins(0, 0, 0, 8);
    }
}

void ParameterTable::setRun(const S& s, const AnalysisRun& run)
{
    for (const MetricSeries series : allMetricSeries) {
        Row& row = m_rows[index(series)];
        const std::vector<std::optional<double>> values = valuesOf(series, run);
        row.stats = SeriesStats::of(values);
        row.dot->setColour(row.stats ? seriesColour(series) : ThemeColors::textDimmed());
        const std::optional<double> warnAbove = attributesOf(series).warnAbove;
        // The comparison is strict, so a peak equal to warnAbove stays bright. A series without
        // readings or without a level does not warn.
        const bool warned = row.stats && warnAbove && row.stats->max > *warnAbove;
        setTextColour(*row.peak, warned ? ThemeColors::warning() : ThemeColors::textBright());
    }
    updateTexts(s);
}

void ParameterTable::setCatalogue(const S& s)
{
    updateTexts(s);
}

void ParameterTable::setUnits(const S& s, const DisplayUnits& units)
{
    // Stored before the texts are made, because updateTexts reads m_units for both the unit and
    // the figures.
    m_units = units;
    updateTexts(s);
}

void ParameterTable::updateTexts(const S& s)
{
    for (const MetricSeries series : allMetricSeries) {
        Row& row = m_rows[index(series)];
        row.name->setText(seriesLabel(s, series));
        if (!row.stats) {
            // Both labels are overwritten here, since they may still hold the figures of an
            // earlier run.
            row.peak->setText(QStringLiteral("—"));
            row.line->setText(reportScreenText(s, ReportScreenText::notReported));
            continue;
        }
        const SeriesStats& stats = *row.stats;
        const QString unit = seriesUnit(s, m_units, series);
        const QString peak = format(series, stats.max, m_units);
        // A series whose unit is empty shows the bare number, without a trailing space.
        row.peak->setText(unit.isEmpty() ? peak : peak + QLatin1Char(' ') + unit);
        QString line = reportSeriesStats(s, peak, format(series, stats.min, m_units),
                                         format(series, stats.mean, m_units),
                                         format(series, stats.last, m_units));
        if (stats.missing > 0)
            line += QStringLiteral(" · ") + reportMissingReadings(s, stats.missing);
        row.line->setText(line);
    }
}

} // namespace corvane
