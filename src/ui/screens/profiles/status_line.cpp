/*
 * Shows one status as an icon and a text in the same colour, with an optional trailing control. A
 * call to set repaints the icon and replaces the text, which also becomes the accessible name;
 * oneLineWidth measures what is then shown.
 */
#include "status_line.h"

#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_fonts.h"

#include <QHBoxLayout>
#include <QLabel>

namespace corvane {

StatusLine::StatusLine(QWidget* trailing, QWidget* parent)
    : QWidget(parent), m_icon(new QLabel(this)), m_text(new QLabel(this)), m_trailing(trailing)
{
    m_icon->setFixedSize(iconSize, iconSize);
    m_text->setFont(ThemeFonts::text(11.5));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    // With the Ignored policy the text's own length asks for no width, so a long status wraps in
    // what the row leaves it.
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_text->setMinimumWidth(0);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(gap);
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    row->addWidget(m_text, 1, Qt::AlignVCenter);
    if (m_trailing)
        row->addWidget(m_trailing, 0, Qt::AlignVCenter);
}

void StatusLine::set(IconGlyph glyph, const QColor& colour, const QString& text)
{
    m_icon->setPixmap(IconProvider::pixmap(glyph, iconSize, colour, devicePixelRatioF()));
    if (colour != m_colour) {
        m_colour = colour;
        // A style sheet rather than the palette: the dock re-polishes its children when it
        // rearranges them, which would put the palette's first colour back.
        m_text->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name(QColor::HexArgb)));
    }
    m_text->setText(text);
    setAccessibleName(text);
}

QString StatusLine::text() const
{
    return m_text->text();
}

int StatusLine::oneLineWidth() const
{
    // A 60 px text gives 16 + 8 + 60 = 84; a 40 px control makes it 132.
    int width = iconSize + gap + m_text->fontMetrics().horizontalAdvance(m_text->text());
    if (m_trailing && !m_trailing->isHidden())
        width += gap + m_trailing->sizeHint().width();
    return width;
}

} // namespace corvane
