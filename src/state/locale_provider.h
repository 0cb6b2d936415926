#pragma once

#include <optional>

#include <QList>
#include <QLocale>
#include <QObject>

namespace corvane {

class Preferences;

// The operator's language choice: English, Russian, or none to follow the system. Kept under
// "languageCode" as the canonical language code; an absent key means follow the system.
class LocaleProvider : public QObject {
    Q_OBJECT

public:
    // Restores the stored choice at once; a stored language the catalogue does not speak is
    // removed from the store.
    explicit LocaleProvider(Preferences& preferences, QObject* parent = nullptr);

    // English, then Russian.
    static const QList<QLocale>& supportedLocales();

    std::optional<QLocale> locale() const { return m_locale; }
    // Switches at once, then stores the choice; choosing the current value does nothing.
    void setLocale(const std::optional<QLocale>& locale);
    // The language in use on a system with the given locale.
    QLocale resolve(const QLocale& system) const;
    // The language following the system gives there, whatever is chosen now: what choosing
    // to follow it would switch to.
    static QLocale systemMatch(const QLocale& system);

signals:
    void changed();

private:
    static std::optional<QLocale> bestMatch(const QLocale& locale);
    void restore();

    Preferences& m_preferences;
    std::optional<QLocale> m_locale;
};

} // namespace corvane
