/*
 * Stacks an icon label over a wrapping text label and centres the pair in the widget. The labels
 * are children of the widget, which therefore deletes them; the text lives in its label alone, so
 * setText() and text() need no copy of it.
 */
#include "chart_notice.h"

#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

ChartNotice::ChartNotice(QWidget* parent)
    : QWidget(parent), m_icon(new QLabel(this)), m_text(new QLabel(this))
{
    m_icon->setPixmap(
        IconProvider::pixmap(IconGlyph::insertChartOutlined, iconSize, ThemeColors::textDimmed()));
    m_icon->setAlignment(Qt::AlignCenter);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_text->setFont(ThemeFonts::text(13));
    setTextColour(*m_text, ThemeColors::textMuted());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    // Equal stretches above and below share the spare height, which keeps the pair in the middle.
    layout->addStretch(1);
    layout->addWidget(m_icon);
    layout->addWidget(m_text);
    layout->addStretch(1);
}

void ChartNotice::setText(const QString& text)
{
    m_text->setText(text);
}

QString ChartNotice::text() const
{
    return m_text->text();
}

} // namespace corvane
