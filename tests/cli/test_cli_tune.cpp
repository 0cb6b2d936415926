#include "cli_on_virtual_bench.h"
#include "domain/flight_controller_tune.h"
#include "domain/json.h"
#include "support/report_file.h"

#include <QFile>
#include <QTest>

using namespace corvane;
using corvane::testing::CliOnVirtualBench;
using corvane::testing::readReportFile;

namespace {

QStringList keysOf(const Json& object)
{
    QStringList keys;
    for (const auto& [key, value] : object.items())
        keys << QString::fromStdString(key);
    return keys;
}

// A whole sweep on the virtual bench, 0 to 100 % by 5 %; the stored report's path.
QString sweptReport(CliOnVirtualBench& cli, const QStringList& settings = {})
{
    QStringList arguments{QStringLiteral("run"), QStringLiteral("sweep"), QStringLiteral("--arm"),
                          QStringLiteral("--json")};
    for (const QString& setting : settings)
        arguments << QStringLiteral("--set") << setting;
    const auto result = cli.run(arguments);
    if (result.code != 0)
        return {};
    return toQString(Json::parse(result.out.toStdString()).at("report").get<std::string>());
}

// A parameter file read back: NAME to VALUE, in the file's order.
std::vector<std::pair<QString, double>> parametersIn(const QByteArray& bytes)
{
    std::vector<std::pair<QString, double>> parameters;
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(',');
        bool ok = false;
        const double value = fields.size() == 2 ? fields[1].toDouble(&ok) : 0;
        parameters.emplace_back(ok ? QString::fromUtf8(fields[0]) : QString(), value);
    }
    return parameters;
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCliTune : public QObject {
    Q_OBJECT

private slots:
    void aFullSweepTunedAsJsonWithItsFiles();
    void anAircraftTooHeavyHasNoHover();
    void aSweepShortOfTheSpinRangeExitsOne();
};

void TestCliTune::aFullSweepTunedAsJsonWithItsFiles()
{
    CliOnVirtualBench cli;
    const QString report = sweptReport(cli);
    QVERIFY(!report.isEmpty());
    const QString param = cli.folder() + QStringLiteral("/quad.param");
    const QString px4 = cli.folder() + QStringLiteral("/quad.txt");

    const auto result =
        cli.run({QStringLiteral("tune"), report, QStringLiteral("--auw"), QStringLiteral("1200"),
                 QStringLiteral("--capacity"), QStringLiteral("1500"), QStringLiteral("--json"),
                 QStringLiteral("--ardupilot"), param, QStringLiteral("--px4"), px4});
    QVERIFY2(result.code == 0, qPrintable(result.err));
    const Json tune = Json::parse(result.out.toStdString());
    QCOMPARE(keysOf(tune),
             (QStringList{"ardupilot", "spread", "suggested", "px4", "hover", "thrustToWeight"}));
    const Json& ardupilot = tune.at("ardupilot");
    QCOMPARE(keysOf(ardupilot), (QStringList{"MOT_THST_EXPO", "MOT_SPIN_MIN", "MOT_SPIN_MAX",
                                             "MOT_PWM_MIN", "MOT_PWM_MAX", "MOT_THST_HOVER"}));
    QCOMPARE(keysOf(tune.at("suggested")), (QStringList{"MOT_SPIN_ARM", "MOT_SPIN_MIN"}));
    QCOMPARE(keysOf(tune.at("px4")), QStringList{"THR_MDL_FAC"});
    QCOMPARE(keysOf(tune.at("hover")),
             (QStringList{"thrust", "throttle", "current", "power", "efficiency", "minutes"}));

    // The same as the stored run's steps give.
    FlightControllerSettings settings;
    settings.allUpWeight = 1200;
    settings.capacity = 1500;
    const std::optional<AnalysisRun> stored = readReportFile(report);
    QVERIFY(stored);
    const FlightControllerTune expected =
        FlightControllerTune::of(SteadySteps::of(stored->samples()).steps(), settings);
    QVERIFY(expected.isValid() && expected.hover && expected.thrustModelFactor);
    QCOMPARE(expected.points.size(), size_t(21));
    QCOMPARE(ardupilot.at("MOT_THST_EXPO").get<double>(), expected.fit->roundedExpo());
    QCOMPARE(tune.at("spread").get<double>(), expected.fit->spread());
    QCOMPARE(ardupilot.at("MOT_THST_HOVER").get<double>(), *expected.hoverActuator);
    QCOMPARE(ardupilot.at("MOT_PWM_MIN").get<int>(), 1000);
    QCOMPARE(ardupilot.at("MOT_SPIN_MAX").get<double>(), 0.95);
    QCOMPARE(tune.at("px4").at("THR_MDL_FAC").get<double>(), *expected.thrustModelFactor);
    const Json& hover = tune.at("hover");
    QCOMPARE(hover.at("thrust").get<double>(), 300.0);
    QCOMPARE(hover.at("current").get<double>(), *expected.hover->current);
    // 1.5 Ah, 80 % of it, over four motors.
    QVERIFY(qFuzzyCompare(hover.at("minutes").get<double>(),
                          1.5 * 0.8 / (4 * hover.at("current").get<double>()) * 60));
    QVERIFY(tune.at("thrustToWeight").get<double>() > 1);

    // The files read back as what the JSON says, without a byte-order mark.
    const QByteArray paramBytes = contentsOf(param);
    QVERIFY(paramBytes.startsWith("MOT_THST_EXPO,"));
    const auto parameters = parametersIn(paramBytes);
    QCOMPARE(parameters.size(), size_t(6));
    for (size_t i = 0; i < parameters.size(); ++i) {
        const Json& value = ardupilot.at(parameters[i].first.toStdString());
        QCOMPARE(keysOf(ardupilot).at(qsizetype(i)), parameters[i].first);
        QCOMPARE(parameters[i].second, value.get<double>());
    }
    QCOMPARE(contentsOf(px4), QByteArray("param set THR_MDL_FAC ") +
                                  QByteArray::number(*expected.thrustModelFactor, 'f', 2) + '\n');
    QVERIFY(result.err.contains(QStringLiteral("quad.param")));
}

void TestCliTune::anAircraftTooHeavyHasNoHover()
{
    CliOnVirtualBench cli;
    const QString report = sweptReport(cli);
    QVERIFY(!report.isEmpty());
    const QString param = cli.folder() + QStringLiteral("/heavy.param");

    const auto json =
        cli.run({QStringLiteral("tune"), report, QStringLiteral("--auw"), QStringLiteral("50000"),
                 QStringLiteral("--json"), QStringLiteral("--ardupilot"), param});
    QVERIFY2(json.code == 0, qPrintable(json.err));
    const Json tune = Json::parse(json.out.toStdString());
    QVERIFY(tune.at("ardupilot").at("MOT_THST_HOVER").is_null());
    QVERIFY(tune.at("hover").is_null());
    QVERIFY(tune.at("thrustToWeight").get<double>() < 1);
    const auto parameters = parametersIn(contentsOf(param));
    QCOMPARE(parameters.size(), size_t(5));
    QCOMPARE(parameters.back().first, QStringLiteral("MOT_PWM_MAX"));

    const auto text =
        cli.run({QStringLiteral("tune"), report, QStringLiteral("--auw"), QStringLiteral("50000")});
    QCOMPARE(text.code, 0);
    QVERIFY2(text.out.contains(QStringLiteral("The motor cannot lift its share: 12500 g")),
             qPrintable(text.out));
}

void TestCliTune::aSweepShortOfTheSpinRangeExitsOne()
{
    CliOnVirtualBench cli;
    const QString report =
        sweptReport(cli, {QStringLiteral("minThrottle=20"), QStringLiteral("maxThrottle=80")});
    QVERIFY(!report.isEmpty());
    const QString param = cli.folder() + QStringLiteral("/short.param");

    const auto result = cli.run({QStringLiteral("tune"), report, QStringLiteral("--json"),
                                 QStringLiteral("--ardupilot"), param});
    QCOMPARE(result.code, 1);
    QVERIFY(result.out.isEmpty());
    QVERIFY2(result.err.contains(QStringLiteral("spin minimum (15.0 %): the lowest is 20.0 %")),
             qPrintable(result.err));
    QVERIFY2(result.err.contains(QStringLiteral("spin maximum (95.0 %): the highest is 80.0 %")),
             qPrintable(result.err));
    QVERIFY(!QFile::exists(param));

    // A spin range inside the run's throttles tunes it.
    const auto inside = cli.run({QStringLiteral("tune"), report, QStringLiteral("--spin-min"),
                                 QStringLiteral("0.2"), QStringLiteral("--spin-max"),
                                 QStringLiteral("0.8"), QStringLiteral("--json")});
    QVERIFY2(inside.code == 0, qPrintable(inside.err));
    // PX4's factor needs 95 %.
    QVERIFY(Json::parse(inside.out.toStdString()).at("px4").at("THR_MDL_FAC").is_null());
}

QTEST_GUILESS_MAIN(TestCliTune)
#include "test_cli_tune.moc"
