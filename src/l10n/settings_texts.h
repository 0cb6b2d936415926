#pragma once

#include "s.h"

#include <QString>

namespace corvane {

// The settings tab: the language, the naming of report files and the facts about this build.
QString settingsLanguageTitle(const S& s);
QString settingsLanguageSubtitle(const S& s);
QString settingsMatchSystem(const S& s);
// The second line of "Match the system": the language it gives, by its own name.
QString settingsCurrently(const S& s, const QString& languageName);
// A language's name in that language itself, whatever the interface speaks, so an operator
// who cannot read the current one still finds their own; an unknown code names itself.
QString languageSelfName(const QString& code);

QString settingsFilesTitle(const S& s);
QString settingsFilesSubtitle(const S& s);
QString settingsFilesText(const S& s);
QString settingsFolder(const S& s);
QString settingsNoStorage(const S& s);
QString settingsBuildNameFrom(const S& s);
QString settingsPartPrefix(const S& s);
QString settingsPartTestName(const S& s);
QString settingsPartMode(const S& s);
QString settingsPartProgram(const S& s);
QString settingsPartDate(const S& s);
QString settingsPartTime(const S& s);
QString settingsPrefixField(const S& s);
// Under the prefix field once it holds as much as it takes.
QString settingsPrefixAtCap(const S& s, int cap);
QString settingsNothingOn(const S& s);
QString settingsExample(const S& s);
// The test name the example is built for.
QString settingsExampleTestName(const S& s);
QString settingsUseEveryPart(const S& s);

QString settingsUnitsTitle(const S& s);
QString settingsUnitsSubtitle(const S& s);
QString settingsUnitsText(const S& s);
QString settingsThrustUnit(const S& s);
QString settingsTemperatureUnit(const S& s);

QString settingsAboutTitle(const S& s);
QString settingsAboutSubtitle(const S& s);
QString settingsDeveloper(const S& s);
// Who makes the application: a name, the same in every language.
QString settingsDeveloperName();
QString settingsAppVersion(const S& s);
QString settingsBenchFirmware(const S& s);
QString settingsNotReported(const S& s);
QString settingsNoBench(const S& s);

} // namespace corvane
