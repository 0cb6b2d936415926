/*
 * Looks up interface texts for one language and picks their plural forms, falling back to the
 * English source when a translation is absent. Each language has one shared catalogue, built on
 * first use; lookupS chooses between them by the locale's language. The named members and the text
 * functions elsewhere all end in text() or counted(), which consult the catalogue's own translator
 * if it has one. Placeholders other than "%n" are left for the caller to fill with arg.
 */
#include "s.h"

#include "plural_rules.h"

#include <algorithm>
#include <climits>

#include <QLoggingCategory>
#include <QTranslator>

namespace corvane {

namespace {

Q_LOGGING_CATEGORY(lcL10n, "corvane.l10n")

constexpr char context[] = "S";

std::unique_ptr<QTranslator> loadRussian()
{
    auto translator = std::make_unique<QTranslator>();
    // Compiled in by qt_add_translations; a missing file would leave every text in English,
    // which the catalogue test catches.
    if (!translator->load(QStringLiteral(":/i18n/corvane_ru.qm")))
        qCWarning(lcL10n, "S: the Russian catalogue is missing from the resources");
    // The translator is returned even when loading failed. It then finds nothing, and text() and
    // counted() fall back to English, so the application still runs.
    return translator;
}

QString withCount(QString form, qint64 count)
{
    // Digits come from QString::number, without grouping: 12000 stays "12000" in either language.
    // Each "%n" in the form is replaced.
    return form.replace(QLatin1String("%n"), QString::number(count));
}

} // namespace

// The catalogue takes ownership of the translator. A null one is valid and means that the source
// texts are used directly.
S::S(Language language, std::unique_ptr<QTranslator> translator)
    : m_language(language), m_translator(std::move(translator))
{
}

// Defined here, where QTranslator is a complete type; the header merely declares it, and
// unique_ptr could not delete it there.
S::~S() = default;

const S& S::english()
{
    // A function-local static is built once, even with several threads calling, and lives until
    // the program ends, so callers may keep the reference.
    static const S catalogue(Language::english, nullptr);
    return catalogue;
}

const S& S::russian()
{
    // The Russian resource is read on the first call, not at startup, and that one load serves all
    // later calls.
    static const S catalogue(Language::russian, loadRussian());
    return catalogue;
}

QString S::text(Entry entry) const
{
    if (m_translator) {
        // Source text and comment together form the lookup key. Editing either in the code without
        // updating the translation file can lose the Russian text and bring back the English one.
        QString translated = m_translator->translate(context, entry.source, entry.comment);
        // An empty result is how QTranslator reports that it has no translation.
        if (!translated.isEmpty())
            return translated;
    }
    // The sources hold characters beyond ASCII, such as "·" and "…", so they must be decoded as
    // UTF-8.
    return QString::fromUtf8(entry.source);
}

QString S::counted(qint64 count, const char* englishOne, Entry englishOther) const
{
    // The translator takes an int, so the count is clamped for choosing the form. A plain cast
    // could wrap 4294967297 to 1 and pick the singular. The digits shown still come from the full
    // count, since QTranslator leaves "%n" in place for withCount.
    if (m_translator) {
        // The translator picks the numerus form by the language's own plural rules.
        const QString translated =
            m_translator->translate(context, englishOther.source, englishOther.comment,
                                    int(std::clamp<qint64>(count, INT_MIN, INT_MAX)));
        if (!translated.isEmpty())
            return withCount(translated, count);
    }
    // English rules apply here even in the Russian catalogue, because the text that is about to be
    // shown is English.
    const bool one = pluralCategory(Language::english, count) == PluralCategory::one;
    return withCount(QString::fromUtf8(one ? englishOne : englishOther.source), count);
}

QString S::windowTitle() const
{
    return text(QT_TRANSLATE_NOOP("S", "Corvane Motor Test Bench"));
}

QString S::headerSubtitle() const
{
    return text(QT_TRANSLATE_NOOP("S", "Motor Test Bench"));
}

QString S::tabConnection() const
{
    return text(QT_TRANSLATE_NOOP3("S", "Connection", "tab"));
}

QString S::tabConnectionShort() const
{
    // The comment "tab, short" keeps short labels apart from the long ones, so each can be
    // translated to its own length even where the English words match.
    return text(QT_TRANSLATE_NOOP3("S", "Bench", "tab, short"));
}

QString S::tabProfiles() const
{
    return text(QT_TRANSLATE_NOOP3("S", "Profiles", "tab"));
}

QString S::tabProfilesShort() const
{
    return text(QT_TRANSLATE_NOOP3("S", "Profile", "tab, short"));
}

QString S::tabManual() const
{
    return text(QT_TRANSLATE_NOOP3("S", "Direct control", "tab"));
}

QString S::tabManualShort() const
{
    return text(QT_TRANSLATE_NOOP3("S", "Manual", "tab, short"));
}

QString S::tabProgram() const
{
    return text(QT_TRANSLATE_NOOP3("S", "Program", "tab"));
}

QString S::tabProgramShort() const
{
    return text(QT_TRANSLATE_NOOP3("S", "Test", "tab, short"));
}

QString S::tabAutomatic() const
{
    return text(QT_TRANSLATE_NOOP3("S", "Program run", "tab"));
}

QString S::tabAutomaticShort() const
{
    return text(QT_TRANSLATE_NOOP3("S", "Auto", "tab, short"));
}

// The long and short labels of the last three tabs are the same word.
QString S::tabResults() const
{
    return text(QT_TRANSLATE_NOOP3("S", "Reports", "tab"));
}

QString S::tabLogs() const
{
    return text(QT_TRANSLATE_NOOP3("S", "Logs", "tab"));
}

QString S::tabSettings() const
{
    return text(QT_TRANSLATE_NOOP3("S", "Settings", "tab"));
}

QString S::tabSettingsShort() const
{
    return text(QT_TRANSLATE_NOOP3("S", "Settings", "tab, short"));
}

QString S::reportNoDevice() const
{
    return text(QT_TRANSLATE_NOOP("S", "No profile"));
}

QString S::gapSeconds(qint64 count) const
{
    return counted(count, "%n second", QT_TRANSLATE_N_NOOP("S", "%n seconds"));
}

QString S::gapMinutes(qint64 count) const
{
    return counted(count, "%n minute", QT_TRANSLATE_N_NOOP("S", "%n minutes"));
}

QString S::gapHours(qint64 count) const
{
    return counted(count, "%n hour", QT_TRANSLATE_N_NOOP("S", "%n hours"));
}

QString S::gapDays(qint64 count) const
{
    return counted(count, "%n day", QT_TRANSLATE_N_NOOP("S", "%n days"));
}

QString S::planPointsCount(qint64 count) const
{
    return counted(count, "%n point", QT_TRANSLATE_N_NOOP("S", "%n points"));
}

QString S::reportsLogTests(qint64 count) const
{
    return counted(count, "%n test", QT_TRANSLATE_N_NOOP("S", "%n tests"));
}

QString S::reportsLogReports(qint64 count) const
{
    return counted(count, "%n report", QT_TRANSLATE_N_NOOP("S", "%n reports"));
}

QString S::reportsTraceRuns(qint64 count) const
{
    return counted(count, "%n run", QT_TRANSLATE_N_NOOP("S", "%n runs"));
}

QString S::reportMissingSamples(qint64 count) const
{
    return counted(count, "%n sample without a reading",
                   QT_TRANSLATE_N_NOOP("S", "%n samples without a reading"));
}

QString S::benchSelfTestWarnings(qint64 count) const
{
    return counted(count, "%n warning", QT_TRANSLATE_N_NOOP("S", "%n warnings"));
}

QString S::reportsHistorySubtitle(qint64 count, const QString& a, const QString& b) const
{
    return reportsTraceRuns(count) + a + QStringLiteral(" · ") + b;
}

QString S::reportsPickMore(qint64 count) const
{
    // The whole sentence is counted, not just the noun, so a translation can also adapt the words
    // around the number.
    return counted(count, "Pick %n more report to compare.",
                   QT_TRANSLATE_N_NOOP("S", "Pick %n more reports to compare."));
}

QString S::connectionScanFound(qint64 benches, qint64 devices) const
{
    // Russian counts the devices in the genitive after "из", so this count has its own entry.
    const QString benchCount = counted(benches, "%n bench", QT_TRANSLATE_N_NOOP("S", "%n benches"));
    // A counted text handles a single number, so each count gets its own plural form before both
    // go into the sentence: 1 and 3 read "Listening — 1 bench of 3 devices on the air."
    const QString deviceCount =
        counted(devices, "%n device",
                QT_TRANSLATE_N_NOOP3("S", "%n devices", "after 'of' in the scan line"));
    return text(QT_TRANSLATE_NOOP("S", "Listening — %1 of %2 on the air."))
        .arg(benchCount, deviceCount);
}

QString S::connectionScanNoBenches(qint64 devices) const
{
    // The English words equal those in connectionScanFound, but the differing comment makes this a
    // separate entry, as the devices are the subject of this sentence and may need another case.
    const QString deviceCount = counted(
        devices, "%n device", QT_TRANSLATE_N_NOOP3("S", "%n devices", "subject of the scan line"));
    return text(QT_TRANSLATE_NOOP(
                    "S", "Listening — %1 on the air, none of them advertising the bench service."))
        .arg(deviceCount);
}

QString canonicalLanguageCode(const QLocale& locale)
{
    // QLocale maps deprecated codes to their current language on construction.
    return QLocale::languageToCode(locale.language());
}

bool isSupportedLocale(const QLocale& locale)
{
    // This list of languages has to match the branches in lookupS; a language added to one alone
    // would be refused here or throw there.
    const QString code = canonicalLanguageCode(locale);
    return code == languageCode(Language::english) || code == languageCode(Language::russian);
}

const S& lookupS(const QLocale& locale)
{
    // The locale is reduced to its language first, so "en_GB" gets the English catalogue and
    // "ru_KZ" the Russian one.
    const QString code = canonicalLanguageCode(locale);
    if (code == languageCode(Language::english))
        return S::english();
    if (code == languageCode(Language::russian))
        return S::russian();
    // There is no silent fallback to English. The message carries the full locale name, such as
    // "de_DE", not just the code compared above.
    throw UnsupportedLocaleException(
        QStringLiteral("S.delegate failed to load unsupported locale \"%1\"").arg(locale.name()));
}

} // namespace corvane
