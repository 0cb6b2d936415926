/*
 * Shows the product name and a subtitle in one row of fixed height. The constructor sets fonts,
 * colours and layout once; the texts come from retranslate, called at the end of construction and
 * on each language change.
 */
#include "mobile_header.h"

#include "l10n/window_texts.h"
#include "ui/controls/elided_label.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"
#include "window_context.h"
#include "window_language.h"

#include <QHBoxLayout>
#include <QLabel>

namespace corvane {

MobileHeader::MobileHeader(WindowContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_name(new QLabel(this)),
      m_subtitle(new ElidedLabel(this))
{
    setFixedHeight(stripHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(10);
    m_name->setFont(ThemeFonts::text(17, QFont::Bold));
    setTextColour(*m_name, ThemeColors::textBright());
    m_subtitle->setFont(ThemeFonts::text(13));
    setTextColour(*m_subtitle, ThemeColors::textMuted());
    row->addWidget(m_name);
    // The stretch of 1 gives the subtitle all the spare width; the name gets no share of it.
    row->addWidget(m_subtitle, 1);
    connect(&m_context.language, &WindowLanguage::changed, this, &MobileHeader::retranslate);
    retranslate();
}

void MobileHeader::retranslate()
{
    const S& s = m_context.language.s();
    m_name->setText(productName(s));
    m_subtitle->setText(s.headerSubtitle());
}

} // namespace corvane
