/*
 * Checks how a build stamp becomes the version label of the whole process. Each test passes a
 * stamp to AppBuild::load and compares AppBuild::versionLabel with the expected text, first with
 * made-up values and then with those compiled into the binary. The label outlives a test, so each
 * test loads its own stamp before reading, and the empty-label check means something only while no
 * version has been loaded.
 */
#include "state/app_build.h"

#include <QRegularExpression>
#include <QTest>

using namespace corvane;

class TestAppBuild : public QObject {
    Q_OBJECT

private slots:
    // First: the label is process-wide and starts empty.
    void aStampWithoutVersionLeavesTheLabelEmpty();
    void labels_data();
    void labels();
    void theBuildStampsItsVersionAndCommit();
};

void TestAppBuild::aStampWithoutVersionLeavesTheLabelEmpty()
{
    // The test also fails if this warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^AppBuild: no packaged version \\(.+\\)$")));
    // A blank version counts as none, and a build number alone gives no label.
    AppBuild::load(
        BuildStamp{.version = QStringLiteral(" "), .buildNumber = QStringLiteral("abc")});
    QCOMPARE(AppBuild::versionLabel(), QString());
}

void TestAppBuild::labels_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("buildNumber");
    QTest::addColumn<QString>("label");
    QTest::newRow("with build number") << "1.4.0"
                                       << "9f2c1ab"
                                       << "1.4.0 (9f2c1ab)";
    QTest::newRow("without build number") << "1.4.0"
                                          << ""
                                          << "1.4.0";
}

void TestAppBuild::labels()
{
    QFETCH(QString, version);
    QFETCH(QString, buildNumber);
    QFETCH(QString, label);
    AppBuild::load(BuildStamp{.version = version, .buildNumber = buildNumber});
    QCOMPARE(AppBuild::versionLabel(), label);
}

void TestAppBuild::theBuildStampsItsVersionAndCommit()
{
    const BuildStamp stamp = BuildStamp::compiledIn();
    QCOMPARE(stamp.version, QStringLiteral(CORVANE_PROJECT_VERSION));
    // The commit is at least four lowercase hex digits, or the word unknown.
    QVERIFY2(QRegularExpression(QStringLiteral("^([0-9a-f]{4,}|unknown)$"))
                 .match(stamp.buildNumber)
                 .hasMatch(),
             qPrintable(stamp.buildNumber));
    AppBuild::load();
    QCOMPARE(AppBuild::versionLabel(),
             QStringLiteral("%1 (%2)").arg(stamp.version, stamp.buildNumber));
}

QTEST_GUILESS_MAIN(TestAppBuild)
#include "test_app_build.moc"
