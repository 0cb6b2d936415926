/*
 * Tests how the language choice is stored, restored and resolved against the system's language. A
 * LocaleProvider reads the stored code when it is built, so a case that needs one plants it
 * beforehand. setLocale then updates the store and signals the change, while resolve gives the
 * choice or, without one, the supported locale that fits the system.
 */
#include "platform/memory_preferences.h"
#include "state/locale_provider.h"

#include <QSignalSpy>
#include <QTest>

using namespace corvane;

namespace {

// Counts writes, so "nothing stored" can be told from "the same value stored again".
class CountingPreferences : public MemoryPreferences {
public:
    void setValue(const QString& key, const QString& value) override
    {
        ++writes;
        MemoryPreferences::setValue(key, value);
    }
    void remove(const QString& key) override
    {
        // Counted even if the key is absent, so a needless removal shows up as well.
        ++writes;
        MemoryPreferences::remove(key);
    }
    int writes = 0;
};

// Must be the key the provider uses, or the planted codes would go unnoticed.
const QString key = QStringLiteral("languageCode");

} // namespace

class TestLocaleProvider : public QObject {
    Q_OBJECT

private slots:
    void storedRussianIsRestored();
    void storedUnsupportedLanguageIsRemoved_data();
    void storedUnsupportedLanguageIsRemoved();
    void choosingStoresTheCanonicalCode();
    void choosingTheSystemRemovesTheKey();
    void choosingTheCurrentChoiceWritesNothing();
    void resolve_data();
    void resolve();
};

void TestLocaleProvider::storedRussianIsRestored()
{
    MemoryPreferences preferences;
    preferences.setValue(key, QStringLiteral("ru"));
    LocaleProvider provider(preferences);
    QVERIFY(provider.locale().has_value());
    QCOMPARE(provider.locale()->language(), QLocale::Russian);
    // The stored choice wins over an English system.
    QCOMPARE(provider.resolve(QLocale(QLocale::English)).language(), QLocale::Russian);
}

void TestLocaleProvider::storedUnsupportedLanguageIsRemoved_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("German") << "de";
    // "de" names a real language that is not supported, "xx" none at all; both must be dropped.
    QTest::newRow("not a language") << "xx";
}

void TestLocaleProvider::storedUnsupportedLanguageIsRemoved()
{
    QFETCH(QString, stored);
    MemoryPreferences preferences;
    preferences.setValue(key, stored);
    LocaleProvider provider(preferences);
    QVERIFY(!provider.locale().has_value());
    // No setter was called: building the provider is enough to clean the store.
    QVERIFY(!preferences.value(key).has_value());
}

void TestLocaleProvider::choosingStoresTheCanonicalCode()
{
    MemoryPreferences preferences;
    LocaleProvider provider(preferences);
    QVERIFY(!provider.locale().has_value());
    QSignalSpy changed(&provider, &LocaleProvider::changed);
    // The territory is dropped on storing: en_US becomes "en".
    provider.setLocale(QLocale(QStringLiteral("en_US")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(preferences.value(key), std::optional<QString>(QStringLiteral("en")));
    provider.setLocale(QLocale(QStringLiteral("ru_RU")));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(preferences.value(key), std::optional<QString>(QStringLiteral("ru")));
}

void TestLocaleProvider::choosingTheSystemRemovesTheKey()
{
    MemoryPreferences preferences;
    preferences.setValue(key, QStringLiteral("en"));
    LocaleProvider provider(preferences);
    QSignalSpy changed(&provider, &LocaleProvider::changed);
    // No value means following the system. That is stored as a missing key, not as an empty
    // string.
    provider.setLocale(std::nullopt);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!provider.locale().has_value());
    QVERIFY(!preferences.value(key).has_value());
}

void TestLocaleProvider::choosingTheCurrentChoiceWritesNothing()
{
    CountingPreferences preferences;
    // The qualified call goes past the counting override, so planting the code leaves writes at 0.
    preferences.MemoryPreferences::setValue(key, QStringLiteral("ru"));
    LocaleProvider provider(preferences);
    QSignalSpy changed(&provider, &LocaleProvider::changed);
    // Relies on Russian being second in the list. In another order this would be a real change,
    // with a write and a signal.
    provider.setLocale(LocaleProvider::supportedLocales().at(1));
    QCOMPARE(preferences.writes, 0);
    QCOMPARE(changed.count(), 0);
}

void TestLocaleProvider::resolve_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QLocale::Language>("expected");
    // Languages without a translation fall back to English, and Ukrainian is not matched to
    // Russian.
    QTest::newRow("Ukrainian system") << "uk_UA" << QLocale::English;
    QTest::newRow("Russian system") << "ru_RU" << QLocale::Russian;
    // Only the language counts, not the territory.
    QTest::newRow("Russian in Kazakhstan") << "ru_KZ" << QLocale::Russian;
    QTest::newRow("English in Britain") << "en_GB" << QLocale::English;
    QTest::newRow("German system") << "de_DE" << QLocale::English;
}

void TestLocaleProvider::resolve()
{
    QFETCH(QString, system);
    QFETCH(QLocale::Language, expected);
    MemoryPreferences preferences;
    LocaleProvider provider(preferences);
    QCOMPARE(provider.resolve(QLocale(system)).language(), expected);
    // What following the system gives does not depend on a choice being made.
    QCOMPARE(LocaleProvider::systemMatch(QLocale(system)).language(), expected);
    // One provider goes through the choices in turn: resolve follows each of them, while the
    // static systemMatch must keep its answer.
    for (const QLocale& chosen : LocaleProvider::supportedLocales()) {
        provider.setLocale(chosen);
        QCOMPARE(provider.resolve(QLocale(system)), chosen);
        QCOMPARE(LocaleProvider::systemMatch(QLocale(system)).language(), expected);
    }
}

QTEST_GUILESS_MAIN(TestLocaleProvider)
#include "test_locale_provider.moc"
