#include "language_card.h"

#include "l10n/settings_texts.h"
#include "language_option.h"

#include <QVBoxLayout>

namespace corvane {

LanguageCard::LanguageCard(QWidget* parent) : SectionCard(parent)
{
    // One parent for the three rows: that is what makes them exclusive.
    auto* rows = new QWidget(this);
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    for (const LanguageChoice choice : allLanguageChoices) {
        auto* option = new LanguageOption(rows);
        connect(option, &LanguageOption::clicked, this, [this, choice] { emit chosen(choice); });
        m_options[size_t(choice)] = option;
        column->addWidget(option);
    }
    body()->addWidget(rows);
}

void LanguageCard::present(const S& s, const SettingsView& view)
{
    setTitle(settingsLanguageTitle(s));
    setSubtitle(settingsLanguageSubtitle(s));
    option(LanguageChoice::matchSystem)->setTexts(settingsMatchSystem(s), view.systemLine);
    // Each language by its own name, whatever the interface speaks.
    option(LanguageChoice::english)
        ->setTexts(languageSelfName(languageCode(Language::english)), {});
    option(LanguageChoice::russian)
        ->setTexts(languageSelfName(languageCode(Language::russian)), {});
    // Checking one row unchecks its siblings; an exclusive row cannot be unchecked itself.
    option(view.selected)->setChecked(true);
}

} // namespace corvane
