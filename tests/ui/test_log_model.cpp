/*
 * Checks the log model and its filter against a log filled by hand. Lines enter through the
 * device, reach LogModel by way of the application's state, and pass on to LogFilterModel, so each
 * test sees the whole path. Events (info, warning, error) and frames (rx, tx) each have a share of
 * AppState::logLimit lines, and a full share drops its own oldest line. Most of the care goes into
 * the row signals, since attached views rely on them to stay in step with the rows. The tests
 * clear the log first where exact rows or counts matter.
 */
#include "state/app_on_virtual_bench.h"
#include "ui/models/log_filter_model.h"
#include "ui/models/log_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;

namespace {

// With this mode the model tester ends the program at the first breach of the item model rules, so
// a wrong signal cannot pass unnoticed.
constexpr auto fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

// A session log filled by hand: the bench stays off the air, so nothing else writes to it.
struct Log {
    // The order of these members matters: the model is built on the app's state and the filter on
    // the model, and they are destroyed in the reverse order.
    AppOnVirtualBench app;
    LogModel model{app.state()};
    LogFilterModel filtered{model};

    void add(LogLevel level, const QString& message) { app.device().log(level, message); }
    void fill(int lines)
    {
        const LogLevel levels[] = {LogLevel::info, LogLevel::rx, LogLevel::tx, LogLevel::warning};
        for (int i = 0; i < lines; ++i)
            add(levels[i % 4], QString::number(i));
    }
};

// Takes the base class, so it can read the whole log or only the filtered rows.
QStringList messages(const QAbstractItemModel& model)
{
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row)
        lines.append(model.index(row, 0).data(LogModel::MessageRole).toString());
    return lines;
}

} // namespace

class TestLogModel : public QObject {
    Q_OBJECT

private slots:
    void aFullKindLetsItsOwnOldestLineGo();
    void aLongLineReadsInFullInItsToolTip();
    void countsEachLevel();
    void clearingResets();
    void filters_data();
    void filters();
    void theFilterFollowsAFullLog();
    void exportsTheShownLines();
};

void TestLogModel::aFullKindLetsItsOwnOldestLineGo()
{
    Log log;
    log.app.state().clearLogs();
    for (int i = 0; i < AppState::logLimit; ++i)
        log.add(LogLevel::info, QStringLiteral("event %1").arg(i));
    // rx and tx alternate here because they draw on one common share: together, not each, they may
    // hold logLimit lines. The events logged before them must all survive.
    for (int i = 0; i < AppState::logLimit; ++i)
        log.add(i % 2 ? LogLevel::tx : LogLevel::rx, QStringLiteral("frame %1").arg(i));
    QCOMPARE(log.model.rowCount(), 2 * AppState::logLimit);
    // Under the tester from here: it reads the rows after each change.
    QAbstractItemModelTester tester(&log.model, fatal);
    QSignalSpy removed(&log.model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&log.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(&log.model, &QAbstractItemModel::modelReset);
    // The events fill rows 0 to logLimit − 1, so this row holds "frame 0", the next frame to go.
    // The serial is noted now, while the row still exists.
    const qint64 firstFrame = log.model.serialAt(AppState::logLimit);

    // A frame past its share pushes out the oldest frame, never an event.
    log.add(LogLevel::rx, QStringLiteral("one frame too many"));
    QCOMPARE(removed.size(), 1);
    // The signal carries parent, first and last; mid(1) drops the parent. takeFirst() also empties
    // the spy, so the next line can again be checked against a count of 1.
    QCOMPARE(removed.takeFirst().mid(1), (QVariantList{AppState::logLimit, AppState::logLimit}));
    QCOMPARE(inserted.size(), 1);
    // The removal comes first, so the new line lands one row lower than the old count. Were the
    // limit 100, row 100 would go, 199 rows would remain, and the insertion would be at row 199.
    QCOMPARE(inserted.takeFirst().mid(1),
             (QVariantList{2 * AppState::logLimit - 1, 2 * AppState::logLimit - 1}));
    QCOMPARE(log.model.index(0).data().toString(), QStringLiteral("event 0"));
    QCOMPARE(log.model.index(AppState::logLimit).data().toString(), QStringLiteral("frame 1"));
    // A serial stays with its line and is not handed on to the row that moves up, so a dropped
    // line is simply no longer found.
    QCOMPARE(log.model.rowOf(firstFrame), std::nullopt);
    QCOMPARE(log.model.countOf(LogLevel::info), AppState::logLimit);

    // An event past its share pushes out the oldest event, from the front.
    log.add(LogLevel::error, QStringLiteral("past the cap"));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().mid(1), (QVariantList{0, 0}));
    QCOMPARE(inserted.size(), 1);
    // A reset would be correct for the data but would cost a view its selection and scroll
    // position, so a full log must still change by single rows.
    QCOMPARE(resets.size(), 0);
    QCOMPARE(log.model.rowCount(), 2 * AppState::logLimit);
    QCOMPARE(log.model.index(0).data().toString(), QStringLiteral("event 1"));
    const QModelIndex last = log.model.index(2 * AppState::logLimit - 1);
    QCOMPARE(last.data().toString(), QStringLiteral("past the cap"));
    QCOMPARE(last.data(LogModel::TagRole).toString(), QStringLiteral("ERR"));
    QCOMPARE(log.model.rowOf(last.data(LogModel::SerialRole).toLongLong()),
             2 * AppState::logLimit - 1);
}

void TestLogModel::aLongLineReadsInFullInItsToolTip()
{
    Log log;
    const QString frame = QStringLiteral("{\"type\":\"sample\",\"thrust\":") +
                          QString(400, QLatin1Char('7')) + QLatin1Char('}');
    log.add(LogLevel::rx, frame);
    // The log was not cleared in this test, so the line is taken from the end and not from row 0.
    const QModelIndex row = log.model.index(log.model.rowCount() - 1);
    QCOMPARE(row.data(Qt::ToolTipRole).toString(), frame);
}

void TestLogModel::countsEachLevel()
{
    Log log;
    log.app.state().clearLogs();
    // 2 × logLimit lines over four levels make logLimit / 2 of each: with a limit of 100, 200
    // lines and 50 per level.
    log.fill(2 * AppState::logLimit); // info, rx, tx, warning in turn: both shares full
    QCOMPARE(log.model.countOf(LogLevel::info), AppState::logLimit / 2);
    QCOMPARE(log.model.countOf(LogLevel::error), 0);

    // The event that goes is the oldest, an info line; the one that comes is an error.
    log.add(LogLevel::error, QStringLiteral("e"));
    // In the same example info falls from 50 to 49 and error rises from 0 to 1. The counts must
    // follow a dropped line as well as an added one.
    QCOMPARE(log.model.countOf(LogLevel::info), AppState::logLimit / 2 - 1);
    QCOMPARE(log.model.countOf(LogLevel::error), 1);
    QCOMPARE(log.model.countOf(LogLevel::rx), AppState::logLimit / 2);
    int total = 0;
    for (const LogLevel level :
         {LogLevel::info, LogLevel::warning, LogLevel::error, LogLevel::rx, LogLevel::tx})
        total += log.model.countOf(level);
    // One line went and one came, so the sum over all five levels is still the size of the full
    // log: no line is missed or counted twice.
    QCOMPARE(total, 2 * AppState::logLimit);
}

void TestLogModel::clearingResets()
{
    Log log;
    log.fill(10);
    QAbstractItemModelTester tester(&log.model, fatal);
    QAbstractItemModelTester filteredTester(&log.filtered, fatal);
    QSignalSpy resets(&log.model, &QAbstractItemModel::modelReset);

    log.app.state().clearLogs();
    QCOMPARE(resets.size(), 1);
    QCOMPARE(log.model.rowCount(), 0);
    QCOMPARE(log.filtered.rowCount(), 0);
    QCOMPARE(log.model.countOf(LogLevel::info), 0);

    // After the reset both models must take lines again from row 0, with nothing of the old rows
    // left in the filter.
    log.add(LogLevel::info, QStringLiteral("after"));
    QCOMPARE(messages(log.filtered), QStringList{QStringLiteral("after")});
}

void TestLogModel::filters_data()
{
    // Levels travel as int in these columns and are cast back in filters().
    QTest::addColumn<QList<int>>("hidden"); // levels switched off, besides rx and tx
    QTest::addColumn<QList<int>>("shown");  // levels switched on
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("as it opens: no frames") << QList<int>{} << QList<int>{} << QString()
                                            << QStringList{"Arming", "slow answer", "refused"};
    QTest::newRow("frames too") << QList<int>{} << QList<int>{int(LogLevel::rx), int(LogLevel::tx)}
                                << QString()
                                << QStringList{"Arming", "RX frame", "TX arm", "slow answer",
                                               "refused"};
    QTest::newRow("errors only") << QList<int>{int(LogLevel::info), int(LogLevel::warning)}
                                 << QList<int>{} << QString() << QStringList{"refused"};
    QTest::newRow("text, any case") << QList<int>{} << QList<int>{int(LogLevel::tx)}
                                    << QStringLiteral("ARM") << QStringList{"Arming", "TX arm"};
    QTest::newRow("nothing matches")
        << QList<int>{} << QList<int>{} << QStringLiteral("zzz") << QStringList{};
}

void TestLogModel::filters()
{
    QFETCH(QList<int>, hidden);
    QFETCH(QList<int>, shown);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);

    Log log;
    log.app.state().clearLogs();
    log.add(LogLevel::info, QStringLiteral("Arming"));
    log.add(LogLevel::rx, QStringLiteral("RX frame"));
    log.add(LogLevel::tx, QStringLiteral("TX arm"));
    log.add(LogLevel::warning, QStringLiteral("slow answer"));
    log.add(LogLevel::error, QStringLiteral("refused"));
    QAbstractItemModelTester tester(&log.filtered, fatal);

    // The rows change only what differs from the opening state, in which rx and tx are hidden and
    // the other levels shown.
    for (const int level : hidden)
        log.filtered.setLevelShown(LogLevel(level), false);
    for (const int level : shown)
        log.filtered.setLevelShown(LogLevel(level), true);
    log.filtered.setTextFilter(text);
    QCOMPARE(messages(log.filtered), expected);
    QCOMPARE(log.filtered.textFilter(), text.toLower());

    // A line that passes the filters joins at the end; one that does not leaves it alone.
    log.add(LogLevel::error, QStringLiteral("arm refused"));
    log.add(LogLevel::rx, QStringLiteral("another frame"));
    const bool errorsShown = log.filtered.levelShown(LogLevel::error);
    const bool framesShown = log.filtered.levelShown(LogLevel::rx);
    // The filter ignores case, so the expectation lowers the typed text too. For "ARM", "arm
    // refused" contains "arm" and is added; for "zzz" nothing is.
    const bool textFits = text.isEmpty() || QStringLiteral("arm refused").contains(text.toLower());
    if (errorsShown && textFits)
        expected.append(QStringLiteral("arm refused"));
    // An empty text is a sufficient condition here only because no row both shows rx and types a
    // text. A new row doing both would need the message compared, as above.
    if (framesShown && text.isEmpty())
        expected.append(QStringLiteral("another frame"));
    QCOMPARE(messages(log.filtered), expected);
}

void TestLogModel::theFilterFollowsAFullLog()
{
    Log log;
    log.app.state().clearLogs();
    // Both shares full, interleaved: "i0", "f0", "i1", "f1", …
    for (int i = 0; i < AppState::logLimit; ++i) {
        log.add(LogLevel::info, QStringLiteral("i%1").arg(i));
        log.add(LogLevel::rx, QStringLiteral("f%1").arg(i));
    }
    // Half of the 2 × logLimit lines are frames, which the filter hides at first.
    QCOMPARE(log.filtered.rowCount(), AppState::logLimit);
    QAbstractItemModelTester tester(&log.filtered, fatal);
    QSignalSpy removed(&log.filtered, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&log.filtered, &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(&log.filtered, &QAbstractItemModel::modelReset);

    // "f0" (hidden) goes for a hidden frame: nothing moves here.
    log.add(LogLevel::rx, QStringLiteral("frame"));
    QCOMPARE(removed.size(), 0);
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(log.filtered.index(0, 0).data().toString(), QStringLiteral("i0"));

    // "i0" (shown) goes for a shown line: one out at the front, one in at the end.
    log.add(LogLevel::info, QStringLiteral("shown"));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().mid(1), (QVariantList{0, 0}));
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(log.filtered.index(log.filtered.rowCount() - 1, 0).data().toString(),
             QStringLiteral("shown"));
    QCOMPARE(log.filtered.rowCount(), AppState::logLimit);
    QCOMPARE(resets.size(), 0);
    // "f0" and "i0" have both left the front of the source by now. The filter must have moved its
    // stored rows down with them, or its first row would point at the wrong line.
    QCOMPARE(log.model.data(log.model.index(log.filtered.sourceRow(0))).toString(),
             QStringLiteral("i1"));

    // With the frames shown, a dropped frame in the middle of the list leaves from there.
    log.filtered.setLevelShown(LogLevel::rx, true);
    // Showing a level changes the filter's rows by itself, so the spy is cleared only after this,
    // leaving just the effect of the next line.
    removed.clear();
    log.add(LogLevel::rx, QStringLiteral("frame 2"));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().mid(1), (QVariantList{1, 1})); // "f1", between "i1" and "i2"
    QCOMPARE(log.filtered.index(0, 0).data().toString(), QStringLiteral("i1"));
    QCOMPARE(log.filtered.index(1, 0).data().toString(), QStringLiteral("i2"));
}

void TestLogModel::exportsTheShownLines()
{
    Log log;
    log.app.state().clearLogs();
    log.add(LogLevel::info, QStringLiteral("ota started"));
    log.add(LogLevel::tx, QStringLiteral("ota chunk"));
    log.add(LogLevel::warning, QStringLiteral("link slow"));
    log.add(LogLevel::error, QStringLiteral("OTA failed"));
    // Of the four lines, "ota chunk" has the text but is a hidden tx frame, and "link slow" is
    // shown but lacks the text. That leaves the first and the last.
    log.filtered.setTextFilter(QStringLiteral("ota"));

    const QStringList lines = log.filtered.exportText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    // The time is read back from the log entry, since the test cannot know at which millisecond
    // the line was written. The export gives it in local time.
    const QDateTime time = log.app.state().logs().front().time;
    QCOMPARE(lines.at(0), QStringLiteral("[%1] [INFO] ota started")
                              .arg(time.toLocalTime().toString(Qt::ISODateWithMs)));
    QVERIFY(lines.at(1).endsWith(QStringLiteral("] [ERR] OTA failed")));
}

// Models need no windows, so a core application without a GUI is enough here.
QTEST_GUILESS_MAIN(TestLogModel)
#include "test_log_model.moc"
