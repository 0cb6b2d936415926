#pragma once

#include "domain/report_naming.h"
#include "l10n/language.h"

#include <array>
#include <optional>

#include <QDateTime>
#include <QString>

namespace corvane {

class S;

// The three choices of the language card, in their order.
enum class LanguageChoice { matchSystem, english, russian };

inline constexpr std::array<LanguageChoice, 3> allLanguageChoices{
    LanguageChoice::matchSystem, LanguageChoice::english, LanguageChoice::russian};

// Exactly the facts the settings tab shows.
struct SettingsFacts {
    // None: the interface follows the system.
    std::optional<Language> chosen;
    // What following the system gives.
    Language systemLanguage = Language::english;
    ReportNaming naming;
    // When the example name is made.
    QDateTime now;
    // None when there is no storage.
    std::optional<QString> reportsFolder;
    bool connected = false;
    std::optional<QString> firmwareVersion;
    // Empty when the build could not say.
    QString versionLabel;
};

// What the settings tab shows for those facts, in the catalogue's language.
struct SettingsView {
    LanguageChoice selected = LanguageChoice::matchSystem;
    QString systemLine;
    // By ReportNamePart.
    std::array<bool, 6> partOn{};
    bool prefixFieldShown = false;
    bool nothingOnWarning = false;
    QString folder;
    QString exampleCsv;
    QString exampleJson;
    QString appVersion;
    QString benchFirmware;
};

SettingsView settingsViewOf(const S& s, const SettingsFacts& facts);

// The language a choice stands for; none for following the system.
std::optional<Language> languageOf(LanguageChoice option);

} // namespace corvane
