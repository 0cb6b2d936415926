#pragma once

#include "domain/corvane_exception.h"
#include "language.h"

#include <memory>

#include <QLocale>
#include <QString>

class QTranslator;

namespace corvane {

// The text catalogue of one language. English is the source text; the Russian catalogue
// asks its own loaded translator (translations/corvane_ru.ts, compiled in) and never touches
// the application-wide translators, so two catalogues can be used side by side.
//
// Texts are marked for lupdate where they are written, with context "S":
//   s.text(QT_TRANSLATE_NOOP3("S", "Step", "program parameter"))
//   s.counted(n, "%n point", QT_TRANSLATE_N_NOOP("S", "%n points"))
// A counted text's source is its English "other" form; the English "one" form is given
// beside it, and the Russian forms are the numerus forms of the translation.
class S {
public:
    struct Entry {
        const char* source;
        const char* comment;
    };

    static const S& english();
    static const S& russian();

    Language language() const { return m_language; }
    QString localeName() const { return languageCode(m_language); }

    QString text(const char* source) const { return text(Entry{source, nullptr}); }
    QString text(Entry entry) const;
    // "%n" in the chosen form becomes the count in plain decimal digits.
    QString counted(qint64 count, const char* englishOne, const char* englishOther) const
    {
        return counted(count, englishOne, Entry{englishOther, nullptr});
    }
    QString counted(qint64 count, const char* englishOne, Entry englishOther) const;

    QString windowTitle() const;
    QString headerSubtitle() const;
    QString tabConnection() const;
    QString tabConnectionShort() const;
    QString tabProfiles() const;
    QString tabProfilesShort() const;
    QString tabManual() const;
    QString tabManualShort() const;
    QString tabProgram() const;
    QString tabProgramShort() const;
    QString tabAutomatic() const;
    QString tabAutomaticShort() const;
    QString tabResults() const;
    QString tabLogs() const;
    QString tabSettings() const;
    QString tabSettingsShort() const;

    QString reportNoDevice() const;

    QString gapSeconds(qint64 count) const;
    QString gapMinutes(qint64 count) const;
    QString gapHours(qint64 count) const;
    QString gapDays(qint64 count) const;
    QString planPointsCount(qint64 count) const;
    QString reportsLogTests(qint64 count) const;
    QString reportsLogReports(qint64 count) const;
    QString reportsTraceRuns(qint64 count) const;
    QString reportMissingSamples(qint64 count) const;
    QString benchSelfTestWarnings(qint64 count) const;
    QString reportsHistorySubtitle(qint64 count, const QString& a, const QString& b) const;
    QString reportsPickMore(qint64 count) const;
    QString connectionScanFound(qint64 benches, qint64 devices) const;
    QString connectionScanNoBenches(qint64 devices) const;

    S(const S&) = delete;
    S& operator=(const S&) = delete;
    ~S();

private:
    S(Language language, std::unique_ptr<QTranslator> translator);

    Language m_language;
    std::unique_ptr<QTranslator> m_translator;
};

// Asked for a language the catalogue does not speak.
class UnsupportedLocaleException : public CorvaneException {
public:
    using CorvaneException::CorvaneException;
};

// The language code with deprecated ISO 639 codes replaced by their current ones ("iw" is
// "he"), as every comparison of language codes in the application wants it.
QString canonicalLanguageCode(const QLocale& locale);
// True when the canonical language is English or Russian; country and script do not matter.
bool isSupportedLocale(const QLocale& locale);
// The catalogue of the locale's language; throws UnsupportedLocaleException for any other.
const S& lookupS(const QLocale& locale);

} // namespace corvane
