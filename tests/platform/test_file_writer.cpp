/*
 * Checks that writing a file replaces it whole, and that a write that fails names the step it
 * failed at. With a limit on file size and with a full disk, the previous content must also
 * survive and no second file may be left in the folder. Those failures come from the system
 * itself, as does the one on a read-only file system; a writer with a set fault supplies a torn
 * and a refused write. FileWriter::verify is also called directly, on an altered file and on a
 * missing one.
 */
#include "platform/file_writer.h"
#include "support/faulty_file_writer.h"
#include "support/file_size_limit.h"
#include "support/small_file_system.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

namespace {

// Byte i is the letter at i modulo 26, so byte 27 is "b". The same size always gives the same
// bytes, which lets a test call this again for the expected content instead of keeping it. The
// array starts uninitialized, so the loop has to reach every byte.
QByteArray bytesOf(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

// A file that can't be opened gives empty bytes, just like an empty file. The callers compare with
// content that isn't empty, so a missing file still fails their check.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden files are listed as well, so that a leftover whose name starts with a dot is noticed.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestFileWriter : public QObject {
    Q_OBJECT

private slots:
    void writesWholeAndReplaces();
    void aShortWriteIsAFailureAndTheOldFileStays_data();
    void aShortWriteIsAFailureAndTheOldFileStays();
    void aTornOrAlteredFileIsCaughtByTheReadBack_data();
    void aTornOrAlteredFileIsCaughtByTheReadBack();
    void aFullDiskFailsAndLeavesTheOldFile();
    void aReadOnlyFolderFailsAtOnce();
};

void TestFileWriter::writesWholeAndReplaces()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.json"));
    QCOMPARE(FileWriter::standard().writeWhole(path, "first"), std::nullopt);
    QCOMPARE(FileWriter::standard().writeWhole(path, bytesOf(100'000)), std::nullopt);
    QCOMPARE(contentOf(path), bytesOf(100'000));
    QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("r.json")});
}

// The limit is below the size in each row, so no write can fit. The middle row misses by a single
// byte, 9'999 of 10'000.
void TestFileWriter::aShortWriteIsAFailureAndTheOldFileStays_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("size");
    // Under the write buffer, the short write shows only at the flush.
    QTest::newRow("4 KiB of a 10 KiB file") << 4096 << 10'000;
    QTest::newRow("1 byte short") << 9'999 << 10'000;
    QTest::newRow("past the buffer") << 20'000 << 200'000;
}

void TestFileWriter::aShortWriteIsAFailureAndTheOldFileStays()
{
    QFETCH(int, limit);
    QFETCH(int, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.json"));
    QCOMPARE(FileWriter::standard().writeWhole(path, "the run before"), std::nullopt);
    std::optional<FileWriteFailure> failed;
    {
        // The limit object lives for this one write. The old file is written before the block, and
        // the checks run after it.
        const FileSizeLimit full{rlim_t(limit)};
        failed = FileWriter::standard().writeWhole(path, bytesOf(size));
    }
    QVERIFY(failed);
    QCOMPARE(failed->step, FileWriteFailure::Step::write);
    QCOMPARE(failed->path, path);
    // Matches the system's message "File too large".
    QVERIFY2(failed->systemError.contains(QStringLiteral("large")), qPrintable(failed->describe()));
    QCOMPARE(contentOf(path), QByteArray("the run before"));
    QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("r.json")});
}

// The enums travel as int, which needs no meta-type declaration; the test casts the fault back.
void TestFileWriter::aTornOrAlteredFileIsCaughtByTheReadBack_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("step");
    QTest::newRow("torn") << int(FaultyFileWriter::Fault::tear)
                          << int(FileWriteFailure::Step::truncated);
    QTest::newRow("refused") << int(FaultyFileWriter::Fault::refuse)
                             << int(FileWriteFailure::Step::write);
}

void TestFileWriter::aTornOrAlteredFileIsCaughtByTheReadBack()
{
    QFETCH(int, fault);
    QFETCH(int, step);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.json"));
    FaultyFileWriter writer;
    writer.setFault(FaultyFileWriter::Fault(fault));
    const std::optional<FileWriteFailure> failed = writer.writeWhole(path, bytesOf(4096));
    QVERIFY(failed);
    QCOMPARE(int(failed->step), step);
    // Byte counts are checked for the torn write alone: half of the 4096 bytes are found.
    if (failed->step == FileWriteFailure::Step::truncated) {
        QCOMPARE(failed->foundBytes, 2048);
        QCOMPARE(failed->expectedBytes, 4096);
    }

    // Same length, one letter changed: byte 100 is "w" in the pattern and becomes "#", which the
    // pattern never contains. The size can't give this away, so verify has to compare the content.
    QFile altered(path);
    QVERIFY(altered.open(QIODevice::WriteOnly));
    altered.write(bytesOf(4096).replace(100, 1, "#"));
    altered.close();
    QCOMPARE(FileWriter::verify(path, bytesOf(4096))->step, FileWriteFailure::Step::differs);
    QCOMPARE(FileWriter::verify(dir.filePath(QStringLiteral("none")), "x")->step,
             FileWriteFailure::Step::readBack);
}

void TestFileWriter::aFullDiskFailsAndLeavesTheOldFile()
{
    SmallFileSystem disk(64 * 1024);
    if (!disk.mounted())
        QSKIP(qPrintable(disk.whyNot()));
    const QString path = disk.filePath(QStringLiteral("r.json"));
    QCOMPARE(FileWriter::standard().writeWhole(path, "the run before"), std::nullopt);
    // Filled only now, because the old file needed space to be written first.
    QVERIFY(disk.fill());
    // Small enough to sit in the buffer until the flush.
    const std::optional<FileWriteFailure> failed =
        FileWriter::standard().writeWhole(path, bytesOf(10'000));
    QVERIFY(failed);
    QCOMPARE(failed->step, FileWriteFailure::Step::write);
    QCOMPARE(failed->systemError, QStringLiteral("No space left on device"));
    QCOMPARE(contentOf(path), QByteArray("the run before"));
    // With the space given back, the folder must hold the old file alone, and the write that just
    // failed must succeed.
    disk.unfill();
    QCOMPARE(filesIn(disk.path()), QStringList{QStringLiteral("r.json")});
    QCOMPARE(FileWriter::standard().writeWhole(path, bytesOf(10'000)), std::nullopt);
}

void TestFileWriter::aReadOnlyFolderFailsAtOnce()
{
    SmallFileSystem disk;
    if (!disk.mounted())
        QSKIP(qPrintable(disk.whyNot()));
    const QString path = disk.filePath(QStringLiteral("r.json"));
    QVERIFY(disk.setReadOnly(true));
    const std::optional<FileWriteFailure> failed = FileWriter::standard().writeWhole(path, "run");
    // Made writable again before the result is checked: a failed check returns from the test at
    // once and would skip this line.
    QVERIFY(disk.setReadOnly(false));
    QVERIFY(failed);
    QCOMPARE(failed->step, FileWriteFailure::Step::open);
    QVERIFY2(failed->systemError.contains(QStringLiteral("Read-only")),
             qPrintable(failed->describe()));
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestFileWriter)
#include "test_file_writer.moc"
