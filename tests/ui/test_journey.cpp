/*
 * Takes the operator's scripted journey through the window step by step, then checks that a step
 * which cannot be done fails with a message naming it. Journey::take gives back nothing when a
 * step succeeds and the failure text when it does not, and the picture folder is compared with
 * what the steps should have left there. The failure rows first take the journey's opening step,
 * so their own step has a window to act on.
 */
#include "journey/journey.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/tab_bar.h"
#include "ui/theme/theme_style.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::testing::Journey;
using corvane::testing::JourneyStep;
using corvane::testing::operatorJourney;

class TestJourney : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theOperatorsDay();
    void aStepThatCannotBeDoneFailsWithItsName_data();
    void aStepThatCannotBeDoneFailsWithItsName();
};

void TestJourney::initTestCase()
{
    ThemeStyle::apply(*qApp);
}

void TestJourney::theOperatorsDay()
{
    // Pictures of an earlier journey would pass for this one's.
    QDir pictures(QStringLiteral(CORVANE_JOURNEY_PICTURES));
    for (const QString& old : pictures.entryList({QStringLiteral("*.png")}, QDir::Files))
        pictures.remove(old);

    Journey journey(pictures.path());
    const std::vector<JourneyStep>& steps = operatorJourney();
    // Steps are numbered from 1, so steps[0] is taken as 1. QFAIL returns from this method, so the
    // first failure ends the journey.
    for (size_t i = 0; i < steps.size(); ++i)
        if (const std::optional<QString> failure = journey.take(steps[i], int(i) + 1))
            QFAIL(qPrintable(*failure));
    for (const QString& step : journey.leftOut())
        qInfo("left out: %s", qPrintable(step));
    QVERIFY(pictures.entryList({QStringLiteral("*-failed.png")}, QDir::Files).isEmpty());
    // Each step leaves one picture unless it was left out: 12 steps with 2 left out must give 10.
    QCOMPARE(pictures.entryList({QStringLiteral("*.png")}, QDir::Files).size(),
             qsizetype(steps.size()) - journey.leftOut().size());
}

void TestJourney::aStepThatCannotBeDoneFailsWithItsName_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("failure");

    QTest::newRow("not there") << "Connection"
                               << "Arm the bench"
                               << "step try: nothing on screen reads \"Arm the bench\"";
    QTest::newRow("on a tab not shown") << "Connection"
                                        << "Arm motor"
                                        << "step try: nothing on screen reads \"Arm motor\"";
    // The same control as in the row above, now on its own tab: it is found but disabled, which
    // gives a different message.
    QTest::newRow("not usable yet") << "Direct control"
                                    << "Arm motor"
                                    << "step try: \"Arm motor\" is shown but cannot be used";
}

void TestJourney::aStepThatCannotBeDoneFailsWithItsName()
{
    QFETCH(QString, tab);
    QFETCH(QString, control);
    QFETCH(QString, failure);

    QTemporaryDir pictures;
    Journey journey(pictures.path());
    QCOMPARE(journey.take(operatorJourney().front(), 1), std::nullopt);
    // The lambda holds the fetched columns by reference, so the step must be taken before this
    // method returns.
    const JourneyStep attempt{QStringLiteral("try"), [&](Journey& j) {
                                  j.driver().click(tab, &j.rig().window().shell().rail());
                                  j.driver().click(control);
                              }};
    QCOMPARE(journey.take(attempt, 2), std::optional<QString>(failure));
    // The picture shows the window as the step left it.
    QCOMPARE(QDir(pictures.path()).entryList({QStringLiteral("*.png")}, QDir::Files),
             (QStringList{QStringLiteral("01-open.png"), QStringLiteral("02-try-failed.png")}));
}

QTEST_MAIN(TestJourney)
#include "test_journey.moc"
