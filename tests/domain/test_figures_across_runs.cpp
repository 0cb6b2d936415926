/*
 * Checks figuresAcrossRuns, which lines up the figures of several runs by key and compares every
 * later run with the first, the baseline. The result has one row for each key, and a row holds one
 * FigureDelta for each run after the baseline. The tests look at the order of the rows, the change
 * and verdict of each pair, and what stands in for a figure that a run lacks.
 */
#include "domain/figures_across_runs.h"

#include <QTest>

using namespace corvane;

namespace {

// The key doubles as the label, and more counts as better, so a rise must be judged better and a
// fall worse.
RunFigure grams(const QString& key, double value)
{
    return RunFigure{.key = key,
                     .label = key,
                     .display = QString::number(value) + QStringLiteral(" g"),
                     .number = QString::number(value),
                     .value = value,
                     .unit = Unit::gram,
                     .trend = FigureTrend::higherIsBetter};
}

QStringList keysOf(const std::vector<FigureAcrossRuns>& rows)
{
    QStringList keys;
    // The key is read from the first delta, so this needs rows that hold at least one, which means
    // two runs or more.
    for (const FigureAcrossRuns& row : rows)
        keys << row.againstBaseline.front().key;
    return keys;
}

} // namespace

class TestFiguresAcrossRuns : public QObject {
    Q_OBJECT

private slots:
    void baselinesFiguresComeFirst();
    void aMissingFigureReadsAsADash();
    void aRunAloneComparesNothing();
};

void TestFiguresAcrossRuns::baselinesFiguresComeFirst()
{
    // The third run lists "late" before "extra", yet "extra" comes first in the result because the
    // second run already brought it in.
    const std::vector<FigureAcrossRuns> rows =
        figuresAcrossRuns({{grams("peak", 100), grams("mean", 50)},
                           {grams("extra", 3), grams("peak", 110)},
                           {grams("mean", 40), grams("late", 7), grams("extra", 4)}});
    QCOMPARE(keysOf(rows), (QStringList{"peak", "mean", "extra", "late"}));
    for (const FigureAcrossRuns& row : rows)
        QCOMPARE(row.againstBaseline.size(), size_t(2));
    // Index 0 is the second run, as the baseline has no entry of its own: 110 - 100 = 10.
    const FigureDelta& peakOfSecond = rows[0].againstBaseline[0];
    QCOMPARE(peakOfSecond.change(), std::optional(10.0));
    QCOMPARE(peakOfSecond.verdict(), DeltaVerdict::better);
    // Mean in the third run, at index 1: 40 - 50 = -10.
    QCOMPARE(rows[1].againstBaseline[1].change(), std::optional(-10.0));
    QCOMPARE(rows[1].againstBaseline[1].verdict(), DeltaVerdict::worse);
}

void TestFiguresAcrossRuns::aMissingFigureReadsAsADash()
{
    // The run in the middle has no figures at all but must keep its place, or the third run's
    // deltas would move to index 0.
    const std::vector<FigureAcrossRuns> rows =
        figuresAcrossRuns({{grams("peak", 100)}, {}, {grams("late", 7)}});
    QCOMPARE(keysOf(rows), (QStringList{"peak", "late"}));
    const FigureDelta& peakOfSecond = rows[0].againstBaseline[0];
    QCOMPARE(peakOfSecond.displayA, QStringLiteral("100 g"));
    QCOMPARE(peakOfSecond.displayB, QStringLiteral("—"));
    // With one side missing there is nothing to judge, so the verdict is neither better nor worse.
    QCOMPARE(peakOfSecond.verdict(), DeltaVerdict::unknown);
    // Only the third run has it: the baseline and the second read a dash, and the row keeps
    // the third's label and unit.
    const FigureDelta& lateOfThird = rows[1].againstBaseline[1];
    QCOMPARE(lateOfThird.displayA, QStringLiteral("—"));
    // The dash is only for display. The value itself stays empty, so it can't be mistaken for a
    // zero.
    QCOMPARE(lateOfThird.valueA, std::nullopt);
    QCOMPARE(lateOfThird.displayB, QStringLiteral("7 g"));
    QCOMPARE(lateOfThird.unit, Unit::gram);
    QCOMPARE(rows[1].againstBaseline[0].displayB, QStringLiteral("—"));
    // Neither side of this delta has the figure, so its label can only come from the third run.
    QCOMPARE(rows[1].againstBaseline[0].label, QStringLiteral("late"));
}

void TestFiguresAcrossRuns::aRunAloneComparesNothing()
{
    QVERIFY(figuresAcrossRuns({{grams("peak", 100)}}).empty());
}

QTEST_GUILESS_MAIN(TestFiguresAcrossRuns)
#include "test_figures_across_runs.moc"
