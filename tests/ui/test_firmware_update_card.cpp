/*
 * Drives the firmware card through its own buttons against a simulated bench and checks what both
 * sides end up with: the texts and buttons on the card, the stage of the upload, and the image the
 * bench flashed. Each test builds its own Rig, writes an image file that becomes the file picker's
 * answer, clicks to choose, answers the question, and then moves the rig's time by hand until the
 * uploader gets where the test wants it. The uploader belongs to the application state, not to the
 * card, so its stage can still be read after the card is deleted.
 */
#include "domain/firmware_image_doubt.h"
#include "l10n/s.h"
#include "protocol/manager_status.h"
#include "state/app_state.h"
#include "support/fifo_probe.h"
#include "ui/controls/action_note.h"
#include "ui/controls/elided_label.h"
#include "ui/controls/notice_messenger.h"
#include "ui/export/file_dialogs.h"
#include "ui/screens/connection/firmware_update_card.h"
#include "ui/shell/question_dialog.h"
#include "window_rig.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::testing::FifoProbe;
using corvane::testing::WindowRig;

namespace {

// Answers the file picker with a path chosen beforehand, or cancels when there is none.
struct PickingDialogs : FileDialogs {
    // Empty means the user cancelled the picker. Rig::imageFile() sets it, and a test may
    // overwrite or reset it before clicking.
    std::optional<QString> answer;
    // The filter passed to the latest open request, kept so a test can check its wording.
    QString filter;
    // Counts the requests to open a file, so a test can also prove that the picker was never
    // reached.
    int opened = 0;

    // A request to save is answered as a cancelled one.
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString&,
                                        const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> openFileName(QWidget*, const QString&, const QString& filter) override
    {
        ++opened;
        // The parameter hides the member of the same name, hence this->.
        this->filter = filter;
        return answer;
    }
};

// The constant seed gives the same bytes for the same size on each run, so a failure can be
// repeated. Random bytes also do not read as text, which keeps these images clear of the card's
// question about files that start with text.
QByteArray imageOf(qint64 size)
{
    // The buffer may start uninitialized because the loop below overwrites each byte of it.
    QByteArray image(size, Qt::Uninitialized);
    QRandomGenerator random(11);
    for (char& byte : image)
        byte = char(random.bounded(256));
    return image;
}

// The card inside a messenger on the virtual bench, with a folder for image files.
struct Rig {
    WindowRig rig;
    // A QPointer because some tests delete the card halfway: it then turns null, and later checks
    // can ask whether the card still exists. It is declared before the messenger, whose
    // initializer uses it.
    QPointer<FirmwareUpdateCard> card = new FirmwareUpdateCard(rig.context);
    NoticeMessenger messenger{rig.app.clock, S::english(), card};
    PickingDialogs dialogs;
    QTemporaryDir folder;

    Rig()
    {
        // Done in the constructor body, when dialogs, a member declared after the card, has been
        // constructed.
        card->setFileDialogs(dialogs);
        messenger.resize(800, 600);
    }
    AppState& state() { return rig.app.state(); }
    FirmwareUpdate& ota() { return rig.app.state().ota(); }

    // Writes the file and makes it the picker's next answer, so a click on the choose button after
    // this call picks it. The QFile closes when the function returns, before the card gets to read
    // the path. Empty content is allowed and leaves a file of 0 bytes.
    QString imageFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(folder.path()).filePath(name);
        QFile file(path);
        // QVERIFY returns from the calling function without a value, which does not fit a function
        // returning QString, so a failed write aborts the whole run instead.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("could not write the image file");
        dialogs.answer = path;
        return path;
    }
    QStringList notices()
    {
        QStringList texts;
        for (const Notice& notice : messenger.controller().notices())
            texts.append(notice.message);
        return texts;
    }
    // Searches the application's log for the name of the update command. Run time forward before
    // relying on a false result, or a command that goes out a little later would be missed.
    bool otaCommandSent() const
    {
        for (const LogEntry& entry : rig.app.state().logs())
            if (entry.message.contains(u"ota_update"))
                return true;
        return false;
    }
    // Moves time until the uploader leaves its busy stages, at most `limitMs`.
    void runWhileBusy(qint64 limitMs)
    {
        // Running out of time is not reported here: the loop just ends, so callers check the stage
        // afterwards. Time moves in steps of 100 ms, so the upload may have ended up to one step
        // before the return.
        for (qint64 spent = 0; ota().isBusy() && spent < limitMs; spent += 100)
            rig.app.run(100);
    }
    // Moves time until `bytes` are acknowledged and the uploader has told the card so.
    void runUntilSent(qint64 bytes)
    {
        // Also ends when the uploader stops being busy or after 600 s of rig time, so a stalled or
        // failed upload cannot hang the test. More than `bytes` may be acknowledged by then, since
        // a step of 50 ms can carry the count past the mark.
        for (qint64 spent = 0; ota().state().sent < bytes && ota().isBusy() && spent < 600'000;
             spent += 50)
            rig.app.run(50);
        // Created only after the first loop, so it counts only signals from here on. Waiting for a
        // new one means the card's texts are compared with the state right after an update, not
        // with a count that moved since the last one.
        QSignalSpy told(&ota(), &FirmwareUpdate::changed);
        // Steps of 1 ms stop close to the signal, leaving little time for the state to run ahead
        // of what the card shows.
        for (qint64 spent = 0; told.isEmpty() && ota().isBusy() && spent < 10'000; ++spent)
            rig.app.run(1);
    }
};

// "Sending · 300 KB of 1.0 MB · 5 KB/s · 2 min 3 s left"
const QRegularExpression
    sendingLine(QStringLiteral(R"(^Sending · (\d+ (?:B|KB)) of 1\.0 MB · \d+ (?:B|KB)/s · )"
                               R"(((?:\d+ min)?(?: ?\d+ s)?) left$)"));

// Turns the time left into seconds so two of them can be compared: "2 min 3 s" gives 2 * 60 + 3 =
// 123. A missing part is captured as an empty string and counts as 0, so "45 s" gives 45. Text
// that does not match gives 0 as well, so match the line against sendingLine first.
qint64 secondsOf(const QString& duration)
{
    static const QRegularExpression parts(QStringLiteral(R"(^(?:(\d+) min)? ?(?:(\d+) s)?$)"));
    const QRegularExpressionMatch match = parts.match(duration);
    return match.captured(1).toLongLong() * 60 + match.captured(2).toLongLong();
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per row.
class TestFirmwareUpdateCard : public QObject {
    Q_OBJECT

private slots:
    void writesAnImageAndTheBenchComesBackUpdated();
    void stoppingMidwayKeepsTheOldFirmware();
    void blockersCloseTheUpdate_data();
    void blockersCloseTheUpdate();
    void unusableFilesAreNotOffered_data();
    void unusableFilesAreNotOffered();
    void doubtfulFilesAskFirst_data();
    void doubtfulFilesAskFirst();
    void declinedQuestionSendsNothing_data();
    void declinedQuestionSendsNothing();
    void uploadOutlivesTheCard();
    void followsTheLanguage();
};

// Follows one upload from the first click to the reconnect. The order matters, since each block
// starts from the stage the previous one left behind.
void TestFirmwareUpdateCard::writesAnImageAndTheBenchComesBackUpdated()
{
    Rig rig;
    QVERIFY(rig.rig.app.connect());
    QCOMPARE(rig.state().firmwareVersion(), std::optional<QString>(QStringLiteral("1.4.2v")));
    // isVisibleTo(card) asks whether the widget would show if the card did, so the check does not
    // depend on the surrounding window being on screen.
    QVERIFY(rig.card->idleText()->isVisibleTo(rig.card));
    QVERIFY(!rig.card->blockerNote()->isVisibleTo(rig.card));
    // 1 << 20 is 1,048,576 bytes, exactly 1.0 MB in the card's units of 1024. sendingLine has that
    // total written into it, so another size would need another pattern.
    const QByteArray image = imageOf(1 << 20);
    rig.imageFile(QStringLiteral("bench-1.4.3.bin"), image);

    rig.card->chooseButton()->click();
    QCOMPARE(rig.dialogs.opened, 1);
    QCOMPARE(rig.dialogs.filter, QStringLiteral("Firmware image (*.bin)"));
    // The choice counts as under way until the question is answered, so the button stays locked
    // and a second picker cannot be opened behind the question.
    QCOMPARE(rig.card->chooseButton()->text(), QStringLiteral("Choosing…"));
    QVERIFY(!rig.card->chooseButton()->isEnabled());
    QuestionDialog* question = rig.card->question();
    QVERIFY(question);
    QVERIFY(question->isVisible());
    QCOMPARE(question->windowModality(), Qt::WindowModal);
    QCOMPARE(question->title(), QStringLiteral("Write new firmware?"));
    QCOMPARE(question->text(),
             QStringLiteral("bench-1.4.3.bin — 1.0 MB will be written to the bench, which then "
                            "reboots into it and drops the connection.\n\nDo not power the bench "
                            "off or walk out of range while it is writing: an image that only "
                            "half arrives leaves the bench needing a cable."));
    QCOMPARE(question->safeButton().text(), QStringLiteral("Cancel"));
    QCOMPARE(question->dangerButton().text(), QStringLiteral("Write firmware"));
    // Picking a file must not start anything: the upload begins only with the confirmation below.
    QCOMPARE(rig.ota().state().stage, OtaStage::idle);

    question->dangerButton().click();
    // No time has moved since the click, so the card has to show the opening stage at once.
    QCOMPARE(rig.ota().state().stage, OtaStage::opening);
    QVERIFY(rig.card->progressBar()->isVisibleTo(rig.card));
    QVERIFY(!rig.card->idleText()->isVisibleTo(rig.card));
    QCOMPARE(rig.card->fileLine()->text(), QStringLiteral("bench-1.4.3.bin"));
    QCOMPARE(rig.card->percentLine()->text(), QStringLiteral("0 %"));
    QCOMPARE(rig.card->progressBar()->maximum(), 0); // no value before the bench takes data
    QCOMPARE(rig.card->stageLine()->text(), QStringLiteral("Opening the update · 0 B of 1.0 MB"));
    QCOMPARE(rig.card->keepPoweredNote()->tone(), NoteTone::warning);
    QCOMPARE(rig.card->stopButton()->text(), QStringLiteral("Stop the update"));
    QVERIFY(rig.card->stopButton()->isEnabled());

    // A quarter in, and again at three quarters: the bar, the percentage and the line move.
    rig.runUntilSent(image.size() / 4);
    QCOMPARE(rig.ota().state().stage, OtaStage::sending);
    QProgressBar* bar = rig.card->progressBar();
    // The bar counts in thousandths, so a progress of 0.25 stands at 250.
    QCOMPARE(bar->maximum(), 1000);
    const int quarterValue = bar->value();
    QCOMPARE(quarterValue, qRound(rig.ota().state().progress * 1000));
    // The wait ends at or a little past 262,144 bytes, hence a range: from 250 up to, but not
    // including, 300 leaves about 52,000 bytes for what arrives during the last steps.
    QVERIFY2(quarterValue >= 250 && quarterValue < 300, qPrintable(QString::number(quarterValue)));
    QCOMPARE(rig.card->percentLine()->text(),
             QStringLiteral("%1 %").arg(qRound(rig.ota().state().progress * 100)));
    QRegularExpressionMatch quarter = sendingLine.match(rig.card->stageLine()->text());
    QVERIFY2(quarter.hasMatch(), qPrintable(rig.card->stageLine()->text()));
    // The line must quote the acknowledged bytes in rounded KB: 262,144 bytes would read as 256
    // KB.
    QCOMPARE(quarter.captured(1),
             QStringLiteral("%1 KB").arg(qRound(rig.ota().state().sent / 1024.0)));

    rig.runUntilSent(image.size() * 3 / 4);
    QVERIFY(bar->value() >= 750);
    QRegularExpressionMatch threeQuarters = sendingLine.match(rig.card->stageLine()->text());
    QVERIFY2(threeQuarters.hasMatch(), qPrintable(rig.card->stageLine()->text()));
    // Only the direction is checked. The exact estimate depends on the measured speed, but with a
    // quarter left it has to be shorter than with three quarters left.
    QVERIFY(secondsOf(threeQuarters.captured(2)) < secondsOf(quarter.captured(2)));

    rig.runWhileBusy(600'000);
    QCOMPARE(rig.ota().state().stage, OtaStage::done);
    QVERIFY(!rig.card->progressBar()->isVisibleTo(rig.card));
    QVERIFY(rig.card->doneNote()->isVisibleTo(rig.card));
    QCOMPARE(rig.card->doneNote()->tone(), NoteTone::success);
    QCOMPARE(rig.card->doneNote()->text(),
             QStringLiteral("1.0 MB written. The bench is rebooting into the new firmware — "
                            "connect to it again once it is back on the air."));
    QVERIFY(!rig.card->choosing());

    // The bench writes the image and restarts, which ends the session.
    rig.rig.app.run(3'000);
    QVERIFY(!rig.state().isConnected());
    // Compares the whole image byte for byte, so a lost, repeated or misplaced block would show.
    QCOMPARE(rig.rig.app.firmware().flashedImage(), image);
    // Dismissing the result brings the uploader back to idle. With the session gone, the card then
    // shows why no new update can start.
    rig.card->doneButton()->click();
    QCOMPARE(rig.ota().state().stage, OtaStage::idle);
    QVERIFY(rig.card->blockerNote()->isVisibleTo(rig.card));
    QCOMPARE(rig.card->blockerNote()->text(),
             QStringLiteral("No bench on the link. Connect to one first."));
    QVERIFY(!rig.card->chooseButton()->isEnabled());

    QVERIFY(rig.rig.app.connect());
    // The version is read again from the new session, so it shows that the bench really came back
    // with different firmware.
    QCOMPARE(rig.state().firmwareVersion(), std::optional<QString>(QStringLiteral("1.4.3v")));
    QVERIFY(rig.card->chooseButton()->isEnabled());
    QCOMPARE(rig.card->chooseButton()->text(), QStringLiteral("Choose firmware file…"));
    QVERIFY(!rig.card->blockerNote()->isVisibleTo(rig.card));
}

void TestFirmwareUpdateCard::stoppingMidwayKeepsTheOldFirmware()
{
    Rig rig;
    QVERIFY(rig.rig.app.connect());
    const QByteArray image = imageOf(1 << 20);
    rig.imageFile(QStringLiteral("bench.bin"), image);
    rig.card->chooseButton()->click();
    QVERIFY(rig.card->question());
    rig.card->question()->dangerButton().click();
    // A third of the image, 349,525 bytes, is far enough in for the bench to hold data and early
    // enough that the stop comes well before the end.
    rig.runUntilSent(image.size() / 3);
    QCOMPARE(rig.ota().state().stage, OtaStage::sending);

    // The stop is at once, but the bench is still told to drop what it has.
    rig.card->stopButton()->click();
    // The stop is only requested by the click. The uploader stays busy until time moves, and the
    // locked button prevents a second request meanwhile.
    QVERIFY(rig.ota().isBusy());
    QCOMPARE(rig.card->stopButton()->text(), QStringLiteral("Stopping…"));
    QVERIFY(!rig.card->stopButton()->isEnabled());
    rig.runWhileBusy(10'000);
    QCOMPARE(rig.ota().state().stage, OtaStage::failed);
    QVERIFY(rig.card->failureNote()->isVisibleTo(rig.card));
    QCOMPARE(rig.card->failureNote()->tone(), NoteTone::danger);
    QCOMPARE(rig.card->failureNote()->text(),
             QStringLiteral("Stopped before the image was written."));
    const QString sent = QStringLiteral("%1 KB").arg(qRound(rig.ota().state().sent / 1024.0));
    // The count survives the failure because the card quotes it. The limit of half the image,
    // 524,288 bytes, proves that sending ended soon after the stop at one third.
    QVERIFY(rig.ota().state().sent > 0 && rig.ota().state().sent < image.size() / 2);
    QCOMPARE(rig.card->failureText()->text(),
             QStringLiteral("Stopped after %1 of 1.0 MB. The bench does not flash an image it "
                            "did not receive whole, so it is still running the firmware it had.")
                 .arg(sent));
    QVERIFY(rig.card->tryAgainButton()->isEnabled());
    QVERIFY(rig.card->dismissButton()->isVisibleTo(rig.card));

    // Nothing flashed, no reboot: the same session on the same firmware.
    rig.rig.app.run(3'000);
    QVERIFY(rig.state().isConnected());
    QVERIFY(rig.rig.app.firmware().flashedImage().isEmpty());
    // The bench's own version has no suffix, while the connected state reports the same one as
    // "1.4.2v".
    QCOMPARE(rig.rig.app.firmware().firmwareVersion(), QStringLiteral("1.4.2"));
    // The bench must have left update mode itself; a card that merely shows the failure would not
    // prove that.
    QVERIFY((rig.rig.app.firmware().status().manager() & ManagerStatus::OtaActive) == 0);

    rig.card->dismissButton()->click();
    QCOMPARE(rig.ota().state().stage, OtaStage::idle);
    QVERIFY(rig.card->chooseButton()->isVisibleTo(rig.card));
    QVERIFY(rig.card->chooseButton()->isEnabled());
}

// The four flags say which conditions to set up, and the note is the one text the card must show
// for them.
void TestFirmwareUpdateCard::blockersCloseTheUpdate_data()
{
    QTest::addColumn<bool>("connect");
    QTest::addColumn<bool>("passthrough");
    QTest::addColumn<bool>("program");
    QTest::addColumn<bool>("arm");
    QTest::addColumn<QString>("note");

    QTest::newRow("no bench") << false << false << false << false
                              << "No bench on the link. Connect to one first.";
    QTest::newRow("ESC bridged") << true << true << false << false
                                 << "The ESC is bridged to the USB-C port. Turn the passthrough "
                                    "off before updating the firmware.";
    // Recording needs an armed motor, so two blockers hold at once here and the recording has to
    // win. The arm column stays false because the program branch of the test arms the motor
    // itself.
    QTest::newRow("program recording, motor armed by it")
        << true << false << true << false << "A run is recording. Let it finish, or stop it first.";
    QTest::newRow("motor armed") << true << false << false << true
                                 << "The motor is armed. Disarm before updating the firmware.";
}

void TestFirmwareUpdateCard::blockersCloseTheUpdate()
{
    QFETCH(bool, connect);
    QFETCH(bool, passthrough);
    QFETCH(bool, program);
    QFETCH(bool, arm);
    QFETCH(QString, note);
    Rig rig;
    // A usable file is ready as the answer, so if the card did let the choice through, the picker
    // count and the question below would reveal it.
    rig.imageFile(QStringLiteral("bench.bin"), imageOf(4096));
    if (connect) {
        QVERIFY(rig.rig.app.connect());
        // Checked before the next condition is set up, so the blocker found later comes from that
        // condition and not from the connection.
        QVERIFY(!rig.card->blocker());
    }
    if (passthrough) {
        // The probe keeps the started task while time moves, and then tells whether it succeeded
        // within 300 ms.
        testing::TaskProbe<void> starting(rig.state().startEscPassthrough());
        rig.rig.app.run(300);
        QVERIFY2(starting.succeeded(), qPrintable(starting.error()));
    }
    if (program) {
        QVERIFY(rig.rig.app.arm());
        rig.state().startCurrentProcedure();
        rig.rig.app.run(300);
        QVERIFY(rig.state().analyzing());
    }
    if (arm)
        QVERIFY(rig.rig.app.arm());

    QCOMPARE(rig.card->blocker(), std::optional<QString>(note));
    QVERIFY(rig.card->blockerNote()->isVisibleTo(rig.card));
    QCOMPARE(rig.card->blockerNote()->text(), note);
    QVERIFY(!rig.card->chooseButton()->isEnabled());
    // Called directly because a click on a disabled button does nothing: the method has to refuse
    // by itself, not rely on the button.
    rig.card->choose();
    QCOMPARE(rig.dialogs.opened, 0);
    QVERIFY(!rig.card->question());
}

void TestFirmwareUpdateCard::unusableFilesAreNotOffered_data()
{
    // A keyword for the kind of file to prepare. A value the test does not know, such as
    // /dev/zero, is taken as the path itself.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("notice");
    QTest::newRow("empty file") << "empty"
                                << "blank.bin is empty.";
    QTest::newRow("file gone") << "gone"
                               << "Could not read the file: No such file or directory";
    // Opened, a pipe held the window until something wrote to it.
    QTest::newRow("named pipe") << "pipe"
                                << "pipe.bin is a named pipe, not a file, so it was not opened.";
    // Read, it would never end.
    QTest::newRow("device") << "/dev/zero"
                            << "zero is a device, not a file, so it was not opened.";
    QTest::newRow("folder") << "folder"
                            << "images.bin is a folder, not a file, so it was not opened.";
    QTest::newRow("larger than any image")
        << "huge"
        << "huge.bin is 17.0 MB, far larger than a firmware image can be (at most 16.0 MB), so it "
           "was not read.";
}

void TestFirmwareUpdateCard::unusableFilesAreNotOffered()
{
    QFETCH(QString, file);
    QFETCH(QString, notice);
    Rig rig;
    QVERIFY(rig.rig.app.connect());
    const QDir folder(rig.folder.path());
    // Made for each row, not just for the pipe row, so the last check can run without a condition.
    // Declared after the rig, it is destroyed before the temporary folder is removed.
    const FifoProbe pipe(folder.filePath(QStringLiteral("pipe.bin")));
    QVERIFY(pipe.isReady());
    if (file == u"empty") {
        rig.imageFile(QStringLiteral("blank.bin"), {});
    } else if (file == u"gone") {
        // The file is created and removed again, which leaves the picker's answer pointing at a
        // path that no longer exists.
        QVERIFY(QFile::remove(rig.imageFile(QStringLiteral("blank.bin"), {})));
    } else if (file == u"pipe") {
        rig.dialogs.answer = pipe.path();
    } else if (file == u"folder") {
        QVERIFY(folder.mkdir(QStringLiteral("images.bin")));
        rig.dialogs.answer = folder.filePath(QStringLiteral("images.bin"));
    } else if (file == u"huge") {
        // Sparse: as large as it claims without taking the disk space.
        QFile huge(rig.imageFile(QStringLiteral("huge.bin"), {}));
        // 17 * 1024 * 1024 bytes show as 17.0 MB, just over the limit of 16.0 MB named in the
        // notice. resize() works on the path, so the file need not be open.
        QVERIFY(huge.resize(17 * 1024 * 1024));
    } else {
        rig.dialogs.answer = file;
    }

    rig.card->chooseButton()->click();
    QCOMPARE(rig.dialogs.opened, 1);
    // Compares the full list, so a second notice for the same file fails as well.
    QCOMPARE(rig.notices(), QStringList{notice});
    QCOMPARE(rig.messenger.controller().notices().front().tone, NoteTone::danger);
    QVERIFY(!rig.card->question());
    // A refused file has to end the choice completely, or the button would stay locked and the
    // user could not pick another one.
    QVERIFY(!rig.card->choosing());
    QVERIFY(rig.card->chooseButton()->isEnabled());
    QCOMPARE(rig.card->chooseButton()->text(), QStringLiteral("Choose firmware file…"));
    // Gives a wrongly started upload time to show up in the stage and in the log.
    rig.rig.app.run(500);
    QCOMPARE(rig.ota().state().stage, OtaStage::idle);
    QVERIFY(!rig.otaCommandSent());
    QVERIFY(!pipe.wasOpened());
}

void TestFirmwareUpdateCard::doubtfulFilesAskFirst_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("doubts");
    QTest::addColumn<bool>("writeAnyway");

    const QByteArray text = QByteArray("Release notes of the bench firmware.\n").repeated(200);
    // Cut inside a character where the check stops reading.
    const QByteArray russian = "#" + QStringLiteral("Прошивка стенда. ").toUtf8().repeated(300);
    // Cyrillic letters take two bytes in UTF-8, and the second has the form 10xxxxxx, which the
    // mask tests. The single "#" in front shifts the text by one byte to put such a byte at the
    // cut. If firmwareHeadBytes changes, this check fails and the text needs a new offset.
    QVERIFY(russian.size() > firmwareHeadBytes &&
            (russian[firmwareHeadBytes] & 0xC0) == 0x80); // the cut is inside a character
    // The only row that goes on to write, so it also proves that a doubt is a question and not a
    // refusal.
    QTest::newRow("not a .bin file")
        << "bench.hex" << imageOf(8192)
        << QStringList{"bench.hex does not end in .bin, as the bench's images do."} << true;
    QTest::newRow("smaller than any firmware")
        << "tiny.bin" << imageOf(1000)
        << QStringList{"At 1000 B it is smaller than any firmware that runs the bench."} << false;
    // The text is 37 bytes repeated 200 times, 7,400 in all, which is large enough to raise no
    // doubt about its size.
    QTest::newRow("text") << "notes.bin" << text
                          << QStringList{"It starts with text, while a firmware image is binary."}
                          << false;
    QTest::newRow("text in Russian")
        << "notes.bin" << russian
        << QStringList{"It starts with text, while a firmware image is binary."} << false;
    // Fixes the order in which doubts are listed: name, size, content.
    QTest::newRow("all three") << "readme.txt" << text.left(100)
                               << QStringList{"readme.txt does not end in .bin, as the bench's "
                                              "images do.",
                                              "At 100 B it is smaller than any firmware that "
                                              "runs the bench.",
                                              "It starts with text, while a firmware image is "
                                              "binary."}
                               << false;
}

void TestFirmwareUpdateCard::doubtfulFilesAskFirst()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, doubts);
    QFETCH(bool, writeAnyway);
    Rig rig;
    QVERIFY(rig.rig.app.connect());
    rig.imageFile(name, content);

    rig.card->chooseButton()->click();
    QuestionDialog* question = rig.card->question();
    QVERIFY(question);
    QCOMPARE(question->title(), QStringLiteral("This does not look like a firmware image"));
    const QStringList paragraphs = question->text().split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.mid(0, doubts.size()), doubts);
    // The two extra paragraphs are those of the ordinary question: what will be written, and the
    // warning about power. With three doubts that makes five.
    QCOMPARE(paragraphs.size(), doubts.size() + 2);
    QVERIFY(paragraphs[doubts.size()].startsWith(name + QStringLiteral(" — ")));
    QCOMPARE(question->dangerButton().text(), QStringLiteral("Write it anyway"));
    QCOMPARE(question->dangerButton().property("tone").toString(), QStringLiteral("danger"));
    QCOMPARE(rig.ota().state().stage, OtaStage::idle);

    if (!writeAnyway) {
        question->safeButton().click();
        // Lets time pass after the refusal, so a command sent late would still be caught.
        rig.rig.app.run(1'000);
        QCOMPARE(rig.ota().state().stage, OtaStage::idle);
        QVERIFY(!rig.otaCommandSent());
        return;
    }
    question->dangerButton().click();
    rig.runWhileBusy(600'000);
    QCOMPARE(rig.ota().state().stage, OtaStage::done);
    rig.rig.app.run(3'000);
    QCOMPARE(rig.rig.app.firmware().flashedImage(), content);
}

void TestFirmwareUpdateCard::declinedQuestionSendsNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("closed") << "close";
    QTest::newRow("card goes while asking") << "card goes";
    QTest::newRow("no file chosen") << "no file";
    // Confirmed, but the motor was armed while the question was open.
    QTest::newRow("armed while asking") << "armed";
}

void TestFirmwareUpdateCard::declinedQuestionSendsNothing()
{
    QFETCH(QString, how);
    Rig rig;
    QVERIFY(rig.rig.app.connect());
    rig.imageFile(QStringLiteral("bench.bin"), imageOf(8192));
    // Without an answer the picker behaves as if it had been cancelled.
    if (how == u"no file")
        rig.dialogs.answer.reset();

    rig.card->chooseButton()->click();
    QCOMPARE(rig.dialogs.opened, 1);
    // Held in a QPointer so the test can see the dialog being deleted, whether by its own closing
    // or along with the card.
    const QPointer<QuestionDialog> question = rig.card->question();
    QCOMPARE(bool(question), how != u"no file");
    if (how == u"cancel")
        question->safeButton().click();
    else if (how == u"close")
        question->reject();
    else if (how == u"card goes")
        delete rig.card.data();
    else if (how == u"armed") {
        // The motor is armed after the question opened, so the check made when choosing the file
        // is out of date. The card has to look for blockers again on confirmation.
        QVERIFY(rig.rig.app.arm());
        question->dangerButton().click();
    }
    rig.rig.app.run(1'000);
    // Objects given to deleteLater() go only when their deferred delete event is delivered. No
    // event loop runs here to do that, so it is forced before checking that the dialog is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(!question);
    QCOMPARE(rig.ota().state().stage, OtaStage::idle);
    QVERIFY(!rig.otaCommandSent());
    QVERIFY((rig.rig.app.firmware().status().manager() & ManagerStatus::OtaActive) == 0);
    if (rig.card) {
        QVERIFY(!rig.card->choosing());
        // In the "armed" row the motor is still armed, so the button stays disabled for that
        // reason. In the other rows where the card is left, it must be usable again.
        QCOMPARE(rig.card->chooseButton()->isEnabled(), how != u"armed");
    }
}

void TestFirmwareUpdateCard::uploadOutlivesTheCard()
{
    Rig rig;
    QVERIFY(rig.rig.app.connect());
    const QByteArray image = imageOf(40'000);
    rig.imageFile(QStringLiteral("bench.bin"), image);
    rig.card->chooseButton()->click();
    rig.card->question()->dangerButton().click();
    // A quarter of the 40,000 bytes, so the upload still has work to do when the card goes.
    rig.runUntilSent(10'000);

    // The screen goes mid-upload; the state's upload goes on and ends without the card.
    delete rig.card.data();
    rig.runWhileBusy(60'000);
    QCOMPARE(rig.ota().state().stage, OtaStage::done);
    rig.rig.app.run(3'000);
    QCOMPARE(rig.rig.app.firmware().flashedImage(), image);
}

void TestFirmwareUpdateCard::followsTheLanguage()
{
    Rig rig;
    QVERIFY(rig.rig.app.connect());
    rig.imageFile(QStringLiteral("bench.bin"), imageOf(300'000));
    rig.card->chooseButton()->click();
    rig.card->question()->dangerButton().click();
    rig.runUntilSent(100'000);

    // Changed in the middle of sending, with no time moved before the checks: the card must
    // retranslate the texts it already shows and not wait for the next progress signal.
    rig.rig.language.set(S::russian());
    QCOMPARE(rig.card->title(), QStringLiteral("Обновление прошивки"));
    QVERIFY2(rig.card->stageLine()->text().startsWith(u"Передача · "),
             qPrintable(rig.card->stageLine()->text()));
    // 300,000 / 1024 is 292.97, shown as 293. The unit has to be translated along with the words.
    QVERIFY(rig.card->stageLine()->text().contains(u" из 293 КБ · "));
    QCOMPARE(rig.card->stopButton()->text(), QStringLiteral("Остановить обновление"));

    // The result appears only after the switch, so this covers texts first filled in under the new
    // language.
    rig.runWhileBusy(600'000);
    QCOMPARE(rig.card->doneButton()->text(), QStringLiteral("Готово"));
    QVERIFY(rig.card->doneNote()->text().startsWith(u"Записано: 293 КБ."));
}

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestFirmwareUpdateCard)
#include "test_firmware_update_card.moc"
