/*
 * Checks the words shown for bench warnings and for the reason the bench is locked, in English and
 * Russian. Warning bits go straight to benchWarningLabel. The lock takes two steps: benchBlockOf
 * picks one block from the bench facts, and benchLockText words it in each language. Both text
 * functions answer with an empty optional when there is nothing to say, and the tables check that
 * as closely as the texts.
 */
#include "l10n/bench_texts.h"
#include "protocol/analizer_status.h"

#include <QTest>

using namespace corvane;

// Lets an optional text be a test column, so that "no label" can be expected as such and not as an
// empty string.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestBenchTexts : public QObject {
    Q_OBJECT

private slots:
    void warningLabels_data();
    void warningLabels();
    void lockReasons_data();
    void lockReasons();
};

void TestBenchTexts::warningLabels_data()
{
    // Values streamed into a row must have exactly the column's type, because QTest checks it at
    // run time.
    QTest::addColumn<quint32>("bit");
    QTest::addColumn<std::optional<QString>>("english");
    QTest::addColumn<std::optional<QString>>("russian");
    const std::optional<QString> none;
    QTest::newRow("battery low") << AnalizerStatus::WarnBatteryLow
                                 << std::optional<QString>("Battery low")
                                 << std::optional<QString>("Батарея разряжена");
    QTest::newRow("ESC overheat") << AnalizerStatus::WarnEscOverheat
                                  << std::optional<QString>("ESC overheat")
                                  << std::optional<QString>("Перегрев ESC");
    QTest::newRow("motor overheat")
        << AnalizerStatus::WarnMotorOverheat << std::optional<QString>("Motor overheat")
        << std::optional<QString>("Перегрев мотора");
    QTest::newRow("over current") << AnalizerStatus::WarnOverCurrent
                                  << std::optional<QString>("Over current")
                                  << std::optional<QString>("Превышение тока");
    QTest::newRow("over RPM") << AnalizerStatus::WarnOverRpm << std::optional<QString>("Over RPM")
                              << std::optional<QString>("Превышение оборотов");
    QTest::newRow("over thrust") << AnalizerStatus::WarnOverThrust
                                 << std::optional<QString>("Over thrust")
                                 << std::optional<QString>("Превышение тяги");
    QTest::newRow("profile slots full")
        << AnalizerStatus::WarnFullUsrCfgPrfls << std::optional<QString>("Profile slots full")
        << std::optional<QString>("Нет свободных слотов профилей");
    // This and the next row are status bits without a warning label, so the function must not
    // return a text for them.
    QTest::newRow("profile error") << AnalizerStatus::ProfileError << none << none;
    QTest::newRow("armed") << AnalizerStatus::MotorArmed << none << none;
    // A label belongs to a single bit. A mask with two warnings matches neither, so a caller has
    // to pass the bits one at a time.
    QTest::newRow("two warnings at once")
        << (AnalizerStatus::WarnBatteryLow | AnalizerStatus::WarnOverRpm) << none << none;
    // The cast is needed: a bare 0 is an int and would not fit the quint32 column.
    QTest::newRow("zero") << quint32(0) << none << none;
}

void TestBenchTexts::warningLabels()
{
    QFETCH(quint32, bit);
    QFETCH(std::optional<QString>, english);
    QFETCH(std::optional<QString>, russian);
    QCOMPARE(benchWarningLabel(S::english(), bit), english);
    QCOMPARE(benchWarningLabel(S::russian(), bit), russian);
}

void TestBenchTexts::lockReasons_data()
{
    QTest::addColumn<bool>("armed");
    QTest::addColumn<bool>("passthrough");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("ota");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    // Shared by two rows, since the firmware text is expected whenever `ota` is set, whatever else
    // is true.
    const QString firmware =
        QStringLiteral("The bench is writing its own firmware. Wait for the update to finish.");
    // Empty texts stand for "no lock"; the test turns them into an empty optional.
    QTest::newRow("nothing") << false << false << false << false << ""
                             << "";
    QTest::newRow("firmware outranks armed")
        << true << false << false << true << firmware
        << "Стенд записывает собственную прошивку. Дождитесь окончания обновления.";
    // Together with the rows below this fixes the full ranking: firmware, then passthrough, then
    // recording, then armed. A new reason needs a row against its neighbours on each side.
    QTest::newRow("everything") << true << true << true << true << firmware
                                << "Стенд записывает собственную прошивку. Дождитесь окончания "
                                   "обновления.";
    // Armed is set here too, so passthrough is shown to outrank both of the lower reasons.
    QTest::newRow("passthrough outranks recording")
        << true << true << true << false
        << "The ESC is bridged to the USB-C port. Turn the passthrough off first."
        << "ESC подключён напрямую к порту USB-C. Сначала выключите сквозной режим.";
    QTest::newRow("recording outranks armed")
        << true << false << true << false
        << "A run is recording. Stop it before changing what the bench holds."
        << "Идёт запись прогона. Остановите её, прежде чем менять данные на стенде.";
    // The lowest reason shows up only when the three others are false.
    QTest::newRow("armed") << true << false << false << false
                           << "The motor is armed. Stand it down first."
                           << "Мотор взведён. Сначала снимите его с взвода.";
}

void TestBenchTexts::lockReasons()
{
    // QFETCH finds a column by the variable's name, so these names must match the addColumn
    // strings.
    QFETCH(bool, armed);
    QFETCH(bool, passthrough);
    QFETCH(bool, recording);
    QFETCH(bool, ota);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    // Turns the table's empty string into nullopt. A lock text that came back as an empty string
    // instead of no value would therefore fail the comparison.
    const auto expect = [](const QString& text) {
        return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    };
    // The lock is the state's verdict for the settings, said in words.
    const std::optional<BenchBlock> block =
        benchBlockOf(BenchBlockFacts{.connected = true,
                                     .firmwareUploadBusy = ota,
                                     .escPassthrough = passthrough,
                                     .recording = recording,
                                     .armed = armed},
                     BenchUse::settings);
    // One block serves both languages, so the ranking is decided once and the wording cannot
    // change it.
    QCOMPARE(benchLockText(S::english(), block), expect(english));
    QCOMPARE(benchLockText(S::russian(), block), expect(russian));
}

QTEST_GUILESS_MAIN(TestBenchTexts)
#include "test_bench_texts.moc"
