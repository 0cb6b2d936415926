/*
 * Lists settings in a two-column grid, or shows one line of text when there are none. Each call to
 * setSettings deletes the old labels and creates new ones. m_labels and m_values grow in step, so
 * one index finds both halves of a row and the size of m_labels is the row count.
 */
#include "settings_deltas.h"

#include "l10n/compare_texts.h"
#include "l10n/program_texts.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <algorithm>

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

namespace {

QLabel* cell(QWidget* parent, const QString& text, const QColor& colour, QFont::Weight weight)
{
    auto* label = new QLabel(text, parent);
    label->setFont(ThemeFonts::text(12.5, weight));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextColour(*label, colour);
    return label;
}

} // namespace

// The grid is created without a parent and gets its owner when it is added to the column layout.
// The empty text sits below it in the same column.
SettingsDeltas::SettingsDeltas(QWidget* parent)
    : QWidget(parent), m_grid(new QGridLayout), m_empty(new QLabel(this))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(16);
    m_grid->setVerticalSpacing(8);
    m_grid->setColumnStretch(0, 1);
    m_empty->setFont(ThemeFonts::text(12.5));
    m_empty->setWordWrap(true);
    m_empty->setTextFormat(Qt::PlainText);
    setTextColour(*m_empty, ThemeColors::textMuted());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(m_grid);
    column->addWidget(m_empty);
}

// Rows follow the order of `settings`. An entry of `changed` whose key is not in `settings` adds
// no row. Label pointers obtained earlier from labelAt() or valueAt() are invalid after this call.
void SettingsDeltas::setSettings(const S& s, AnalyzeMode mode,
                                 const std::vector<SettingDelta>& settings,
                                 const std::vector<SettingDelta>& changed)
{
    // Deleting a label also takes it out of the grid and out of its parent. The vectors must be
    // cleared afterwards, since they would otherwise hold dangling pointers and the new rows would
    // not start at 0.
    for (QLabel* label : m_labels)
        delete label;
    for (QLabel* value : m_values)
        delete value;
    m_labels.clear();
    m_values.clear();

    for (const SettingDelta& setting : settings) {
        // Whether a row is marked depends on `changed` alone, matched by key. Two values that
        // differ but are not listed there show just the baseline's value.
        const bool differs =
            std::any_of(changed.begin(), changed.end(),
                        [&](const SettingDelta& c) { return c.key == setting.key; });
        const QString label = settingLabel(s, setting.key, setting.label);
        const QString valueA = compareSettingValue(s, mode, setting.key, setting.valueA);
        QLabel* name = nullptr;
        QLabel* value = nullptr;
        if (differs) {
            name = cell(this, label, ThemeColors::warning(), QFont::Normal);
            value = cell(this,
                         valueA + QStringLiteral(" → ") +
                             compareSettingValue(s, mode, setting.key, setting.valueB),
                         ThemeColors::warning(), QFont::DemiBold);
        } else {
            name = cell(this, label, ThemeColors::textMuted(), QFont::Normal);
            value = cell(this, valueA, ThemeColors::textBright(), QFont::DemiBold);
        }
        value->setAlignment(Qt::AlignRight | Qt::AlignTop);
        // Read before the new labels are appended, so the first setting lands in row 0 and the
        // third in row 2.
        const int row = int(m_labels.size());
        m_grid->addWidget(name, row, 0, Qt::AlignTop);
        m_grid->addWidget(value, row, 1, Qt::AlignTop);
        m_labels.push_back(name);
        m_values.push_back(value);
    }
    m_empty->setText(compareNoSettings(s));
    m_empty->setVisible(m_labels.empty());
}

QString SettingsDeltas::emptyText() const
{
    // Goes by the rows and not by visibility, so it is also right while the widget is not on
    // screen.
    return m_labels.empty() ? m_empty->text() : QString();
}

} // namespace corvane
