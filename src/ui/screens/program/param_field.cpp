/*
 * Builds one labelled entry field with its unit and a helper line below. The range hint and the
 * error share that helper line, and the setters for both end in showHelper(), which chooses
 * between them. Apart from the whole-number filter on typing, no value is judged here; errors come
 * in through setError().
 */
#include "param_field.h"

#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace corvane {

ParamField::ParamField(QWidget* parent)
    : QWidget(parent), m_label(new QLabel(this)), m_edit(new QLineEdit(this)),
      m_unit(new QLabel(this)), m_helper(new QLabel(this))
{
    m_label->setFont(ThemeFonts::text(12.5, QFont::DemiBold));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    setTextColour(*m_label, ThemeColors::textBright());
    m_label->setBuddy(m_edit);
    m_edit->setFont(ThemeFonts::text(13.5));
    m_edit->setMinimumWidth(60);
    m_unit->setFont(ThemeFonts::text(12.5));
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

    // textEdited fires for typing but not for setText(), so filling the field from code does not
    // report an edit.
    connect(m_edit, &QLineEdit::textEdited, this, &ParamField::edited);
    showHelper();
}

void ParamField::setLabel(const QString& label)
{
    m_label->setText(label);
}

void ParamField::setUnit(const QString& unit)
{
    m_unit->setText(unit);
    // A hidden label takes no room, so without a unit the entry gets the full width.
    m_unit->setVisible(!unit.isEmpty());
}

void ParamField::setRangeHint(const QString& hint)
{
    m_hint = hint;
    showHelper();
}

void ParamField::setWholeNumbers(bool whole)
{
    if (!whole) {
        m_edit->setValidator(nullptr);
        m_edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        return;
    }
    // Accepts -12, and also an empty field or a lone minus, which typing passes through; in 1.5
    // the point is refused.
    m_edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d*")), m_edit));
    m_edit->setInputMethodHints(Qt::ImhDigitsOnly);
}

void ParamField::setText(const QString& text)
{
    // Writing the same text again would move the cursor while the operator types.
    if (m_edit->text() == text)
        return;
    m_edit->setText(text);
    m_edit->setCursorPosition(0);
}

void ParamField::setError(const QString& error)
{
    if (error == m_error)
        return;
    m_error = error;
    showHelper();
}

QString ParamField::text() const
{
    return m_edit->text();
}

QString ParamField::error() const
{
    return m_error;
}

QString ParamField::label() const
{
    return m_label->text();
}

// An error replaces the hint, which is kept in m_hint and returns once the error is empty.
void ParamField::showHelper()
{
    const bool failed = !m_error.isEmpty();
    m_helper->setText(failed ? m_error : m_hint);
    setTextColour(*m_helper, failed ? ThemeColors::danger() : ThemeColors::textMuted());
    m_edit->setProperty("invalid", failed);
    m_edit->setToolTip(failed ? m_error : QString());
}

} // namespace corvane
