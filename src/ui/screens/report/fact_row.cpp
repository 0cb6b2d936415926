/*
 * Places two wrapping labels side by side and reads label and value straight back from them, so no
 * second copy of the texts can fall out of step.
 */
#include "fact_row.h"

#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QLabel>

namespace corvane {

FactRow::FactRow(const QString& label, const QString& value, QWidget* parent)
    : QWidget(parent), m_label(new QLabel), m_value(new QLabel)
{
    for (QLabel* text : {m_label, m_value}) {
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setFont(ThemeFonts::text(13));
    }
    setTextColour(*m_label, ThemeColors::textMuted());
    setTextColour(*m_value, ThemeColors::textBright());
    // Both texts hang from the top, so the label stays level with the value's first line when the
    // value wraps.
    m_value->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(12);
    // The widths are shared 2 to 3: of 312 pixels, 12 go to the gap, about 120 to the label and
    // 180 to the value.
    row->addWidget(m_label, 2);
    row->addWidget(m_value, 3);
    set(label, value);
}

void FactRow::set(const QString& label, const QString& value)
{
    m_label->setText(label);
    m_value->setText(value);
}

QString FactRow::label() const
{
    return m_label->text();
}

QString FactRow::value() const
{
    return m_value->text();
}

} // namespace corvane
