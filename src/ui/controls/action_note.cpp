/*
 * Shows a wrapped text beside an icon on a rounded, tinted ground. The tone decides all the
 * colours, but they reach the screen in two ways: the icon's pixmap and the text colour are set
 * once by applyTone(), while the ground and border are looked up at each paint. A change of tone
 * or glyph therefore has to go through applyTone() to keep the two in step.
 */
#include "action_note.h"

#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/tone_icon.h"
#include "ui/theme/widget_colours.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace corvane {

namespace {

constexpr int iconSize = 16;

} // namespace

ActionNote::ActionNote(NoteTone tone, const QString& text, QWidget* parent)
    : QWidget(parent), m_tone(tone), m_icon(new QLabel(this)), m_text(new QLabel(text, this))
{
    m_icon->setFixedSize(iconSize, iconSize);
    m_text->setFont(ThemeFonts::text(12));
    m_text->setWordWrap(true);
    // Plain text keeps characters such as < and & in a message from being read as markup.
    m_text->setTextFormat(Qt::PlainText);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(8);
    // The icon sits level with the first line of text however many lines follow.
    auto* iconColumn = new QVBoxLayout;
    iconColumn->setContentsMargins(0, std::max(0, (m_text->fontMetrics().height() - iconSize) / 2),
                                   0, 0);
    iconColumn->addWidget(m_icon);
    // The stretch takes the height left under the icon, so longer text does not pull it to the
    // middle.
    iconColumn->addStretch();
    row->addLayout(iconColumn);
    row->addWidget(m_text, 1);
    // Called directly, as setTone() would return early for the tone already stored, and only now
    // that both labels exist.
    applyTone();
}

void ActionNote::setTone(NoteTone tone)
{
    if (tone == m_tone)
        return;
    m_tone = tone;
    applyTone();
}

QString ActionNote::text() const
{
    return m_text->text();
}

void ActionNote::setText(const QString& text)
{
    m_text->setText(text);
}

void ActionNote::setGlyph(std::optional<IconGlyph> glyph)
{
    if (glyph == m_glyph)
        return;
    m_glyph = glyph;
    applyTone();
}

void ActionNote::paintEvent(QPaintEvent*)
{
    const QColor colour = ThemeColors::tone(m_tone);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half pixel inset centres the 1 px border on whole pixels, so it stays sharp and inside
    // the widget.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(path, ThemeColors::noteGround(colour));
    painter.setPen(QPen(ThemeColors::noteBorder(colour), 1.0));
    painter.drawPath(path);
}

void ActionNote::applyTone()
{
    const QColor colour = ThemeColors::tone(m_tone);
    m_icon->setPixmap(IconProvider::pixmap(m_glyph.value_or(toneIcon(m_tone)), iconSize, colour,
                                           devicePixelRatioF()));
    setTextColour(*m_text, colour);
    // Repaints the ground and border, which the two labels do not cover by themselves.
    update();
}

} // namespace corvane
