/*
 * Drives the logs tab the way an operator would, by typing, clicking and scrolling, and reads back
 * what it shows, exports and copies. Screen sets up each test: a rig with an empty log, the tab
 * inside a messenger that collects its notices, and file dialogs that answer by themselves. Lines
 * go in through the device and come out through the tab's filter model, so the level chips and the
 * search field are tested together with the models behind them. Tests that depend on scroll
 * positions or row rectangles show the window first and process events before measuring.
 */
#include "l10n/s.h"
#include "state/app_state.h"
#include "ui/controls/empty_state.h"
#include "ui/controls/notice_messenger.h"
#include "ui/export/file_dialogs.h"
#include "ui/models/log_filter_model.h"
#include "ui/models/log_model.h"
#include "ui/screens/logs/logs_screen.h"
#include "window_rig.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QToolTip>

using namespace corvane;
using corvane::testing::WindowRig;

namespace {

// Answers the save dialog with a path chosen beforehand, or cancels when there is none.
struct AnsweringDialogs : FileDialogs {
    std::optional<QString> answer;
    QString suggested;
    // Tells a dialog that was cancelled from one that was never opened, since both leave no notice
    // behind.
    int asked = 0;

    std::optional<QString> saveFileName(QWidget*, const QString&, const QString& suggestedName,
                                        const QString&) override
    {
        ++asked;
        suggested = suggestedName;
        return answer;
    }
    std::optional<QString> openFileName(QWidget*, const QString&, const QString&) override
    {
        return std::nullopt;
    }
};

// The logs tab inside a messenger, on a bench that stays off the air, so only the test
// writes to the log.
struct Screen {
    // Members are built in this order: the tab needs the rig's context, and the messenger needs
    // the clock and the tab.
    WindowRig rig;
    LogsScreen* logs = new LogsScreen(rig.context);
    NoticeMessenger messenger{rig.app.clock, S::english(), logs};
    AnsweringDialogs dialogs;

    Screen()
    {
        rig.app.state().clearLogs();
        // Replaces the real dialogs, which would stop the test to wait for a person.
        logs->setFileDialogs(dialogs);
        messenger.resize(800, 400);
    }
    void add(LogLevel level, const QString& message) { rig.app.device().log(level, message); }
    // Reads the messages from the filter model, in row order, so it works without the window being
    // shown.
    QStringList shown() const
    {
        QStringList lines;
        const LogFilterModel& model = logs->lines();
        for (int row = 0; row < model.rowCount(); ++row)
            lines.append(model.index(row, 0).data(LogModel::MessageRole).toString());
        return lines;
    }
    QStringList notices()
    {
        QStringList texts;
        for (const Notice& notice : messenger.controller().notices())
            texts.append(notice.message);
        return texts;
    }
    QScrollBar* bar() const { return logs->list()->verticalScrollBar(); }
    // A list that fits its view has value and maximum both 0, which would look like the end
    // without any scrolling. Asking for a maximum above 0 rules that out.
    bool atEnd() const { return bar()->maximum() > 0 && bar()->value() == bar()->maximum(); }
};

} // namespace

class TestLogsScreen : public QObject {
    Q_OBJECT

private slots:
    void chipsCountTheWholeLog()
    {
        Screen screen;
        for (int i = 0; i < 3; ++i)
            screen.add(LogLevel::info, QStringLiteral("info %1").arg(i));
        screen.add(LogLevel::rx, QStringLiteral("frame in"));
        screen.add(LogLevel::rx, QStringLiteral("frame in"));
        const auto chip = [&](LogLevel level) { return screen.logs->chip(level); };
        QCOMPARE(chip(LogLevel::info)->text(), QStringLiteral("Info 3"));
        // A level with no lines shows its bare name, not "Warn 0".
        QCOMPARE(chip(LogLevel::warning)->text(), QStringLiteral("Warn"));
        QCOMPARE(chip(LogLevel::rx)->text(), QStringLiteral("RX 2"));
        QVERIFY(chip(LogLevel::info)->isChecked());
        QVERIFY(!chip(LogLevel::rx)->isChecked());
        QCOMPARE(screen.shown().size(), 3);

        // Counts stay those of the whole log whatever is shown.
        chip(LogLevel::info)->click();
        // After both clicks info is hidden and rx shown, the reverse of the start, so the rows
        // change completely while the counts must not.
        chip(LogLevel::rx)->click();
        QCOMPARE(screen.shown(), (QStringList{"frame in", "frame in"}));
        QCOMPARE(chip(LogLevel::info)->text(), QStringLiteral("Info 3"));

        screen.rig.language.set(S::russian());
        QCOMPARE(chip(LogLevel::info)->text(), QStringLiteral("Инфо 3"));
    }

    void filters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<LogLevel>>("toggled");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("defaults: info, warnings and errors")
            << QString() << QList<LogLevel>{}
            << QStringList{"Motor armed", "OTA chunk 1 written", "Battery low", "OTA failed"};
        QTest::newRow("upper case finds lower case")
            << QStringLiteral("ARM") << QList<LogLevel>{} << QStringList{"Motor armed"};
        // A toggle reverses the opening state: error goes off and tx comes on. So "OTA failed"
        // drops out although its text fits, and the tx command joins, in log order.
        QTest::newRow("text and levels together")
            << QStringLiteral("ota") << QList<LogLevel>{LogLevel::error, LogLevel::tx}
            << QStringList{"{\"cmd\":\"ota\"}", "OTA chunk 1 written"};
        QTest::newRow("nothing shown")
            << QStringLiteral("nowhere") << QList<LogLevel>{} << QStringList{};
    }

    void filters()
    {
        QFETCH(QString, typed);
        QFETCH(QList<LogLevel>, toggled);
        Screen screen;
        screen.add(LogLevel::info, QStringLiteral("Motor armed"));
        screen.add(LogLevel::tx, QStringLiteral("{\"cmd\":\"ota\"}"));
        screen.add(LogLevel::info, QStringLiteral("OTA chunk 1 written"));
        screen.add(LogLevel::warning, QStringLiteral("Battery low"));
        screen.add(LogLevel::error, QStringLiteral("OTA failed"));
        // Typed key by key, as an operator would, so the filter must follow the field without
        // Enter being pressed. An empty string sends no keys and leaves the defaults.
        QTest::keyClicks(screen.logs->searchField(), typed);
        for (LogLevel level : toggled)
            screen.logs->chip(level)->click();
        // QTEST fetches the "expected" column itself, which is why there is no QFETCH for it
        // above.
        QTEST(screen.shown(), "expected");
    }

    void exportWritesTheShownLinesInOrder()
    {
        Screen screen;
        screen.add(LogLevel::info, QStringLiteral("OTA started"));
        screen.add(LogLevel::info, QStringLiteral("Motor armed"));
        screen.add(LogLevel::warning, QStringLiteral("ota chunk resent"));
        screen.add(LogLevel::rx, QStringLiteral("ota ack"));
        screen.add(LogLevel::error, QStringLiteral("OTA refused"));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("picked.txt"));
        screen.dialogs.answer = path;
        QTest::keyClicks(screen.logs->searchField(), QStringLiteral("ota"));
        QVERIFY(screen.logs->exportButton()->isEnabled());
        screen.logs->exportButton()->click();

        QCOMPARE(screen.dialogs.suggested, QStringLiteral("Corvane_logs.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // Exactly three also means no line break after the last line, since split() would turn
        // that into a fourth, empty string. "ota ack" fits the text but is an rx frame and
        // therefore hidden.
        QCOMPARE(lines.size(), 3);
        // Capture 1 is the level tag and capture 2 the message. The pattern is anchored at both
        // ends and knows no RX or TX tag, so an exported frame would fail the match.
        const QRegularExpression line(QStringLiteral(
            R"(^\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}\] \[(INFO|WARN|ERR)\] (.*)$)"));
        QStringList messages;
        for (const QString& text : lines) {
            const auto match = line.match(text);
            QVERIFY2(match.hasMatch(), qPrintable(text));
            messages.append(match.captured(2));
        }
        QCOMPARE(messages, (QStringList{"OTA started", "ota chunk resent", "OTA refused"}));
        QCOMPARE(screen.notices().size(), 1);
        QVERIFY(screen.notices().first().contains(path));
    }

    void exportCancelledOrFailed()
    {
        Screen screen;
        screen.add(LogLevel::info, QStringLiteral("line"));
        // No answer has been set yet, so the dialog returns nothing, as if cancelled. That is the
        // operator's own choice and must raise no notice.
        screen.logs->exportButton()->click();
        QCOMPARE(screen.dialogs.asked, 1);
        QVERIFY(screen.notices().isEmpty());

        QTemporaryDir folder;
        // The folders in this path do not exist, so the file cannot be opened for writing. Unlike
        // a cancelled dialog, this must be reported, and as a danger.
        screen.dialogs.answer = folder.filePath(QStringLiteral("missing/folder/log.txt"));
        screen.logs->exportButton()->click();
        QCOMPARE(screen.notices().size(), 1);
        QVERIFY(screen.notices().first().startsWith(QStringLiteral("The log could not be saved")));
        QCOMPARE(screen.messenger.controller().notices().first().tone, NoteTone::danger);
    }

    void emptyStates()
    {
        Screen screen;
        QVERIFY(screen.logs->emptyState());
        QCOMPARE(screen.logs->emptyState()->title(), QStringLiteral("Nothing logged yet"));
        QVERIFY(!screen.logs->exportButton()->isEnabled());
        QVERIFY(!screen.logs->clearButton()->isEnabled());

        // Frame traffic alone is hidden by default.
        for (int i = 0; i < 4; ++i)
            screen.add(i % 2 ? LogLevel::rx : LogLevel::tx, QStringLiteral("{}"));
        QVERIFY(screen.logs->emptyState());
        QCOMPARE(screen.logs->emptyState()->title(), QStringLiteral("Nothing matches the filter"));
        // Two tx and two rx lines were added and all are hidden. The message gives their number,
        // so the operator can see that the log itself is not empty.
        QVERIFY(screen.logs->emptyState()->message().contains(QStringLiteral(" 4 entries")));
        QVERIFY(!screen.logs->exportButton()->isEnabled());
        // Clear acts on the whole log and Export on the shown lines, so with everything hidden
        // only Clear has work to do.
        QVERIFY(screen.logs->clearButton()->isEnabled());

        screen.logs->chip(LogLevel::rx)->click();
        // With rows to show there is no empty state at all, so the pointer is null. It is fetched
        // again for each check and not kept.
        QCOMPARE(screen.logs->emptyState(), nullptr);

        screen.logs->clearButton()->click();
        // Clear empties the application's log, not just the view. The title then goes back to the
        // one for an empty log, although the rx chip is still on.
        QVERIFY(screen.rig.app.state().logs().isEmpty());
        QCOMPARE(screen.logs->emptyState()->title(), QStringLiteral("Nothing logged yet"));
    }

    void autoScrollFollowsStopsAndResumes()
    {
        Screen screen;
        screen.messenger.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen.messenger));
        // Processes events after adding, so that the list has laid out the new rows and moved its
        // scroll bar before a test reads it.
        const auto addLines = [&](int count) {
            for (int i = 0; i < count; ++i)
                screen.add(LogLevel::info, QStringLiteral("line %1").arg(i));
            QCoreApplication::processEvents();
        };
        addLines(200);
        QVERIFY(screen.atEnd());

        // The operator scrolls up to read: new lines no longer pull the view down.
        screen.bar()->triggerAction(QAbstractSlider::SliderPageStepSub);
        QVERIFY(!screen.logs->autoScroll());
        QCOMPARE(screen.logs->autoScrollButton()->toolTip(), QStringLiteral("Auto-scroll paused"));
        const int reading = screen.bar()->value();
        addLines(20);
        // Twenty lines were added below, yet the position is exactly the same, so what the
        // operator is reading does not move.
        QCOMPARE(screen.bar()->value(), reading);

        // Back at the end, it follows again.
        screen.bar()->triggerAction(QAbstractSlider::SliderToMaximum);
        QVERIFY(screen.logs->autoScroll());
        addLines(20);
        QVERIFY(screen.atEnd());

        // The button pauses and resumes too; resuming jumps to the end.
        screen.logs->autoScrollButton()->click();
        QVERIFY(!screen.logs->autoScroll());
        // Scrolled to the very top while paused by the button: the new lines must neither move the
        // view nor switch following on again.
        screen.bar()->setValue(0);
        addLines(5);
        QCOMPARE(screen.bar()->value(), 0);
        screen.logs->autoScrollButton()->click();
        QCoreApplication::processEvents();
        QCOMPARE(screen.logs->autoScrollButton()->toolTip(), QStringLiteral("Auto-scroll on"));
        QVERIFY(screen.atEnd());
    }

    void aFullLogIsStillFollowed()
    {
        Screen screen;
        screen.messenger.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen.messenger));
        for (int i = 0; i < AppState::logLimit; ++i)
            screen.add(LogLevel::info, QStringLiteral("line %1").arg(i));
        QCoreApplication::processEvents();
        QVERIFY(screen.atEnd());
        // The log is full, so this line pushes out the oldest and the number of rows ends as it
        // was. Following therefore cannot depend on the list growing longer.
        screen.add(LogLevel::info, QStringLiteral("the newest"));
        QCoreApplication::processEvents();
        QVERIFY(screen.atEnd());
        // Asks which row lies 4 pixels above the bottom edge of the viewport. This proves that the
        // newest line is really in view, which the scroll bar's value alone would not.
        const QModelIndex last =
            screen.logs->list()->indexAt(QPoint(10, screen.logs->list()->viewport()->height() - 4));
        QCOMPARE(last.data(LogModel::MessageRole).toString(), QStringLiteral("the newest"));
    }

    void clickingALineCopiesItsMessage()
    {
        Screen screen;
        screen.messenger.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen.messenger));
        screen.add(LogLevel::info, QStringLiteral("first"));
        screen.add(LogLevel::warning, QStringLiteral("Battery low: 3.41 V per cell"));
        QCoreApplication::processEvents();
        QListView* list = screen.logs->list();
        // visualRect() answers in the viewport's coordinates, so the click below goes to the
        // viewport and not to the list around it.
        const QRect row = list->visualRect(screen.logs->lines().index(1, 0));
        QVERIFY(row.isValid());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Battery low: 3.41 V per cell"));
        QCOMPARE(screen.notices(), QStringList{QStringLiteral("Copied to clipboard")});
        QCOMPARE(screen.messenger.controller().notices().first().tone, NoteTone::success);
    }

    void aLongLineReadsInFullAsItsToolTipAndSelectedWrapped()
    {
        Screen screen;
        screen.messenger.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen.messenger));
        // A frame is one long word with no place to break.
        const QString frame = QStringLiteral("{\"type\":\"profile\",\"name\":\"") +
                              QString(300, QLatin1Char('x')) + QStringLiteral("\"}");
        screen.add(LogLevel::info, QStringLiteral("short"));
        screen.add(LogLevel::warning, frame);
        QCoreApplication::processEvents();
        QListView* list = screen.logs->list();
        const QRect row = list->visualRect(screen.logs->lines().index(1, 0));
        QVERIFY(row.isValid());
        // Makes sure that the case is a real one: if the frame fitted in its row, neither the tool
        // tip nor the wrapping below would prove anything.
        QVERIFY(list->fontMetrics().horizontalAdvance(frame) > row.width());

        // The event is sent directly, so the test need not rest the pointer and wait. It carries
        // the point twice, in the viewport for finding the row and on the screen for placing the
        // tip.
        QHelpEvent help(QEvent::ToolTip, row.center(), list->viewport()->mapToGlobal(row.center()));
        QCoreApplication::sendEvent(list->viewport(), &help);
        QCOMPARE(QToolTip::text(), frame);

        QVERIFY(!screen.logs->selectedLine()->isVisible());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QPlainTextEdit* selected = screen.logs->selectedLine();
        QVERIFY(selected->isVisible());
        // Only the end is compared, because the time at the front is not known beforehand. The
        // frame must be there in full, with its level tag.
        QVERIFY(selected->toPlainText().endsWith(QStringLiteral("] [WARN] ") + frame));
        QCoreApplication::processEvents();
        // More than one laid out line in the first block means that the frame was wrapped, even
        // though it has no space to break at. The events processed before this give the layout
        // time to settle.
        QVERIFY(selected->document()->firstBlock().layout()->lineCount() > 1);
        QCOMPARE(selected->accessibleName(), QStringLiteral("Selected line"));

        // The selection goes with the line.
        screen.logs->clearButton()->click();
        // The pointer taken earlier is used again, so clearing must hide this widget and not
        // delete it.
        QVERIFY(!selected->isVisible());
    }

    void iconButtonsAreNamed()
    {
        Screen screen;
        for (QToolButton* button : {screen.logs->autoScrollButton(), screen.logs->exportButton(),
                                    screen.logs->clearButton()}) {
            // These buttons show icons, so the tool tip is also what a screen reader has to say.
            // Comparing the two keeps them from drifting apart.
            QVERIFY(!button->toolTip().isEmpty());
            QCOMPARE(button->accessibleName(), button->toolTip());
        }
        screen.rig.language.set(S::russian());
        QCOMPARE(screen.logs->clearButton()->toolTip(), QStringLiteral("Очистить журнал"));
        QCOMPARE(screen.logs->searchField()->placeholderText(),
                 QStringLiteral("Фильтр сообщений…"));
    }
};

QTEST_MAIN(TestLogsScreen)
#include "test_logs_screen.moc"
