#pragma once

#include "question_outcome.h"
#include "state/operator_questions.h"
#include "ui/theme/icon_glyph.h"

#include <functional>
#include <optional>

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace corvane {

class AppState;
class QuestionDialog;
class S;
class WindowLanguage;
struct QuestionTexts;

// The window's answers to the state's questions: a dialog over the window, modal to it
// alone, so the event loop and the bench go on while the operator thinks. It answers for
// `state` from its construction and withdraws when it goes. A question it cannot put (the
// window is gone) and one still open when it goes are answered the safe way: stay, cancel,
// keep waiting. The answer resumes the state's work at once, so whoever owns the window
// deletes this (or calls dismissAll()) while the window's widgets can still take signals.
class WindowQuestions : public QObject, public OperatorQuestions {
    Q_OBJECT

public:
    WindowQuestions(AppState& state, WindowLanguage& language, QWidget& window,
                    QObject* parent = nullptr);
    ~WindowQuestions() override;

    QCoro::Task<SilenceAnswer> benchWentSilent() override;
    QCoro::Task<bool> confirmForceArm() override;
    QCoro::Task<LeaveAnswer> confirmLeaving(LeaveRisk risk) override;
    QCoro::Task<bool> confirmPropellerOff() override;

    // The questions on screen, oldest first.
    QList<QuestionDialog*> openDialogs() const;
    // Answers every open question the safe way and closes it.
    void dismissAll();

private:
    QCoro::Task<bool> ask(std::function<QuestionTexts(const S&)> texts,
                          std::optional<IconGlyph> icon);
    // Puts the question up; its outcome settles when the operator answers.
    QuestionOutcome open(std::function<QuestionTexts(const S&)> texts,
                         std::optional<IconGlyph> icon);

    AppState& m_state;
    WindowLanguage& m_language;
    QPointer<QWidget> m_window;
    QList<QPointer<QuestionDialog>> m_open;
};

} // namespace corvane
