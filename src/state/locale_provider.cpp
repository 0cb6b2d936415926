/*
 * Keeps the chosen language in memory and mirrors it in the preferences. The constructor restores
 * the stored code through bestMatch(), the same matching that picks a language for the system's
 * locale, so both end in a supported locale or in none. resolve() puts an explicit choice before
 * the system's language.
 */
#include "locale_provider.h"

#include "l10n/s.h"
#include "platform/preferences.h"

namespace corvane {

namespace {

const QString languageKey = QStringLiteral("languageCode");

} // namespace

LocaleProvider::LocaleProvider(Preferences& preferences, QObject* parent)
    : QObject(parent), m_preferences(preferences)
{
    restore();
}

const QList<QLocale>& LocaleProvider::supportedLocales()
{
    // The order matters: systemMatch() falls back to the first entry, so a French system gets
    // English.
    static const QList<QLocale> locales{QLocale(QLocale::English), QLocale(QLocale::Russian)};
    return locales;
}

void LocaleProvider::setLocale(const std::optional<QLocale>& locale)
{
    if (locale == m_locale)
        return;
    m_locale = locale;
    // Listeners run before the store is written, so they must take the choice from locale(), not
    // from the preferences.
    emit changed();
    if (m_locale)
        m_preferences.setValue(languageKey, canonicalLanguageCode(*m_locale));
    else
        m_preferences.remove(languageKey);
}

QLocale LocaleProvider::resolve(const QLocale& system) const
{
    if (m_locale)
        return *m_locale;
    return systemMatch(system);
}

QLocale LocaleProvider::systemMatch(const QLocale& system)
{
    return bestMatch(system).value_or(supportedLocales().constFirst());
}

std::optional<QLocale> LocaleProvider::bestMatch(const QLocale& locale)
{
    // The supported locales name a language only, so matching the canonical language code
    // also covers an exact match.
    const QString code = canonicalLanguageCode(locale);
    for (const QLocale& supported : supportedLocales()) {
        if (canonicalLanguageCode(supported) == code)
            return supported;
    }
    return std::nullopt;
}

void LocaleProvider::restore()
{
    const std::optional<QString> stored = m_preferences.value(languageKey);
    if (!stored || stored->isEmpty())
        return;
    const std::optional<QLocale> match = bestMatch(QLocale(*stored));
    if (!match) {
        // With the key gone, the choice stays empty and later starts follow the system as well.
        m_preferences.remove(languageKey);
        return;
    }
    m_locale = match;
    emit changed();
}

} // namespace corvane
