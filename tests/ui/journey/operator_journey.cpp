#include "journey.h"
#include "protocol/bench_status.h"
#include "sim/bench_firmware.h"
#include "ui/screens/connection/scan_card.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/app_tab.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/tab_bar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace corvane::testing {

namespace {

const QString benchName = QStringLiteral("Corvane Bench #1");
// Long enough for the hold to fill, short of a second one.
constexpr qint64 holdMs = 1'300;
// The sweep the operator sets up: 0 to 60 % in steps of 10, two seconds each.
constexpr qint64 sweepLimitMs = 60'000;

AppShell& shell(Journey& j)
{
    return j.rig().window().shell();
}

QWidget* screen(Journey& j, AppTab tab)
{
    return shell(j).screen(tab);
}

// The page over the shell: a report, a comparison, or the shell itself.
QWidget* page(Journey& j)
{
    return j.rig().window().pages().top();
}

void goToTab(Journey& j, const QString& label)
{
    j.driver().click(label, &shell(j).rail());
}

BenchFirmware& bench(Journey& j)
{
    return j.rig().app().firmware();
}

bool benchArmed(Journey& j)
{
    return bench(j).motor().isArmed();
}

void waitForBenchArmed(Journey& j, bool armed, const QString& what)
{
    Journey::expect(j.driver().waitUntil([&] { return benchArmed(j) == armed; }, 3'000), what);
}

// Something on screen (within `where`, when given) reads `text`.
void see(Journey& j, const QString& text, const QWidget* where = nullptr)
{
    Journey::expect(j.driver().isShowing(text, where),
                    QStringLiteral("nothing on screen reads \"%1\"").arg(text));
}

QByteArray head(const QString& path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(bytes);
}

// --- the steps --------------------------------------------------------------------------------

void open(Journey& j)
{
    CorvaneApp& window = j.rig().window();
    window.show();
    Journey::expect(QTest::qWaitForWindowExposed(&window),
                    QStringLiteral("the window never showed"));
    // The operator's screen is larger than the offscreen one; the window is made to fit it.
    window.resize(1280, 800);
    j.driver().wait(500);
    Journey::expect(window.windowTitle() == QStringLiteral("Corvane Motor Test Bench"),
                    QStringLiteral("the title reads \"%1\"").arg(window.windowTitle()));
    see(j, QStringLiteral("No Bluetooth adapter on this machine."));
}

void chooseVirtualBench(Journey& j)
{
    j.driver().click(QStringLiteral("Use the virtual bench"));
    Journey::expect(j.rig().benchOnAir(),
                    QStringLiteral("the virtual bench did not go on the air"));
    j.driver().waitForText(benchName, 3'000);
}

void connectToBench(Journey& j)
{
    j.driver().click(benchName, screen(j, AppTab::device));
    j.driver().waitForText(QStringLiteral("Disconnect"), 5'000);
    see(j, QStringLiteral("Connected to ") + benchName, screen(j, AppTab::device));
    // Until the Profiles tab can choose one, the bench's own active profile is the one used;
    // the status bar names it once the bench has said which it is.
    Journey::expect(j.driver().waitUntil(
                        [&] { return !j.driver().isShowing(QStringLiteral("No profile")); }, 5'000),
                    QStringLiteral("the status bar still reads \"No profile\""));
}

void armWithTheHold(Journey& j)
{
    goToTab(j, QStringLiteral("Direct control"));
    QWidget* manual = screen(j, AppTab::manual);
    // Let go too early, and nothing is armed.
    j.driver().hold(QStringLiteral("Hold to ARM"), 600, manual);
    j.driver().wait(500);
    Journey::expect(!benchArmed(j), QStringLiteral("a hold of 0.6 s armed the motor"));
    j.driver().hold(QStringLiteral("Hold to ARM"), holdMs, manual);
    waitForBenchArmed(j, true, QStringLiteral("the bench is not armed after the full hold"));
    j.driver().waitForText(QStringLiteral("Disarm"), 1'000);
    see(j, QStringLiteral("Motor armed. Throttle is live."), manual);
}

void driveTheThrottle(Journey& j)
{
    QWidget* manual = screen(j, AppTab::manual);
    const int idle = bench(j).motor().throttleRaw();
    j.driver().click(QStringLiteral("+5"), manual);
    j.driver().wait(400);
    j.driver().click(QStringLiteral("+5"), manual);
    j.driver().wait(2'000);
    const int driven = bench(j).motor().throttleRaw();
    Journey::expect(driven > idle + 150, QStringLiteral("the bench's throttle went from %1 to %2 "
                                                        "after two steps of +5")
                                             .arg(idle)
                                             .arg(driven));
    j.driver().click(QStringLiteral("+0.5"), manual);
    j.driver().wait(1'000);
    j.driver().click(QStringLiteral("Reset"), manual);
    j.driver().wait(1'000);
    Journey::expect(bench(j).motor().throttleRaw() < driven,
                    QStringLiteral("Reset left the bench's throttle at %1")
                        .arg(bench(j).motor().throttleRaw()));
}

void disarmWithAReport(Journey& j)
{
    QWidget* manual = screen(j, AppTab::manual);
    j.driver().click(QStringLiteral("Disarm"), manual);
    waitForBenchArmed(j, false, QStringLiteral("the bench is still armed"));
    j.driver().waitForText(QStringLiteral("Session saved as a report"), 2'000);
}

void setUpASweep(Journey& j, const QString& testName)
{
    goToTab(j, QStringLiteral("Program"));
    QWidget* program = screen(j, AppTab::program);
    j.driver().click(QStringLiteral("Sweep"), program);
    j.driver().type(QStringLiteral("Test name"), testName, program);
    j.driver().type(QStringLiteral("Max throttle"), QStringLiteral("60"), program);
    j.driver().type(QStringLiteral("Step"), QStringLiteral("10"), program);
    j.driver().type(QStringLiteral("Dwell time"), QStringLiteral("2"), program);
    see(j, QStringLiteral("The program and its settings are ready to run."), program);
    see(j, QStringLiteral("≈ 14 s"), program);
}

void runTheSweep(Journey& j)
{
    j.driver().click(QStringLiteral("To the run"), screen(j, AppTab::program));
    QWidget* run = screen(j, AppTab::automatic);
    see(j, QStringLiteral("7 points · about 14 s"), run);
    j.driver().hold(QStringLiteral("Hold to start"), holdMs, run);
    waitForBenchArmed(j, true, QStringLiteral("holding to start did not arm the bench"));
    j.driver().waitForText(QStringLiteral("Program running — the bench is driving the throttle"),
                           2'000);
    j.driver().waitForText(
        QStringLiteral("Program finished — run it again or stand the motor down"), sweepLimitMs);
    j.driver().click(QStringLiteral("Disarm"), run);
    waitForBenchArmed(j, false, QStringLiteral("the bench is still armed after the sweep"));
    // Disarmed on screen too once the bench has answered: the start control is back.
    j.driver().waitForText(QStringLiteral("Hold to start"), 2'000);
}

void setUpAndRunFirstSweep(Journey& j)
{
    setUpASweep(j, QStringLiteral("Sweep A"));
    runTheSweep(j);
}

void openItsReport(Journey& j)
{
    goToTab(j, QStringLiteral("Reports"));
    j.driver().click(QStringLiteral("Sweep A"), screen(j, AppTab::results));
    Journey::expect(page(j) != &shell(j), QStringLiteral("no report page opened"));
    see(j, QStringLiteral("Findings"), page(j));
    see(j, QStringLiteral("What the run was asked to do"), page(j));
}

// Exports the open report through its Export menu and hands back the file written.
QString exportAs(Journey& j, const QString& entry, const QString& suffix)
{
    j.driver().click(QStringLiteral("Export"), page(j));
    j.driver().chooseFromMenu(entry);
    const QStringList& saved = j.rig().dialogs().saved();
    Journey::expect(!saved.isEmpty() && saved.last().endsWith(suffix),
                    QStringLiteral("no save dialog asked for a %1 file").arg(suffix));
    const QString path = saved.last();
    const QString notice = QStringLiteral("Saved to ") + path;
    Journey::expect(j.driver().waitRealUntil([&] { return j.driver().isShowing(notice); }, 20'000),
                    QStringLiteral("no \"%1\" after the export").arg(notice));
    return path;
}

void exportPdf(Journey& j)
{
    const QString path =
        exportAs(j, QStringLiteral("PDF — the report, charts and all"), QStringLiteral(".pdf"));
    Journey::expect(head(path, 5) == "%PDF-", QStringLiteral("%1 is not a PDF").arg(path));
}

void exportCsv(Journey& j)
{
    const QString path = exportAs(j, QStringLiteral("CSV — the readings, for a spreadsheet"),
                                  QStringLiteral(".csv"));
    Journey::expect(head(path, 3) == "\xEF\xBB\xBF",
                    QStringLiteral("%1 does not start with the byte-order mark").arg(path));
    QFile file(path);
    Journey::expect(file.open(QIODevice::ReadOnly) && file.readAll().count('\n') > 20,
                    QStringLiteral("%1 holds hardly any samples").arg(path));
    j.driver().click(QStringLiteral("Back"), page(j));
    Journey::expect(page(j) == &shell(j), QStringLiteral("Back did not leave the report"));
}

void runSecondSweep(Journey& j)
{
    setUpASweep(j, QStringLiteral("Sweep B"));
    runTheSweep(j);
}

void compareTheTwo(Journey& j)
{
    goToTab(j, QStringLiteral("Reports"));
    QWidget* results = screen(j, AppTab::results);
    j.driver().click(QStringLiteral("Compare"), results);
    j.driver().click(QStringLiteral("Sweep A"), results);
    j.driver().click(QStringLiteral("Sweep B"), results);
    see(j, QStringLiteral("Ready to compare."), results);
    j.driver().click(QStringLiteral("Compare"), results);
    Journey::expect(page(j) != &shell(j), QStringLiteral("no comparison opened"));
    see(j, QStringLiteral("Compare · Static Throttle Sweep"), page(j));
    see(j, QStringLiteral("Figure by figure"), page(j));
    j.driver().click(QStringLiteral("Back"), page(j));
    Journey::expect(page(j) == &shell(j), QStringLiteral("Back did not leave the comparison"));
}

void flashFirmware(Journey& j)
{
    goToTab(j, QStringLiteral("Connection"));
    QWidget* connection = screen(j, AppTab::device);
    QByteArray image(16 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < image.size(); ++i)
        image[i] = char((i * 7 + 3) % 251);
    const QString path = QDir(j.rig().filesFolder()).filePath(QStringLiteral("bench-1.4.3.bin"));
    QFile file(path);
    Journey::expect(file.open(QIODevice::WriteOnly) && file.write(image) == image.size(),
                    QStringLiteral("the image could not be written"));
    file.close();
    j.rig().dialogs().setFileToOpen(path);

    j.driver().click(QStringLiteral("Choose firmware file…"), connection);
    see(j, QStringLiteral("Write new firmware?"));
    j.driver().click(QStringLiteral("Write firmware"));
    j.driver().waitForText(QStringLiteral("16 KB written. The bench is rebooting into the new "
                                          "firmware — connect to it again once it is back on "
                                          "the air."),
                           120'000);
    Journey::expect(bench(j).flashedImage() == image,
                    QStringLiteral("the bench did not flash the image it was sent"));
    j.driver().click(QStringLiteral("Done"), connection);

    // The bench reboots into it, which drops the link; the operator finds it again.
    j.driver().waitForText(QStringLiteral("Start the scan over"), 10'000);
    j.driver().click(QStringLiteral("Start the scan over"), connection);
    // The bench's name is in the history all along; it is the tile that has to come back.
    const QWidget* scan = connection->findChild<ScanCard*>();
    Journey::expect(
        j.driver().waitUntil([&] { return j.driver().isShowing(benchName, scan); }, 15'000),
        QStringLiteral("the bench did not come back on the air"));
    j.driver().click(benchName, connection);
    j.driver().waitForText(QStringLiteral("Disconnect"), 5'000);
}

void passthroughOnAndOff(Journey& j)
{
    QWidget* connection = screen(j, AppTab::device);
    j.driver().click(QStringLiteral("Turn passthrough on"), connection);
    j.driver().waitForText(QStringLiteral("Turn passthrough off"), 3'000);
    Journey::expect(bench(j).status().escPassthrough(),
                    QStringLiteral("the bench did not bridge the ESC"));
    // The rest of the window is shut while the ESC is bridged.
    goToTab(j, QStringLiteral("Reports"));
    Journey::expect(connection->isVisible() && !screen(j, AppTab::results)->isVisible(),
                    QStringLiteral("the Reports tab opened with the ESC bridged"));
    j.driver().click(QStringLiteral("Turn passthrough off"), connection);
    j.driver().waitForText(QStringLiteral("Turn passthrough on"), 3'000);
    Journey::expect(!bench(j).status().escPassthrough(),
                    QStringLiteral("the bench still bridges the ESC"));
}

void quitWhileArmed(Journey& j)
{
    goToTab(j, QStringLiteral("Direct control"));
    j.driver().hold(QStringLiteral("Hold to ARM"), holdMs, screen(j, AppTab::manual));
    waitForBenchArmed(j, true, QStringLiteral("the bench is not armed before quitting"));
    CorvaneApp& window = j.rig().window();
    j.driver().closeWindow();
    // Still open, saying why, until the bench has answered the disarm.
    Journey::expect(window.isVisible(), QStringLiteral("the window closed at once, armed"));
    see(j, QStringLiteral("Stopping the motor before closing…"));
    // The window waits for the bench to stand down; it goes only once the bench has.
    bool armedWhenGone = true;
    Journey::expect(j.driver().waitUntil(
                        [&] {
                            if (window.isVisible())
                                return false;
                            armedWhenGone = benchArmed(j);
                            return true;
                        },
                        10'000),
                    QStringLiteral("the window did not close"));
    Journey::expect(!armedWhenGone, QStringLiteral("the window closed with the motor armed"));
}

} // namespace

const std::vector<JourneyStep>& operatorJourney()
{
    static const std::vector<JourneyStep> steps{
        {QStringLiteral("open"), open},
        {QStringLiteral("choose-virtual-bench"), chooseVirtualBench},
        {QStringLiteral("connect"), connectToBench},
        {QStringLiteral("create-and-activate-profile"), {}, QStringLiteral("the Profiles tab")},
        {QStringLiteral("arm-with-hold"), armWithTheHold},
        {QStringLiteral("drive-throttle"), driveTheThrottle},
        {QStringLiteral("disarm-manual-report"), disarmWithAReport},
        {QStringLiteral("run-sweep"), setUpAndRunFirstSweep},
        {QStringLiteral("open-report"), openItsReport},
        {QStringLiteral("export-pdf"), exportPdf},
        {QStringLiteral("export-csv"), exportCsv},
        {QStringLiteral("another-propeller"), {}, QStringLiteral("the Profiles tab")},
        {QStringLiteral("run-second-sweep"), runSecondSweep},
        {QStringLiteral("compare-sweeps"), compareTheTwo},
        {QStringLiteral("flash-firmware"), flashFirmware},
        {QStringLiteral("passthrough-on-off"), passthroughOnAndOff},
        {QStringLiteral("russian-and-back"), {}, QStringLiteral("the Settings tab")},
        {QStringLiteral("quit-while-armed"), quitWhileArmed},
    };
    return steps;
}

} // namespace corvane::testing
