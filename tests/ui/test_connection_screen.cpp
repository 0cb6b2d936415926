/*
 * Runs the connection tab against a simulated radio and a simulated clock, from the scan through
 * the link to the cards that take over once a bench is connected. `Screen` sets up the air, builds
 * the tab inside a NoticeMessenger, attaches the window's questions and logs the notices. Tests
 * then act by click or key, pass time with rig.app.run(), given in milliseconds, and compare
 * texts, visibility and state. What a click changes at once is checked before the next run(), what
 * the radio or the bench has to answer after it.
 */
#include "l10n/s.h"
#include "l10n/scan_texts.h"
#include "sim/sim_radio.h"
#include "state/app_state.h"
#include "state/bench_scan.h"
#include "state/virtual_bench_choice.h"
#include "transport/nordic_uart.h"
#include "ui/controls/notice_messenger.h"
#include "ui/controls/signal_bars.h"
#include "ui/screens/connection/connected_card.h"
#include "ui/screens/connection/connection_screen.h"
#include "ui/screens/connection/device_id_card.h"
#include "ui/screens/connection/history_card.h"
#include "ui/screens/connection/link_details_card.h"
#include "ui/screens/connection/passthrough_card.h"
#include "ui/screens/connection/scan_card.h"
#include "ui/screens/connection/self_test_card.h"
#include "ui/screens/connection/sighting_tile.h"
#include "ui/screens/diagnostics/bench_verdict.h"
#include "ui/shell/question_dialog.h"
#include "ui/shell/shell_facts.h"
#include "ui/shell/window_questions.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "window_rig.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace corvane;
using corvane::testing::WindowRig;

namespace {

// The three devices that are on the rig's radio from the start: one bench, then two that are not.
// The counts in the tests include them, so crowd(radio, 2, 6) makes 3 benches of 11 devices.
const QString benchAddress = QStringLiteral("C0:72:A6:00:00:01");
const QString strapAddress = QStringLiteral("E4:11:5B:20:7C:31");
const QString beaconAddress = QStringLiteral("5D:02:9A:E1:44:0F");

// The advertised service alone makes a device a bench for the scan; the name plays no part. At one
// advertisement every 200 ms, a run of 1'000 is time enough for a new device to be heard.
std::shared_ptr<SimPeripheral> device(const QString& id, const QString& name, bool bench)
{
    auto peripheral = std::make_shared<SimPeripheral>(id);
    peripheral->setName(name);
    peripheral->setRssi(-55);
    peripheral->setAdvertisingIntervalMs(200);
    if (bench)
        peripheral->setAdvertisedServices({NordicUart::serviceUuid});
    return peripheral;
}

// Puts `benches` more benches and `others` more devices that are not benches on the air.
void crowd(SimRadio& radio, int benches, int others)
{
    // The number is padded to two digits, so 7 ends the address in 07. Benches and gadgets have
    // different prefixes and never share an id; up to 100 of each keep the two-digit form.
    for (int i = 0; i < benches; ++i)
        radio.addPeripheral(device(QStringLiteral("C0:72:A6:00:01:%1").arg(i, 2, 10, QChar('0')),
                                   QStringLiteral("Other Bench %1").arg(i), true));
    for (int i = 0; i < others; ++i)
        radio.addPeripheral(device(QStringLiteral("7A:00:00:00:00:%1").arg(i, 2, 10, QChar('0')),
                                   QStringLiteral("Gadget %1").arg(i), false));
}

// The connection tab inside a messenger, with the window's answers to the state's questions.
// The air is set up by `prepare` before the tab (and with it the scan) starts.
struct Screen {
    // `prepare` gets the rig after it is built but before the tab exists. Leave it out and the air
    // holds just the rig's own three devices.
    explicit Screen(const std::function<void(WindowRig&)>& prepare = {})
    {
        if (prepare)
            prepare(rig);
        tab = new ConnectionScreen(rig.context);
        messenger = std::make_unique<NoticeMessenger>(rig.app.clock, S::english(), tab);
        messenger->resize(1280, 900);
        messenger->show();
        // Takes the messenger by reference, so it is made after it and let go before it.
        questions = std::make_unique<WindowQuestions>(rig.app.state(), rig.language, *messenger);
        // Every notice posted, kept past its own short life on screen.
        QObject::connect(&messenger->controller(), &NoticeController::changed, messenger.get(),
                         [this] {
                             for (const Notice& notice : messenger->controller().notices()) {
                                 // A change hands over the whole list, in which notices still on
                                 // show come round again. Only ids above the last one logged are
                                 // new: with lastNotice at 3 and ids 3 and 4 on show, just 4 is
                                 // appended.
                                 if (notice.id > lastNotice) {
                                     lastNotice = notice.id;
                                     posted.append(notice.message);
                                 }
                             }
                         });
        // The first second of scanning, so the list is already filled when a test gets its Screen.
        // The notice log is connected by then and misses nothing posted meanwhile.
        rig.app.run(1'000);
    }
    ~Screen()
    {
        // Done by hand while `posted` and `lastNotice` still exist. Members are destroyed in
        // reverse order of declaration, so without this both would be gone before the messenger,
        // whose notices are written into them.
        questions.reset();
        messenger.reset();
    }

    ScanCard& scan() const { return *tab->scanCard(); }
    QStringList tileTitles() const
    {
        QStringList titles;
        for (const SightingTile* tile : scan().tiles())
            titles.append(tile->title());
        return titles;
    }
    // Looks only among the tiles now listed. nullptr therefore also means a device that was heard
    // but is not shown, such as the strap while the list holds benches only.
    SightingTile* tile(const QString& id) const
    {
        for (SightingTile* tile : scan().tiles())
            if (tile->sighting().deviceId == id)
                return tile;
        return nullptr;
    }
    QStringList notices() const { return posted; }
    // Connects to the rig's own bench as the operator would. True only if that bench is listed,
    // the link is up and the bench has reported its status within 1.5 s, so a test that goes on to
    // arm it or read its firmware version starts from a bench that has answered.
    bool connect()
    {
        SightingTile* bench = tile(benchAddress);
        if (!bench)
            return false;
        // Lays the tiles out, so the click lands on one.
        QCoreApplication::sendPostedEvents();
        QTest::mouseClick(bench, Qt::LeftButton);
        rig.app.run(1'500);
        return rig.app.state().isConnected() && rig.app.device().statusSeen();
    }
    // A settled dialog can still be a child of the messenger, so only unsettled ones count. Two
    // open questions give nullptr just as none does, which makes a test that expects one question
    // fail if it was asked twice.
    QuestionDialog* onlyQuestion() const
    {
        const QList<QuestionDialog*> open = messenger->findChildren<QuestionDialog*>();
        QList<QuestionDialog*> shown;
        for (QuestionDialog* dialog : open)
            if (!dialog->outcome().isSettled())
                shown.append(dialog);
        return shown.size() == 1 ? shown.first() : nullptr;
    }

    // Declared first, so it is destroyed last: the tab, the messenger and the questions all work
    // on its context or its state.
    WindowRig rig;
    ConnectionScreen* tab = nullptr;
    std::unique_ptr<NoticeMessenger> messenger;
    std::unique_ptr<WindowQuestions> questions;
    // The messages in the order they were posted. They stay here after the notice has left the
    // screen.
    QStringList posted;
    // Highest notice id logged so far. Starting at -1 lets an id of 0 through.
    int lastNotice = -1;
};

} // namespace

class TestConnectionScreen : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, ahead of the first test, so the fonts are in before a Screen is
    // built.
    void initTestCase() { ThemeFonts::load(); }

    void radioLine_data();
    void radioLine();
    void listsBenchesFirstAndEveryDeviceOnRequest();
    void tabFollowsTheListAsDevicesCome();
    void virtualBenchPutOnAirAndFound();
    void ageingGreysThenDrops();
    void notBenchAskedFirst_data();
    void notBenchAskedFirst();
    void connectsShowsTheLinkAndDisconnectsAskingWhileArmed();
    void keyboardStaysOnTheCardThatTakesOver();
    void deviceNumber_data();
    void deviceNumber();
    void deviceNumberLockedWhileArmed();
    void passthroughShutsTheOtherTabsUntilTurnedOff();
    void followsTheLanguage();
};

// Each row takes the silenced devices off the air and adds the crowd to what is left. The first
// keeps all three: 1 + 2 = 3 benches and 3 + 2 + 6 = 11 devices. The second leaves the strap
// alone, so there is one device and no bench, which turns the line to the warning colour.
void TestConnectionScreen::radioLine_data()
{
    QTest::addColumn<QStringList>("silenced");
    QTest::addColumn<int>("benches");
    QTest::addColumn<int>("others");
    QTest::addColumn<AdapterState>("adapter");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("bluetoothOn");
    QTest::addColumn<bool>("virtualBench");
    QTest::addColumn<QString>("linkStatus");
    // The link's line depends on the adapter and not on what was heard, so the four rows with a
    // working adapter share it.
    const QString ready = QStringLiteral("Bluetooth ready. Click a bench in the list to connect.");

    QTest::newRow("three benches among eleven")
        << QStringList{} << 2 << 6 << AdapterState::poweredOn
        << "Listening — 3 benches of 11 devices on the air." << ThemeColors::success() << false
        << false << ready;
    QTest::newRow("one device, no bench")
        << QStringList{benchAddress, beaconAddress} << 0 << 0 << AdapterState::poweredOn
        << "Listening — 1 device on the air, none of them advertising the bench service."
        << ThemeColors::warning() << false << false << ready;
    QTest::newRow("one bench alone")
        << QStringList{strapAddress, beaconAddress} << 0 << 0 << AdapterState::poweredOn
        << "Listening — 1 bench of 1 device on the air." << ThemeColors::success() << false << false
        << ready;
    QTest::newRow("nothing on the air")
        << QStringList{benchAddress, strapAddress, beaconAddress} << 0 << 0
        << AdapterState::poweredOn << "Listening — nothing on the air yet."
        << ThemeColors::warning() << false << false << ready;
    // The three adapter faults differ in what they offer. Switched off, Bluetooth can be turned on
    // or the virtual bench used instead; with no adapter there is nothing to turn on; without
    // permission neither button is shown.
    QTest::newRow("adapter off") << QStringList{} << 0 << 0 << AdapterState::poweredOff
                                 << "Bluetooth is off on this machine." << ThemeColors::danger()
                                 << true << true << "Bluetooth is off on this machine.";
    QTest::newRow("no adapter") << QStringList{} << 0 << 0 << AdapterState::unsupported
                                << "No Bluetooth adapter on this machine." << ThemeColors::danger()
                                << false << true << "No Bluetooth adapter on this machine.";
    QTest::newRow("not allowed") << QStringList{} << 0 << 0 << AdapterState::unauthorized
                                 << "This app is not allowed to use Bluetooth."
                                 << ThemeColors::danger() << false << false
                                 << "This app is not allowed to use Bluetooth.";
}

void TestConnectionScreen::radioLine()
{
    QFETCH(QStringList, silenced);
    QFETCH(int, benches);
    QFETCH(int, others);
    QFETCH(AdapterState, adapter);
    QFETCH(QString, line);
    QFETCH(QColor, colour);
    QFETCH(bool, bluetoothOn);
    QFETCH(bool, virtualBench);
    QFETCH(QString, linkStatus);

    // The air has to be final before the scan starts. A device heard even once stays in the list,
    // and in the counts, until it has aged out.
    Screen screen([&](WindowRig& rig) {
        for (const QString& id : silenced)
            rig.app.radio().removePeripheral(id);
        crowd(rig.app.radio(), benches, others);
        rig.app.radio().setAdapterState(adapter);
        // Offered only where the adapter is of no use, never merely because it could be.
        rig.app.composition().virtualBench().setPutOnAir([] {});
    });

    QCOMPARE(screen.scan().radioLine(), line);
    QCOMPARE(screen.scan().radioColour(), colour);
    // isVisible() also asks whether the parents are on show, which holds because Screen shows the
    // messenger in its constructor.
    QCOMPARE(screen.scan().bluetoothOnButton()->isVisible(), bluetoothOn);
    QCOMPARE(screen.scan().virtualBenchButton()->isVisible(), virtualBench);
    if (virtualBench)
        QCOMPARE(screen.scan().virtualBenchButton()->text(),
                 QStringLiteral("Use the virtual bench"));
    // The link's own line says the same of the adapter as the scan does.
    QCOMPARE(screen.tab->linkDetailsCard()->status(), linkStatus);
}

void TestConnectionScreen::listsBenchesFirstAndEveryDeviceOnRequest()
{
    Screen screen([](WindowRig& rig) { crowd(rig.app.radio(), 2, 6); });

    // Only the benches, in order of first sighting.
    QCOMPARE(screen.tileTitles(),
             (QStringList{"Corvane Bench #1", "Other Bench 0", "Other Bench 1"}));
    // The number on the box is what the list leaves out: 11 devices heard less 3 benches shown,
    // that is six gadgets, the strap and the beacon.
    QCheckBox* every = screen.scan().showEveryDevice();
    QCOMPARE(every->text(), QStringLiteral("Show every device (8 more)"));
    QVERIFY(every->isEnabled());

    every->setChecked(true);
    const QStringList titles = screen.tileTitles();
    QCOMPARE(titles.size(), 11);
    // Showing everything adds below the benches: the first three places stay as they were, and
    // none of the other eight is a bench.
    QCOMPARE(titles.mid(0, 3), (QStringList{"Corvane Bench #1", "Other Bench 0", "Other Bench 1"}));
    QVERIFY(titles.contains("HRM Strap 4471"));
    QVERIFY(titles.contains("Unnamed device"));
    for (const SightingTile* tile : screen.scan().tiles().mid(3))
        QVERIFY(!tile->sighting().bench);

    // A tile is reachable by keyboard and named for a screen reader.
    const SightingTile* first = screen.scan().tiles().first();
    QCOMPARE(first->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(first->accessibleName(), QStringLiteral("Corvane Bench #1"));
    QVERIFY(first->subtitle().startsWith(benchAddress + QStringLiteral(" · ")));
}

void TestConnectionScreen::tabFollowsTheListAsDevicesCome()
{
    Screen screen([](WindowRig& rig) { crowd(rig.app.radio(), 2, 0); });
    // Follows Qt's focus chain to the next widget that Tab may stop at. The chain is a ring, so
    // the walk ends at `from` again if there is no other. It goes by the focus policy alone and
    // does not ask whether a widget is visible or enabled.
    const auto nextControl = [](QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        while (next != from && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    };
    // With three tiles this checks first to second, second to third, and third to the check box
    // after the list. An empty list counts as a failure, so the check cannot pass with nothing to
    // read.
    const auto readsInOrder = [&] {
        const QList<SightingTile*> tiles = screen.scan().tiles();
        for (qsizetype i = 0; i + 1 < tiles.size(); ++i)
            if (nextControl(tiles[i]) != tiles[i + 1])
                return false;
        return !tiles.isEmpty() && nextControl(tiles.back()) == screen.scan().showEveryDevice();
    };
    QCOMPARE(screen.tileTitles().size(), 3);
    QVERIFY(readsInOrder());
    // Updates that only refresh the tiles leave the order as it is.
    screen.rig.app.run(3'000);
    QVERIFY(readsInOrder());

    // A bench that comes later gets a tile made after every other control of the window;
    // Tab still reads it in the list's order.
    screen.rig.app.radio().addPeripheral(
        device(QStringLiteral("C0:72:A6:00:02:00"), QStringLiteral("Late Bench"), true));
    screen.rig.app.run(1'000);
    QCOMPARE(screen.tileTitles().size(), 4);
    QVERIFY(screen.tileTitles().contains(QStringLiteral("Late Bench")));
    QVERIFY(readsInOrder());

    // One that goes, and the list closes up behind it.
    screen.rig.app.radio().removePeripheral(QStringLiteral("C0:72:A6:00:01:00"));
    // The tile goes only once the scan has aged the silent bench out. Time moves in steps of a
    // second until the count changes, 150 at most, so a tile that never goes fails the comparison
    // below instead of hanging the test.
    for (int step = 0; step < 150 && screen.tileTitles().size() == 4; ++step)
        screen.rig.app.run(1'000);
    QCOMPARE(screen.tileTitles().size(), 3);
    QVERIFY(readsInOrder());
}

void TestConnectionScreen::virtualBenchPutOnAirAndFound()
{
    std::shared_ptr<SimPeripheral> virtualBench =
        device(QStringLiteral("0A:0A:0A:0A:0A:0A"), QStringLiteral("Virtual Bench"), true);
    // Counts the calls. It is declared before the Screen, since the callback given to the rig
    // holds a reference to it.
    int putOnAir = 0;
    Screen screen([&](WindowRig& rig) {
        rig.app.radio().setAdapterState(AdapterState::unsupported);
        // Runs at the click, long after `prepare` has returned. The peripheral is therefore
        // captured by value, while `rig` is the Screen's own member and is still there.
        rig.app.composition().virtualBench().setPutOnAir([&rig, &putOnAir, virtualBench] {
            ++putOnAir;
            rig.app.radio().setAdapterState(AdapterState::poweredOn);
            rig.app.radio().addPeripheral(virtualBench);
        });
    });
    // Without an adapter nothing is heard, though the rig's own devices are on the radio all the
    // while.
    QVERIFY(screen.scan().tiles().isEmpty());

    QTest::mouseClick(screen.scan().virtualBenchButton(), Qt::LeftButton);
    screen.rig.app.run(1'000);

    QCOMPARE(putOnAir, 1);
    QCOMPARE(screen.tab->linkDetailsCard()->status(),
             QStringLiteral("Bluetooth ready. Click a bench in the list to connect."));
    QVERIFY(screen.rig.context.virtualBench.inUse());
    // The offer goes away as soon as the adapter works, in line with the rows of radioLine().
    QVERIFY(!screen.scan().virtualBenchButton()->isVisible());
    QVERIFY(screen.tile(QStringLiteral("0A:0A:0A:0A:0A:0A")));
    QCOMPARE(screen.scan().radioColour(), ThemeColors::success());
}

void TestConnectionScreen::ageingGreysThenDrops()
{
    Screen screen;
    screen.rig.app.run(1'000);
    SightingTile* bench = screen.tile(benchAddress);
    QVERIFY(bench);
    QVERIFY(!bench->isStale());
    QVERIFY(bench->signalBars() && bench->signalBars()->dbm().has_value());

    // Taking the device off the radio tells the scan nothing. It just hears no more from it, and
    // the tile changes by age alone: greyed by 9 s, gone by 125 s.
    screen.rig.app.radio().removePeripheral(benchAddress);
    screen.rig.app.run(1'000);
    const BenchScan& scan = screen.rig.context.scan;
    // Copied out now, as all later ages are measured from this moment and the sighting itself is
    // dropped in the end.
    const QDateTime lastHeard = scan.sightings().first().lastSeen;
    QCOMPARE(scan.sightings().first().deviceId, benchAddress);
    // Nothing advertises any more; the scan's own ageing pass moves the texts on.
    for (int step = 0; step < 200 && lastHeard.msecsTo(scan.now()) < 9'000; ++step)
        screen.rig.app.run(100);
    // Whole-number division: anything from 9'000 to 9'999 ms gives 9, so overshooting by a step
    // does no harm and overshooting by a second is caught.
    QCOMPARE(lastHeard.msecsTo(scan.now()) / 1'000, 9);

    // The tile has to be the same object, updated in place. The checks that follow read through
    // the old pointer.
    QCOMPARE(screen.tile(benchAddress), bench);
    QVERIFY(bench->isStale());
    QCOMPARE(bench->subtitle(), benchAddress + QStringLiteral(" · 9 s ago"));
    QVERIFY(bench->signalBars());
    // The bars stay but lose their reading, so an old signal strength is not shown as if it were
    // current.
    QCOMPARE(bench->signalBars()->dbm(), std::nullopt);

    // The rest of the way is reckoned from the clock: at 9.1 s after the last sighting it runs
    // 115.9 s more. The next line then checks that the scan's own time has come along.
    screen.rig.app.run(125'000 - lastHeard.msecsTo(screen.rig.app.clock.now()));
    QVERIFY(lastHeard.msecsTo(scan.now()) >= 125'000);
    QVERIFY(!screen.tile(benchAddress));
    // The strap and the beacon are the 2 left of the rig's 3. A device that has aged out leaves
    // the count as well as the list.
    QCOMPARE(screen.scan().radioLine(),
             QStringLiteral("Listening — 2 devices on the air, none of them advertising the bench "
                            "service."));
}

void TestConnectionScreen::notBenchAskedFirst_data()
{
    QTest::addColumn<bool>("connectAnyway");
    QTest::newRow("keep looking") << false;
    QTest::newRow("connect anyway") << true;
}

void TestConnectionScreen::notBenchAskedFirst()
{
    QFETCH(bool, connectAnyway);
    Screen screen;
    screen.scan().showEveryDevice()->setChecked(true);
    SightingTile* strap = screen.tile(strapAddress);
    QVERIFY(strap);

    // Return on a focused tile has to do what a click does, so the question is reached from the
    // keyboard here.
    strap->setFocus();
    QTest::keyClick(strap, Qt::Key_Return);
    QuestionDialog* question = screen.onlyQuestion();
    QVERIFY(question);
    QCOMPARE(question->title(), QStringLiteral("Not advertising a bench"));
    // Only the start and the end of the text are compared; what stands between them is left open.
    QVERIFY(question->text().startsWith(
        QStringLiteral("HRM Strap 4471 has not advertised the bench service.")));
    QVERIFY(
        question->text().endsWith(QStringLiteral("\n\nConnecting anyway will most likely answer "
                                                 "with the device's own Bluetooth profiles.")));
    QCOMPARE(question->safeButton().text(), QStringLiteral("Keep looking"));
    QCOMPARE(question->dangerButton().text(), QStringLiteral("Connect anyway"));

    // Nothing happens while the question is open.
    QVERIFY(screen.rig.context.scan.scanning());
    QCOMPARE(screen.tab->linkWork(), ConnectionScreen::LinkWork::none);

    (connectAnyway ? question->dangerButton() : question->safeButton()).click();
    if (!connectAnyway) {
        QVERIFY(screen.rig.context.scan.scanning());
        QCOMPARE(screen.tab->linkWork(), ConnectionScreen::LinkWork::none);
        // More than three times as long as connect() gives a bench to answer, so a link opened in
        // spite of the refusal would show by now.
        screen.rig.app.run(5'000);
        QVERIFY(!screen.rig.app.state().isConnected());
        QVERIFY(screen.notices().isEmpty());
        return;
    }
    // The link is being opened: the scan stops and no tile reacts.
    QCOMPARE(screen.tab->linkWork(), ConnectionScreen::LinkWork::connecting);
    QVERIFY(!screen.rig.context.scan.scanning());
    QCOMPARE(screen.tile(strapAddress)->subtitle(), QStringLiteral("Connecting…"));
    QVERIFY(!screen.scan().restartButton()->isEnabled());

    // Ample time for the attempt to run its course. What counts is the end state, not the moment
    // of failure.
    screen.rig.app.run(30'000);
    // The strap has no bench service: the link fails and the scan goes on.
    QVERIFY(!screen.rig.app.state().isConnected());
    QCOMPARE(screen.tab->linkWork(), ConnectionScreen::LinkWork::none);
    QVERIFY(screen.rig.context.scan.scanning());
    QCOMPARE(screen.notices().size(), 1);
    // The reason after the colon is not pinned down; if the check fails, the whole message is
    // printed.
    QVERIFY2(screen.notices().first().startsWith(QStringLiteral("Connection failed: ")),
             qPrintable(screen.notices().first()));
}

// Takes one bench through a whole session: nothing connected, connected, armed, a disconnect
// refused, then one agreed to. The references to the cards are kept throughout, so the same card
// must follow each change.
void TestConnectionScreen::connectsShowsTheLinkAndDisconnectsAskingWhileArmed()
{
    Screen screen;
    QVERIFY(screen.scan().isVisible());
    QCOMPARE(screen.tab->historyCard()->lines(), QStringList{"No devices connected yet."});
    QCOMPARE(screen.tab->selfTestCard()->verdict()->verdict(),
             QStringLiteral("Bench health unknown"));

    QVERIFY(screen.connect());
    QCOMPARE(screen.notices(), QStringList{"Connected to Corvane Bench #1"});
    QVERIFY(!screen.scan().isVisible());
    QVERIFY(screen.tab->connectedCard()->isVisible());
    QCOMPARE(screen.tab->connectedCard()->deviceName(), QStringLiteral("Corvane Bench #1"));
    QVERIFY(!screen.rig.context.scan.scanning());

    const LinkDetailsCard& link = *screen.tab->linkDetailsCard();
    QCOMPARE(link.status(), QStringLiteral("Connected to Corvane Bench #1"));
    QCOMPARE(link.device(), QStringLiteral("Corvane Bench #1"));
    // QVERIFY leaves the test on failure, so the optional is dereferenced below only when it holds
    // a value.
    QVERIFY(screen.rig.app.state().firmwareVersion());
    QCOMPARE(link.firmware(), *screen.rig.app.state().firmwareVersion());
    QVERIFY(link.firmware().startsWith(QStringLiteral("1.4.2")));
    // Read once, with no time passing before the comparisons, so the text and the bars are held
    // against the same reading.
    const std::optional<int> rssi = screen.rig.app.state().signalStrength();
    QVERIFY(rssi);
    QCOMPARE(link.signal(), QString::number(*rssi) + QStringLiteral(" dBm"));
    QCOMPARE(link.signalBars().dbm(), rssi);
    QCOMPARE(screen.tab->selfTestCard()->verdict()->verdict(), QStringLiteral("Bench healthy"));
    QCOMPARE(screen.tab->historyCard()->lines(), QStringList{"Corvane Bench #1"});

    // Arming is what makes Disconnect ask. On an unarmed bench it closes the link straight away,
    // as keyboardStaysOnTheCardThatTakesOver() relies on.
    QVERIFY(screen.rig.app.arm());
    QPushButton* disconnect = screen.tab->connectedCard()->disconnectButton();
    QCOMPARE(disconnect->text(), QStringLiteral("Disconnect"));
    disconnect->click();
    QuestionDialog* question = screen.onlyQuestion();
    QVERIFY(question);
    // Nothing is being closed while the operator thinks, and a second press asks nothing more.
    QCOMPARE(disconnect->text(), QStringLiteral("Disconnect"));
    disconnect->click();
    QCOMPARE(screen.onlyQuestion(), question);
    // The safe answer leaves everything as it was: link up, button ready again, scan still
    // stopped.
    question->safeButton().click();
    screen.rig.app.run(500);
    QVERIFY(screen.rig.app.state().isConnected());
    QCOMPARE(disconnect->text(), QStringLiteral("Disconnect"));
    QVERIFY(disconnect->isEnabled());
    QVERIFY(!screen.rig.context.scan.scanning());

    disconnect->click();
    question = screen.onlyQuestion();
    QVERIFY(question);
    // Agreed, the link is closed (at once on the virtual bench): the button says so
    // meanwhile, and only once the question is answered.
    QStringList whileClosing;
    AppState& state = screen.rig.app.state();
    // Closing can begin and end inside the click, so looking at the button afterwards would be too
    // late. It is read at each change of the session while the state says it is disconnecting. The
    // two flags print as 0 or 1, so one string holds the label, whether it can be pressed and
    // whether a question is open.
    QObject::connect(&state, &AppState::sessionChanged, screen.tab, [&] {
        if (state.isDisconnecting())
            whileClosing << QStringLiteral("%1 enabled=%2 asked=%3")
                                .arg(disconnect->text())
                                .arg(disconnect->isEnabled())
                                .arg(screen.onlyQuestion() != nullptr);
    });
    question->dangerButton().click();
    // Without this, an empty list would let the loop pass with nothing compared.
    QVERIFY(!whileClosing.isEmpty());
    for (const QString& shownThen : std::as_const(whileClosing))
        QCOMPARE(shownThen, QStringLiteral("Disconnecting… enabled=0 asked=0"));
    screen.rig.app.run(1'000);
    QVERIFY(!screen.rig.app.state().isConnected());
    QVERIFY(screen.scan().isVisible());
    QVERIFY(screen.rig.context.scan.scanning());
    QCOMPARE(link.status(), QStringLiteral("Device disconnected."));
    QCOMPARE(link.device(), QStringLiteral("—"));
    QCOMPARE(screen.tab->selfTestCard()->verdict()->verdict(),
             QStringLiteral("Bench health unknown"));
}

// Connecting and disconnecting from the keyboard: the card that replaces the focused one
// takes the focus, so the next key acts on what is on show rather than somewhere far away.
void TestConnectionScreen::keyboardStaysOnTheCardThatTakesOver()
{
    Screen screen;
    // A widget has the application's focus only in an active window. Until the window is active,
    // setFocus() is merely remembered and focusWidget() would not give the tile or the button.
    screen.messenger->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen.messenger.get()));
    QCoreApplication::sendPostedEvents();
    SightingTile* bench = screen.tile(benchAddress);
    QVERIFY(bench);
    bench->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bench, Qt::Key_Return);
    screen.rig.app.run(1'500);
    QVERIFY(screen.rig.app.state().isConnected());
    QPushButton* disconnect = screen.tab->connectedCard()->disconnectButton();
    QCOMPARE(QApplication::focusWidget(), disconnect);

    // Space presses the focused button. The bench is not armed, so no question comes between and
    // the link closes.
    QTest::keyClick(disconnect, Qt::Key_Space);
    screen.rig.app.run(1'000);
    QVERIFY(!screen.rig.app.state().isConnected());
    QCOMPARE(QApplication::focusWidget(), screen.scan().restartButton());
}

// `number` is what the simulated bench holds at the end, and it starts as 1. A text out of range
// or empty is refused before a question is asked; 42 passes the check and then depends on the
// answer.
void TestConnectionScreen::deviceNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<int>("number");

    QTest::newRow("300 refused") << "300" << false << false << QStringList{"ID must be 0–255"} << 1;
    QTest::newRow("empty refused") << "" << false << false << QStringList{"ID must be 0–255"} << 1;
    QTest::newRow("42 cancelled") << "42" << true << false << QStringList{} << 1;
    QTest::newRow("42 set") << "42" << true << true
                            << QStringList{"Device ID set to 42. Reconnect to apply."} << 42;
}

void TestConnectionScreen::deviceNumber()
{
    QFETCH(QString, typed);
    QFETCH(bool, asked);
    QFETCH(bool, confirm);
    QFETCH(QStringList, notices);
    QFETCH(int, number);

    Screen screen;
    QVERIFY(screen.connect());
    // Connecting has already posted a notice. Counting from here lets mid(before) compare only
    // what the card itself caused.
    const qsizetype before = screen.notices().size();
    DeviceIdCard& card = *screen.tab->deviceIdCard();
    QVERIFY(card.setButton()->isEnabled());
    QCOMPARE(card.note(), QStringLiteral("Renaming reboots the bench and drops the connection."));

    card.field()->clear();
    QTest::keyClicks(card.field(), typed);
    // The field accepts 300 as typed; the range is checked when the button is pressed.
    QCOMPARE(card.field()->text(), typed);
    card.setButton()->click();

    QuestionDialog* question = screen.onlyQuestion();
    // Holds both ways: a refused number must not ask, and a good one must.
    QCOMPARE(question != nullptr, asked);
    if (question) {
        QCOMPARE(question->title(), QStringLiteral("Change device ID?"));
        QCOMPARE(
            question->text(),
            QStringLiteral("The bench will be renamed to ID 42, reboot and drop the connection."));
        QCOMPARE(question->safeButton().text(), QStringLiteral("Cancel"));
        QCOMPARE(question->dangerButton().text(), QStringLiteral("Set ID"));
        QCOMPARE(question->dangerButton().property("tone").toString(), QStringLiteral("warning"));
        (confirm ? question->dangerButton() : question->safeButton()).click();
    }
    // Time for the bench to reboot and for the link to drop after it.
    screen.rig.app.run(3'000);
    QCOMPARE(screen.notices().mid(before), notices);
    QCOMPARE(screen.rig.app.firmware().deviceNumber(), number);
    // Sent means the bench reboots and the link drops; anything else leaves it up.
    QCOMPARE(screen.rig.app.state().isConnected(), number == 1);
}

// Takes the device number and passthrough cards through three states: no bench, connected, armed.
// In the first and the last their buttons are disabled and a note gives the reason; once
// connected, the passthrough note is empty and the other warns of the reboot.
void TestConnectionScreen::deviceNumberLockedWhileArmed()
{
    Screen screen;
    DeviceIdCard& card = *screen.tab->deviceIdCard();
    PassthroughCard& passthrough = *screen.tab->passthroughCard();
    // Nothing to rename or hand over without a bench, and the device number is not offered.
    QVERIFY(!card.setButton()->isEnabled());
    // isVisibleTo() asks whether the button would show if its card did, so the answer does not
    // hang on the card being on screen itself.
    QVERIFY(!card.setButton()->isVisibleTo(&card));
    QVERIFY(!card.field()->isVisibleTo(&card));
    QCOMPARE(card.note(), QStringLiteral("No bench on the link. Connect to one first."));
    QVERIFY(!passthrough.turnOnButton()->isEnabled());
    QCOMPARE(passthrough.blockerNote(),
             QStringLiteral("No bench on the link. Connect to one first."));

    QVERIFY(screen.connect());
    QVERIFY(card.setButton()->isEnabled());
    QVERIFY(card.setButton()->isVisibleTo(&card));
    QCOMPARE(card.note(), QStringLiteral("Renaming reboots the bench and drops the connection."));
    QVERIFY(passthrough.turnOnButton()->isEnabled());
    QVERIFY(passthrough.blockerNote().isEmpty());

    QVERIFY(screen.rig.app.arm());
    QVERIFY(!card.setButton()->isEnabled());
    QVERIFY(!card.field()->isEnabled());
    QCOMPARE(card.note(), QStringLiteral("The motor is armed. Stand it down first."));
    QVERIFY(!passthrough.turnOnButton()->isEnabled());
    QCOMPARE(passthrough.blockerNote(),
             QStringLiteral("Stand the motor down first — the analyzer goes off with the "
                            "handover."));

    // Enter in the field goes nowhere either.
    QTest::keyClick(card.field(), Qt::Key_Return);
    QVERIFY(!screen.onlyQuestion());
}

void TestConnectionScreen::passthroughShutsTheOtherTabsUntilTurnedOff()
{
    Screen screen;
    // Works on the same state as the tab, so the locks on the other tabs can be read without
    // building a shell.
    ShellFacts facts(screen.rig.app.state());
    QVERIFY(screen.connect());
    PassthroughCard& card = *screen.tab->passthroughCard();
    QCOMPARE(card.turnOnButton()->text(), QStringLiteral("Turn passthrough on"));
    QVERIFY(!facts.lockOf(AppTab::manual, AppTab::device));

    card.turnOnButton()->click();
    // Checked before time passes. The switch is under way, and the disabled button keeps it from
    // being asked for twice.
    QCOMPARE(card.turnOnButton()->text(), QStringLiteral("Turning on…"));
    QVERIFY(!card.turnOnButton()->isEnabled());
    screen.rig.app.run(500);

    QVERIFY(screen.rig.app.state().escPassthrough());
    QVERIFY(!card.turnOnButton()->isVisible());
    QVERIFY(card.turnOffButton()->isVisible());
    QVERIFY(card.onNote().startsWith(QStringLiteral("The ESC is bridged")));
    // Passthrough shuts all four of these tabs, including the manual one that was open a moment
    // ago.
    for (AppTab tab : {AppTab::profile, AppTab::manual, AppTab::program, AppTab::automatic})
        QVERIFY(facts.lockOf(tab, AppTab::device));
    // The bench's settings are held too.
    QVERIFY(!screen.tab->deviceIdCard()->setButton()->isEnabled());

    // Turning off has an in-between state too: the locks are read only after the bench has had its
    // 500 ms.
    card.turnOffButton()->click();
    QCOMPARE(card.turnOffButton()->text(), QStringLiteral("Turning off…"));
    screen.rig.app.run(500);
    QVERIFY(!screen.rig.app.state().escPassthrough());
    QVERIFY(card.turnOnButton()->isVisible());
    QVERIFY(card.turnOnButton()->isEnabled());
    QVERIFY(!facts.lockOf(AppTab::manual, AppTab::device));
    QVERIFY(screen.notices().size() == 1); // only the connection's
}

void TestConnectionScreen::followsTheLanguage()
{
    Screen screen([](WindowRig& rig) { crowd(rig.app.radio(), 2, 6); });
    // Switched on a finished tab with its list filled, so each text has to be worded anew in
    // place.
    screen.rig.language.set(S::russian());
    QCOMPARE(screen.scan().title(), S::russian().text("Connect to a Bench"));
    // The check above would also hold if the Russian text were the same as the English; this one
    // rules that out.
    QVERIFY(screen.scan().title() != QStringLiteral("Connect to a Bench"));
    QCOMPARE(screen.scan().radioLine(), S::russian().connectionScanFound(3, 11));
    // Cuts off the address before the separator and keeps the part that tells how fresh the
    // sighting is, the only one here that changes with the language. No time has passed since the
    // last run, so the age is 0.
    QCOMPARE(screen.scan().tiles().first()->subtitle().section(QStringLiteral(" · "), 1),
             sightingFreshness(S::russian(), 0));
    QCOMPARE(screen.tab->historyCard()->lines(),
             QStringList{S::russian().text("No devices connected yet.")});
    // Desktop words, in Russian too: a bench is clicked, not tapped.
    QCOMPARE(screen.tab->linkDetailsCard()->status(),
             QStringLiteral("Bluetooth готов. Щёлкните стенд в списке, чтобы подключиться."));
    QCOMPARE(screen.scan().benchesHeading(),
             QStringLiteral("ВЕЩАЮТ СЕРВИС СТЕНДА — ЩЁЛКНИТЕ, ЧТОБЫ ПОДКЛЮЧИТЬСЯ"));
}

QTEST_MAIN(TestConnectionScreen)
#include "test_connection_screen.moc"
