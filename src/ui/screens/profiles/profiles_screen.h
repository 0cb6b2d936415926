#pragma once

#include "profiles_presenter.h"
#include "ui/commands/control_command.h"

#include <functional>

#include <QList>
#include <QPointer>
#include <QWidget>
#include <qcoro/qcorotask.h>

namespace corvane {

class EmptyState;
class IdentityCard;
class InsightCard;
class NumberField;
class ProfileDock;
class ProfileListCard;
class QuestionDialog;
class SectionCard;
class TwoPane;
struct WindowContext;

// The profiles tab: the profiles stored on the bench (or last seen on one) beside the draft
// being edited, and a dock with what can be done with it. The draft is a copy; nothing
// reaches the bench until Save or Create. It stays while other tabs are shown, so one edited
// offline is saved once a bench is connected; a draft with changes is never dropped without
// asking — opening another profile, starting a new one or closing the window asks first.
class ProfilesScreen : public QWidget {
    Q_OBJECT

public:
    explicit ProfilesScreen(WindowContext& context, QWidget* parent = nullptr);
    ~ProfilesScreen() override;

    const ProfilesPresenter& presenter() const { return m_presenter; }
    ProfilesFacts facts() const;
    ProfileListCard* list() const { return m_list; }
    EmptyState* nothingOpen() const { return m_nothingOpen; }
    IdentityCard* identity() const { return m_identity; }
    QList<SectionCard*> groupCards() const { return m_groupCards; }
    NumberField* field(const ProfileField& field) const;
    InsightCard* insight() const { return m_insight; }
    ProfileDock* dock() const { return m_dock; }
    // The question on screen, until the operator answers it.
    QuestionDialog* question() const;
    // An operation of the bench is under way.
    bool isBusy() const { return m_busy; }

    // True when dropping the draft now loses nothing; otherwise asks, and on Discard drops
    // the draft and calls `proceed`.
    bool mayDropDraft(std::function<void()> proceed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
    void showWhatIsOpen();
    void refresh();
    void refreshDraft(const ProfilesFacts& facts);
    void fixTabOrder();
    void revealDraft();

    void choose(const MotorProfile& profile);
    void startNew();
    void onSecondary(ProfileActions::Secondary action);
    void onPrimary(ProfileActions::Primary action);
    void exportDraft();
    void askToDiscard(std::function<void()> then);
    void askToRemove();
    void save();
    void activate();
    void reload();
    void notice(const QString& text, bool succeeded);
    const S& s() const;

    bool mayOperate() const;
    // Runs an operation on the bench's profiles, the screen busy meanwhile.
    void operate(ControlCommand::Operation operation, ControlCommand::Failed failed,
                 ControlCommand::Done done);
    // Whether the operator lets the draft go.
    QCoro::Task<bool> confirmDiscard();
    // Whether the profile was removed: the operator is asked first.
    QCoro::Task<bool> remove(MotorProfile profile);

    WindowContext& m_context;
    ProfilesPresenter m_presenter;
    QString m_filter;
    ProfileListCard* m_list;
    EmptyState* m_nothingOpen;
    IdentityCard* m_identity;
    QList<SectionCard*> m_groupCards;
    QList<NumberField*> m_fields;
    InsightCard* m_insight;
    ProfileDock* m_dock;
    TwoPane* m_pane;
    QPointer<QuestionDialog> m_question;
    bool m_busy = false;
    ControlCommand* m_bench;
    ControlCommand* m_asking;
};

} // namespace corvane
