#include "l10n/limit_texts.h"
#include "protocol/analizer_status.h"

#include <QTest>

using namespace corvane;

Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<MetricSeries>)

class TestLimitTexts : public QObject {
    Q_OBJECT

private slots:
    void series_data();
    void series();
    void limitTextsInBothLanguages();
    void unknownCodeHasNoText();
    void cutText_data();
    void cutText();
};

void TestLimitTexts::series_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<std::optional<MetricSeries>>("series");
    QTest::newRow("current") << "current" << std::optional(MetricSeries::current);
    QTest::newRow("rpm") << "rpm" << std::optional(MetricSeries::rpm);
    QTest::newRow("thrust") << "thrust" << std::optional(MetricSeries::thrust);
    QTest::newRow("esc_temp") << "esc_temp" << std::optional(MetricSeries::escTemp);
    QTest::newRow("motor_temp") << "motor_temp" << std::optional(MetricSeries::motorTemp);
    QTest::newRow("unknown") << "voltage" << std::optional<MetricSeries>();
    QTest::newRow("case matters") << "Current" << std::optional<MetricSeries>();
}

void TestLimitTexts::series()
{
    QFETCH(QString, code);
    QFETCH(std::optional<MetricSeries>, series);
    QCOMPARE(limitSeries(code), series);
}

void TestLimitTexts::limitTextsInBothLanguages()
{
    const QString code = QStringLiteral("esc_temp");
    QCOMPARE(limitWarningText(S::english(), code),
             std::optional<QString>("ESC temp is past the limit set for this device. Nothing has "
                                    "been stopped — the throttle is still yours."));
    QCOMPARE(limitStopText(S::english(), code),
             std::optional<QString>("Stopped: ESC temp went past the limit set for this device"));
    QCOMPARE(limitWarningText(S::russian(), code),
             std::optional<QString>("Темп. ESC: превышен предел, заданный для этого устройства. "
                                    "Ничего не остановлено — газ по-прежнему в ваших руках."));
    QCOMPARE(limitStopText(S::russian(), QStringLiteral("current")),
             std::optional<QString>(
                 "Остановлено: Ток — выход за предел, заданный для этого устройства"));
}

void TestLimitTexts::unknownCodeHasNoText()
{
    QCOMPARE(limitWarningText(S::english(), QStringLiteral("voltage")), std::nullopt);
    QCOMPARE(limitStopText(S::russian(), QString()), std::nullopt);
}

void TestLimitTexts::cutText_data()
{
    QTest::addColumn<quint32>("word");
    QTest::addColumn<std::optional<QString>>("english");
    QTest::addColumn<std::optional<QString>>("russian");
    const std::optional<QString> none;
    QTest::newRow("one bit") << AnalizerStatus::WarnOverCurrent
                             << std::optional<QString>(
                                    "Over current — the bench put the motor down itself. Arming "
                                    "again clears the warning.")
                             << std::optional<QString>(
                                    "Превышение тока — стенд сам остановил мотор. Повторный "
                                    "взвод сбрасывает предупреждение.");
    QTest::newRow("bits in bit order, others ignored")
        << (AnalizerStatus::WarnOverThrust | AnalizerStatus::WarnBatteryLow |
            AnalizerStatus::WarnFullUsrCfgPrfls | AnalizerStatus::MotorArmed)
        << std::optional<QString>("Battery low, Over thrust — the bench put the motor down "
                                  "itself. Arming again clears the warning.")
        << std::optional<QString>("Батарея разряжена, Превышение тяги — стенд сам остановил "
                                  "мотор. Повторный взвод сбрасывает предупреждение.");
    QTest::newRow("profile slots full only") << AnalizerStatus::WarnFullUsrCfgPrfls << none << none;
    QTest::newRow("nothing") << quint32(0) << none << none;
}

void TestLimitTexts::cutText()
{
    QFETCH(quint32, word);
    QFETCH(std::optional<QString>, english);
    QFETCH(std::optional<QString>, russian);
    QCOMPARE(limitCutText(S::english(), word), english);
    QCOMPARE(limitCutText(S::russian(), word), russian);
}

QTEST_GUILESS_MAIN(TestLimitTexts)
#include "test_limit_texts.moc"
