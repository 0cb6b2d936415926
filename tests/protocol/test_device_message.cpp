/*
 * Checks how JSON frames from the bench become typed messages, and how answers are matched to the
 * commands that were sent. A frame is parsed, DeviceMessage::fromWire picks a kind for it, and
 * as<T>() gives access to the content that the test compares. Some answer tests go straight to
 * AckMessage or to the result word lookup, without the outer message. Much of the table data
 * covers loose input: missing or null members, numbers sent as text, and unfamiliar words. The
 * tests also fix where such input gets a default and where it must throw.
 */
#include "domain/corvane_exception.h"
#include "protocol/bench_refused_exception.h"
#include "protocol/device_message.h"

#include <QTest>

using namespace corvane;

namespace {

// A fixed receive time keeps the tests independent of the clock and lets the telemetry test
// compare the sample's timestamp exactly.
const QDateTime receivedAt(QDate(2026, 5, 1), QTime(10, 0));

// Shortcut for frames written directly in a test body. Tests driven by a table hold their frame as
// a QString and convert it with toStdString first.
DeviceMessage decode(const char* json)
{
    return DeviceMessage::fromWire(Json::parse(json), receivedAt);
}

} // namespace

class TestDeviceMessage : public QObject {
    Q_OBJECT

private slots:
    void typesEveryKind_data();
    void typesEveryKind();
    void readsAnswers_data();
    void readsAnswers();
    void matchesAnswersToCommands_data();
    void matchesAnswersToCommands();
    void ackResultWords_data();
    void ackResultWords();
    void statusMessageCarriesOnlyTheWordsItHolds_data();
    void statusMessageCarriesOnlyTheWordsItHolds();
    void telemetryCarriesItsStatusWordsAndTime();
    void profilesKeepOnlyObjects();
    void profileFrameReadsTopLevelMembers();
    void textMembersOfOtherTypes();
    void fieldReaderFailurePropagates_data();
    void fieldReaderFailurePropagates();
    void refusalText();
    void namedReplacesTheCommandOnly();
};

// kindIndex is the position of the message's type among the alternatives that kind() can hold, so
// reordering those alternatives means renumbering this column. Index 8 is the fallback for frames
// of no known type; it keeps the type text as it came.
void TestDeviceMessage::typesEveryKind_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("wireType");
    QTest::addColumn<int>("kindIndex");

    QTest::newRow("data") << R"({"type":"data","voltage":16.8})"
                          << "data" << 0;
    QTest::newRow("status") << R"({"type":"status","aSts":1})"
                            << "status" << 1;
    QTest::newRow("profiles") << R"({"type":"profiles","profiles":[]})"
                              << "profiles" << 2;
    QTest::newRow("profile") << R"({"type":"profile","name":"A"})"
                             << "profile" << 3;
    QTest::newRow("cur_profile") << R"({"type":"cur_profile","name":"A"})"
                                 << "cur_profile" << 4;
    QTest::newRow("version") << R"({"type":"version","firmware":"1.2"})"
                             << "version" << 5;
    QTest::newRow("analysis_done") << R"({"type":"analysis_done","mode":"sweep"})"
                                   << "analysis_done" << 6;
    QTest::newRow("ack") << R"({"type":"ack","command":"arm"})"
                         << "ack" << 7;
    // The upper-case spelling is accepted as well and reported as lower-case ack. It is a separate
    // spelling, not case folding: Ack, further down, falls through to index 8.
    QTest::newRow("ACK") << R"({"type":"ACK","command":"arm"})"
                         << "ack" << 7;
    QTest::newRow("answer without type") << R"({"action":"arm","id":3})"
                                         << "ack" << 7;
    // Without a type, the presence of an answer member such as id is what counts, even when its
    // value is null.
    QTest::newRow("null id still marks an answer") << R"({"id":null})"
                                                   << "ack" << 7;
    QTest::newRow("type matching is case-sensitive") << R"({"type":"Data"})"
                                                     << "Data" << 8;
    QTest::newRow("Ack is not ack") << R"({"type":"Ack","result":"ok"})"
                                    << "Ack" << 8;
    QTest::newRow("no type, no answer member") << R"({"foo":1})"
                                               << "" << 8;
    QTest::newRow("null type") << R"({"type":null,"foo":1})"
                               << "" << 8;
    // A type that is not text is turned into text, so the number 7 is reported as "7" and matches
    // no known kind.
    QTest::newRow("numeric type") << R"({"type":7})"
                                  << "7" << 8;
    QTest::newRow("empty object") << R"({})"
                                  << "" << 8;
}

void TestDeviceMessage::typesEveryKind()
{
    QFETCH(QString, json);
    QFETCH(QString, wireType);
    QFETCH(int, kindIndex);
    const DeviceMessage message =
        DeviceMessage::fromWire(Json::parse(json.toStdString()), receivedAt);
    QCOMPARE(message.wireType(), wireType);
    QCOMPARE(int(message.kind().index()), kindIndex);
}

// Shows the defaults of an answer: no usable name gives "unknown", no result or an unfamiliar one
// gives ok, and an unreadable id gives none.
void TestDeviceMessage::readsAnswers_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("command");
    QTest::addColumn<qint64>("id"); // -1: none
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("message"); // "-": none

    QTest::newRow("typed ack") << R"({"type":"ack","command":"arm","id":3,"result":"ok"})"
                               << "arm" << qint64(3) << "ok"
                               << "-";
    QTest::newRow("action form") << R"({"action":"arm","id":3})"
                                 << "arm" << qint64(3) << "ok"
                                 << "-";
    QTest::newRow("received without name") << R"({"id":4,"result":"rcv"})"
                                           << "unknown" << qint64(4) << "received"
                                           << "-";
    // The result word is trimmed and its case ignored, so " Failed " counts as an error. The
    // expected text is the canonical name that wireName gives, not the word received.
    QTest::newRow("failed with msg") << R"({"type":"ACK","result":" Failed ","msg":"armed"})"
                                     << "unknown" << qint64(-1) << "error"
                                     << "armed";
    QTest::newRow("message fallback")
        << R"({"command":"tare_thrust","result":"err","message":"no cell"})"
        << "tare_thrust" << qint64(-1) << "error"
        << "no cell";
    // A null msg counts as absent, so the text is taken from message instead. The action and
    // command pair in the next row follows the same rule.
    QTest::newRow("msg null falls back") << R"({"result":"fail","msg":null,"message":"x"})"
                                         << "unknown" << qint64(-1) << "error"
                                         << "x";
    QTest::newRow("action null falls back to command") << R"({"action":null,"command":"disarm"})"
                                                       << "disarm" << qint64(-1) << "ok"
                                                       << "-";
    QTest::newRow("unknown result word") << R"({"result":"busy"})"
                                         << "unknown" << qint64(-1) << "ok"
                                         << "-";
    // An id sent as text is trimmed and read as a number, giving 12. Text that is no number, as in
    // the next row, gives no id and does not fail the frame.
    QTest::newRow("id as text") << R"({"command":"arm","id":" 12 "})"
                                << "arm" << qint64(12) << "ok"
                                << "-";
    QTest::newRow("id not a number") << R"({"command":"arm","id":"x"})"
                                     << "arm" << qint64(-1) << "ok"
                                     << "-";
    QTest::newRow("numeric result") << R"({"command":"arm","result":1})"
                                    << "arm" << qint64(-1) << "ok"
                                    << "-";
}

void TestDeviceMessage::readsAnswers()
{
    QFETCH(QString, json);
    QFETCH(QString, command);
    QFETCH(qint64, id);
    QFETCH(QString, result);
    QFETCH(QString, message);

    const DeviceMessage decoded =
        DeviceMessage::fromWire(Json::parse(json.toStdString()), receivedAt);
    // as<T>() gives a null pointer when the message is of another kind, so the pointer is checked
    // before use. It refers to content of decoded, which must stay alive meanwhile.
    const AckMessage* ack = decoded.as<AckMessage>();
    QVERIFY(ack);
    QCOMPARE(ack->command, command);
    QCOMPARE(ack->id, id < 0 ? std::nullopt : std::optional<qint64>(id));
    QCOMPARE(wireName(ack->result), result);
    QCOMPARE(ack->message, message == "-" ? std::nullopt : std::optional<QString>(message));
    // A receipt is an interim answer: the command stays open until an ok or an error follows.
    QCOMPARE(ack->isFinal(), ack->result != AckResult::received);
}

// The command sent is arm with id 5 in each row. An equal id settles the match whatever the name
// says, and without an id the names are compared, ignoring case.
void TestDeviceMessage::matchesAnswersToCommands_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<bool>("answers");

    QTest::newRow("name without id, other case") << R"({"command":"ARM"})"
                                                 << "arm" << qint64(5) << true;
    QTest::newRow("other name without id") << R"({"command":"disarm"})"
                                           << "arm" << qint64(5) << false;
    // The name fits but the id belongs to another arm command, 4 against 5, so this answer must
    // not complete the one waiting.
    QTest::newRow("same name, other id") << R"({"command":"arm","id":4})"
                                         << "arm" << qint64(5) << false;
    QTest::newRow("id decides over name") << R"({"command":"tare","id":5})"
                                          << "arm" << qint64(5) << true;
    // With no real command name the answer is accepted even though its id, 9, differs from 5. An
    // empty name is treated the same way in the next row.
    QTest::newRow("names no command") << R"({"command":"unknown","id":9})"
                                      << "arm" << qint64(5) << true;
    QTest::newRow("empty name is no name") << R"({"command":"","id":9})"
                                           << "arm" << qint64(5) << true;
}

void TestDeviceMessage::matchesAnswersToCommands()
{
    QFETCH(QString, json);
    QFETCH(QString, name);
    QFETCH(qint64, id);
    QFETCH(bool, answers);
    const AckMessage ack = AckMessage::fromWire(Json::parse(json.toStdString()));
    QCOMPARE(ack.answers(name, id), answers);
}

// Results are stored as int so that AckResult needs no metatype registration to be a table column.
void TestDeviceMessage::ackResultWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("result");
    QTest::newRow("rcv") << "rcv" << int(AckResult::received);
    QTest::newRow("RECEIVED padded") << "  RECEIVED " << int(AckResult::received);
    QTest::newRow("error") << "error" << int(AckResult::error);
    QTest::newRow("err") << "Err" << int(AckResult::error);
    QTest::newRow("fail") << "fail" << int(AckResult::error);
    QTest::newRow("failed") << "FAILED" << int(AckResult::error);
    QTest::newRow("ok") << "ok" << int(AckResult::ok);
    QTest::newRow("empty") << "" << int(AckResult::ok);
    // The whole word has to match: "errors" merely starts with a known word, so it falls to ok
    // like other unfamiliar words.
    QTest::newRow("errors is not error") << "errors" << int(AckResult::ok);
}

void TestDeviceMessage::ackResultWords()
{
    QFETCH(QString, word);
    QFETCH(int, result);
    QCOMPARE(int(ackResultByWire(word)), result);
}

// The signed 64-bit columns hold a full 32-bit word and still leave -1 free to mean not carried.
// The whole columns give the plain status, in which a word that was not carried reads 0.
void TestDeviceMessage::statusMessageCarriesOnlyTheWordsItHolds_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<qint64>("manager"); // -1: not carried
    QTest::addColumn<qint64>("analizer");
    QTest::addColumn<quint32>("wholeManager");
    QTest::addColumn<quint32>("wholeAnalizer");

    QTest::newRow("both words") << R"({"type":"status","mSts":511,"aSts":224})" << qint64(511)
                                << qint64(224) << 511u << 224u;
    QTest::newRow("analyzer word only")
        << R"({"type":"status","aSts":224})" << qint64(-1) << qint64(224) << 0u << 224u;
    // The manager word may also come under a longer member name and as hexadecimal text: 0x1ff is
    // 511.
    QTest::newRow("manager word only") << R"({"type":"status","managerStatus":"0x1ff"})"
                                       << qint64(511) << qint64(-1) << 511u << 0u;
    // A status object made of flags is packed into the analizer word, here 264, and says nothing
    // about the manager word.
    QTest::newRow("flag form is the analyzer word")
        << R"({"type":"status","status":{"armed":true,"hx711Ok":false}})" << qint64(-1)
        << qint64(264) << 0u << 264u;
    QTest::newRow("numeric status member")
        << R"({"type":"status","status":300})" << qint64(-1) << qint64(300) << 0u << 300u;
}

void TestDeviceMessage::statusMessageCarriesOnlyTheWordsItHolds()
{
    QFETCH(QString, json);
    QFETCH(qint64, manager);
    QFETCH(qint64, analizer);
    QFETCH(quint32, wholeManager);
    QFETCH(quint32, wholeAnalizer);

    const DeviceMessage decoded =
        DeviceMessage::fromWire(Json::parse(json.toStdString()), receivedAt);
    const StatusMessage* status = decoded.as<StatusMessage>();
    QVERIFY(status);
    QCOMPARE(status->status, BenchStatus(wholeManager, wholeAnalizer));

    // The previous status has both words nonzero, so a word that was wrongly reset to 0 shows up.
    // For the frame with just aSts 224, the result must be manager 7, kept from before, and
    // analizer 224.
    const BenchStatus previous(0x7, 0x9);
    const BenchStatus applied = status->carried.appliedTo(previous);
    QCOMPARE(applied.manager(), manager < 0 ? previous.manager() : quint32(manager));
    QCOMPARE(applied.analizer(), analizer < 0 ? previous.analizer() : quint32(analizer));
}

void TestDeviceMessage::telemetryCarriesItsStatusWordsAndTime()
{
    const DeviceMessage withWords =
        decode(R"({"type":"data","thrust":0.5,"aSts":"300","mSts":511})");
    const TelemetryMessage* sample = withWords.as<TelemetryMessage>();
    QVERIFY(sample);
    // The wire value is scaled by 1000, so 0.5 becomes 500. Commands scale the other way when they
    // send a thrust limit.
    QCOMPARE(sample->data.thrust, std::optional<double>(500.0));
    QCOMPARE(sample->data.timestamp, receivedAt);
    QCOMPARE(sample->manager, std::optional<quint32>(511));
    // The status word came as the text "300" and must still be read as a number.
    QCOMPARE(sample->analizer, std::optional<quint32>(300));

    const DeviceMessage withoutWords = decode(R"({"type":"data"})");
    // A sample without status words must report that it carries none, so that it is not mistaken
    // for one that sets both words to 0.
    QVERIFY(!withoutWords.as<TelemetryMessage>()->carried().any());
}

void TestDeviceMessage::profilesKeepOnlyObjects()
{
    // The list has five entries, but just the first is an object. The number, the text, the null
    // and the nested array are skipped without failing the frame.
    const DeviceMessage decoded =
        decode(R"({"type":"profiles","profiles":[{"name":"A"},3,"x",null,[]]})");
    const ProfilesMessage* profiles = decoded.as<ProfilesMessage>();
    QVERIFY(profiles);
    QCOMPARE(profiles->profiles.size(), 1);
    QCOMPARE(profiles->profiles.first().name, QStringLiteral("A"));

    // A single object in place of the array is not taken as a list of one; the result is empty, as
    // it is when the member is missing.
    QVERIFY(decode(R"({"type":"profiles","profiles":{"name":"A"}})")
                .as<ProfilesMessage>()
                ->profiles.isEmpty());
    QVERIFY(decode(R"({"type":"profiles"})").as<ProfilesMessage>()->profiles.isEmpty());
}

void TestDeviceMessage::profileFrameReadsTopLevelMembers()
{
    // In this frame the profile's members stand next to type and are not nested in an object of
    // their own. The limit of 1.8 is read back as 1800.
    const DeviceMessage decoded = decode(R"({"type":"profile","name":"Race","thrustLim":1.8})");
    const ProfileMessage* profile = decoded.as<ProfileMessage>();
    QVERIFY(profile);
    QCOMPARE(profile->profile.name, QStringLiteral("Race"));
    QCOMPARE(profile->profile.maxThrust, 1800.0);
}

void TestDeviceMessage::textMembersOfOtherTypes()
{
    // A number is kept as its text, while a missing or null member gives an empty string. The
    // message is a temporary that lives until the comparison ends, so reading through its pointer
    // within the one expression is valid.
    QCOMPARE(decode(R"({"type":"version","firmware":7})").as<VersionMessage>()->firmware,
             QStringLiteral("7"));
    QCOMPARE(decode(R"({"type":"version"})").as<VersionMessage>()->firmware, QString());
    QCOMPARE(decode(R"({"type":"cur_profile","name":null})").as<CurrentProfileMessage>()->name,
             QString());

    // Returns the content by value, because the message it is read from is destroyed when the
    // lambda returns.
    const auto done = [](const char* json) { return *decode(json).as<AnalysisDoneMessage>(); };
    // Completion is assumed unless the member is a real JSON false. The text "no" and the number 0
    // are not booleans, so both leave it true.
    QCOMPARE(done(R"({"type":"analysis_done","mode":"sweep","completed":"no"})").completed, true);
    QCOMPARE(done(R"({"type":"analysis_done","mode":"sweep","completed":false})").completed, false);
    QCOMPARE(done(R"({"type":"analysis_done","completed":0})").completed, true);
    QCOMPARE(done(R"({"type":"analysis_done"})").mode, QString());
}

// NaN and Infinity arrive as JSON strings, so parsing succeeds and the exception has to come from
// reading the field. This differs from an id such as "x", which is simply taken as none.
void TestDeviceMessage::fieldReaderFailurePropagates_data()
{
    QTest::addColumn<QString>("json");
    QTest::newRow("sample rpm NaN") << R"({"type":"data","rpm":"NaN"})";
    QTest::newRow("profile period Infinity") << R"({"type":"profile","samplingPeriod":"Infinity"})";
    // One bad value inside a profile fails the whole list, whereas an entry that is no object is
    // just skipped.
    QTest::newRow("profile in list") << R"({"type":"profiles","profiles":[{"bat":"NaN"}]})";
    QTest::newRow("answer id NaN") << R"({"type":"ack","id":"NaN"})";
}

void TestDeviceMessage::fieldReaderFailurePropagates()
{
    QFETCH(QString, json);
    // Checks the exception type too, so a failure of another kind does not pass as the expected
    // one.
    QVERIFY_THROWS_EXCEPTION(WireValueException,
                             DeviceMessage::fromWire(Json::parse(json.toStdString()), receivedAt));
}

void TestDeviceMessage::refusalText()
{
    AckMessage refusal = AckMessage::fromWire(Json::parse(R"({"command":"arm","result":"error"})"));
    // The answer has no message of its own, so the text is built from the command name. Once a
    // message is set, that message replaces the built text completely.
    QCOMPARE(BenchRefusedException(refusal).message(), QStringLiteral("the bench refused arm"));
    refusal.message = QStringLiteral("sensors not ready");
    QCOMPARE(BenchRefusedException(refusal).message(), QStringLiteral("sensors not ready"));
    // what() must carry the same text as message(), encoded as UTF-8, for handlers that know just
    // the standard exception interface.
    QCOMPARE(QString::fromUtf8(BenchRefusedException(refusal).what()),
             QStringLiteral("sensors not ready"));
}

// The bench may answer with an id but no name, which reads as "unknown". named returns a copy
// bearing the given command and leaves the original as it was, so the other members can be
// compared against it.
void TestDeviceMessage::namedReplacesTheCommandOnly()
{
    const AckMessage ack =
        AckMessage::fromWire(Json::parse(R"({"id":4,"result":"rcv","msg":"m"})"));
    const AckMessage named = ack.named(QStringLiteral("tare_thrust"));
    QCOMPARE(named.command, QStringLiteral("tare_thrust"));
    // The name check ignores case, as the matching of answers without an id does.
    QVERIFY(named.namesTheCommand(QStringLiteral("TARE_THRUST")));
    QCOMPARE(named.id, ack.id);
    QCOMPARE(named.result, ack.result);
    QCOMPARE(named.message, ack.message);
}

QTEST_GUILESS_MAIN(TestDeviceMessage)
#include "test_device_message.moc"
