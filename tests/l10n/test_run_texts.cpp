/*
 * Checks the labels given to an analysis run and to the metric series, in English and Russian, by
 * comparing whole strings for each language.
 */
#include "l10n/run_texts.h"

#include <QSet>
#include <QTest>

using namespace corvane;

class TestRunTexts : public QObject {
    Q_OBJECT

private slots:
    void deviceLabelOfARunWithoutProfile();
    void seriesLabels();
};

void TestRunTexts::deviceLabelOfARunWithoutProfile()
{
    const AnalysisRun bare(AnalyzeMode::manual, 0, std::nullopt, QString(), {}, std::nullopt);
    QCOMPARE(deviceLabel(S::english(), bare), QStringLiteral("No profile"));
    QCOMPARE(deviceLabel(S::russian(), bare), QStringLiteral("Без профиля"));
    MotorProfile profile;
    // The name ends in a blank that the label must drop: "2207 " has to come out as "2207".
    profile.name = QStringLiteral("2207 ");
    const AnalysisRun named(AnalyzeMode::manual, 0, std::nullopt, QString(), {}, profile);
    QCOMPARE(deviceLabel(S::russian(), named), QStringLiteral("2207"));
}

void TestRunTexts::seriesLabels()
{
    QCOMPARE(seriesLabel(S::english(), MetricSeries::rpm), QStringLiteral("Speed"));
    QCOMPARE(seriesLabel(S::english(), MetricSeries::escTemp), QStringLiteral("ESC temp"));
    QCOMPARE(seriesLabel(S::russian(), MetricSeries::rpm), QStringLiteral("Обороты"));
    // A set drops duplicates, so the size check after the loop catches two series sharing one
    // Russian label: eight series with one shared label would leave 7 entries.
    QSet<QString> russian;
    for (const MetricSeries series : allMetricSeries) {
        QCOMPARE(seriesLabel(S::english(), series), attributesOf(series).axisName);
        QVERIFY(seriesLabel(S::russian(), series) != seriesLabel(S::english(), series));
        russian << seriesLabel(S::russian(), series);
    }
    QCOMPARE(russian.size(), 8);
}

QTEST_GUILESS_MAIN(TestRunTexts)
#include "test_run_texts.moc"
