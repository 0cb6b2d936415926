/*
 * Shows the settings as seven text fields and turns what is typed back into settings. Each edit by
 * the operator runs read, which checks all fields against inputRules, then the two ranges, and
 * emits edited only when the result is complete and differs from the last one. Until then
 * m_settings keeps the last accepted values. retranslate has to run before the first edit, because
 * read takes its messages from the texts stored there.
 */
#include "flight_controller_inputs.h"

#include "l10n/tune_texts.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <cmath>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace corvane {

namespace {

using Field = FlightControllerInputs::Field;

// What each field takes; `optional` fields may be left empty.
struct InputRule {
    TuneText label;
    // Both bounds are themselves allowed.
    double lowest;
    double highest;
    // Fields marked whole are later cast to int, so a fraction is refused here rather than cut
    // off.
    bool whole;
    bool optional;
};

// The order has to match Field, since the same index picks the rule, the edit and the value that
// is read.
constexpr std::array<InputRule, FlightControllerInputs::fieldCount> inputRules{{
    {TuneText::allUpWeight, 0, 1e6, false, true},
    {TuneText::motors, 1, 64, true, false},
    {TuneText::capacity, 0, 1e6, false, true},
    {TuneText::spinMin, 0, 1, false, false},
    {TuneText::spinMax, 0, 1, false, false},
    {TuneText::pwmMin, 0, 3000, true, false},
    {TuneText::pwmMax, 0, 3000, true, false},
}};

// The field's number, none for an empty optional field; an error when it does not read.
struct ReadInput {
    std::optional<double> value;
    bool reads = true;
};

ReadInput readInput(const QString& typed, const InputRule& rule)
{
    const QString text = typed.trimmed();
    // An empty field reads only when it is optional, and then carries no value.
    if (text.isEmpty())
        return {std::nullopt, rule.optional};
    bool ok = false;
    const double value = QString(text).replace(u',', u'.').toDouble(&ok);
    ok = ok && std::isfinite(value) && value >= rule.lowest && value <= rule.highest &&
         (!rule.whole || value == std::trunc(value));
    return {ok ? std::optional<double>(value) : std::nullopt, ok};
}

QString inputText(double value)
{
    return QString::number(value);
}

} // namespace

FlightControllerInputs::FlightControllerInputs(QWidget* parent)
    : QWidget(parent), m_problem(new QLabel)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    for (int i = 0; i < fieldCount; ++i) {
        auto* label = new QLabel;
        label->setFont(ThemeFonts::text(12));
        setTextColour(*label, ThemeColors::textMuted());
        auto* edit = new QLineEdit;
        edit->setFont(ThemeFonts::text(13));
        label->setBuddy(edit);
        // Two fields a row: the aircraft, then the controller.
        grid->addWidget(label, (i / 2) * 2, i % 2);
        grid->addWidget(edit, (i / 2) * 2 + 1, i % 2);
        m_labels.at(size_t(i)) = label;
        m_edits.at(size_t(i)) = edit;
        // textEdited follows typing only, not setText, so setSettings does not come back through
        // read.
        connect(edit, &QLineEdit::textEdited, this, &FlightControllerInputs::read);
    }
    m_problem->setWordWrap(true);
    m_problem->setFont(ThemeFonts::text(12));
    setTextColour(*m_problem, ThemeColors::danger());
    m_problem->hide();
    grid->addWidget(m_problem, 8, 0, 1, 2);
    setSettings(m_settings);
}

void FlightControllerInputs::setSettings(const FlightControllerSettings& settings)
{
    m_settings = settings;
    // Zero weight stands for "not given" and is shown as an empty field, which read turns back
    // into zero.
    edit(Field::allUpWeight)
        ->setText(settings.allUpWeight > 0 ? inputText(settings.allUpWeight) : QString());
    edit(Field::motors)->setText(QString::number(settings.motors));
    edit(Field::capacity)->setText(settings.capacity ? inputText(*settings.capacity) : QString());
    edit(Field::spinMin)->setText(inputText(settings.spinMin));
    edit(Field::spinMax)->setText(inputText(settings.spinMax));
    edit(Field::pwmMin)->setText(QString::number(settings.pwmMin));
    edit(Field::pwmMax)->setText(QString::number(settings.pwmMax));
    m_problem->hide();
}

void FlightControllerInputs::retranslate(const S& s)
{
    // Only the address is kept, so the texts must outlive their use here.
    m_s = &s;
    for (int i = 0; i < fieldCount; ++i) {
        const QString label = tuneText(s, inputRules.at(size_t(i)).label);
        m_labels.at(size_t(i))->setText(label);
        m_edits.at(size_t(i))->setAccessibleName(label);
    }
    // A problem on show is worded again in the new language. isVisibleTo ignores whether the page
    // itself is showing, so this also works in the background.
    if (m_problem->isVisibleTo(this))
        read();
}

void FlightControllerInputs::read()
{
    FlightControllerSettings settings = m_settings;
    std::array<std::optional<double>, fieldCount> values;
    for (int i = 0; i < fieldCount; ++i) {
        const InputRule& rule = inputRules.at(size_t(i));
        const ReadInput number = readInput(m_edits.at(size_t(i))->text(), rule);
        // The first field that does not read is the one reported, and m_settings stays as it was.
        if (!number.reads) {
            m_problem->setText(
                tuneInputProblem(*m_s, tuneText(*m_s, rule.label), rule.lowest, rule.highest));
            m_problem->show();
            return;
        }
        values.at(size_t(i)) = number.value;
    }
    const auto value = [&](Field field) { return values.at(size_t(field)); };
    settings.allUpWeight = value(Field::allUpWeight).value_or(0);
    // Fields that are not optional always hold a value once they have read, so they can be
    // dereferenced.
    settings.motors = int(*value(Field::motors));
    // An empty optional compares as less than any number, so both an empty field and 0 give no
    // capacity.
    settings.capacity = value(Field::capacity) > 0.0 ? value(Field::capacity) : std::nullopt;
    settings.spinMin = *value(Field::spinMin);
    settings.spinMax = *value(Field::spinMax);
    settings.pwmMin = int(*value(Field::pwmMin));
    settings.pwmMax = int(*value(Field::pwmMax));
    // Equal ends are refused too, such as 1000 and 1000.
    if (!(settings.spinMin < settings.spinMax) || settings.pwmMin >= settings.pwmMax) {
        m_problem->setText(tuneText(*m_s, TuneText::rangeTurned));
        m_problem->show();
        return;
    }
    m_problem->hide();
    // Typing "0.150" over "0.15" changes the text but not the value, so nothing is announced.
    if (settings == m_settings)
        return;
    m_settings = settings;
    emit edited(m_settings);
}

} // namespace corvane
