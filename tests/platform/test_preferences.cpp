/*
 * Checks two stores of text values by key, one that keeps its values across instances and one in
 * memory. Both tell a missing key, read as nullopt, from a stored value.
 */
#include "platform/memory_preferences.h"
#include "platform/settings_preferences.h"

#include <QStandardPaths>
#include <QTest>

using namespace corvane;

class TestPreferences : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void settingsKeepValuesAcrossInstances();
    void memoryStore();
};

void TestPreferences::initTestCase()
{
    // Keeps the test's settings away from the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestPreferences::settingsKeepValuesAcrossInstances()
{
    // Each block below uses an instance of its own, destroyed before the next one is made, so a
    // value can pass between them only through the lasting settings.
    const QString key = QStringLiteral("languageCode");
    {
        SettingsPreferences preferences;
        // Clears what an earlier, interrupted run may have left, since these settings outlast the
        // process.
        preferences.remove(key);
        QCOMPARE(preferences.value(key), std::nullopt);
        preferences.setValue(key, QStringLiteral("ru"));
    }
    {
        SettingsPreferences preferences;
        QCOMPARE(preferences.value(key), std::optional<QString>(QStringLiteral("ru")));
        // An empty string is a stored value: the key must read back as present and empty, not as
        // missing.
        preferences.setValue(key, QString());
        QCOMPARE(preferences.value(key), std::optional<QString>(QString()));
        preferences.remove(key);
    }
    QCOMPARE(SettingsPreferences().value(key), std::nullopt);
}

void TestPreferences::memoryStore()
{
    MemoryPreferences preferences;
    QCOMPARE(preferences.value(QStringLiteral("a")), std::nullopt);
    preferences.setValue(QStringLiteral("a"), QStringLiteral("1"));
    // A second value for the same key replaces the first, so a single remove() is enough to make
    // the key absent again.
    preferences.setValue(QStringLiteral("a"), QStringLiteral("2"));
    QCOMPARE(preferences.value(QStringLiteral("a")), std::optional<QString>(QStringLiteral("2")));
    preferences.remove(QStringLiteral("a"));
    QCOMPARE(preferences.value(QStringLiteral("a")), std::nullopt);
}

QTEST_GUILESS_MAIN(TestPreferences)
#include "test_preferences.moc"
