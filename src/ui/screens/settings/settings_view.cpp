/*
 * Turns the settings facts and a string catalogue into the ready-made texts and flags of the
 * settings tab, touching no widget and changing no setting. settingsViewOf() fills the whole view
 * in one pass, and languageOf() maps a language choice back to the optional language that
 * optionOf() reads.
 */
#include "settings_view.h"

#include "l10n/s.h"
#include "l10n/settings_texts.h"

namespace corvane {

namespace {

LanguageChoice optionOf(std::optional<Language> chosen)
{
    if (!chosen)
        return LanguageChoice::matchSystem;
    return *chosen == Language::russian ? LanguageChoice::russian : LanguageChoice::english;
}

} // namespace

std::optional<Language> languageOf(LanguageChoice option)
{
    switch (option) {
    case LanguageChoice::matchSystem:
        return std::nullopt;
    case LanguageChoice::english:
        return Language::english;
    case LanguageChoice::russian:
        return Language::russian;
    }
    return std::nullopt;
}

SettingsView settingsViewOf(const S& s, const SettingsFacts& facts)
{
    SettingsView view;
    view.selected = optionOf(facts.chosen);
    view.systemLine = settingsCurrently(s, languageSelfName(languageCode(facts.systemLanguage)));

    // The enum value is the index into partOn, so the parts must keep values from 0 to 5.
    for (const ReportNamePart part : allReportNameParts)
        view.partOn[size_t(part)] = facts.naming.has(part);
    view.prefixFieldShown = facts.naming.has(ReportNamePart::prefix);
    view.nothingOnWarning = facts.naming.parts().empty();
    const QString base =
        facts.naming.nameFor(facts.now, AnalyzeMode::sweep, settingsExampleTestName(s));
    view.exampleCsv = base + QStringLiteral(".csv");
    view.exampleJson = base + QStringLiteral(".json");
    view.folder = facts.reportsFolder ? *facts.reportsFolder : settingsNoStorage(s);

    view.appVersion = facts.versionLabel.isEmpty() ? settingsNotReported(s) : facts.versionLabel;
    // The order matters: without a connection the line says there is no bench, even if a version
    // is present. A connected bench whose version is missing or only spaces reads as not reported.
    if (!facts.connected)
        view.benchFirmware = settingsNoBench(s);
    else if (!facts.firmwareVersion || facts.firmwareVersion->trimmed().isEmpty())
        view.benchFirmware = settingsNotReported(s);
    else
        view.benchFirmware = *facts.firmwareVersion;
    return view;
}

} // namespace corvane
