/*
 * Puts the window's questions to an operator played by Qt Test and checks the dialog shown, the
 * answer that comes back and what it does to the bench session. Some tests ask WindowQuestions
 * directly and hold the pending task in Asked, which folds three answer types into one Outcome so
 * the same checks serve every question. The others start a disconnect, a forced arm or unanswered
 * commands on AppState and let the question arise from there. Those call rig.app.run between
 * steps, since the state needs time to reach the question and then to act on the answer.
 */
#include "l10n/question_texts.h"
#include "protocol/device_command.h"
#include "ui/shell/question_dialog.h"
#include "ui/shell/window_questions.h"
#include "ui/theme/theme_style.h"
#include "window_rig.h"

#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace corvane;
using corvane::testing::TaskProbe;
using corvane::testing::WindowRig;

namespace {

enum class Question { leaveArmed, leaveProgram, forceArm, silence };
// preferredButton fits only the two leave questions; force arm and silence have no preferred text,
// so the data rows never pair them with it.
enum class Answer { safeButton, dangerButton, preferredButton, escape, closed };
// How a question came out: no, yes, or yes the preferred way.
enum class Outcome { no, yes, preferred };

// Clicks and Escape go in as input events on the widgets, while closed calls close() on the dialog
// itself. Afterwards the dialog is on its way out, so callers should not use the reference once
// the event loop has run.
void give(QuestionDialog& dialog, Answer answer)
{
    switch (answer) {
    case Answer::safeButton:
        QTest::mouseClick(&dialog.safeButton(), Qt::LeftButton);
        break;
    case Answer::dangerButton:
        QTest::mouseClick(&dialog.dangerButton(), Qt::LeftButton);
        break;
    case Answer::preferredButton:
        QTest::mouseClick(&dialog.preferredButton(), Qt::LeftButton);
        break;
    case Answer::escape:
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
    case Answer::closed:
        dialog.close();
        break;
    }
}

// Asks `question` and gives back whether the operator went ahead (disconnect, force arm).
struct Asked {
    // Asks at once and fills exactly one of the three optionals. The other methods rely on that: a
    // new Question value needs a case here, or they would dereference an empty silence.
    Asked(WindowQuestions& questions, Question question)
    {
        switch (question) {
        case Question::leaveArmed:
            leave.emplace(questions.confirmLeaving(LeaveRisk::motorArmed));
            break;
        case Question::leaveProgram:
            leave.emplace(questions.confirmLeaving(LeaveRisk::programRunning));
            break;
        case Question::forceArm:
            yes.emplace(questions.confirmForceArm());
            break;
        case Question::silence:
            silence.emplace(questions.benchWentSilent());
            break;
        }
    }

    // Looks for the filled probe in the order yes, leave, silence; the last is taken without a
    // check because one of the three must be set.
    bool finished() const
    {
        return yes ? yes->finished() : leave ? leave->finished() : silence->finished();
    }
    // Empty while the question is still open, so a pending question cannot be mistaken for a
    // refusal. Both yes and preferred count as going ahead.
    std::optional<bool> wentAhead() const
    {
        const std::optional<Outcome> came = outcome();
        return came ? std::optional(*came != Outcome::no) : std::nullopt;
    }
    std::optional<Outcome> outcome() const
    {
        // Two layers: value() is empty until the task has a result, and the bool inside is the
        // answer. A refused force arm holds false, which passes the outer test and becomes
        // Outcome::no, not nullopt.
        if (yes)
            return yes->value() ? std::optional(*yes->value() ? Outcome::yes : Outcome::no)
                                : std::nullopt;
        if (leave) {
            if (!leave->value())
                return std::nullopt;
            switch (*leave->value()) {
            case LeaveAnswer::stay:
                return Outcome::no;
            case LeaveAnswer::leave:
                return Outcome::yes;
            case LeaveAnswer::disarmAndLeave:
                return Outcome::preferred;
            }
        }
        if (!silence->value())
            return std::nullopt;
        return *silence->value() == SilenceAnswer::disconnect ? Outcome::yes : Outcome::no;
    }

    // The outer optional tells which kind of question was asked; the probe inside tells whether it
    // has been answered. Both leave questions share the second one.
    std::optional<TaskProbe<bool>> yes;
    std::optional<TaskProbe<LeaveAnswer>> leave;
    std::optional<TaskProbe<SilenceAnswer>> silence;
};

// Builds the expected wording from the same text functions for any language. The braces fill
// title, paragraphs, safe, danger and preferred in that order, so swapping two entries would
// compile and expect the wrong button.
QuestionTexts textsOf(const S& s, Question question)
{
    switch (question) {
    case Question::leaveArmed:
        return {leaveTitle(s),
                {leaveArmedText(s)},
                stayConnectedAction(s),
                disconnectAction(s),
                disarmAndDisconnectAction(s)};
    case Question::leaveProgram:
        return {leaveTitle(s),
                {leaveProgramText(s)},
                stayConnectedAction(s),
                disconnectAction(s),
                disarmAndDisconnectAction(s)};
    case Question::forceArm:
        // The fifth text is left out here and for silence, so preferred stays empty; answers()
        // takes that to mean there is no preferred button.
        return {forceArmTitle(s), {forceArmText(s)}, cancelAction(s), forceArmAction(s)};
    case Question::silence:
        return {silenceTitle(s),
                {silenceText(s), silenceAdvice(s)},
                keepWaitingAction(s),
                disconnectAction(s)};
    }
    // Reached only by a value outside the enumerators, since every case above returns.
    return {};
}

// Three tare commands the bench carries out and never answers.
void leaveThreeUnanswered(WindowRig& rig)
{
    // Each command gets its own 5,500 ms before the next is sent, so the misses follow one another
    // instead of overlapping: 16,500 ms in all. It works only on a rig whose silentCommands names
    // the tare command.
    for (int i = 0; i < 3; ++i) {
        TaskProbe<void> tare(rig.app.state().tareThrust());
        rig.app.run(5'500);
    }
}

// The bench answers a command again, as after a hiccup.
void answerOnce(WindowRig& rig)
{
    // The reset is not among the silent commands, so its reply is what ends the run of misses.
    TaskProbe<void> reset(rig.app.state().resetEsc());
    rig.app.run(500);
}

// Compares the whole message, so a line that merely contains the text does not count.
bool logged(const AppState& state, const QString& line)
{
    return std::any_of(state.logs().begin(), state.logs().end(),
                       [&](const LogEntry& entry) { return entry.message == line; });
}

} // namespace

// addColumn and QFETCH carry these enums through Qt's meta-type system. The macro has to stand at
// global scope, which is why it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Question)
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Outcome)

class TestWindowQuestions : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots and pairs each test with its _data slot by
    // name, so both must be renamed together.
    void initTestCase();
    void answers_data();
    void answers();
    void questionsSpeakTheWindowsLanguage_data();
    void questionsSpeakTheWindowsLanguage();
    void windowGoingAwayAnswersSafely_data();
    void windowGoingAwayAnswersSafely();
    void goingAwayWithdrawsFromTheState();
    void forcedArmThroughTheState();
    void disarmAndDisconnectThroughTheState();
    void silentBenchIsAskedAboutOnce_data();
    void silentBenchIsAskedAboutOnce();
};

void TestWindowQuestions::initTestCase()
{
    // Set on the application before any test builds a widget, so the button widths measured later
    // are those of the real theme.
    ThemeStyle::apply(*qApp);
}

void TestWindowQuestions::answers_data()
{
    QTest::addColumn<Question>("question");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<Outcome>("outcome");
    const std::pair<const char*, Question> questions[] = {{"leave armed", Question::leaveArmed},
                                                          {"leave program", Question::leaveProgram},
                                                          {"force arm", Question::forceArm},
                                                          {"silence", Question::silence}};
    // Four questions times four answers give 16 rows, named like "force arm, Escape"; the two
    // preferred rows below bring the total to 18.
    for (const auto& [name, question] : questions) {
        QTest::addRow("%s, safe button", name) << question << Answer::safeButton << Outcome::no;
        QTest::addRow("%s, danger button", name)
            << question << Answer::dangerButton << Outcome::yes;
        QTest::addRow("%s, Escape", name) << question << Answer::escape << Outcome::no;
        QTest::addRow("%s, closed", name) << question << Answer::closed << Outcome::no;
    }
    // Leaving while the motor is armed offers the safe way out too.
    QTest::newRow("leave armed, disarm and disconnect")
        << Question::leaveArmed << Answer::preferredButton << Outcome::preferred;
    QTest::newRow("leave program, disarm and disconnect")
        << Question::leaveProgram << Answer::preferredButton << Outcome::preferred;
}

void TestWindowQuestions::answers()
{
    QFETCH(Question, question);
    QFETCH(Answer, answer);
    QFETCH(Outcome, outcome);
    WindowRig rig;
    QWidget window;
    window.resize(800, 600);
    window.show();
    // Declared after the rig and the window, so it is destroyed before the state, language and
    // window it was given.
    WindowQuestions questions(rig.app.state(), rig.language, window);

    Asked asked(questions, question);
    // No event loop has run since the question was asked, so the dialog must already be open when
    // the asking call returns.
    QVERIFY(!asked.finished());
    QCOMPARE(questions.openDialogs().size(), 1);
    QuestionDialog& dialog = *questions.openDialogs().first();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    QCOMPARE(dialog.parentWidget(), &window);
    const QuestionTexts texts = textsOf(S::english(), question);
    QCOMPARE(dialog.title(), texts.title);
    // Paragraphs are joined by a blank line; only silence has two, so its text is the message, an
    // empty line, then the advice.
    QCOMPARE(dialog.text(), texts.paragraphs.join(QStringLiteral("\n\n")));
    QCOMPARE(dialog.safeButton().text(), texts.safe);
    QCOMPARE(dialog.dangerButton().text(), texts.danger);
    QCOMPARE(dialog.dangerButton().property("tone").toString(), QStringLiteral("danger"));
    // With a preferred way ahead, that is the default; otherwise the answer that changes
    // nothing is.
    const bool preferred = !texts.preferred.isEmpty();
    // isVisibleTo asks whether the button would show whenever the dialog does. A hidden preferred
    // button must also have empty text and not be the default.
    QCOMPARE(dialog.preferredButton().isVisibleTo(&dialog), preferred);
    QCOMPARE(dialog.preferredButton().text(), texts.preferred);
    QCOMPARE(dialog.preferredButton().isDefault(), preferred);
    QCOMPARE(dialog.safeButton().isDefault(), !preferred);
    QCOMPARE(dialog.icon().has_value(), question == Question::forceArm);

    give(dialog, answer);
    // Checked without a wait: the answer has to reach the asker, and the dialog leave
    // openDialogs(), before give() returns. Only the deletion of the widget may come later.
    QVERIFY(asked.finished());
    QCOMPARE(asked.outcome(), std::optional(outcome));
    QVERIFY(questions.openDialogs().isEmpty());
    // The answered dialog goes once the event loop comes round.
    QTRY_VERIFY(window.findChildren<QuestionDialog*>().isEmpty());
}

void TestWindowQuestions::questionsSpeakTheWindowsLanguage_data()
{
    QTest::addColumn<Question>("question");
    QTest::newRow("leave program") << Question::leaveProgram;
    QTest::newRow("leave armed") << Question::leaveArmed;
    QTest::newRow("silence") << Question::silence;
}

void TestWindowQuestions::questionsSpeakTheWindowsLanguage()
{
    QFETCH(Question, question);
    WindowRig rig;
    QWidget window;
    window.show();
    WindowQuestions questions(rig.app.state(), rig.language, window);
    Asked asked(questions, question);
    QuestionDialog& dialog = *questions.openDialogs().first();

    // Switched while the question is open, it is rewritten where it stands.
    rig.language.set(S::russian());
    const QuestionTexts texts = textsOf(S::russian(), question);
    QCOMPARE(dialog.title(), texts.title);
    QCOMPARE(dialog.text(), texts.paragraphs.join(QStringLiteral("\n\n")));
    QCOMPARE(dialog.safeButton().text(), texts.safe);
    QCOMPARE(dialog.dangerButton().text(), texts.danger);
    QCOMPARE(dialog.preferredButton().text(), texts.preferred);
    // Guards the checks above: if both languages had the same title, they could pass without
    // anything being rewritten.
    QVERIFY(dialog.title() != textsOf(S::english(), question).title);
    // Longer in Russian, every answer is still whole and inside the question.
    for (const QPushButton* button :
         {&dialog.safeButton(), &dialog.preferredButton(), &dialog.dangerButton()}) {
        // A hidden button, such as the preferred one for silence, has no laid-out size worth
        // checking.
        if (!button->isVisibleTo(&dialog))
            continue;
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        QVERIFY2(dialog.rect().contains(button->geometry()), qPrintable(button->text()));
    }
    dialog.reject();
    QVERIFY(asked.finished());
}

void TestWindowQuestions::windowGoingAwayAnswersSafely_data()
{
    QTest::addColumn<Question>("question");
    QTest::newRow("leave armed") << Question::leaveArmed;
    QTest::newRow("force arm") << Question::forceArm;
    QTest::newRow("silence") << Question::silence;
}

void TestWindowQuestions::windowGoingAwayAnswersSafely()
{
    QFETCH(Question, question);
    WindowRig rig;
    // Held by pointer so that the window can be destroyed while the WindowQuestions that was given
    // it lives on.
    auto window = std::make_unique<QWidget>();
    window->show();
    WindowQuestions questions(rig.app.state(), rig.language, *window);

    Asked open(questions, question);
    QVERIFY(!open.finished());
    // Takes the child dialog down with the window. The question must be finished by the time this
    // returns, with a real false and not an empty value.
    window.reset();
    QVERIFY(open.finished());
    QCOMPARE(open.wentAhead(), std::optional(false));
    QVERIFY(questions.openDialogs().isEmpty());

    // Asked with no window left, it is answered at once, the safe way.
    Asked late(questions, question);
    QVERIFY(late.finished());
    QCOMPARE(late.wentAhead(), std::optional(false));
}

void TestWindowQuestions::goingAwayWithdrawsFromTheState()
{
    WindowRig rig;
    AppState& state = rig.app.state();
    QWidget window;
    window.show();
    QVERIFY(rig.app.connect());
    QVERIFY(rig.app.arm());

    // The reverse of the previous test: here the asker goes and the window stays. The motor is
    // already armed, which is what makes disconnect() ask.
    auto questions = std::make_unique<WindowQuestions>(state, rig.language, window);
    TaskProbe<bool> leaving(state.disconnect());
    rig.app.run(100);
    QCOMPARE(questions->openDialogs().size(), 1);

    questions.reset();
    rig.app.run(1'000);
    // The open question was answered "stay", and no dialog is left over the window.
    QCOMPARE(leaving.value(), std::optional(false));
    QVERIFY(state.isConnected());
    QTRY_VERIFY(window.findChildren<QuestionDialog*>().isEmpty());
}

void TestWindowQuestions::forcedArmThroughTheState()
{
    WindowRig rig;
    AppState& state = rig.app.state();
    QWidget window;
    window.show();
    WindowQuestions questions(state, rig.language, window);
    QVERIFY(rig.app.connect());

    TaskProbe<void> declined(state.arm(true));
    rig.app.run(100);
    QCOMPARE(questions.openDialogs().size(), 1);
    QTest::keyClick(questions.openDialogs().first(), Qt::Key_Escape);
    rig.app.run(500);
    // Saying no is not an error: the arm task completes normally and the motor just stays unarmed.
    QVERIFY(declined.succeeded());
    QVERIFY(!state.armed());

    // An earlier refusal is not remembered; a second forced arm puts the question again.
    TaskProbe<void> confirmed(state.arm(true));
    rig.app.run(100);
    QTest::mouseClick(&questions.openDialogs().first()->dangerButton(), Qt::LeftButton);
    rig.app.run(500);
    QVERIFY(confirmed.succeeded());
    QVERIFY(state.armed());
}

// "Disarm and disconnect": the motor goes down, and only then does the link.
void TestWindowQuestions::disarmAndDisconnectThroughTheState()
{
    WindowRig rig;
    AppState& state = rig.app.state();
    QWidget window;
    window.show();
    WindowQuestions questions(state, rig.language, window);
    QVERIFY(rig.app.connect());
    QVERIFY(rig.app.arm());

    TaskProbe<bool> leaving(state.disconnect());
    rig.app.run(100);
    QCOMPARE(questions.openDialogs().size(), 1);
    QuestionDialog& dialog = *questions.openDialogs().first();
    QCOMPARE(dialog.preferredButton().text(), QStringLiteral("Disarm and disconnect"));
    // Return presses the default button, which for a leave question is the preferred one, so no
    // click is needed.
    QTest::keyClick(&dialog, Qt::Key_Return);
    rig.app.run(100);
    // The bench disarmed the motor while the link still stood.
    QVERIFY(!rig.app.firmware().motor().isArmed());
    rig.app.run(1'000);
    QCOMPARE(leaving.value(), std::optional(true));
    QVERIFY(!state.isConnected());
    QVERIFY(!state.armed());
}

void TestWindowQuestions::silentBenchIsAskedAboutOnce_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("answeredMeanwhile");
    QTest::newRow("keep waiting") << Answer::safeButton << false;
    QTest::newRow("dismissed") << Answer::escape << false;
    QTest::newRow("disconnect") << Answer::dangerButton << false;
    // The bench came back while the question stood: the late "keep waiting" must not hide
    // the next silence.
    QTest::newRow("keep waiting after the bench came back") << Answer::safeButton << true;
}

// A bench that stops answering is asked about once, in the window; kept waiting for, it is
// not asked about again until it has answered and then missed three more.
void TestWindowQuestions::silentBenchIsAskedAboutOnce()
{
    QFETCH(Answer, answer);
    QFETCH(bool, answeredMeanwhile);
    VirtualBenchConfig config;
    // Set before the rig is built from it. Only the tare goes unanswered; connecting and the reset
    // still get replies, which the test depends on.
    config.faults.silentCommands = {TareThrustCommand().wireName()};
    WindowRig rig(config);
    AppState& state = rig.app.state();
    QWidget window;
    window.resize(800, 600);
    window.show();
    WindowQuestions questions(state, rig.language, window);
    QVERIFY(rig.app.connect());

    leaveThreeUnanswered(rig);
    QCOMPARE(questions.openDialogs().size(), 1);
    QuestionDialog& dialog = *questions.openDialogs().first();
    const S& s = S::english();
    // Spelled out here instead of taken from the text functions, so a change to the wording itself
    // fails this test.
    QCOMPARE(dialog.title(), QStringLiteral("The bench is not answering"));
    QCOMPARE(dialog.text(),
             QStringLiteral("Three commands in a row have gone unanswered. Until it answers again "
                            "nothing on screen can move: every control writes to the bench, and "
                            "each write waits out its own deadline first.\n\nDisconnecting ends "
                            "the session and gives the interface back. If a motor is turning, the "
                            "bench keeps turning it — stand it down at the bench."));
    QCOMPARE(dialog.safeButton().text(), keepWaitingAction(s));
    QCOMPARE(dialog.dangerButton().text(), disconnectAction(s));
    // Still silent while the operator reads: the question is not put twice.
    leaveThreeUnanswered(rig);
    QCOMPARE(questions.openDialogs().size(), 1);
    if (answeredMeanwhile) {
        // The reply clears the unresponsive flag but leaves the dialog standing, since give()
        // below still has to answer it.
        answerOnce(rig);
        QVERIFY(!state.benchUnresponsive());
    }

    give(dialog, answer);
    rig.app.run(1'000);
    QVERIFY(questions.openDialogs().isEmpty());
    // Once disconnected there is no bench left to ask about, so the rows about later silences do
    // not apply.
    if (answer == Answer::dangerButton) {
        QVERIFY(!state.isConnected());
        QVERIFY(!state.shouldAskAboutSilence());
        return;
    }
    QVERIFY(state.isConnected());

    // Skipped when the bench has already answered. Otherwise this makes nine misses in a row with
    // no second question, and the reply at the end allows a new one.
    if (!answeredMeanwhile) {
        // Kept waiting for: more silence asks nothing.
        QVERIFY(state.benchUnresponsive());
        leaveThreeUnanswered(rig);
        QVERIFY(questions.openDialogs().isEmpty());
        answerOnce(rig);
    }
    QVERIFY(logged(state, QStringLiteral("The bench is answering again.")));
    QVERIFY(!state.benchUnresponsive());

    // A new silence after the bench answered is a new question.
    leaveThreeUnanswered(rig);
    QCOMPARE(questions.openDialogs().size(), 1);
    QTest::mouseClick(&questions.openDialogs().first()->safeButton(), Qt::LeftButton);
    rig.app.run(500);
    QVERIFY(questions.openDialogs().isEmpty());
}

// Supplies main() and the application object that qApp refers to in initTestCase. The moc include
// follows because a Q_OBJECT class defined in a .cpp needs its generated code in the same
// translation unit.
QTEST_MAIN(TestWindowQuestions)
#include "test_window_questions.moc"
