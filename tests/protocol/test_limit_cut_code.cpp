/*
 * Checks how a word of analizer status bits is turned into the code that names the cause of a
 * bench cut, one table row per word. The word goes through limitCodeOfBenchCut, and limitCodeName
 * turns its result into the text that is compared.
 */
#include "protocol/analizer_status.h"
#include "protocol/limit_cut_code.h"

#include <QTest>

using namespace corvane;

Q_DECLARE_METATYPE(std::optional<QString>)

class TestLimitCutCode : public QObject {
    Q_OBJECT

private slots:
    void firstOverLimitBitNamesTheCode_data();
    void firstOverLimitBitNamesTheCode();
};

void TestLimitCutCode::firstOverLimitBitNamesTheCode_data()
{
    using namespace AnalizerStatus;
    QTest::addColumn<quint32>("word");
    QTest::addColumn<std::optional<QString>>("code");
    const auto code = [](const char* text) { return std::optional<QString>(text); };
    QTest::newRow("esc") << WarnEscOverheat << code("esc_temp");
    QTest::newRow("motor") << WarnMotorOverheat << code("motor_temp");
    QTest::newRow("current") << WarnOverCurrent << code("current");
    QTest::newRow("rpm") << WarnOverRpm << code("rpm");
    QTest::newRow("thrust") << WarnOverThrust << code("thrust");
    // Motor, current and thrust bits are set together and motor_temp wins, so the bit's place
    // decides, not the order in the expression.
    QTest::newRow("lowest bit first")
        << (WarnOverThrust | WarnOverCurrent | WarnMotorOverheat) << code("motor_temp");
    QTest::newRow("battery low") << WarnBatteryLow << code("voltage");
    QTest::newRow("an over-limit bit before battery low")
        << (WarnBatteryLow | WarnOverCurrent) << code("current");
    // Bits that are no limit must give an empty optional, not an empty string.
    QTest::newRow("other bits") << (WarnFullUsrCfgPrfls | MotorArmed) << std::optional<QString>();
}

void TestLimitCutCode::firstOverLimitBitNamesTheCode()
{
    QFETCH(quint32, word);
    QFETCH(std::optional<QString>, code);
    const std::optional<LimitCode> cut = limitCodeOfBenchCut(word);
    QCOMPARE(cut ? std::optional<QString>(limitCodeName(*cut)) : std::nullopt, code);
}

QTEST_GUILESS_MAIN(TestLimitCutCode)
#include "test_limit_cut_code.moc"
