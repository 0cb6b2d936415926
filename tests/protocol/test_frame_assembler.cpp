/*
 * Checks that FrameAssembler cuts a stream of text chunks into top-level JSON objects, wherever
 * the chunks happen to be cut. The table test follows the frames, dropped count and rebuilt flag
 * of each call, while the stream tests pour one awkward text through feed() in different cuts and
 * compare the totals. The last tests deal with an object left open: how much text may wait for its
 * closing brace, what is thrown away past that, and what reset() forgets. An assembler keeps its
 * open object between calls, so each test, row and split starts with a new one.
 */
#include "protocol/frame_assembler.h"

#include <QTest>

using namespace corvane;

namespace {

// A stream that exercises every state of the scanner: nesting, strings holding braces and
// quotes, escaped backslashes, stray text and padding between frames.
const QString trickyStream = QStringLiteral("xx {\"type\":\"data\",\"rpm\":12000}\r\n"
                                            "{\"msg\":\"}{\\\"}\",\"n\":{\"m\":{}}} ]"
                                            "{\"path\":\"c:\\\\\"}\t{}");

// The braces inside the msg string must not change the depth, and the escaped backslash in path
// must not hide the quote after it, or the third frame would not end before the fourth.
const QStringList trickyFrames = {
    QStringLiteral("{\"type\":\"data\",\"rpm\":12000}"),
    QStringLiteral("{\"msg\":\"}{\\\"}\",\"n\":{\"m\":{}}}"),
    QStringLiteral("{\"path\":\"c:\\\\\"}"),
    QStringLiteral("{}"),
};

// The five whitespace characters between the frames would make this 8 if padding counted.
constexpr int trickyDropped = 3; // "xx" and "]"

// Totals over a run of calls. The rebuilt flag is left out because it depends on where the chunks
// are cut, so it cannot be compared between cuts.
struct Collected {
    QStringList frames;
    int dropped = 0;
};

// Takes the assembler by reference, so the caller can still look at its pending text afterwards.
// The checks stay in the test slots, because QCOMPARE returns from the function it stands in
// without a value.
Collected feed(FrameAssembler& assembler, const QStringList& chunks)
{
    Collected collected;
    for (const QString& chunk : chunks) {
        const FrameAssembly assembly = assembler.add(chunk);
        collected.frames += assembly.frames;
        collected.dropped += assembly.dropped;
    }
    return collected;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table first, and the
// slot of the same name then runs once for each row.
class TestFrameAssembler : public QObject {
    Q_OBJECT

private slots:
    void assemblesChunks_data();
    void assemblesChunks();
    void anySplitGivesTheSameFrames();
    void oneCharacterChunksGiveTheSameFrames();
    void pendingTextAtTheLimitIsKept_data();
    void pendingTextAtTheLimitIsKept();
    void unclosedObjectBlocksLaterFramesUntilDiscarded();
    void overflowAlsoCountsStrayTextOfTheSameCall();
    void resetForgetsAnOpenObject();
};

// Each row: the chunks, then for each call the frames it returns (joined by "|" with no
// frame containing "|"), its dropped count and its rebuilt flag, and the pending text left.
void TestFrameAssembler::assemblesChunks_data()
{
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<QStringList>("framesPerCall");
    QTest::addColumn<QList<int>>("droppedPerCall");
    QTest::addColumn<QList<bool>>("rebuiltPerCall");
    QTest::addColumn<QString>("pending");

    // The flag is true only for the call that completes the frame, not for those that merely add
    // to it.
    QTest::newRow("one frame over three chunks")
        << QStringList{"{\"type\":", "\"data\",\"rpm\"", ":5}"}
        << QStringList{"", "", "{\"type\":\"data\",\"rpm\":5}"} << QList<int>{0, 0, 0}
        << QList<bool>{false, false, true} << QString();
    QTest::newRow("two frames and a line break in one chunk")
        << QStringList{"{\"a\":1}\n{\"b\":2}"} << QStringList{"{\"a\":1}|{\"b\":2}"}
        << QList<int>{0} << QList<bool>{false} << QString();
    QTest::newRow("two letters before a frame")
        << QStringList{"ab{\"a\":1}"} << QStringList{"{\"a\":1}"} << QList<int>{2}
        << QList<bool>{false} << QString();
    QTest::newRow("only padding") << QStringList{" \r\n\t  \n"} << QStringList{""} << QList<int>{0}
                                  << QList<bool>{false} << QString();
    // U+0001 and U+001F are skipped like a space, so the dropped count stays 0.
    QTest::newRow("control characters are padding")
        << QStringList{QString(QChar(1)) + QChar(0x1f) + "{}"} << QStringList{"{}"} << QList<int>{0}
        << QList<bool>{false} << QString();
    QTest::newRow("braces and an escaped quote inside a string")
        << QStringList{R"({"m":"}{\"}"})"} << QStringList{R"({"m":"}{\"}"})"} << QList<int>{0}
        << QList<bool>{false} << QString();
    // The two backslashes form one escape, so the next quote closes the string, the brace closes
    // the object and only the x is stray.
    QTest::newRow("escaped backslash ends before the closing quote")
        << QStringList{R"({"m":"a\\"}x)"} << QStringList{R"({"m":"a\\"})"} << QList<int>{1}
        << QList<bool>{false} << QString();
    QTest::newRow("nested objects are one frame")
        << QStringList{R"({"a":{"b":{}},"c":{}})"} << QStringList{R"({"a":{"b":{}},"c":{}})"}
        << QList<int>{0} << QList<bool>{false} << QString();
    // The array has 5 characters, the number 2 and the quoted x 3, which makes 10; the two spaces
    // are not counted.
    QTest::newRow("top-level array, number and text are dropped")
        << QStringList{R"([1,2] 42 "x"{})"} << QStringList{"{}"} << QList<int>{10}
        << QList<bool>{false} << QString();
    // Two braces before the frame and one after it make 3. If the first two took the depth below
    // zero, the opening brace behind them would not start a frame.
    QTest::newRow("unbalanced closing braces are dropped")
        << QStringList{"}}{}}"} << QStringList{"{}"} << QList<int>{3} << QList<bool>{false}
        << QString();
    QTest::newRow("empty chunk while an object is open")
        << QStringList{"{\"a\"", "", ":1}"} << QStringList{"", "", "{\"a\":1}"}
        << QList<int>{0, 0, 0} << QList<bool>{false, false, true} << QString();
    QTest::newRow("an object inside a top-level array is a frame")
        << QStringList{"[{}]"} << QStringList{"{}"} << QList<int>{2} << QList<bool>{false}
        << QString();
    // The first character is one code unit and the second a surrogate pair, so two characters
    // count as 3.
    QTest::newRow("dropped counts UTF-16 code units")
        << QStringList{QString::fromUtf8("\xc3\xa9\xf0\x9f\x98\x80{}")} << QStringList{"{}"}
        << QList<int>{3} << QList<bool>{false} << QString();
    // Stray text is reported in the call that brought it, even though the object behind it is
    // still open.
    QTest::newRow("stray text before an open object")
        << QStringList{"xx{\"a\""} << QStringList{""} << QList<int>{2} << QList<bool>{false}
        << "{\"a\"";
    // The flag belongs to the call, not to a frame: the second call is rebuilt because of its
    // first frame, although its second one arrived whole.
    QTest::newRow("frame then the start of the next")
        << QStringList{"{}{\"a\"", ":1}{\"b\":2}"} << QStringList{"{}", "{\"a\":1}|{\"b\":2}"}
        << QList<int>{0, 0} << QList<bool>{false, true} << QString();
    QTest::newRow("frames in separate chunks are not rebuilt")
        << QStringList{"{}", "{}"} << QStringList{"{}", "{}"} << QList<int>{0, 0}
        << QList<bool>{false, false} << QString();
    QTest::newRow("stray text after a frame is not kept")
        << QStringList{"{} ok", "{}"} << QStringList{"{}", "{}"} << QList<int>{2, 0}
        << QList<bool>{false, false} << QString();
    QTest::newRow("string open across chunks")
        << QStringList{R"({"a":"})", R"("})"} << QStringList{"", R"({"a":"}"})"} << QList<int>{0, 0}
        << QList<bool>{false, true} << QString();
    // The first chunk ends on a lone backslash. Unless that is remembered, the quote that starts
    // the second chunk would close the string and the frame would end one brace too early.
    QTest::newRow("escape open across chunks")
        << QStringList{R"({"a":"\)", R"("}"}{)"} << QStringList{"", R"({"a":"\"}"})"}
        << QList<int>{0, 0} << QList<bool>{false, true} << "{";
    // The depth is 2 after the first chunk, as the innermost object has already closed; the next
    // two braces take it to 1 and then 0.
    QTest::newRow("depth kept across chunks")
        << QStringList{R"({"a":{"b":{})", "}", "}"} << QStringList{"", "", R"({"a":{"b":{}}})"}
        << QList<int>{0, 0, 0} << QList<bool>{false, false, true} << QString();
}

void TestFrameAssembler::assemblesChunks()
{
    QFETCH(QStringList, chunks);
    QFETCH(QStringList, framesPerCall);
    QFETCH(QList<int>, droppedPerCall);
    QFETCH(QList<bool>, rebuiltPerCall);
    QFETCH(QString, pending);

    FrameAssembler assembler;
    // The expected lists are indexed by the chunk number, so a row needs as many entries in each
    // of them as it has chunks.
    for (qsizetype call = 0; call < chunks.size(); ++call) {
        const FrameAssembly assembly = assembler.add(chunks[call]);
        QCOMPARE(assembly.frames.join('|'), framesPerCall[call]);
        QCOMPARE(assembly.dropped, droppedPerCall[call]);
        QCOMPARE(assembly.rebuilt, rebuiltPerCall[call]);
    }
    // Looked at after the last call only. A null and an empty QString compare equal, so rows can
    // write QString() for nothing pending.
    QCOMPARE(assembler.pendingText(), pending);
}

void TestFrameAssembler::anySplitGivesTheSameFrames()
{
    // Both ends are included: at 0 and at size() one chunk is empty and the other is the whole
    // stream.
    for (qsizetype split = 0; split <= trickyStream.size(); ++split) {
        FrameAssembler assembler;
        const Collected collected =
            feed(assembler, {trickyStream.left(split), trickyStream.mid(split)});
        // QVERIFY2 puts the failing split into the report, which comparing the lists alone would
        // not show.
        QVERIFY2(collected.frames == trickyFrames, qPrintable(QString("split at %1").arg(split)));
        QCOMPARE(collected.dropped, trickyDropped);
        QVERIFY(assembler.pendingText().isEmpty());
    }
}

void TestFrameAssembler::oneCharacterChunksGiveTheSameFrames()
{
    // With one character per chunk even the frame {} spans two calls, so depth, string and escape
    // state all have to outlive a call.
    QStringList chunks;
    for (const QChar c : trickyStream)
        chunks.append(QString(c));
    FrameAssembler assembler;
    const Collected collected = feed(assembler, chunks);
    QCOMPARE(collected.frames, trickyFrames);
    QCOMPARE(collected.dropped, trickyDropped);
}

void TestFrameAssembler::pendingTextAtTheLimitIsKept_data()
{
    QTest::addColumn<qsizetype>("pendingLength");
    QTest::addColumn<bool>("kept");
    // The limit itself is still allowed; only a longer pending text is discarded.
    QTest::newRow("at the limit") << FrameAssembler::maxPendingLength << true;
    QTest::newRow("one past the limit") << FrameAssembler::maxPendingLength + 1 << false;
}

void TestFrameAssembler::pendingTextAtTheLimitIsKept()
{
    QFETCH(qsizetype, pendingLength);
    QFETCH(bool, kept);

    // Padding inside the open object counts too when the pending text is discarded.
    const QString openObject = "{" + QString(pendingLength - 1, ' ');
    FrameAssembler assembler;
    const FrameAssembly assembly = assembler.add(openObject);
    QVERIFY(assembly.frames.isEmpty());
    // Discarding takes the whole pending text, not just the part past the limit, so one character
    // too many drops maxPendingLength + 1.
    QCOMPARE(assembly.dropped, kept ? 0 : int(pendingLength));
    QCOMPARE(assembler.pendingText().size(), kept ? pendingLength : 0);
}

void TestFrameAssembler::unclosedObjectBlocksLaterFramesUntilDiscarded()
{
    FrameAssembler assembler;
    const QString openObject = R"({"never":"closes")";
    QCOMPARE(assembler.add(openObject).dropped, 0);

    // Complete frames behind the open object become part of it.
    const QString frame = R"({"type":"status"})";
    int dropped = 0;
    qsizetype sent = openObject.size();
    // Ends with the first call that reports a loss, so it relies on the limit. Each frame opens
    // and closes one level inside the open object, which therefore stays at depth 1.
    while (dropped == 0) {
        const FrameAssembly assembly = assembler.add(frame);
        sent += frame.size();
        QVERIFY(assembly.frames.isEmpty());
        dropped = assembly.dropped;
    }
    // The count covers everything since the opening brace, including the chunk that crossed the
    // limit.
    QCOMPARE(dropped, int(sent));
    QVERIFY(sent > FrameAssembler::maxPendingLength);
    QVERIFY(assembler.pendingText().isEmpty());

    // The next `{` starts afresh.
    const FrameAssembly after = assembler.add(frame);
    QCOMPARE(after.frames, QStringList{frame});
    QCOMPARE(after.dropped, 0);
    QCOMPARE(after.rebuilt, false);
}

void TestFrameAssembler::overflowAlsoCountsStrayTextOfTheSameCall()
{
    FrameAssembler assembler;
    // One brace and maxPendingLength letters, which is one character past the limit.
    const QString openObject = "{" + QString(FrameAssembler::maxPendingLength, 'a');
    const FrameAssembly assembly = assembler.add("xx{}" + openObject);
    QCOMPARE(assembly.frames, QStringList{"{}"});
    // The finished {} is still returned; the 2 stray letters and the discarded object are added up
    // in one count.
    QCOMPARE(assembly.dropped, 2 + int(openObject.size()));
    QVERIFY(assembler.pendingText().isEmpty());
}

void TestFrameAssembler::resetForgetsAnOpenObject()
{
    FrameAssembler assembler;
    // Leaves a string open as well as an object, so reset() has to clear the scanner's state along
    // with the text.
    assembler.add(R"({"a":"open)");
    assembler.reset();
    QVERIFY(assembler.pendingText().isEmpty());

    // Without the reset these two characters would close the old object as a frame.
    const FrameAssembly stray = assembler.add(R"("})");
    QVERIFY(stray.frames.isEmpty());
    QCOMPARE(stray.dropped, 2);

    const FrameAssembly next = assembler.add(R"({"b":1})");
    QCOMPARE(next.frames, QStringList{R"({"b":1})"});
    // Text from before the reset must not count as an earlier part of this frame.
    QCOMPARE(next.rebuilt, false);
}

// Runs the tests without a GUI application. The test class is declared in a .cpp file, so its moc
// output has to be included here, after the class.
QTEST_GUILESS_MAIN(TestFrameAssembler)
#include "test_frame_assembler.moc"
