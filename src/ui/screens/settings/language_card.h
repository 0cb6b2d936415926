#pragma once

#include "settings_view.h"
#include "ui/controls/section_card.h"

#include <array>

namespace corvane {

class LanguageOption;
class S;

// The interface language: follow the system, English or Russian, one row each.
class LanguageCard : public SectionCard {
    Q_OBJECT

public:
    explicit LanguageCard(QWidget* parent = nullptr);

    void present(const S& s, const SettingsView& view);
    LanguageOption* option(LanguageChoice choice) const { return m_options[size_t(choice)]; }

signals:
    // The operator picked a row; nothing is chosen until the language says so.
    void chosen(LanguageChoice choice);

private:
    std::array<LanguageOption*, 3> m_options{};
};

} // namespace corvane
