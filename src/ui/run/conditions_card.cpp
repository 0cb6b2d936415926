/*
 * Lays out one field per test condition and keeps the fields and the state's test conditions in
 * step. An edit goes through take, which reads the text in the chosen units, shows or clears the
 * field's error and stores the result; syncFromState carries values the other way, from the state
 * into the fields. The state is the only store of values, so the card itself holds just widgets. A
 * change of language or units runs retranslate, which judges the texts afresh.
 */
#include "conditions_card.h"

#include "l10n/condition_texts.h"
#include "l10n/quantity_texts.h"
#include "state/app_state.h"
#include "state/unit_settings.h"
#include "ui/screens/program/param_field.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace corvane {

namespace {

// Fields fill the grid row by row: index 0 and 1 share the first row, index 2 starts the second.
constexpr int fieldColumns = 2;

// The value as the field shows it when the state gives it: every digit that was typed, in
// the unit the field is typed in.
QString fieldText(ConditionField field, const std::optional<double>& value,
                  const DisplayUnits& units)
{
    // Ten significant digits keep what an operator types and drop the tail a unit conversion can
    // leave: 21.5 reads "21.5", not a long run of decimals.
    return value ? QString::number(units.valueOf(conditionUnit(field), *value), 'g', 10)
                 : QString();
}

// An empty result means there is nothing to complain about; an empty field counts as valid, since
// a condition may be left out.
QString entryError(const S& s, ConditionField field, const ConditionEntry& entry,
                   const DisplayUnits& units)
{
    switch (entry.kind) {
    case ConditionEntry::Kind::empty:
    case ConditionEntry::Kind::value:
        return QString();
    case ConditionEntry::Kind::notANumber:
        return s.text(QT_TRANSLATE_NOOP3("S", "Type a number, or leave the field empty.",
                                         "conditions: a field's error"));
    case ConditionEntry::Kind::outOfRange:
        return s.text(QT_TRANSLATE_NOOP3("S", "Takes %1.", "conditions: a field's error"))
            .arg(conditionRangeText(s, field, units));
    }
    // Each case above returns. A new kind without its own case would reach this line, which is
    // undefined behaviour in a release build.
    Q_UNREACHABLE();
}

} // namespace

ConditionsCard::ConditionsCard(WindowContext& context, QWidget* parent)
    : SectionCard(parent), m_context(context), m_note(new QLabel)
{
    m_note->setWordWrap(true);
    m_note->setFont(ThemeFonts::text(12));
    setTextColour(*m_note, ThemeColors::textMuted());
    body()->setSpacing(10);
    body()->addWidget(m_note);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    for (const ConditionField which : allConditionFields) {
        auto* field = new ParamField;
        // The enumerator doubles as the array index and the grid position, so the fields' values
        // must run from 0 without gaps; at() throws on one beyond the array.
        m_fields.at(size_t(which)) = field;
        const int index = int(which);
        grid->addWidget(field, index / fieldColumns, index % fieldColumns);
        field->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        field->edit()->setClearButtonEnabled(true);
        connect(field, &ParamField::edited, this,
                [this, which](const QString& text) { take(which, text); });
    }
    body()->addLayout(grid);
    connect(&context.language, &WindowLanguage::changed, this, &ConditionsCard::retranslate);
    // A value typed before the unit changed is shown again in the new one.
    connect(&context.units, &UnitSettings::changed, this, [this] {
        retranslate();
        syncFromState();
    });
    retranslate();
    syncFromState();
}

const DisplayUnits& ConditionsCard::units() const
{
    return m_context.units.units();
}

ConditionEntry ConditionsCard::entryOf(ConditionField which, const QString& text) const
{
    return ConditionEntry::read(which, text, units());
}

void ConditionsCard::syncFromState()
{
    const TestConditions& conditions = m_context.state.testConditions();
    for (const ConditionField which : allConditionFields) {
        ParamField& shown = field(which);
        // The field being typed in is left alone, so its cursor and half-typed text survive the
        // sync that take runs after each edit.
        if (shown.edit()->hasFocus())
            continue;
        const ConditionEntry typed = entryOf(which, shown.text());
        const std::optional<double> value = conditions.value(which);
        // A rejected text stays for the operator to mend until the state gives a value.
        const bool rejected = typed.kind == ConditionEntry::Kind::notANumber ||
                              typed.kind == ConditionEntry::Kind::outOfRange;
        // Values are compared, not texts: "21.50" stays as typed while the state holds 21.5. A
        // field is rewritten only when its text means something else than the state does.
        if ((rejected && !value) || typed.value == value)
            continue;
        shown.setText(fieldText(which, value, units()));
        shown.setError(QString());
    }
}

void ConditionsCard::take(ConditionField which, const QString& text)
{
    const ConditionEntry entry = entryOf(which, text);
    showEntry(which, entry);
    // The conditions are copied, changed in one field and handed back whole, so the other values
    // are carried over. An entry without a value clears the stored one.
    TestConditions conditions = m_context.state.testConditions();
    conditions.set(which, entry.value);
    m_context.state.setTestConditions(conditions);
    // The pressure and the altitude exclude each other: the one not typed in empties.
    syncFromState();
}

void ConditionsCard::showEntry(ConditionField which, const ConditionEntry& entry)
{
    field(which).setError(entryError(m_context.language.s(), which, entry, units()));
}

void ConditionsCard::retranslate()
{
    const S& s = m_context.language.s();
    setTitle(conditionText(s, ConditionText::title));
    m_note->setText(conditionText(s, ConditionText::entryNote));
    for (const ConditionField which : allConditionFields) {
        ParamField& shown = field(which);
        shown.setLabel(conditionLabel(s, which));
        shown.setUnit(shownUnitText(s, units(), conditionUnit(which)));
        shown.setRangeHint(conditionRangeText(s, which, units()));
        // The error is worked out again from the text in the field, because both its wording and
        // the range it quotes depend on the language and units.
        showEntry(which, entryOf(which, shown.text()));
    }
}

} // namespace corvane
