#include "window_questions.h"

#include "l10n/question_texts.h"
#include "question_dialog.h"
#include "state/app_state.h"

#include <QWidget>

namespace corvane {

WindowQuestions::WindowQuestions(AppState& state, WindowLanguage& language, QWidget& window,
                                 QObject* parent)
    : QObject(parent), m_state(state), m_language(language), m_window(&window)
{
    m_state.setQuestions(this);
}

WindowQuestions::~WindowQuestions()
{
    // Withdrawn first, so that nothing the answers set going can ask this again.
    m_state.setQuestions(nullptr);
    dismissAll();
}

QCoro::Task<SilenceAnswer> WindowQuestions::benchWentSilent()
{
    const bool leave = co_await ask(
        [](const S& s) {
            return QuestionTexts{silenceTitle(s),
                                 {silenceText(s), silenceAdvice(s)},
                                 keepWaitingAction(s),
                                 disconnectAction(s)};
        },
        std::nullopt);
    // A false from ask(), also the one given when the window is gone, becomes keepWaiting.
    co_return leave ? SilenceAnswer::disconnect : SilenceAnswer::keepWaiting;
}

QCoro::Task<bool> WindowQuestions::confirmForceArm()
{
    return ask(
        [](const S& s) {
            return QuestionTexts{
                forceArmTitle(s), {forceArmText(s)}, cancelAction(s), forceArmAction(s)};
        },
        IconGlyph::shield);
}

QCoro::Task<bool> WindowQuestions::confirmPropellerOff()
{
    return ask(
        [](const S& s) {
            return QuestionTexts{propellerOffTitle(s),
                                 {propellerOffText(s)},
                                 cancelAction(s),
                                 propellerOffAction(s)};
        },
        IconGlyph::warning);
}

QCoro::Task<LeaveAnswer> WindowQuestions::confirmLeaving(LeaveRisk risk)
{
    // The motor down first is the way out offered by default; with a program running the
    // motor is armed too, so it is offered then as well.
    const QuestionOutcome outcome = open(
        [risk](const S& s) {
            return QuestionTexts{
                leaveTitle(s),
                {risk == LeaveRisk::motorArmed ? leaveArmedText(s) : leaveProgramText(s)},
                stayConnectedAction(s),
                disconnectAction(s),
                disarmAndDisconnectAction(s)};
        },
        std::nullopt);
    // This object may be gone when the answer comes; only the outcome is touched after it.
    if (!co_await outcome)
        co_return LeaveAnswer::stay;
    co_return outcome.preferred() ? LeaveAnswer::disarmAndLeave : LeaveAnswer::leave;
}

QList<QuestionDialog*> WindowQuestions::openDialogs() const
{
    QList<QuestionDialog*> open;
    // Skips dialogs already deleted and those answered but still waiting for their deferred
    // deletion.
    for (const QPointer<QuestionDialog>& dialog : m_open)
        if (dialog && !dialog->outcome().isSettled())
            open.push_back(dialog);
    return open;
}

void WindowQuestions::dismissAll()
{
    // Emptied before the first deletion, because an answer can resume code that calls back here
    // during the loop.
    const QList<QPointer<QuestionDialog>> open = std::exchange(m_open, {});
    for (const QPointer<QuestionDialog>& dialog : open)
        delete dialog.data();
}

QCoro::Task<bool> WindowQuestions::ask(std::function<QuestionTexts(const S&)> texts,
                                       std::optional<IconGlyph> icon)
{
    const QuestionOutcome outcome = open(std::move(texts), icon);
    // This object may be gone when the answer comes; only the outcome is touched after it.
    co_return co_await outcome;
}

QuestionOutcome WindowQuestions::open(std::function<QuestionTexts(const S&)> texts,
                                      std::optional<IconGlyph> icon)
{
    if (!m_window) {
        QuestionOutcome none;
        none.settle(false);
        return none;
    }
    auto* dialog = new QuestionDialog(m_language, std::move(texts), icon, m_window);
    const QuestionOutcome outcome = dialog->outcome();
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    m_open.removeAll(nullptr);
    m_open.push_back(dialog);
    dialog->open();
    return outcome;
}

} // namespace corvane
