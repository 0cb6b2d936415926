/*
 * Puts a label and its value in one row and passes texts and the elide mode straight on to the two
 * child labels, which hold the only copy.
 */
#include "settings_fact.h"

#include "ui/controls/elided_label.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QLabel>

namespace corvane {

SettingsFact::SettingsFact(QWidget* parent)
    : QWidget(parent), m_label(new QLabel(this)), m_value(new ElidedLabel(this))
{
    // QLabel would otherwise guess the format and could read a text that looks like markup as rich
    // text.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setFont(ThemeFonts::text(13));
    setTextColour(*m_label, ThemeColors::textMuted());
    m_value->setFont(ThemeFonts::text(13));
    setTextColour(*m_value, ThemeColors::textBright());
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 3, 0, 3);
    row->setSpacing(16);
    row->addWidget(m_label);
    // The stretch gives the value all the spare width, and its right alignment then sets it
    // against the far edge.
    row->addWidget(m_value, 1);
}

void SettingsFact::set(const QString& label, const QString& value)
{
    m_label->setText(label);
    m_value->setText(value);
    // The value's own label is the fact's label, so a reader hears both together.
    m_value->setAccessibleName(label + QStringLiteral(": ") + value);
}

void SettingsFact::setElideMode(Qt::TextElideMode mode)
{
    m_value->setElideMode(mode);
}

QString SettingsFact::label() const
{
    return m_label->text();
}

QString SettingsFact::value() const
{
    return m_value->text();
}

} // namespace corvane
