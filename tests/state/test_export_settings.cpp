/*
 * Checks how the report naming is restored from preferences and written back to them. The tests
 * put JSON text straight into an in-memory store, build ExportSettings on it and compare the
 * naming that results. The value is read at construction, so it must be stored before the settings
 * are created.
 */
#include "platform/memory_preferences.h"
#include "state/export_settings.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;

namespace {

const QString key = QStringLiteral("reportNaming");

} // namespace

class TestExportSettings : public QObject {
    Q_OBJECT

private slots:
    void restores_data();
    void restores();
    void anUnreadableValueLeavesTheDefault();
    void eachChangeNotifiesAndIsStored();
};

void TestExportSettings::restores_data()
{
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<QString>("expected");
    // Taken from a default ReportNaming, so the rows follow the default if it changes.
    const QString defaults = QString::fromStdString(ReportNaming().toJson().dump());
    QTest::newRow("nothing stored") << std::optional<QString>() << defaults;
    // The parts come back in a fixed order, whatever order they were stored in: "date","prefix" is
    // read as "prefix","date".
    QTest::newRow("an object") << std::optional(QStringLiteral(
                                      R"({"prefix":"Rig","parts":["date","prefix"]})"))
                               << QStringLiteral(R"({"prefix":"Rig","parts":["prefix","date"]})");
    QTest::newRow("parts as text")
        << std::optional(QStringLiteral(R"({"parts":"date"})")) << defaults;
    QTest::newRow("not an object") << std::optional(QStringLiteral("[1]")) << defaults;
}

void TestExportSettings::restores()
{
    QFETCH(std::optional<QString>, stored);
    QFETCH(QString, expected);
    MemoryPreferences preferences;
    // With nothing stored the key stays absent, and the last comparison expects it to be absent
    // still.
    if (stored)
        preferences.setValue(key, *stored);
    const ExportSettings settings(preferences);
    QCOMPARE(QString::fromStdString(settings.naming().toJson().dump()), expected);
    // Restoring never rewrites what was stored.
    QCOMPARE(preferences.value(key), stored);
}

void TestExportSettings::anUnreadableValueLeavesTheDefault()
{
    MemoryPreferences preferences;
    // The JSON is cut off after the colon, so it cannot be parsed at all, unlike the rows above,
    // which are valid JSON of the wrong shape.
    preferences.setValue(key, QStringLiteral("{\"prefix\":"));
    // Must come before the constructor, which logs the warning. QTest also fails the test if the
    // announced message never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^ExportSettings: stored naming unreadable — .+")));
    const ExportSettings settings(preferences);
    QCOMPARE(settings.naming(), ReportNaming());
}

void TestExportSettings::eachChangeNotifiesAndIsStored()
{
    MemoryPreferences preferences;
    ExportSettings settings(preferences);
    QSignalSpy changed(&settings, &ExportSettings::changed);
    QStringList storedAtNotification;
    // Reads the store from inside the notification, to catch what it holds at that very moment.
    connect(&settings, &ExportSettings::changed, this,
            [&] { storedAtNotification << preferences.value(key).value_or(QString()); });

    settings.setPrefix(QStringLiteral("Lab"));
    settings.togglePart(ReportNamePart::time, false);
    QCOMPARE(settings.naming(),
             ReportNaming().withPrefix(QStringLiteral("Lab")).toggled(ReportNamePart::time, false));
    // Both changes are stored by now: the new prefix is there and "time" is gone from the parts.
    QCOMPARE(preferences.value(key),
             std::optional(QStringLiteral(
                 R"({"prefix":"Lab","parts":["prefix","testName","mode","program","date"]})")));
    // Listeners hear of a change before it is stored.
    QCOMPARE(
        storedAtNotification,
        (QStringList{
            QString(),
            QStringLiteral(
                R"({"prefix":"Lab","parts":["prefix","testName","mode","program","date","time"]})")}));

    settings.reset();
    // One notification each for the prefix, the part and the reset.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(settings.naming(), ReportNaming());
    // A second object on the same preferences shows that the reset reached the store and not just
    // the first object.
    const ExportSettings restored(preferences);
    QCOMPARE(restored.naming(), ReportNaming());
}

QTEST_GUILESS_MAIN(TestExportSettings)
#include "test_export_settings.moc"
