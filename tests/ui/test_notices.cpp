/*
 * Checks short notices on two levels: the NoticeController that queues and times them, and the
 * NoticeMessenger that shows its controller's queue as cards. A posted notice is live for a time
 * set by its tone, is then marked dismissed, and stays in the list for exitMs while its card
 * fades. Holding a notice stops its time and releasing it starts the time afresh. The tests run on
 * a ManualClock that they advance themselves, so they can check the last millisecond before a
 * limit and the limit itself without waiting.
 */
#include "platform/manual_clock.h"
#include "ui/controls/notice_card.h"
#include "ui/controls/notice_controller.h"
#include "ui/controls/notice_messenger.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace corvane;

namespace {

// Dismissed notices stay in notices() while they fade, so the list's size can be larger than this
// count: after four posts it is 4 with 3 live.
int liveCount(const NoticeController& controller)
{
    int live = 0;
    for (const Notice& notice : controller.notices())
        live += notice.dismissed ? 0 : 1;
    return live;
}

// Returns a copy, which stays usable after the controller changes its list. Empty means that the
// id was never posted or that its notice has already been removed.
std::optional<Notice> noticeOf(const NoticeController& controller, int id)
{
    for (const Notice& notice : controller.notices()) {
        if (notice.id == id)
            return notice;
    }
    return std::nullopt;
}

// False for a fading notice as well as for one that is gone. Tests that must tell the two apart
// use noticeOf.
bool isLive(const NoticeController& controller, int id)
{
    const auto notice = noticeOf(controller, id);
    return notice && !notice->dismissed;
}

} // namespace

// The tests down to the disposal use the controller alone; the later ones build widgets around it.
class TestNotices : public QObject {
    Q_OBJECT

private slots:
    // A repeat of a live notice returns the same id and restarts its time. Posted at 0 and again
    // at 3000, it lives until 7000 and not 4000: still there at 6999, dismissed one millisecond
    // later.
    void sameMessageAndToneIsShownOnceAndGetsItsTimeBack()
    {
        // Declared before the controller that uses it, and so destroyed after it.
        ManualClock clock;
        NoticeController controller(clock);
        QSignalSpy changed(&controller, &NoticeController::changed);

        const int first = controller.post(QStringLiteral("Tared"), NoteTone::success);
        clock.advance(3000);
        const int again = controller.post(QStringLiteral("Tared"), NoteTone::success);

        QCOMPARE(again, first);
        QCOMPARE(controller.notices().size(), 1);
        // Only the first post is announced; the repeat leaves the list as it was.
        QCOMPARE(changed.count(), 1);
        // The second post restarted the four seconds.
        clock.advance(3999);
        QVERIFY(isLive(controller, first));
        clock.advance(1);
        QVERIFY(!isLive(controller, first));
    }

    // Text and tone must both match for a post to count as a repeat.
    void sameMessageInAnotherToneIsASecondNotice()
    {
        ManualClock clock;
        NoticeController controller(clock);
        const int info = controller.post(QStringLiteral("Bench busy"), NoteTone::info);
        const int warning = controller.post(QStringLiteral("Bench busy"), NoteTone::warning);
        QVERIFY(info != warning);
        QCOMPARE(liveCount(controller), 2);
    }

    // The clock does not move here, so the first notice is still listed while it fades. Matching
    // against it would hand the caller an id that is about to disappear.
    void aDismissedNoticeDoesNotAbsorbTheSameMessage()
    {
        ManualClock clock;
        NoticeController controller(clock);
        const int first = controller.post(QStringLiteral("Armed"), NoteTone::danger);
        controller.dismiss(first);
        const int second = controller.post(QStringLiteral("Armed"), NoteTone::danger);
        QVERIFY(second != first);
        QVERIFY(isLive(controller, second));
    }

    // Covers the limit on live notices: the fourth post dismisses the first and leaves the other
    // three alone.
    void aFourthNoticeDismissesTheOldest()
    {
        ManualClock clock;
        NoticeController controller(clock);
        QList<int> ids;
        for (int i = 0; i < 4; ++i) {
            ids.append(controller.post(QStringLiteral("Notice %1").arg(i), NoteTone::info));
            // Checked after each post, because the limit has to hold at once and not after a timer
            // has run.
            QVERIFY(liveCount(controller) <= NoticeController::maxLive);
        }
        QVERIFY(!isLive(controller, ids[0]));
        for (int i = 1; i < 4; ++i)
            QVERIFY(isLive(controller, ids[i]));
        // The oldest stays listed while its card fades, then goes.
        QCOMPARE(controller.notices().size(), 4);
        clock.advance(NoticeController::exitMs);
        QCOMPARE(controller.notices().size(), 3);
        QVERIFY(!noticeOf(controller, ids[0]));
        // A new controller numbers its notices from 0 in the order they are posted.
        QCOMPARE(ids, (QList<int>{0, 1, 2, 3}));
    }

    // The times run from the post to the dismissal; the fade of exitMs comes on top.
    void eachToneHasItsTime_data()
    {
        QTest::addColumn<NoteTone>("tone");
        QTest::addColumn<qint64>("shownMs");
        QTest::newRow("info") << NoteTone::info << qint64(4000);
        QTest::newRow("success") << NoteTone::success << qint64(4000);
        QTest::newRow("warning") << NoteTone::warning << qint64(7000);
        QTest::newRow("danger") << NoteTone::danger << qint64(12000);
    }

    // Follows one notice to its end, checking one millisecond before each limit and then the
    // limit. A warning is live at 6999, dismissed at 7000 and removed exitMs later.
    void eachToneHasItsTime()
    {
        QFETCH(NoteTone, tone);
        QFETCH(qint64, shownMs);
        ManualClock clock;
        NoticeController controller(clock);
        QSignalSpy changed(&controller, &NoticeController::changed);
        const int id = controller.post(QStringLiteral("Message"), tone);

        clock.advance(shownMs - 1);
        QVERIFY(isLive(controller, id));
        clock.advance(1);
        QVERIFY(!isLive(controller, id));
        // One signal for the post and one for the dismissal; the removal from the list brings the
        // third.
        QCOMPARE(changed.count(), 2);
        clock.advance(NoticeController::exitMs - 1);
        QVERIFY(noticeOf(controller, id));
        clock.advance(1);
        QVERIFY(!noticeOf(controller, id));
        QCOMPARE(changed.count(), 3);
        // A timer left over here would still fire for a notice that no longer exists.
        QCOMPARE(clock.pendingTimers(), 0);
    }

    // At the hold only 1000 of the 12000 ms are left. The release gives back the full 12000, so
    // the notice is live at 11999 after it and not at 12000.
    void aHeldNoticeStaysAndGetsItsFullTimeOnRelease()
    {
        ManualClock clock;
        NoticeController controller(clock);
        const int id = controller.post(QStringLiteral("Motor over limit"), NoteTone::danger);
        clock.advance(11000);
        controller.hold(id);
        QVERIFY(controller.isHeld(id));
        clock.advance(60000);
        QVERIFY(isLive(controller, id));

        controller.release(id);
        QVERIFY(!controller.isHeld(id));
        clock.advance(11999);
        QVERIFY(isLive(controller, id));
        clock.advance(1);
        QVERIFY(!isLive(controller, id));
    }

    // A repeat normally restarts the time. For a held notice it must not start a timer, or the
    // notice would go after 4000 ms with the hold still on.
    void postingAHeldMessageAgainKeepsItHeld()
    {
        ManualClock clock;
        NoticeController controller(clock);
        const int id = controller.post(QStringLiteral("Saved"), NoteTone::success);
        controller.hold(id);
        QCOMPARE(controller.post(QStringLiteral("Saved"), NoteTone::success), id);
        clock.advance(20000);
        QVERIFY(isLive(controller, id));
    }

    // Here 3000 + 1000 makes the 4000 ms of an info notice. Had the stray release restarted the
    // time, the notice would still be live.
    void releaseWithoutHoldLeavesTheTimeAlone()
    {
        ManualClock clock;
        NoticeController controller(clock);
        const int id = controller.post(QStringLiteral("Scanning"), NoteTone::info);
        clock.advance(3000);
        controller.release(id);
        clock.advance(1000);
        QVERIFY(!isLive(controller, id));
    }

    // A hold on a dismissed notice must not bring it back, and an id that was never given out must
    // not be remembered as held.
    void holdingAGoneOrUnknownNoticeDoesNothing()
    {
        ManualClock clock;
        NoticeController controller(clock);
        const int id = controller.post(QStringLiteral("Gone"), NoteTone::info);
        controller.dismiss(id);
        controller.hold(id);
        controller.hold(42);
        QVERIFY(!controller.isHeld(id));
        QVERIFY(!controller.isHeld(42));
    }

    void dismissingTwiceOrAnUnknownIdChangesNothing()
    {
        ManualClock clock;
        NoticeController controller(clock);
        const int id = controller.post(QStringLiteral("Once"), NoteTone::warning);
        // Attached after the post, so the counts below cover dismissal and removal only.
        QSignalSpy changed(&controller, &NoticeController::changed);

        controller.dismiss(id + 7);
        QCOMPARE(changed.count(), 0);
        controller.dismiss(id);
        // The notice is still listed but already dismissed, so this adds no second signal.
        controller.dismiss(id);
        QCOMPARE(changed.count(), 1);
        clock.advance(NoticeController::exitMs);
        QCOMPARE(changed.count(), 2);
        // By now the id is no longer in the list at all, and dismissing it stays silent.
        controller.dismiss(id);
        QCOMPARE(changed.count(), 2);
        QVERIFY(controller.notices().isEmpty());
    }

    // Leaves both kinds of timer pending: the first notice waits for its time to run out, the
    // second for its fade to end. Disposal has to cancel both.
    void disposalCancelsEveryTimerAndAnnouncesNothing()
    {
        ManualClock clock;
        NoticeController controller(clock);
        controller.post(QStringLiteral("A"), NoteTone::info);
        const int b = controller.post(QStringLiteral("B"), NoteTone::danger);
        controller.dismiss(b);
        QSignalSpy changed(&controller, &NoticeController::changed);

        controller.dispose();
        QCOMPARE(clock.pendingTimers(), 0);
        clock.advance(60000);
        QCOMPARE(changed.count(), 0);
    }

    // showNotice looks for a messenger among the widget's ancestors. Without one it returns an
    // empty value, which tells the caller that nothing was shown.
    void showNoticeBelowNoMessengerIsLost()
    {
        QWidget orphan;
        // Declared after its parent, so it is destroyed first and takes itself off the parent's
        // list. In the other order the parent would try to delete an object on the stack.
        QLabel child(&orphan);
        QCOMPARE(showNotice(&child, QStringLiteral("Lost"), NoteTone::info), std::nullopt);
    }

    // Nests one messenger in another with the label inside the inner one. The notice must go to
    // the inner controller and leave the outer one empty.
    void showNoticeReachesTheNearestMessenger()
    {
        ManualClock clock;
        auto* innerContent = new QWidget;
        auto* button = new QLabel(innerContent);
        auto* inner = new NoticeMessenger(clock, S::english(), innerContent);
        NoticeMessenger outer(clock, S::english(), inner);
        outer.resize(800, 600);
        outer.show();

        const std::optional<int> id =
            showNotice(button, QStringLiteral("Tared"), NoteTone::success);
        QVERIFY(id);
        QCOMPARE(inner->controller().notices().size(), 1);
        QVERIFY(outer.controller().notices().isEmpty());
        QVERIFY(inner->cardOf(*id));
        QVERIFY(inner->cardOf(*id)->isVisible());
    }

    // Cards stand in the order of the queue, including the one that is fading, so the rest do not
    // jump when a fourth notice pushes out the first.
    void cardsFollowTheQueueOldestOnTop()
    {
        ManualClock clock;
        NoticeMessenger messenger(clock, S::english(), new QWidget);
        messenger.resize(1000, 700);
        messenger.show();
        NoticeController& controller = messenger.controller();
        QList<int> ids;
        for (int i = 0; i < 4; ++i)
            ids.append(controller.post(QStringLiteral("Notice %1").arg(i), NoteTone::info));

        // The oldest is fading out, still in its place; the others follow it down.
        for (int i = 1; i < 4; ++i)
            QVERIFY(messenger.cardOf(ids[i - 1])->y() < messenger.cardOf(ids[i])->y());
        QVERIFY(messenger.cardOf(ids[0])->isLeaving());
        // The card widget is larger than the card one sees, as it has room for the shadow on each
        // side. That room is taken off before width and position are compared.
        const QRect visible = messenger.cardOf(ids[1])->geometry().marginsRemoved(
            QMargins(NoticeCard::shadowMargin, NoticeCard::shadowMargin, NoticeCard::shadowMargin,
                     NoticeCard::shadowMargin));
        // The page of 1000 has room to spare, so the card takes its full width and is centred.
        QCOMPARE(visible.width(), NoticeCard::maxWidth);
        QCOMPARE(visible.left(), (messenger.width() - NoticeCard::maxWidth) / 2);

        clock.advance(NoticeController::exitMs);
        QVERIFY(!messenger.cardOf(ids[0]));
        // A widget given to deleteLater stays a child until its DeferredDelete event is handled.
        // The test has no event loop running, so it delivers those events itself before counting
        // cards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(messenger.findChildren<NoticeCard*>().size(), 3);
    }

    // A page of 400 cannot hold the widest card with its margins, so the card takes the page's
    // width less edgeMargin on both sides.
    void aNarrowPageGivesCardsItsWidthLessTheMargins()
    {
        ManualClock clock;
        NoticeMessenger messenger(clock, S::english(), new QWidget);
        messenger.resize(400, 700);
        messenger.show();
        const int id = messenger.controller().post(
            QStringLiteral("The bench did not answer the arm command within 5 s."),
            NoteTone::danger);
        const QRect visible = messenger.cardOf(id)->geometry().marginsRemoved(
            QMargins(NoticeCard::shadowMargin, NoticeCard::shadowMargin, NoticeCard::shadowMargin,
                     NoticeCard::shadowMargin));
        QCOMPARE(visible.left(), NoticeMessenger::edgeMargin);
        QCOMPARE(visible.width(), 400 - 2 * NoticeMessenger::edgeMargin);
    }

    // Entering a card holds its notice and leaving it releases it, with the same full restart as
    // in the controller: 12000 ms for danger, counted from the leave.
    void restingThePointerOnACardHoldsItsNotice()
    {
        ManualClock clock;
        NoticeMessenger messenger(clock, S::english(), new QWidget);
        messenger.resize(800, 600);
        messenger.show();
        NoticeController& controller = messenger.controller();
        const int id = controller.post(QStringLiteral("Limit reached"), NoteTone::danger);
        NoticeCard* card = messenger.cardOf(id);

        // The events are sent straight to the card, so the test does not depend on where the real
        // pointer is.
        QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
        QApplication::sendEvent(card, &enter);
        QVERIFY(controller.isHeld(id));
        clock.advance(30000);
        QVERIFY(isLive(controller, id));

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(card, &leave);
        QVERIFY(!controller.isHeld(id));
        clock.advance(11999);
        QVERIFY(isLive(controller, id));
        clock.advance(1);
        QVERIFY(!isLive(controller, id));
    }

    // Besides the click, this checks that the button's texts come from the catalogue and that a
    // card already on show changes with it.
    void theCloseButtonDismissesAndSaysSo()
    {
        ManualClock clock;
        NoticeMessenger messenger(clock, S::russian(), new QWidget);
        messenger.resize(800, 600);
        messenger.show();
        const int id = messenger.controller().post(QStringLiteral("Done"), NoteTone::success);
        auto* close = messenger.cardOf(id)->findChild<QToolButton*>();
        QVERIFY(close);
        QCOMPARE(close->accessibleName(), QStringLiteral("Закрыть"));
        QCOMPARE(close->toolTip(), QStringLiteral("Закрыть"));
        messenger.setCatalogue(S::english());
        QCOMPARE(close->toolTip(), QStringLiteral("Dismiss"));

        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!isLive(messenger.controller(), id));
    }

    // Forty words do not fit on four lines at this width, so the text has to be shortened and end
    // in an ellipsis.
    void aLongMessageIsCutToFourLines()
    {
        ManualClock clock;
        NoticeMessenger messenger(clock, S::english(), new QWidget);
        messenger.resize(400, 700);
        messenger.show();
        QString message;
        for (int i = 0; i < 40; ++i)
            message += QStringLiteral("word%1 ").arg(i);
        const int id = messenger.controller().post(message.trimmed(), NoteTone::warning);
        QLabel* text = nullptr;
        for (QLabel* label : messenger.cardOf(id)->findChildren<QLabel*>()) {
            // The card may hold labels without text, so the message is found by taking a label
            // that has some.
            if (!label->text().isEmpty())
                text = label;
        }
        QVERIFY(text);
        // Four lines have three line breaks between them.
        QCOMPARE(text->text().count(QLatin1Char('\n')), 3);
        QVERIFY(text->text().endsWith(QChar(0x2026)));
        QVERIFY(text->text().startsWith(QStringLiteral("word0 word1")));
    }

    // Destroying the messenger must cancel the timers of its controller. The inner block ends its
    // life while the clock lives on.
    void aMessengerGoingAwayLeavesNoTimerBehind()
    {
        ManualClock clock;
        {
            NoticeMessenger messenger(clock, S::english(), new QWidget);
            messenger.controller().post(QStringLiteral("A"), NoteTone::danger);
            // Dismissed at once, so a fade timer is pending next to the time of the first notice.
            messenger.controller().dismiss(
                messenger.controller().post(QStringLiteral("B"), NoteTone::info));
            // Without this the zero below would prove nothing, as there might have been no timer
            // to cancel.
            QVERIFY(clock.pendingTimers() > 0);
        }
        QCOMPARE(clock.pendingTimers(), 0);
        // Any callback still registered would now run against a destroyed controller.
        clock.advance(60000);
    }
};

QTEST_MAIN(TestNotices)
#include "test_notices.moc"
