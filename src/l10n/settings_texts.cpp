/*
 * Supplies the wording of the settings tab in the language `s` speaks. Apart from languageSelfName
 * and settingsDeveloperName, the functions hand marked English literals to S and return what it
 * gives, keeping nothing between calls. The markers let Qt's tools collect the literals, and the
 * source text with its disambiguation is what a translation is matched by, so rewording either
 * leaves the old translation unmatched. A returned string stays in its language and has to be
 * asked for again after a switch.
 */
#include "settings_texts.h"

namespace corvane {

QString settingsLanguageTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Language", "settings card title"));
}

QString settingsLanguageSubtitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP(
        "S", "What the interface is written in. The change is immediate and is remembered."));
}

QString settingsMatchSystem(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Match the system", "language option"));
}

// Only the frame around the name is translated. The name goes in exactly as passed, so a caller
// that starts from a language code turns it into a name with languageSelfName first.
QString settingsCurrently(const S& s, const QString& languageName)
{
    return s
        .text(QT_TRANSLATE_NOOP3("S", "Currently %1",
                                 "the language the system gives, by its own name"))
        .arg(languageName);
}

// Compares the whole code, case included: "ru" gives the language's own name, while "RU" or
// "ru_RU" comes back unchanged. The names bypass S because they must not vary with the interface
// language. A further language needs its own branch here, or the operator sees the bare code.
QString languageSelfName(const QString& code)
{
    if (code == QLatin1String("en"))
        return QStringLiteral("English");
    if (code == QLatin1String("ru"))
        return QStringLiteral("Русский");
    return code;
}

QString settingsFilesTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Report files", "settings card title"));
}

QString settingsFilesSubtitle(const S& s)
{
    return s.text(
        QT_TRANSLATE_NOOP("S", "What every finished run is saved as, and where it lands"));
}

// Tells the operator how saving behaves, formats included, so the wording has to change together
// with the code that records and exports runs.
QString settingsFilesText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP(
        "S", "A run is written to disk while it is still running, so nothing is lost if the app "
             "or the machine stops. The finished report is one file (.json); the spreadsheet "
             "(.csv) and the PDF are made from it on request, from the report itself."));
}

QString settingsFolder(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Folder", "fact: the reports folder"));
}

QString settingsNoStorage(const S& s)
{
    return s.text(
        QT_TRANSLATE_NOOP("S", "No storage on this platform — reports last for the session only."));
}

QString settingsBuildNameFrom(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Build the name from", "report file name parts"));
}

QString settingsPartPrefix(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Prefix", "report file name part"));
}

QString settingsPartTestName(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Test name", "report file name part"));
}

QString settingsPartMode(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Mode", "report file name part: manual or auto"));
}

QString settingsPartProgram(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Program", "report file name part"));
}

QString settingsPartDate(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Date", "report file name part"));
}

QString settingsPartTime(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Time", "report file name part"));
}

// Shares its English word with settingsPartPrefix and differs only in the disambiguation, which
// lets a language word the field and the file name part differently. Merging the two would force
// one translation on both.
QString settingsPrefixField(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Prefix", "field: the report file name's prefix"));
}

// `cap` is the number that %n stands for, so a cap of 1 calls for the first wording and 40 for the
// second. Only the plural sits inside the translation marker; an edit to one wording has to be
// repeated in the other.
QString settingsPrefixAtCap(const S& s, int cap)
{
    return s.counted(cap,
                     "At most %n character: the prefix starts every report's file name, and the "
                     "file system limits how long a name may be.",
                     QT_TRANSLATE_N_NOOP3("S",
                                          "At most %n characters: the prefix starts every "
                                          "report's file name, and the file system limits how "
                                          "long a name may be.",
                                          "under the report file name's prefix field"));
}

QString settingsNothingOn(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Nothing is switched on, so every run would be saved "
                                         "under the same name. A number is added to keep them "
                                         "apart."));
}

QString settingsExample(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Example", "report file name example"));
}

QString settingsExampleTestName(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Prop A vs B", "example test name"));
}

QString settingsUseEveryPart(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Use every part", "resets the report file naming"));
}

QString settingsUnitsTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Units", "settings card title"));
}

QString settingsUnitsSubtitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "What thrust and temperatures read in"));
}

// The headings of the steps CSV can follow the choice through the stepMeanColumn and stepStdColumn
// overloads that take DisplayUnits.
QString settingsUnitsText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP(
        "S", "Every screen, the PDF and the steps CSV follow the choice. Report files and the "
             "samples CSV keep grams and °C, so they read the same everywhere."));
}

QString settingsThrustUnit(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Thrust", "settings: the thrust unit's row"));
}

QString settingsTemperatureUnit(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Temperature", "settings: the temperature unit's row"));
}

QString settingsAboutTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "About", "settings card title"));
}

QString settingsAboutSubtitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "This build, and the bench it is talking to"));
}

QString settingsDeveloper(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Developer", "about fact"));
}

QString settingsDeveloperName()
{
    return QStringLiteral("Corvane");
}

QString settingsAppVersion(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "App version", "about fact"));
}

QString settingsBenchFirmware(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Bench firmware", "about fact"));
}

// Stands for a single fact that has no value, as opposed to settingsNoBench, which says there is
// no bench to give one.
QString settingsNotReported(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Not reported", "about fact without a value"));
}

QString settingsNoBench(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "No bench connected"));
}

} // namespace corvane
