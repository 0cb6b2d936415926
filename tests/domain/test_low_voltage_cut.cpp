/*
 * Plays rows of timed voltage readings into the low-voltage watch and checks the moment it first
 * reports a pack as low. The cut setting and the profile's cell count give the floor, the watch is
 * built on that floor, and it reports only once the voltage has stayed below for a full second.
 * Further rows cover the cases without a floor. The last test reads the setting from JSON, where
 * bad content falls back to the defaults.
 */
#include "domain/low_voltage_cut.h"
#include "domain/low_voltage_watch.h"

#include <cmath>
#include <optional>

#include <QList>
#include <QPointF>
#include <QTest>

using namespace corvane;

Q_DECLARE_METATYPE(LowVoltageCut)

namespace {

// Readings as (ms, volts) every 100 ms from `fromMs` up to and including `toMs`; a NaN volt
// stands for a sample that carries no voltage.
QList<QPointF> readings(qint64 fromMs, qint64 toMs, double volts)
{
    // Both ends are included, so 0 to 900 gives ten readings and a following block has to start at
    // 1000 to avoid a doubled time.
    QList<QPointF> points;
    for (qint64 at = fromMs; at <= toMs; at += 100)
        points.append(QPointF(double(at), volts));
    return points;
}

std::optional<MotorProfile> profileWithCells(int cells)
{
    // Tells no profile apart from a profile with zero cells, which is a case of its own.
    if (cells < 0)
        return std::nullopt;
    MotorProfile profile;
    profile.cells = cells;
    return profile;
}

} // namespace

class TestLowVoltageCut : public QObject {
    Q_OBJECT

private slots:
    void cutsOnlyWhenThePackStaysLow_data();
    void cutsOnlyWhenThePackStaysLow();
    void storedCutReadsBackOrFallsBack_data();
    void storedCutReadsBackOrFallsBack();
};

void TestLowVoltageCut::cutsOnlyWhenThePackStaysLow_data()
{
    QTest::addColumn<LowVoltageCut>("cut");
    // Below zero: no profile at all.
    QTest::addColumn<int>("cells");
    QTest::addColumn<QList<QPointF>>("points");
    // When the watch first says low; none when it never does.
    QTest::addColumn<std::optional<qint64>>("firesAtMs");

    const LowVoltageCut standard;
    const double nan = std::nan("");
    // 6 cells at 3.3 V: the floor is 19.8 V.
    QTest::newRow("a pack above its floor")
        << standard << 6 << readings(0, 5000, 20.4) << std::optional<qint64>();
    // The first low reading is at 1000 ms and the last at 1900 ms; the one at 2000 ms, when the
    // second would be full, is back above.
    QTest::newRow("a sag of 900 ms does not cut")
        << standard << 6
        << readings(0, 900, 20.4) + readings(1000, 1900, 19.2) + readings(2000, 4000, 20.4)
        << std::optional<qint64>();
    // Low from 1000 ms on, so the second is full at 2000 ms.
    QTest::newRow("a second below cuts")
        << standard << 6 << readings(0, 900, 20.4) + readings(1000, 3000, 19.2)
        << std::optional<qint64>(2000);
    QTest::newRow("the floor itself is not below")
        << standard << 6 << readings(0, 3000, 19.8) << std::optional<qint64>();
    // The lows from 0 to 800 ms are forgotten at 900 ms. Counting starts again at 1000 ms and
    // fires at 2000 ms, not at 1000.
    QTest::newRow("a reading back above starts the second afresh")
        << standard << 6
        << readings(0, 800, 19.2) + readings(900, 900, 20.0) + readings(1000, 3000, 19.2)
        << std::optional<qint64>(2000);
    // The gap from 500 to 800 ms neither resets nor stops the count, which began at 0 and is full
    // at 1000 ms.
    QTest::newRow("a sample without voltage does not break the hold")
        << standard << 6
        << readings(0, 400, 19.2) + readings(500, 800, nan) + readings(900, 1500, 19.2)
        << std::optional<qint64>(1000);
    QTest::newRow("an unread ESC reads zero, which is no reading")
        << standard << 6 << readings(0, 3000, 0.0) << std::optional<qint64>();
    // 5 V held for three seconds would be far below any pack's floor, but with zero cells there is
    // no floor to fall below.
    QTest::newRow("zero cells, a bench supply, never")
        << standard << 0 << readings(0, 3000, 5.0) << std::optional<qint64>();
    QTest::newRow("no profile never")
        << standard << -1 << readings(0, 3000, 5.0) << std::optional<qint64>();
    QTest::newRow("the setting off never")
        << LowVoltageCut{.on = false} << 6 << readings(0, 3000, 15.0) << std::optional<qint64>();
    // 6 × 3.5 V makes the floor 21.0 V, so 20.4 V is low from the first reading on.
    QTest::newRow("a higher setting cuts a pack the default keeps")
        << LowVoltageCut{.voltsPerCell = 3.5} << 6 << readings(0, 2000, 20.4)
        << std::optional<qint64>(1000);
    // 4 × 3.3 V is 13.2 V, just above the 13.1 V read.
    QTest::newRow("the floor follows the cell count")
        << standard << 4 << readings(0, 2000, 13.1) << std::optional<qint64>(1000);
}

void TestLowVoltageCut::cutsOnlyWhenThePackStaysLow()
{
    QFETCH(LowVoltageCut, cut);
    QFETCH(int, cells);
    QFETCH(QList<QPointF>, points);
    QFETCH(std::optional<qint64>, firesAtMs);

    LowVoltageWatch watch(cut.packFloor(profileWithCells(cells)));
    std::optional<qint64> firedAt;
    for (const QPointF& point : points) {
        // NaN only marks the gap in the table; the watch is given an empty optional.
        const std::optional<double> volts =
            std::isnan(point.y()) ? std::nullopt : std::optional(point.y());
        // take() stands first so that the watch sees every reading, even after it has fired;
        // firedAt keeps only the first time.
        if (watch.take(volts, qint64(point.x())) && !firedAt)
            firedAt = qint64(point.x());
    }
    QCOMPARE(firedAt, firesAtMs);
}

void TestLowVoltageCut::storedCutReadsBackOrFallsBack_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<LowVoltageCut>("cut");

    QTest::newRow("as written") << R"({"on":false,"voltsPerCell":3.45})"
                                << LowVoltageCut{.on = false, .voltsPerCell = 3.45};
    QTest::newRow("empty: on at 3.3") << "{}" << LowVoltageCut{};
    // A bare number is valid JSON, so it gets past the parser and fromJson must cope with it.
    QTest::newRow("not an object") << "3.3" << LowVoltageCut{};
    QTest::newRow("a switch that is no boolean") << R"({"on":"no"})" << LowVoltageCut{};
    // Values out of range are replaced by the default and not pulled to the nearest limit.
    QTest::newRow("too low a cell") << R"({"voltsPerCell":1.0})" << LowVoltageCut{};
    QTest::newRow("above a full cell") << R"({"on":true,"voltsPerCell":4.5})" << LowVoltageCut{};
}

void TestLowVoltageCut::storedCutReadsBackOrFallsBack()
{
    QFETCH(QString, json);
    QFETCH(LowVoltageCut, cut);
    const LowVoltageCut read = LowVoltageCut::fromJson(Json::parse(json.toStdString()));
    QCOMPARE(read, cut);
    // What was read, fallback included, must come back unchanged when written and read again.
    QCOMPARE(LowVoltageCut::fromJson(read.toJson()), read);
}

QTEST_GUILESS_MAIN(TestLowVoltageCut)
#include "test_low_voltage_cut.moc"
