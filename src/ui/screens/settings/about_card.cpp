/*
 * Lays out the product's name and subtitle above a hairline and three facts below it. The
 * constructor only builds and styles the widgets; the texts arrive through present(), which can
 * run again with another language or view and overwrites them in place.
 */
#include "about_card.h"

#include "l10n/settings_texts.h"
#include "l10n/window_texts.h"
#include "settings_fact.h"
#include "settings_view.h"
#include "ui/controls/hairline.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

AboutCard::AboutCard(QWidget* parent)
    : SectionCard(parent), m_product(new QLabel(this)), m_subtitle(new QLabel(this)),
      m_developer(new SettingsFact(this)), m_appVersion(new SettingsFact(this)),
      m_benchFirmware(new SettingsFact(this))
{
    m_product->setFont(ThemeFonts::text(17, QFont::Bold));
    setTextColour(*m_product, ThemeColors::textBright());
    m_subtitle->setFont(ThemeFonts::text(12.5));
    setTextColour(*m_subtitle, ThemeColors::textMuted());
    m_subtitle->setWordWrap(true);

    auto* names = new QVBoxLayout;
    names->setContentsMargins(0, 0, 0, 0);
    names->setSpacing(0);
    names->addWidget(m_product);
    names->addWidget(m_subtitle);
    body()->setSpacing(4);
    body()->addLayout(names);
    body()->addSpacing(8);
    body()->addWidget(new Hairline(Qt::Horizontal, this));
    body()->addSpacing(4);
    body()->addWidget(m_developer);
    body()->addWidget(m_appVersion);
    body()->addWidget(m_benchFirmware);
}

// Reads back what the labels hold, name first and subtitle after a line break, so before the first
// present() it is just the line break.
QString AboutCard::productLines() const
{
    return m_product->text() + QLatin1Char('\n') + m_subtitle->text();
}

// The developer's name takes no language, while both versions come from the view as they are.
void AboutCard::present(const S& s, const SettingsView& view)
{
    setTitle(settingsAboutTitle(s));
    setSubtitle(settingsAboutSubtitle(s));
    m_product->setText(productName(s));
    m_subtitle->setText(s.headerSubtitle());
    m_developer->set(settingsDeveloper(s), settingsDeveloperName());
    m_appVersion->set(settingsAppVersion(s), view.appVersion);
    m_benchFirmware->set(settingsBenchFirmware(s), view.benchFirmware);
}

} // namespace corvane
