/*
 * Checks the settings card where the operator picks the archive's location, and the texts that
 * report the archive's errors and state. The card is fed through present() with the location in
 * use, the local one and a status; an operator's choice comes back as a locationChosen signal,
 * which a spy records. The tests cover both directions, and above all the line between them: a
 * refresh must not overwrite a choice still being made, and an unfinished choice must not be sent.
 * The text tests need no card and call the text functions directly.
 */
#include "l10n/archive_window_texts.h"
#include "l10n/s.h"
#include "state/archive_unavailable_exception.h"
#include "ui/controls/action_note.h"
#include "ui/screens/settings/archive_card.h"
#include "ui/screens/settings/archive_error_text.h"
#include "ui/screens/settings/archive_state_text.h"
#include "ui/screens/settings/language_option.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using namespace corvane;

// Test data columns store their values in QVariant, which needs these types declared. The macro
// has to stand at global scope, outside any namespace, with the type's full name.
Q_DECLARE_METATYPE(corvane::NoteTone)
Q_DECLARE_METATYPE(corvane::ArchiveStatus::State)

namespace {

ArchiveLocation onThisComputer()
{
    return ArchiveLocation::parse(QStringLiteral("sqlite:/home/op/.local/share/archive.sqlite"));
}

// The same values that aServerNeedsItsHostDatabaseAndUser enters in the form, so the emitted
// location can be compared as a whole, with its port and TLS flag.
ArchiveLocation labServer()
{
    ArchiveLocation where;
    where.kind = ArchiveLocation::Kind::postgresql;
    where.host = QStringLiteral("lab.example");
    where.port = 6543;
    where.database = QStringLiteral("runs");
    where.user = QStringLiteral("bench");
    where.requireTls = true;
    return where;
}

// A card shown with `location` chosen and the archive ready.
struct CardRig {
    explicit CardRig(const ArchiveLocation& location = onThisComputer())
    {
        present(location, {ArchiveStatus::State::ready, {}, 0});
        card.resize(600, 700);
        card.show();
    }

    // The second location is where the "this computer" option leads. It stays the same whichever
    // location is in use.
    void present(const ArchiveLocation& location, const ArchiveStatus& status)
    {
        card.present(S::english(), {location, onThisComputer(), status});
    }

    // Declared before the spy, which needs a finished card to connect to. The spy in turn exists
    // before the constructor body runs, so a signal sent by present() would be counted: the tests
    // that expect 0 or 1 signals also show that presenting a location does not choose it.
    ArchiveCard card;
    QSignalSpy chosen{&card, &ArchiveCard::locationChosen};
};

// Takes the first argument of the latest signal. The spy must not be empty, so the tests compare
// its size first.
ArchiveLocation chosenOf(const QSignalSpy& spy)
{
    return spy.back().front().value<ArchiveLocation>();
}

} // namespace

Q_DECLARE_METATYPE(corvane::ArchiveLocation)

class TestArchiveCard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void errorText_data();
    void errorText();
    void stateText_data();
    void stateText();
    void thisComputerTakesEffectAtOnce();
    void aServerNeedsItsHostDatabaseAndUser();
    void aServerChosenElsewhereFillsTheForm();
    void aRefreshLeavesTheOperatorsTyping();
    void noFieldAsksForAPassword();
};

void TestArchiveCard::initTestCase()
{
    qRegisterMetaType<ArchiveLocation>();
}

// The rows carry a number for the exception, and errorText builds the exception that belongs to
// it. `named` is the part of the message that tells the operator what went wrong, such as the
// run's number.
void TestArchiveCard::errorText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("named");
    // 0: the archive failed, 1: no such run, 2: the folder would not take the run.
    QTest::newRow("the archive's own failure") << 0 << "postgresql://bench@lab:5432/runs";
    QTest::newRow("no such run") << 1 << "run 42";
    QTest::newRow("the folder refused") << 2 << "The working folder did not take the report";
}

void TestArchiveCard::errorText()
{
    QFETCH(int, kind);
    QFETCH(QString, named);
    const ArchiveFailure gone{ArchiveFailure::Kind::unreachable,
                              QStringLiteral("postgresql://bench@lab:5432/runs"),
                              QStringLiteral("no route to host"), 0};
    const FileWriteFailure full{FileWriteFailure::Step::write, QStringLiteral("/r/x.json"),
                                QStringLiteral("No space left on device"), 0, 0};
    // Builds the same error for whichever language is passed, so the English and Russian texts
    // differ by language alone.
    const auto textOf = [&](const S& s) {
        switch (kind) {
        case 0:
            return archiveErrorText(s, ArchiveUnavailableException(gone));
        case 1:
            return archiveErrorText(s, ArchivedRunMissingException(42));
        default:
            return archiveErrorText(s, ReportRestoreException(full));
        }
    };
    const QString english = textOf(S::english());
    // A failure here prints the text and leaves the test. As `named` is not empty in any row,
    // front() below cannot meet an empty string.
    QVERIFY2(english.contains(named), qPrintable(english));
    // A sentence of its own, in each language.
    QVERIFY(english.front().isUpper());
    QVERIFY(english.endsWith(QLatin1Char('.')));
    const QString russian = textOf(S::russian());
    QVERIFY(russian != english);
    QVERIFY(russian.endsWith(QLatin1Char('.')));
}

// Waiting reports turn a ready archive's tone from success to info, while an unreachable one stays
// a warning with or without them. The value text depends on the state alone.
void TestArchiveCard::stateText_data()
{
    QTest::addColumn<ArchiveStatus::State>("state");
    QTest::addColumn<int>("waiting");
    QTest::addColumn<NoteTone>("tone");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("saysWhy");
    const S& s = S::english();
    using State = ArchiveStatus::State;
    QTest::newRow("not asked yet")
        << State::unknown << 0 << NoteTone::info << archiveNotCheckedYet(s) << false;
    QTest::newRow("ready") << State::ready << 0 << NoteTone::success << archiveReady(s) << false;
    QTest::newRow("ready, reports still waiting")
        << State::ready << 3 << NoteTone::info << archiveReady(s) << false;
    QTest::newRow("unreachable") << State::unreachable << 0 << NoteTone::warning
                                 << archiveUnreachable(s) << true;
    QTest::newRow("unreachable, reports waiting")
        << State::unreachable << 12 << NoteTone::warning << archiveUnreachable(s) << true;
}

void TestArchiveCard::stateText()
{
    QFETCH(ArchiveStatus::State, state);
    QFETCH(int, waiting);
    QFETCH(NoteTone, tone);
    QFETCH(QString, value);
    QFETCH(bool, saysWhy);
    const QString reason = QStringLiteral("connection refused");
    std::optional<ArchiveFailure> failure;
    // A failure is passed just in the rows that expect a reason; in the others the detail has
    // nothing to quote.
    if (saysWhy)
        failure = ArchiveFailure{ArchiveFailure::Kind::unreachable, QStringLiteral("sqlite:/x"),
                                 reason, 0};
    const ArchiveStateText text = archiveStateText(S::english(), {state, failure, waiting});
    QCOMPARE(text.tone, tone);
    QCOMPARE(text.value, value);
    QCOMPARE(text.detail.contains(reason), saysWhy);
    // With nothing waiting, the sentence for 0 must be absent. This works only while
    // archiveWaiting gives some text for 0, as every string contains the empty one.
    QCOMPARE(text.detail.contains(archiveWaiting(S::english(), waiting)), waiting > 0);
    // The detail is empty just when there is neither a reason nor a waiting report: ready with 3
    // waiting has a detail, ready with 0 has none.
    QCOMPARE(text.detail.isEmpty(), !saysWhy && waiting == 0);
}

// Unlike the server option, this one needs no further input, so a single click sends the location
// and closes the form.
void TestArchiveCard::thisComputerTakesEffectAtOnce()
{
    CardRig rig(labServer());
    QVERIFY(rig.card.serverFormShown());
    QTest::mouseClick(&rig.card.thisComputerOption(), Qt::LeftButton);
    QCOMPARE(rig.chosen.size(), 1);
    QCOMPARE(chosenOf(rig.chosen), onThisComputer());
    QVERIFY(!rig.card.serverFormShown());
}

void TestArchiveCard::aServerNeedsItsHostDatabaseAndUser()
{
    CardRig rig;
    QVERIFY(!rig.card.serverFormShown());
    QTest::mouseClick(&rig.card.serverOption(), Qt::LeftButton);
    QVERIFY(rig.card.serverFormShown());
    // Picking the server alone changes nothing yet.
    QCOMPARE(rig.chosen.size(), 0);

    // The spaces around the host are typed on purpose: the location compared at the end has none,
    // so the card must trim them.
    QTest::keyClicks(&rig.card.hostField(), QStringLiteral(" lab.example "));
    QTest::keyClicks(&rig.card.userField(), QStringLiteral("bench"));
    // The database is still empty, so the button must send nothing and show the problem instead.
    QTest::mouseClick(&rig.card.useServerButton(), Qt::LeftButton);
    QCOMPARE(rig.chosen.size(), 0);
    QVERIFY(!rig.card.formProblem().isHidden());

    QTest::keyClicks(&rig.card.databaseField(), QStringLiteral("runs"));
    rig.card.portField().setValue(6543);
    rig.card.tlsBox().setChecked(true);
    // Now that the form is complete, the same button sends one location and hides the problem
    // shown before.
    QTest::mouseClick(&rig.card.useServerButton(), Qt::LeftButton);
    QCOMPARE(rig.chosen.size(), 1);
    QCOMPARE(chosenOf(rig.chosen), labServer());
    QVERIFY(rig.card.formProblem().isHidden());
}

void TestArchiveCard::aServerChosenElsewhereFillsTheForm()
{
    CardRig rig;
    // The card started on this computer, so the option, the form and its fields must all be
    // switched by present() alone, without a click.
    rig.present(labServer(), {ArchiveStatus::State::unreachable,
                              ArchiveFailure{ArchiveFailure::Kind::unreachable, labServer().text(),
                                             QStringLiteral("timeout expired"), 0},
                              2});
    QVERIFY(rig.card.serverOption().isChecked());
    QVERIFY(rig.card.serverFormShown());
    QCOMPARE(rig.card.hostField().text(), QStringLiteral("lab.example"));
    QCOMPARE(rig.card.portField().value(), 6543);
    QCOMPARE(rig.card.databaseField().text(), QStringLiteral("runs"));
    QCOMPARE(rig.card.userField().text(), QStringLiteral("bench"));
    QVERIFY(rig.card.tlsBox().isChecked());
    QCOMPARE(rig.card.stateNote().tone(), NoteTone::warning);
    QVERIFY(rig.card.stateNote().text().contains(QStringLiteral("timeout expired")));
}

void TestArchiveCard::aRefreshLeavesTheOperatorsTyping()
{
    CardRig rig(labServer());
    // setText emits textChanged but not textEdited, so keeping this text cannot rest on
    // textEdited. The refresh below brings the same server again and must not put "lab.example"
    // back.
    rig.card.hostField().setText(QStringLiteral("other.lab"));
    rig.present(labServer(), {ArchiveStatus::State::ready, {}, 0});
    QCOMPARE(rig.card.hostField().text(), QStringLiteral("other.lab"));

    // A server picked but not yet used stays picked through a refresh.
    CardRig picking;
    QTest::mouseClick(&picking.card.serverOption(), Qt::LeftButton);
    // The status still names this computer as the location in use, since the server was not
    // confirmed. Following it here would close the form under the operator's hands.
    picking.present(onThisComputer(), {ArchiveStatus::State::ready, {}, 1});
    QVERIFY(picking.card.serverFormShown());
}

void TestArchiveCard::noFieldAsksForAPassword()
{
    CardRig rig(labServer());
    // The search goes through nested children too, so it also reaches the line edit inside the
    // port's spin box. A field that masks its input would fail the comparison.
    for (const QLineEdit* field : rig.card.findChildren<QLineEdit*>())
        QCOMPARE(field->echoMode(), QLineEdit::Normal);
}

QTEST_MAIN(TestArchiveCard)
#include "test_archive_card.moc"
