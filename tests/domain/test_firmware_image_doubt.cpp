/*
 * Checks the doubts raised about a file offered as firmware, from a table of made-up files given
 * by name, size and first bytes. The _data slot fills the table, and the slot of the same name
 * runs once per row and compares the whole list of doubts. The upper size limit is a separate
 * predicate that needs only the size, so it is asked on its own, on both sides of the limit.
 */
#include "domain/firmware_image_doubt.h"

#include <QTest>

using namespace corvane;

// Lets a list of doubts travel in a QTest column. The macro must stand outside any namespace,
// hence the full name.
Q_DECLARE_METATYPE(std::vector<corvane::FirmwareImageDoubt>)

namespace {

using Doubts = std::vector<FirmwareImageDoubt>;

// The start of an image as the bench's programs begin: addresses, zeros and code bytes.
QByteArray binaryHead()
{
    QByteArray head;
    // 37 is odd, so 0, 37, 74, 111, 148 and so on runs through all 256 byte values before it
    // repeats; the very first byte is a zero.
    for (int i = 0; i < firmwareHeadBytes; ++i)
        head.append(char((i * 37) % 256));
    return head;
}

} // namespace

class TestFirmwareImageDoubt : public QObject {
    Q_OBJECT

private slots:
    void doubtsWhatDoesNotLookLikeAnImage_data();
    void doubtsWhatDoesNotLookLikeAnImage();
    void refusesUnreadWhatNoImageCanBe();
};

void TestFirmwareImageDoubt::doubtsWhatDoesNotLookLikeAnImage_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<Doubts>("doubts");

    const QByteArray text =
        QByteArray("name = bench\r\n\tversion = 1.4.3\n").repeated(200).left(firmwareHeadBytes);
    const qint64 image = 900'000;
    QTest::newRow("an image") << "bench-1.4.3.bin" << image << binaryHead() << Doubts{};
    QTest::newRow("capitals in the extension") << "BENCH.BIN" << image << binaryHead() << Doubts{};
    QTest::newRow("the smallest image")
        << "bench.bin" << smallestFirmwareBytes << binaryHead() << Doubts{};
    QTest::newRow("the largest image")
        << "bench.bin" << largestFirmwareBytes << binaryHead() << Doubts{};
    QTest::newRow("a byte under the smallest")
        << "bench.bin" << smallestFirmwareBytes - 1 << binaryHead()
        << Doubts{FirmwareImageDoubt::tooSmall};
    QTest::newRow("another extension")
        << "bench.hex" << image << binaryHead() << Doubts{FirmwareImageDoubt::notBinFile};
    // The name is the bare word with no dot, so ending in the letters "bin" is not enough.
    QTest::newRow("no extension") << "bin" << image << binaryHead()
                                  << Doubts{FirmwareImageDoubt::notBinFile};
    QTest::newRow("text") << "bench.bin" << image << text
                          << Doubts{FirmwareImageDoubt::looksLikeText};
    // In UTF-8 a Cyrillic letter takes two bytes above 127, so bytes outside ASCII must not by
    // themselves rule out text.
    QTest::newRow("Russian text") << "bench.bin" << image
                                  << QStringLiteral("Заметки к прошивке\n").toUtf8().repeated(100)
                                  << Doubts{FirmwareImageDoubt::looksLikeText};
    // One zero byte between two stretches of plain text is enough to drop the doubt.
    QTest::newRow("text with a zero byte")
        << "bench.bin" << image << text.left(100) + QByteArray(1, '\0') + text.left(100)
        << Doubts{};
    QTest::newRow("text with an escape")
        << "bench.bin" << image << QByteArray("\x1b[1mbold\x1b[0m") << Doubts{};
    // The length of 10 covers four high bytes and the six of " image"; 0xFF and 0xFE never occur
    // in UTF-8.
    QTest::newRow("high bytes that are no UTF-8")
        << "bench.bin" << image << QByteArray("\xe9\xff\xfe\x80 image", 10) << Doubts{};
    // Vectors compare element by element, so the doubts must also come in this order: name, size,
    // content.
    QTest::newRow("everything at once")
        << "notes.txt" << qint64(text.size() / 10) << text.left(text.size() / 10)
        << Doubts{FirmwareImageDoubt::notBinFile, FirmwareImageDoubt::tooSmall,
                  FirmwareImageDoubt::looksLikeText};
}

void TestFirmwareImageDoubt::doubtsWhatDoesNotLookLikeAnImage()
{
    QFETCH(QString, fileName);
    QFETCH(qint64, size);
    QFETCH(QByteArray, head);
    QFETCH(Doubts, doubts);
    QCOMPARE(firmwareImageDoubts({fileName, size, head}), doubts);
}

void TestFirmwareImageDoubt::refusesUnreadWhatNoImageCanBe()
{
    // The limit is inclusive: the largest size passes, one byte more is refused.
    QVERIFY(!isTooLargeForFirmware(largestFirmwareBytes));
    QVERIFY(isTooLargeForFirmware(largestFirmwareBytes + 1));
}

QTEST_GUILESS_MAIN(TestFirmwareImageDoubt)
#include "test_firmware_image_doubt.moc"
