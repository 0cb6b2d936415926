/*
 * Pins the texts shown around a firmware upload: sizes, durations, rate, time left, percentage,
 * file filter and confirmation. Sizes and durations run from tables whose rows sit on the borders
 * between units, each checked in both languages. The last test covers the texts built on top of
 * them, one or two values each.
 */
#include "l10n/firmware_texts.h"

#include <QTest>

using namespace corvane;

class TestFirmwareTexts : public QObject {
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void durations_data();
    void durations();
    void progressPieces();
};

void TestFirmwareTexts::sizes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    QTest::newRow("nothing") << qint64(0) << "0 B"
                             << "0 Б";
    QTest::newRow("last byte count") << qint64(1023) << "1023 B"
                                     << "1023 Б";
    QTest::newRow("one kilobyte") << qint64(1024) << "1 KB"
                                  << "1 КБ";
    // 2560 / 1024 is exactly 2.5 and must give 3; rounding halves to the even number would give 2.
    QTest::newRow("half a kilobyte rounds away") << qint64(2560) << "3 KB"
                                                 << "3 КБ";
    // The unit is chosen from the byte count before rounding. One byte short of a megabyte is
    // still counted in kilobytes, and 1023.999 then rounds to 1024 instead of turning into 1.0 MB.
    QTest::newRow("last kilobyte count rounds up") << qint64(1'048'575) << "1024 KB"
                                                   << "1024 КБ";
    QTest::newRow("one megabyte") << qint64(1'048'576) << "1.0 MB"
                                  << "1.0 МБ";
    QTest::newRow("one and a half megabytes") << qint64(1'572'864) << "1.5 MB"
                                              << "1.5 МБ";
    // 1,059,062 / 1,048,576 is about 1.01, which one decimal shows as 1.0.
    QTest::newRow("a hundredth rounds to a tenth") << qint64(1'059'062) << "1.0 MB"
                                                   << "1.0 МБ";
}

void TestFirmwareTexts::sizes()
{
    QFETCH(qint64, bytes);
    // QTEST compares the result with the named column of the current row, so these names must
    // match those given to addColumn.
    QTEST(firmwareSize(S::english(), bytes), "english");
    QTEST(firmwareSize(S::russian(), bytes), "russian");
}

void TestFirmwareTexts::durations_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    QTest::newRow("none") << qint64(0) << "0 s"
                          << "0 с";
    QTest::newRow("under a minute") << qint64(59) << "59 s"
                                    << "59 с";
    // A remainder of zero seconds is left out, while 125 s below splits into 2 × 60 + 5 and shows
    // both parts.
    QTest::newRow("whole minute") << qint64(60) << "1 min"
                                  << "1 мин";
    QTest::newRow("minutes and seconds") << qint64(125) << "2 min 5 s"
                                         << "2 мин 5 с";
    // There is no hour unit here: 3600 / 60 is written as 60 min.
    QTest::newRow("an hour stays in minutes") << qint64(3600) << "60 min"
                                              << "60 мин";
}

void TestFirmwareTexts::durations()
{
    QFETCH(qint64, seconds);
    QTEST(firmwareDuration(S::english(), seconds), "english");
    QTEST(firmwareDuration(S::russian(), seconds), "russian");
}

void TestFirmwareTexts::progressPieces()
{
    // The rate is rounded to whole bytes before it becomes a size.
    QCOMPARE(firmwareRate(S::english(), 1023.6), QStringLiteral("1 KB/s"));
    // 1023.4 rounds down to 1023 and stays in bytes, where 1023.6 above rounds to 1024 and reaches
    // the first kilobyte.
    QCOMPARE(firmwareRate(S::english(), 1023.4), QStringLiteral("1023 B/s"));
    QCOMPARE(firmwareRate(S::russian(), 5120.0), QStringLiteral("5 КБ/с"));
    QCOMPARE(firmwareTimeLeft(S::russian(), 75), QStringLiteral("осталось 1 мин 15 с"));
    // The argument is a fraction of one, not a percentage: 0.426 is 42.6 %, shown as 43.
    QCOMPARE(firmwarePercent(S::english(), 0.426), QStringLiteral("43 %"));
    // Each of the two sizes picks its own unit, so bytes can stand next to megabytes.
    QCOMPARE(firmwareSentOf(S::russian(), 600, 1'048'576), QStringLiteral("600 Б из 1.0 МБ"));
    QCOMPARE(firmwareFileFilter(S::russian()), QStringLiteral("Образ прошивки (*.bin)"));
    QCOMPARE(firmwareConfirmText(S::english(), QStringLiteral("bench.bin"), 2048),
             QStringLiteral("bench.bin — 2 KB will be written to the bench, which then reboots "
                            "into it and drops the connection."));
}

QTEST_GUILESS_MAIN(TestFirmwareTexts)
#include "test_firmware_texts.moc"
