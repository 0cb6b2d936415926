/*
 * Checks which metric series are ticked for each kind of run. A kind starts from its own focus,
 * toggle flips one series, and reset brings the focus back. The tests compare the resulting lists,
 * whose order is fixed whatever the order of ticking, and count the changed signals to see that
 * only real changes are announced.
 */
#include "state/series_selection.h"

#include <QSignalSpy>
#include <QTest>

using namespace corvane;

namespace {

using M = MetricSeries;

} // namespace

// Lets both types travel in a QVariant, as the data columns and the recorded signal arguments
// require.
Q_DECLARE_METATYPE(corvane::AnalyzeMode)
Q_DECLARE_METATYPE(std::vector<corvane::MetricSeries>)

class TestSeriesSelection : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheKindsFocusInListOrder_data();
    void startsWithTheKindsFocusInListOrder();
    void toggleTakesOffAndPutsBackInListOrder();
    void kindsAreKeptApart();
    void resetRestoresTheFocusAndNotifiesOnlyOnAChange();
};

void TestSeriesSelection::startsWithTheKindsFocusInListOrder_data()
{
    QTest::addColumn<AnalyzeMode>("mode");
    QTest::addColumn<std::vector<MetricSeries>>("expected");
    QTest::newRow("manual") << AnalyzeMode::manual
                            << std::vector<MetricSeries>{M::throttle, M::current, M::thrust};
    QTest::newRow("thermal") << AnalyzeMode::thermal
                             << std::vector<MetricSeries>{M::throttle, M::escTemp, M::motorTemp};
    QTest::newRow("ir") << AnalyzeMode::ir << std::vector<MetricSeries>{M::voltage, M::current};
}

void TestSeriesSelection::startsWithTheKindsFocusInListOrder()
{
    QFETCH(AnalyzeMode, mode);
    QFETCH(std::vector<MetricSeries>, expected);
    SeriesSelection selection;
    QSignalSpy spy(&selection, &SeriesSelection::changed);
    QVERIFY(selection.of(mode) == expected);
    // Creating the entry on first look is not a change anyone has to follow.
    QCOMPARE(spy.count(), 0);
}

void TestSeriesSelection::toggleTakesOffAndPutsBackInListOrder()
{
    SeriesSelection selection;
    QSignalSpy spy(&selection, &SeriesSelection::changed);
    // Current is in the focus of manual, so the first toggle takes it off.
    selection.toggle(AnalyzeMode::manual, M::current);
    QVERIFY(
        (selection.of(AnalyzeMode::manual) == std::vector<MetricSeries>{M::throttle, M::thrust}));
    QVERIFY(!selection.contains(AnalyzeMode::manual, M::current));
    // Voltage is ticked before current returns, yet it lands between throttle and current: a
    // series goes to its fixed place, not to the end.
    selection.toggle(AnalyzeMode::manual, M::voltage);
    selection.toggle(AnalyzeMode::manual, M::current);
    QVERIFY((selection.of(AnalyzeMode::manual) ==
             std::vector<MetricSeries>{M::throttle, M::voltage, M::current, M::thrust}));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).value<AnalyzeMode>(), AnalyzeMode::manual);
}

void TestSeriesSelection::kindsAreKeptApart()
{
    SeriesSelection selection;
    selection.toggle(AnalyzeMode::sweep, M::thrust);
    // Sweep and manual start from the same focus; ticking one must not tick the other.
    QVERIFY(!selection.contains(AnalyzeMode::sweep, M::thrust));
    // Looked up only after sweep was changed, so a focus list shared between kinds would show
    // here.
    QVERIFY(selection.contains(AnalyzeMode::manual, M::thrust));
}

void TestSeriesSelection::resetRestoresTheFocusAndNotifiesOnlyOnAChange()
{
    SeriesSelection selection;
    QSignalSpy spy(&selection, &SeriesSelection::changed);
    // Nothing was toggled yet, so this reset has nothing to undo and stays silent.
    selection.reset(AnalyzeMode::kv);
    QCOMPARE(spy.count(), 0);
    selection.toggle(AnalyzeMode::kv, M::rpm);
    selection.toggle(AnalyzeMode::kv, M::power);
    selection.reset(AnalyzeMode::kv);
    // One signal for taking rpm off, one for putting power on and one for the reset that undid
    // both.
    QCOMPARE(spy.count(), 3);
    QVERIFY((selection.of(AnalyzeMode::kv) ==
             std::vector<MetricSeries>{M::throttle, M::voltage, M::rpm}));
}

QTEST_GUILESS_MAIN(TestSeriesSelection)
#include "test_series_selection.moc"
