#include "same_throttle_card.h"

#include "domain/format_fixed.h"
#include "domain/format_signed.h"
#include "l10n/chart_texts.h"
#include "l10n/compare_texts.h"
#include "l10n/run_texts.h"
#include "l10n/step_texts.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corvane {

namespace {

enum Column { throttleColumn, readingColumn, aColumn, bColumn, changeColumn, verdictColumn };

// The quantity's name and unit as shown, the unit its values are stored in, and the
// decimals they are shown with.
struct QuantityLook {
    QString name;
    QString unit;
    Unit stored;
    int decimals;
};

QuantityLook lookOf(const S& s, const DisplayUnits& units, ComparedQuantity quantity)
{
    switch (quantity) {
    case ComparedQuantity::thrust:
        return {seriesLabel(s, MetricSeries::thrust), seriesUnit(s, units, MetricSeries::thrust),
                Unit::gram,
                units.decimalsOf(Unit::gram, attributesOf(MetricSeries::thrust).decimals)};
    case ComparedQuantity::power:
        return {seriesLabel(s, MetricSeries::power), seriesUnit(s, MetricSeries::power), Unit::watt,
                attributesOf(MetricSeries::power).decimals};
    case ComparedQuantity::efficiency:
        return {stepText(s, StepText::efficiency), efficiencyUnitText(s, units), Unit::gramPerWatt,
                units.decimalsOf(Unit::gramPerWatt, 2)};
    }
    Q_UNREACHABLE();
}

QString valueText(const DisplayUnits& units, const QuantityLook& look,
                  const std::optional<double>& value)
{
    return value ? formatFixed(units.valueOf(look.stored, *value), look.decimals)
                 : QStringLiteral("—");
}

QColor verdictColour(const std::optional<StepVerdict>& verdict)
{
    if (!verdict || *verdict == StepVerdict::withinNoise)
        return ThemeColors::textMuted();
    return *verdict == StepVerdict::better ? ThemeColors::success() : ThemeColors::danger();
}

} // namespace

SameThrottleCard::SameThrottleCard(QWidget* parent)
    : SectionCard(parent), m_table(new QTableWidget(this))
{
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setFont(ThemeFonts::text(12.5));
    m_table->horizontalHeader()->setFont(ThemeFonts::text(11.5, QFont::DemiBold));
    m_table->setStyleSheet(
        QStringLiteral("QTableWidget { background: transparent; border: none; color: %1; }"
                       "QTableWidget::item { padding: 2px 8px; border-bottom: 1px solid %3; }"
                       "QHeaderView::section { background: transparent; color: %2; border: none;"
                       " border-bottom: 1px solid %3; padding: 4px 8px; }")
            .arg(ThemeColors::textBright().name(), ThemeColors::textMuted().name(),
                 ThemeColors::border().name()));
    body()->addWidget(m_table);
}

void SameThrottleCard::setComparison(const S& s, const StepComparison& comparison,
                                     const DisplayUnits& units)
{
    setTitle(stepText(s, StepText::sameThrottle));
    setSubtitle(stepText(s, StepText::sameThrottleNote));
    setVisible(!comparison.steps.empty());
    m_table->clear();
    m_table->setColumnCount(6);
    m_table->setHorizontalHeaderLabels(
        {stepText(s, StepText::throttle), stepText(s, StepText::reading), compareBaseline(s),
         compareCompared(s), stepText(s, StepText::change), stepText(s, StepText::verdict)});
    m_table->setRowCount(int(comparison.steps.size() * allComparedQuantities.size()));
    int row = 0;
    for (const SharedStep& step : comparison.steps) {
        bool first = true;
        for (const ComparedQuantity quantity : allComparedQuantities) {
            const StepChange& change = step.change(quantity);
            const QuantityLook look = lookOf(s, units, quantity);
            const std::optional<double> delta = change.delta();
            const std::optional<StepVerdict> verdict = change.verdict();
            const auto put = [&](Column column, const QString& text, Qt::Alignment alignment) {
                auto* item = new QTableWidgetItem(text);
                item->setTextAlignment(alignment | Qt::AlignVCenter);
                m_table->setItem(row, column, item);
                return item;
            };
            put(throttleColumn,
                first ? format(MetricSeries::throttle, step.throttle) + QStringLiteral(" %")
                      : QString(),
                Qt::AlignRight);
            put(readingColumn, look.name + QStringLiteral(", ") + look.unit, Qt::AlignLeft);
            put(aColumn, valueText(units, look, change.a.mean), Qt::AlignRight);
            put(bColumn, valueText(units, look, change.b.mean), Qt::AlignRight);
            put(changeColumn,
                delta ? formatSigned(units.differenceOf(look.stored, *delta), look.decimals)
                      : QStringLiteral("—"),
                Qt::AlignRight);
            put(verdictColumn, verdict ? stepVerdictText(s, *verdict) : QStringLiteral("—"),
                Qt::AlignLeft)
                ->setForeground(verdictColour(verdict));
            first = false;
            ++row;
        }
    }
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    // The page scrolls, not the table.
    int height = m_table->horizontalHeader()->sizeHint().height() + 2 * m_table->frameWidth() +
                 m_table->horizontalScrollBar()->sizeHint().height();
    for (int i = 0; i < m_table->rowCount(); ++i)
        height += m_table->rowHeight(i);
    m_table->setFixedHeight(height);
}

} // namespace corvane
