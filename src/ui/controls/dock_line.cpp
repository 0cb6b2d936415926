#include "dock_line.h"

#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_fonts.h"

#include <QHBoxLayout>
#include <QLabel>

namespace corvane {

DockLine::DockLine(IconGlyph glyph, const QColor& colour, const QString& text, QWidget* trailing,
                   QWidget* parent)
    : QWidget(parent), m_icon(new QLabel(this)), m_text(new QLabel(this))
{
    m_icon->setFixedSize(iconSize, iconSize);
    m_text->setFont(ThemeFonts::text(11.5));
    m_text->setTextFormat(Qt::PlainText);
    // The label must not ask for its whole text's width, or it would never be ellipsised.
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_text->setMinimumWidth(0);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    row->addWidget(m_text, 1, Qt::AlignVCenter);
    if (trailing)
        row->addWidget(trailing, 0, Qt::AlignVCenter);
    set(glyph, colour, text);
}

void DockLine::set(IconGlyph glyph, const QColor& colour, const QString& text)
{
    m_icon->setPixmap(IconProvider::pixmap(glyph, iconSize, colour, devicePixelRatioF()));
    if (colour != m_colour) {
        m_colour = colour;
        // A style sheet rather than the palette: a dock re-polished when it rearranges its
        // row would put the palette's first colour back.
        m_text->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name(QColor::HexArgb)));
    }
    m_fullText = text;
    setAccessibleName(text);
    fit();
}

QString DockLine::shownText() const
{
    return m_text->text();
}

void DockLine::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fit();
}

void DockLine::fit()
{
    const QString shown =
        m_text->fontMetrics().elidedText(m_fullText, Qt::ElideRight, m_text->width());
    m_text->setText(shown);
    m_text->setToolTip(shown == m_fullText ? QString() : m_fullText);
}

} // namespace corvane
