/*
 * Checks the text shown for three kinds of scan error in both languages; texts_data() builds the
 * rows and Qt Test runs texts() once for each.
 */
#include "l10n/scan_texts.h"

#include <QTest>

using namespace corvane;

class TestScanTexts : public QObject {
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
};

void TestScanTexts::texts_data()
{
    QTest::addColumn<ScanErrorKind>("kind");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    QTest::newRow("could not enable")
        << ScanErrorKind::couldNotEnable << "Could not turn Bluetooth on."
        << "Не удалось включить Bluetooth.";
    QTest::newRow("unavailable") << ScanErrorKind::unavailable << "Bluetooth is unavailable."
                                 << "Bluetooth недоступен.";
    // This kind has no wording of its own, so the stored message must come through unchanged in
    // both languages.
    QTest::newRow("platform") << ScanErrorKind::platform << "org.bluez.Error.NotReady"
                              << "org.bluez.Error.NotReady";
}

void TestScanTexts::texts()
{
    QFETCH(ScanErrorKind, kind);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    // Passed in with every row, so the first two rows also show that their fixed texts ignore it.
    const QString stored = QStringLiteral("org.bluez.Error.NotReady");
    QCOMPARE(scanErrorText(S::english(), kind, stored), english);
    QCOMPARE(scanErrorText(S::russian(), kind, stored), russian);
}

QTEST_GUILESS_MAIN(TestScanTexts)
#include "test_scan_texts.moc"
