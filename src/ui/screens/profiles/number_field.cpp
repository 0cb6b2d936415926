/*
 * Lets the user type one number as text and reports each keystroke through edited(), without
 * converting it or judging its range. The owner answers with setError() and setHelper(), and both
 * lead to showHelper(), which picks the one line shown under the field. An error hides the hint
 * but does not replace it, so the hint returns once the error is cleared.
 */
#include "number_field.h"

#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

namespace corvane {

// Only a reference to the field is kept, so the ProfileField passed in has to outlive this widget.
NumberField::NumberField(const ProfileField& field, QWidget* parent)
    : QWidget(parent), m_field(field), m_label(new QLabel(this)), m_edit(new QLineEdit(this)),
      m_unit(new QLabel(this)), m_helper(new QLabel(this))
{
    m_label->setFont(ThemeFonts::text(12.5, QFont::DemiBold));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    setTextColour(*m_label, ThemeColors::textBright());
    m_label->setBuddy(m_edit);
    m_edit->setFont(ThemeFonts::text(13.5));
    m_edit->setMinimumWidth(60);
    // The pattern limits the characters, not the value: "12.5", "12.", a lone "." and empty text
    // all pass, while a minus sign or a second point is refused.
    const QString pattern =
        field.wholeNumbers ? QStringLiteral("\\d*") : QStringLiteral("\\d*\\.?\\d*");
    m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), m_edit));
    m_edit->setInputMethodHints(field.wholeNumbers ? Qt::ImhDigitsOnly
                                                   : Qt::ImhFormattedNumbersOnly);
    m_unit->setFont(ThemeFonts::text(12.5));
    m_unit->setTextFormat(Qt::PlainText);
    setTextColour(*m_unit, ThemeColors::textMuted());
    m_helper->setFont(ThemeFonts::text(11.5));
    m_helper->setTextFormat(Qt::PlainText);
    m_helper->setWordWrap(true);

    auto* entry = new QHBoxLayout;
    entry->setContentsMargins(0, 0, 0, 0);
    entry->setSpacing(6);
    entry->addWidget(m_edit, 1);
    entry->addWidget(m_unit);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_label);
    column->addLayout(entry);
    column->addWidget(m_helper);
    column->addStretch(1);

    // textEdited comes from the user's typing and not from QLineEdit::setText(), which is why
    // setText() below causes no edited().
    connect(m_edit, &QLineEdit::textEdited, this, &NumberField::edited);
    showHelper();
}

void NumberField::setLabel(const QString& label, const QString& unit)
{
    m_label->setText(label);
    m_unit->setText(unit);
    m_unit->setVisible(!unit.isEmpty());
    m_edit->setAccessibleName(unit.isEmpty() ? label : label + QStringLiteral(", ") + unit);
}

void NumberField::setHelper(const QString& helper)
{
    m_hint = helper;
    showHelper();
}

void NumberField::setError(const std::optional<QString>& error)
{
    if (error == m_error)
        return;
    m_error = error;
    showHelper();
}

void NumberField::setText(const QString& text)
{
    // Writing the same text again would move the cursor, which would disturb the user when their
    // own typing comes back here.
    if (m_edit->text() == text)
        return;
    m_edit->setText(text);
    // Shows a long text from its start, as QLineEdit would otherwise leave the cursor at the end.
    m_edit->setCursorPosition(0);
}

void NumberField::setEditable(bool editable)
{
    m_edit->setReadOnly(!editable);
}

QString NumberField::text() const
{
    return m_edit->text();
}

QString NumberField::label() const
{
    return m_label->text();
}

QString NumberField::helperText() const
{
    return m_helper->text();
}

void NumberField::showHelper()
{
    const bool failed = m_error.has_value();
    m_helper->setText(failed ? *m_error : m_hint);
    setTextColour(*m_helper, failed ? ThemeColors::danger() : ThemeColors::textMuted());
    m_edit->setProperty("invalid", failed);
    // A style sheet rule that depends on a property is not evaluated again when the property
    // changes, so the style is taken off and put back.
    m_edit->style()->unpolish(m_edit);
    m_edit->style()->polish(m_edit);
    m_edit->setToolTip(failed ? *m_error : QString());
}

} // namespace corvane
