/*
 * Checks ProtocolCodec's way from bytes to JSON and back: decodeFrame() turns bytes into text and
 * replaces broken UTF-8, toBytes() does the reverse, and decodeObject() accepts a text only if it
 * is one JSON object within the nesting limit. Bytes are decoded before FrameAssembler joins the
 * text, so one test runs both together to show what becomes of a character cut in two.
 */
#include "protocol/frame_assembler.h"
#include "protocol/protocol_codec.h"
#include "protocol/protocol_format_exception.h"

#include <QTest>

using namespace corvane;

namespace {

const QChar replacement(0xfffd);

// The core can add a level of its own: nested(2, "[", "]", "1") gives [[1]], two deep, while a
// core of {} makes the result depth + 1 levels deep.
QString nested(int depth, const QString& open, const QString& close, const QString& core)
{
    return open.repeated(depth) + core + close.repeated(depth);
}

} // namespace

class TestProtocolCodec : public QObject {
    Q_OBJECT

private slots:
    void decodesUtf8_data();
    void decodesUtf8();
    void characterSplitOverNotificationsBecomesReplacements();
    void toBytesRoundTrips();
    void decodesObjectsKeepingOrderAndNumberKinds();
    void acceptsNestingUpToTheLimit_data();
    void acceptsNestingUpToTheLimit();
    void refusesWhatIsNotAnObject_data();
    void refusesWhatIsNotAnObject();
};

void TestProtocolCodec::decodesUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ascii") << QByteArray(R"({"a":1})") << QString(R"({"a":1})");
    QTest::newRow("two and four byte characters")
        << QByteArray("\xc3\xa9\xf0\x9f\x98\x80") << QString::fromUtf16(u"\u00e9\U0001F600");
    // The literal is split because a hex escape takes in all hex digits that follow, so the b
    // would otherwise become part of it.
    QTest::newRow("invalid bytes") << QByteArray("a\xff\xfe"
                                                 "b")
                                   << "a" + QString(2, replacement) + "b";
    QTest::newRow("truncated at the end") << QByteArray("{\xd0") << "{" + QString(replacement);
    QTest::newRow("continuation byte first") << QByteArray("\x9f}") << QString(replacement) + "}";
    // Each byte gets a replacement character of its own, two here and three for the surrogate in
    // the next row.
    QTest::newRow("overlong encoding") << QByteArray("\xc0\x80") << QString(2, replacement);
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << QString(3, replacement);
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestProtocolCodec::decodesUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(ProtocolCodec::decodeFrame(bytes), text);
}

void TestProtocolCodec::characterSplitOverNotificationsBecomesReplacements()
{
    // "é" is C3 A9; each notification is decoded on its own, before reassembly.
    const QByteArray first(R"({"name":"caf)"
                           "\xc3");
    const QByteArray second("\xa9\"}");
    FrameAssembler assembler;
    assembler.add(ProtocolCodec::decodeFrame(first));
    const FrameAssembly assembly = assembler.add(ProtocolCodec::decodeFrame(second));

    QCOMPARE(assembly.frames.size(), 1);
    const Json object = ProtocolCodec::decodeObject(assembly.frames.first());
    // Each half of the character is invalid alone and becomes one replacement character. Both lie
    // inside a string, so the object still parses.
    QCOMPARE(toQString(object["name"].get<std::string>()), "caf" + QString(2, replacement));
}

void TestProtocolCodec::toBytesRoundTrips()
{
    const QString text = QString::fromUtf16(u"{\"name\":\"\u0422\u044f\u0433\u0430 \U0001F680\"}");
    const QByteArray bytes = ProtocolCodec::toBytes(text);
    // The four Cyrillic letters take two bytes each, and the last character, a surrogate pair in
    // the QString, takes four.
    QCOMPARE(bytes, QByteArray("{\"name\":\"\xd0\xa2\xd1\x8f\xd0\xb3\xd0\xb0 \xf0\x9f\x9a\x80\"}"));
    QCOMPARE(ProtocolCodec::decodeFrame(bytes), text);
}

void TestProtocolCodec::decodesObjectsKeepingOrderAndNumberKinds()
{
    QVERIFY(ProtocolCodec::decodeObject("{}").empty());

    // The keys are not in alphabetical order, so sorting them would show in the dump. Spaces
    // around the object are accepted.
    const Json object = ProtocolCodec::decodeObject(R"( {"z":1,"a":1.0,"m":"}{"} )");
    QCOMPARE(QString::fromStdString(object.dump()), R"({"z":1,"a":1.0,"m":"}{"})");
    QVERIFY(object["z"].is_number_integer());
    QVERIFY(object["a"].is_number_float());
}

void TestProtocolCodec::acceptsNestingUpToTheLimit_data()
{
    QTest::addColumn<QString>("text");
    const int limit = ProtocolCodec::maxNestingDepth;

    // limit - 1 wrappers and the innermost {} make exactly limit levels; in the next row the outer
    // object is the additional level.
    QTest::newRow("objects at the limit") << nested(limit - 1, R"({"a":)", "}", "{}");
    QTest::newRow("arrays at the limit") << "{\"a\":" + nested(limit - 1, "[", "]", "1") + "}";
    QTest::newRow("brackets inside a string do not nest")
        << "{\"a\":\"" + QString(1000, '[') + "\"}";
    // If the escaped quote ended the string, the 1000 braces after it would count as nesting.
    QTest::newRow("escaped quote keeps the string open")
        << "{\"a\":\"\\\"" + QString(1000, '{') + "\"}";
}

void TestProtocolCodec::acceptsNestingUpToTheLimit()
{
    QFETCH(QString, text);
    QVERIFY(ProtocolCodec::decodeObject(text).is_object());
}

void TestProtocolCodec::refusesWhatIsNotAnObject_data()
{
    QTest::addColumn<QString>("text");
    const int limit = ProtocolCodec::maxNestingDepth;

    QTest::newRow("empty") << QString();
    QTest::newRow("array") << "[]";
    QTest::newRow("number") << "42";
    QTest::newRow("text") << R"("x")";
    QTest::newRow("boolean") << "true";
    QTest::newRow("null") << "null";
    QTest::newRow("unclosed") << R"({"a":1)";
    QTest::newRow("trailing text") << R"({"a":1}})";
    QTest::newRow("two objects") << "{}{}";
    QTest::newRow("unquoted key") << "{a:1}";
    QTest::newRow("NaN") << R"({"a":NaN})";
    QTest::newRow("Infinity") << R"({"a":Infinity})";
    // A double ends near 1.8e308, so this must be refused instead of turning into infinity.
    QTest::newRow("number past the double range") << R"({"a":1e400})";
    QTest::newRow("negative number past the double range") << R"({"a":-1e400})";
    QTest::newRow("hexadecimal number") << R"({"a":0x10})";
    QTest::newRow("bad escape") << R"({"a":"\x"})";
    QTest::newRow("control character in a string") << "{\"a\":\"" + QString(QChar(1)) + "\"}";
    QTest::newRow("lone surrogate escape") << R"({"a":"\ud800"})";
    // This is what broken bytes between the braces look like after decodeFrame(); inside a string
    // they would be accepted.
    QTest::newRow("replacement characters outside strings") << "{" + QString(2, replacement) + "}";
    // Here limit wrappers and the {} make limit + 1 levels.
    QTest::newRow("objects one past the limit") << nested(limit, R"({"a":)", "}", "{}");
    QTest::newRow("arrays one past the limit") << "{\"a\":" + nested(limit, "[", "]", "1") + "}";
    // Depth this far past the limit must also end in the ordinary exception; a parser that
    // recurses once per level could run out of stack here.
    QTest::newRow("100000 nested objects") << nested(100000, R"({"a":)", "}", "{}");
    QTest::newRow("100000 nested arrays") << "{\"a\":" + nested(100000, "[", "]", "") + "}";
    QTest::newRow("100000 unclosed arrays") << "{\"a\":" + QString(100000, '[');
}

void TestProtocolCodec::refusesWhatIsNotAnObject()
{
    QFETCH(QString, text);
    try {
        ProtocolCodec::decodeObject(text);
        // Reached only when the text was accepted. An exception of another type is not caught
        // below, so it fails the test too.
        QFAIL("no exception");
    } catch (const ProtocolFormatException& e) {
        QCOMPARE(e.frameText(), text);
        // The text is carried in full: 42 gives "ProtocolFormatException: 42", and the row of
        // 100000 nested objects a text of 600002 characters after the prefix.
        QCOMPARE(e.message(), "ProtocolFormatException: " + text);
    }
}

QTEST_GUILESS_MAIN(TestProtocolCodec)
#include "test_protocol_codec.moc"
