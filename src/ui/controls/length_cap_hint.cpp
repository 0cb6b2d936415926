/*
 * Caps the field and shows itself from the field's text; the direct follow call sets the starting
 * state, after setMaxLength has already cut any longer text down to the cap.
 */
#include "length_cap_hint.h"

#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QLineEdit>

namespace corvane {

LengthCapHint::LengthCapHint(QLineEdit& field, int cap, QWidget& parent)
    : QLabel(&parent), m_cap(cap)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFont(ThemeFonts::text(12));
    setTextColour(*this, ThemeColors::textMuted());
    field.setMaxLength(cap);
    connect(&field, &QLineEdit::textChanged, this, &LengthCapHint::follow);
    follow(field.text());
}

void LengthCapHint::follow(const QString& text)
{
    setVisible(text.size() >= m_cap);
}

} // namespace corvane
