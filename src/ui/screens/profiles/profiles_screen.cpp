/*
 * Joins the profile list, the draft's cards and the dock to a presenter that holds the draft, and
 * to AppState, which holds the bench's profiles and carries out the bench work. An edit goes to
 * the presenter and is followed by refresh(), which redraws everything from both; changes of the
 * application state end in the same refresh(). Choosing or starting a profile passes through
 * mayDropDraft() so that changes are not lost unasked. Bench operations share the command m_bench,
 * so one runs at a time. Questions are coroutines waiting on a dialog, which is why the order of
 * steps around a wait and in the destructor matters.
 */
#include "profiles_screen.h"

#include "field_grid.h"
#include "identity_card.h"
#include "insight_card.h"
#include "l10n/bench_texts.h"
#include "l10n/profile_texts.h"
#include "l10n/profiles_screen_texts.h"
#include "l10n/program_screen_texts.h"
#include "l10n/session_texts.h"
#include "number_field.h"
#include "profile_dock.h"
#include "profile_list_card.h"
#include "profile_tile.h"
#include "protocol/bench_status.h"
#include "state/app_state.h"
#include "ui/controls/dock_button.h"
#include "ui/controls/dock_jump.h"
#include "ui/controls/empty_state.h"
#include "ui/controls/notice_messenger.h"
#include "ui/shell/open_question.h"
#include "ui/shell/tab_navigator.h"
#include "ui/shell/two_pane.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"

#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

// Two commands are made because they may overlap: m_bench carries the bench operations, and
// m_asking the question about dropping a draft, which can be put while the bench is at work. Both
// get a function for the texts, so each call yields the catalogue of that moment.
ProfilesScreen::ProfilesScreen(WindowContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_list(new ProfileListCard(context.state)),
      m_nothingOpen(new EmptyState(IconGlyph::tune, QString(), QString())),
      m_identity(new IdentityCard), m_insight(new InsightCard), m_dock(new ProfileDock),
      m_bench(new ControlCommand(*this, [this]() -> const S& { return s(); })),
      m_asking(new ControlCommand(*this, [this]() -> const S& { return s(); }))
{
    QList<QWidget*> secondary{m_nothingOpen, m_identity};
    for (const ProfileGroup group : allProfileGroups) {
        auto* card = new SectionCard;
        QList<QWidget*> fields;
        for (const ProfileField* entry : ProfileField::of(group)) {
            auto* field = new NumberField(*entry);
            connect(field, &NumberField::edited, this, [this, entry](const QString& text) {
                m_presenter.editField(*entry, text);
                refresh();
            });
            // field() finds an editor by its ProfileField index in this list, so the groups and
            // the fields within them must come in index order.
            m_fields.append(field);
            fields.append(field);
        }
        card->body()->addWidget(new FieldGrid(fields));
        // retranslate() pairs this list with allProfileGroups by position, so one card is added
        // per group, in the same order.
        m_groupCards.append(card);
        secondary.append(card);
    }
    secondary.append(m_insight);
    m_pane = new TwoPane({m_list}, secondary, m_dock, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pane);
    m_pane->installEventFilter(this);

    connect(m_list, &ProfileListCard::refreshRequested, this, [this] { reload(); });
    connect(m_list, &ProfileListCard::newRequested, this, &ProfilesScreen::startNew);
    connect(m_list, &ProfileListCard::chosen, this, &ProfilesScreen::choose);
    connect(m_list, &ProfileListCard::connectionRequested, this,
            [this] { m_context.navigator.go(AppTab::device); });
    connect(m_list, &ProfileListCard::filterEdited, this, [this](const QString& filter) {
        m_filter = filter;
        refresh();
    });
    connect(m_identity, &IdentityCard::nameEdited, this, [this](const QString& text) {
        m_presenter.editName(text);
        refresh();
    });
    connect(m_identity, &IdentityCard::reverseToggled, this, [this](bool reverse) {
        m_presenter.setReverse(reverse);
        refresh();
    });
    // No question about lost changes is asked here, since the accepted edits live on in the copy.
    connect(m_dock, &ProfileDock::duplicateRequested, this, [this] {
        m_presenter.duplicate(m_context.state.profiles());
        refresh();
        revealDraft();
    });
    connect(m_dock, &ProfileDock::exportRequested, this, &ProfilesScreen::exportDraft);
    connect(m_dock, &ProfileDock::removeRequested, this, &ProfilesScreen::askToRemove);
    connect(m_dock, &ProfileDock::connectionRequested, this,
            [this] { m_context.navigator.go(AppTab::device); });
    connect(m_dock, &ProfileDock::secondaryClicked, this, &ProfilesScreen::onSecondary);
    connect(m_dock, &ProfileDock::primaryClicked, this, &ProfilesScreen::onPrimary);

    AppState& state = m_context.state;
    // A braced list in a range-for needs one type for all its elements, so these signals must
    // share a signature; one with other parameters has to be connected on its own.
    for (auto signal :
         {&AppState::profilesChanged, &AppState::activeProfileChanged, &AppState::sessionChanged,
          &AppState::armedChanged, &AppState::runChanged, &AppState::passthroughChanged,
          &AppState::firmwareUploadChanged, &AppState::benchStatusChanged})
        connect(&state, signal, this, &ProfilesScreen::refresh);
    connect(&m_context.language, &WindowLanguage::changed, this, &ProfilesScreen::retranslate);
    // The busy flag set by operate() or remove() is let go here, whether the operation succeeded
    // or failed. Without this the dock would stay disabled.
    connect(m_bench, &ControlCommand::finished, this, [this] {
        m_busy = false;
        refresh();
    });
    // Comes last, as it sets titles and labels on all cards and fields and then runs the first
    // refresh().
    retranslate();
}

ProfilesScreen::~ProfilesScreen()
{
    // An open question answers "no" as it goes, and the task awaiting it resumes then: it must
    // find this screen whole, not half taken down among the base class's children. The
    // commands go first, so that nothing follows on the answer.
    delete m_bench;
    delete m_asking;
    // With no question left the pointer is null, and deleting null does nothing.
    delete m_question;
}

ProfilesFacts ProfilesScreen::facts() const
{
    const AppState& state = m_context.state;
    // Gathered anew on each call, so a click is judged by the state at that moment and not by what
    // was last drawn.
    return ProfilesFacts{
        state.profiles(), state.activeProfileName(), state.isConnected(),
        benchLockText(m_context.language.s(), state.blockerOf(BenchUse::settings))};
}

QuestionDialog* ProfilesScreen::question() const
{
    // An answered question lingers until the event loop deletes it.
    return m_question && !m_question->outcome().isSettled() ? m_question.data() : nullptr;
}

NumberField* ProfilesScreen::field(const ProfileField& field) const
{
    // value() gives a null pointer for an index outside the list instead of failing.
    return m_fields.value(field.index);
}

void ProfilesScreen::retranslate()
{
    const S& s = m_context.language.s();
    for (qsizetype i = 0; i < m_groupCards.size(); ++i) {
        m_groupCards[i]->setTitle(groupTitle(s, allProfileGroups[size_t(i)]));
        m_groupCards[i]->setSubtitle(groupSubtitle(s, allProfileGroups[size_t(i)]));
    }
    // Only what depends on the language alone is set here; helpers, errors and texts also depend
    // on the draft and follow in refreshDraft().
    for (NumberField* field : std::as_const(m_fields))
        field->setLabel(fieldLabel(s, field->field()), fieldUnit(s, field->field()));
    refresh();
}

void ProfilesScreen::refresh()
{
    const S& s = m_context.language.s();
    const AppState& state = m_context.state;
    const ProfilesFacts now = facts();
    // The open tile is found by the bench copy's name, so it stays marked while the draft is being
    // renamed. A new draft, or one whose profile has left the list, marks no tile.
    const std::optional<MotorProfile> copy = m_presenter.benchCopy(now.profiles);
    const BenchStatus& status = state.benchStatus();
    m_list->set(s, ProfileListView{
                       .connected = now.connected,
                       .statusKnown = state.statusSeen(),
                       .loadFailed = status.profileLoadFailed(),
                       .hasConfigProfile = status.hasConfigProfile(),
                       .openName = m_presenter.draft() && !m_presenter.isNew() && copy
                                       ? std::optional<QString>(copy->name)
                                       : std::nullopt,
                       .filter = m_filter,
                   });
    refreshDraft(now);
    // Runs after the list has been set, so that the chain is built from the tiles it holds now.
    fixTabOrder();
}

void ProfilesScreen::refreshDraft(const ProfilesFacts& facts)
{
    const S& s = m_context.language.s();
    const bool open = m_presenter.draft().has_value();
    showWhatIsOpen();
    if (!open) {
        m_nothingOpen->setTitle(profilesText(s, ProfilesText::nothingOpenTitle));
        m_nothingOpen->setMessage(profilesText(s, facts.profiles.isEmpty()
                                                      ? ProfilesText::nothingOpenCreate
                                                      : ProfilesText::nothingOpenPick));
        // Without a draft there is nothing to fill the cards from, and the dereference below would
        // be invalid.
        return;
    }
    const MotorProfile& draft = *m_presenter.draft();
    m_identity->set(s, m_presenter.isNew(), m_presenter.isActive(facts), m_presenter.nameText(),
                    draft.reverse);
    // The arming helper gets the throttle's share of its range in percent: if the range ran from
    // 1000 to 2000, a value of 1050 would give (1050 - 1000) / 1000 * 100 = 5. It is worked out
    // from the draft, so it follows the last accepted value, not refused text.
    for (NumberField* field : std::as_const(m_fields)) {
        const ProfileField& entry = field->field();
        if (entry == ProfileField::cells)
            field->setHelper(profileCellsHelper(s, int(entry.min), entry.max));
        else if (entry == ProfileField::armThrottle)
            field->setHelper(
                profileArmHelper(s, (draft.armThrottle - entry.min) / (entry.max - entry.min) * 100,
                                 int(entry.min), entry.max));
        else
            field->setHelper(programRangeHint(s, entry.min, entry.max));
        field->setError(m_presenter.fieldError(s, entry));
        // The text comes from the presenter and not from the draft, so refused input stays in its
        // editor beside its error.
        field->setText(m_presenter.fieldText(entry));
    }
    m_insight->set(s, ProfileInsight::of(draft));
    // The presenter does not know about running operations, so the busy state is laid over its
    // answer here. Even Close is held then.
    ProfileActions actions = m_presenter.actions(s, facts);
    if (m_busy) {
        // One bench operation at a time; its outcome decides what comes next.
        actions.secondaryEnabled = false;
        actions.primaryEnabled = false;
        actions.removeOffered = false;
    }
    m_dock->set(s, m_presenter.status(s, facts), actions);
}

void ProfilesScreen::showWhatIsOpen()
{
    const bool open = m_presenter.draft().has_value();
    // The empty state and the draft's cards exclude each other. This is kept apart from
    // refreshDraft() because eventFilter() needs it alone, without filling the cards again.
    m_nothingOpen->setVisible(!open);
    m_identity->setVisible(open);
    for (SectionCard* card : std::as_const(m_groupCards))
        card->setVisible(open);
    m_insight->setVisible(open);
    m_dock->setVisible(open);
}

bool ProfilesScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The pane shows every card and the dock again when it rearranges them for a new width;
    // what belongs to no draft is hidden again once it has.
    if (watched == m_pane && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &ProfilesScreen::showWhatIsOpen, Qt::QueuedConnection);
    // A filter sees the event before the pane does, so hiding the cards directly would come before
    // the rearrangement; hence the queued call. The event is not swallowed, and the pane still
    // handles its resize.
    return QWidget::eventFilter(watched, event);
}

void ProfilesScreen::fixTabOrder()
{
    // The list, top to bottom; then the draft as it reads; then the dock left to right.
    QList<QWidget*> chain{m_list->refreshButton(), m_list->newButton(), m_list->search(),
                          m_list->emptyButton()};
    for (ProfileTile* tile : m_list->tiles())
        chain.append(tile);
    chain << m_identity->nameEdit() << m_identity->reverseSwitch();
    for (NumberField* field : std::as_const(m_fields))
        chain.append(field->edit());
    chain << m_dock->connectionButton() << m_dock->moreButton() << m_dock->secondaryButton()
          << m_dock->primaryButton();
    // Links are made front to back, because setTabOrder() puts the second widget right after the
    // first; in another order a later call could pull an earlier pair apart.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void ProfilesScreen::revealDraft()
{
    // In one column the draft sits under the list, out of sight; it is brought up once the
    // cards it just showed have been laid out.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Climbs from the identity card to the nearest scroll area that has content. If there
            // is none, nothing is scrolled.
            for (QWidget* up = m_identity->parentWidget(); up; up = up->parentWidget()) {
                auto* scroll = qobject_cast<QScrollArea*>(up);
                if (!scroll || !scroll->widget())
                    continue;
                // The draft's first card at the top of the view, not just inside it.
                const int top = m_identity->mapTo(scroll->widget(), QPoint(0, 0)).y();
                // Leaves 16 pixels above the card: a card at 300 scrolls to 284. The scroll bar
                // keeps the value within its range, so a card at 10, giving -6, ends at the top.
                scroll->verticalScrollBar()->setValue(top - 16);
                return;
            }
        },
        Qt::QueuedConnection);
}

// True tells the caller to go on at once. False means that `proceed` is left to the question and
// runs only if the operator agrees to discard, so the caller must not run it as well.
bool ProfilesScreen::mayDropDraft(std::function<void()> proceed)
{
    if (!m_presenter.isDirty(m_context.state.profiles()))
        return true;
    askToDiscard(std::move(proceed));
    return false;
}

void ProfilesScreen::choose(const MotorProfile& profile)
{
    // The profile is captured by value, as the question may delay this step until the list it came
    // from has changed.
    const auto open = [this, profile] {
        m_presenter.open(profile);
        refresh();
        revealDraft();
    };
    if (mayDropDraft(open))
        open();
}

void ProfilesScreen::startNew()
{
    const auto begin = [this] {
        // List and language are read when this step runs, not when the button was clicked, so
        // after a question the name is still free in the current list.
        m_presenter.startNew(m_context.state.profiles(),
                             profilesText(m_context.language.s(), ProfilesText::newName));
        refresh();
        revealDraft();
    };
    if (mayDropDraft(begin))
        begin();
}

void ProfilesScreen::onSecondary(ProfileActions::Secondary action)
{
    switch (action) {
    case ProfileActions::Secondary::none:
        return;
    case ProfileActions::Secondary::discard:
        // No question is asked for discard or revert: the button itself says that the changes go.
        m_presenter.close();
        break;
    case ProfileActions::Secondary::revert:
        m_presenter.revert(m_context.state.profiles());
        break;
    case ProfileActions::Secondary::setActive:
        // Returns without the refresh() below, since operate() redraws once it starts.
        activate();
        return;
    }
    refresh();
}

void ProfilesScreen::onPrimary(ProfileActions::Primary action)
{
    // The dock offers Close only for a draft without changes, so nothing is lost and no question
    // is needed.
    if (action == ProfileActions::Primary::close) {
        m_presenter.close();
        refresh();
        return;
    }
    // Asked again because the bench's state may have changed since the button was drawn. It also
    // makes sure that there is a draft, which save() dereferences unchecked.
    if (m_presenter.canSave(m_context.language.s(), facts()))
        save();
}

void ProfilesScreen::exportDraft()
{
    if (!m_presenter.draft())
        return;
    // The desktop has no share sheet: the JSON goes to the clipboard, ready to paste.
    const MotorProfile& draft = *m_presenter.draft();
    // The draft is exported as it stands, unsaved edits included; text refused by a field is not
    // part of it. The JSON is indented by two spaces.
    QGuiApplication::clipboard()->setText(toQString(draft.toJson().dump(2)));
    notice(profileCopied(m_context.language.s(), draft.name), true);
}

// While a question is open, a further request is dropped together with its `then`, so an answer
// runs the step it was asked for.
void ProfilesScreen::askToDiscard(std::function<void()> then)
{
    // An answered question lingers until the event loop deletes it.
    if (m_question && !m_question->outcome().isSettled())
        return;
    m_asking->run<bool>([this] { return confirmDiscard(); }, {},
                        [this, then = std::move(then)](bool discard) {
                            if (!discard)
                                return;
                            // The draft is closed before `then` runs, so the next step starts with
                            // none open. On a "no" the draft is left as it was.
                            m_presenter.close();
                            refresh();
                            then();
                        });
}

QCoro::Task<bool> ProfilesScreen::confirmDiscard()
{
    // The name is copied into the text function, which therefore does not depend on the draft
    // while the question is open.
    const QString name = m_presenter.draft() ? m_presenter.draft()->name : QString();
    m_question = openQuestion(
        m_context.language,
        [name](const S& s) {
            return QuestionTexts{profilesText(s, ProfilesText::leaveTitle),
                                 {profileLeaveText(s, name)},
                                 profilesText(s, ProfilesText::keepEditing),
                                 profilesText(s, ProfilesText::discardConfirm)};
        },
        *this, NoteTone::danger, IconGlyph::edit);
    // The outcome is kept in the coroutine's own frame, so the wait does not rely on m_question.
    // No member is touched after it, because the answer may come while the screen is being
    // destroyed.
    const QuestionOutcome outcome = m_question->outcome();
    const bool discard = co_await outcome;
    co_return discard;
}

// The two tests differ while the removal's question is open: the command is already running but
// m_busy is still false. The dock is then not disabled, yet a second operation is refused.
bool ProfilesScreen::mayOperate() const
{
    // One bench operation at a time, the removal's question included.
    return !m_busy && !m_bench->isRunning();
}

void ProfilesScreen::operate(ControlCommand::Operation operation, ControlCommand::Failed failed,
                             ControlCommand::Done done)
{
    if (!mayOperate())
        return;
    // Set before run(), so that an operation finishing at once cannot have its cleared flag set
    // again, and before refresh(), so that the dock is drawn disabled.
    m_busy = true;
    refresh();
    m_bench->run(std::move(operation), std::move(failed), std::move(done));
}

void ProfilesScreen::askToRemove()
{
    // An answered question lingers until the event loop deletes it.
    if ((m_question && !m_question->outcome().isSettled()) || !mayOperate())
        return;
    // What is removed is the bench's stored profile, not the draft with its edits; the name in the
    // question is the stored one too.
    const std::optional<MotorProfile> copy = m_presenter.benchCopy(m_context.state.profiles());
    if (!copy)
        return;
    // Started directly and not through operate(), which would mark the screen busy before the
    // operator has answered.
    m_bench->run<bool>(
        [this, profile = *copy] { return remove(profile); },
        [this](const QString& error) { notice(profileRemoveFailed(s(), error), false); },
        [this, name = copy->name](bool removed) {
            // False means that the operator declined, so the draft stays open and no notice
            // appears.
            if (!removed)
                return;
            m_presenter.close();
            notice(profileRemoved(s(), name), true);
        });
}

QCoro::Task<bool> ProfilesScreen::remove(MotorProfile profile)
{
    // Becomes null when the screen is destroyed during the question. It is tested after the wait,
    // before any member is used; the profile is a parameter by value and lives in the coroutine's
    // frame.
    const QPointer<ProfilesScreen> self(this);
    m_question = openQuestion(
        m_context.language,
        [name = profile.name](const S& s) {
            return QuestionTexts{profilesText(s, ProfilesText::removeTitle),
                                 {profileRemoveText(s, name)},
                                 profilesText(s, ProfilesText::keepIt),
                                 profilesText(s, ProfilesText::removeConfirm)};
        },
        *this, NoteTone::danger, IconGlyph::delete_);
    const QuestionOutcome outcome = m_question->outcome();
    const bool confirmed = co_await outcome;
    if (!self || !confirmed)
        co_return false;
    // Only a confirmed removal makes the screen busy; the command's finished signal ends that.
    m_busy = true;
    refresh();
    // The screen is not touched after the wait.
    QCoro::Task<void> removing = m_context.state.removeProfile(std::move(profile));
    co_await removing;
    // Reached only if the removal did not throw, so true means confirmed and carried out.
    co_return true;
}

void ProfilesScreen::save()
{
    // A copy of what is sent: the draft may be edited during the write, and markSaved() compares
    // the two afterwards.
    const MotorProfile written = *m_presenter.draft();
    const bool wasNew = m_presenter.isNew();
    // The name the bench has the profile under. For one opened as "A" and renamed to "B", previous
    // is "A" and written.name is "B"; a new profile has none.
    const std::optional<QString> previous = wasNew ? std::nullopt : m_presenter.source();
    AppState& state = m_context.state;
    // The operation captures the state and its own copies but not the screen, so the write itself
    // does not depend on this widget.
    operate([&state, written, previous] { return state.saveProfile(written, previous); },
            [this](const QString& error) { notice(profileSaveFailed(s(), error), false); },
            [this, written, wasNew, previous] {
                // The operator may have opened something else while the bench wrote.
                if (m_presenter.draft() && m_presenter.isNew() == wasNew &&
                    (wasNew || m_presenter.source() == previous))
                    m_presenter.markSaved(written);
                // Shown even when another draft is open by now, as the notice names the profile
                // that was written.
                notice(profileSaved(s(), written.name), true);
            });
}

void ProfilesScreen::activate()
{
    AppState& state = m_context.state;
    // The bench's copy is activated, not the draft; if it has left the list, the click does
    // nothing.
    const std::optional<MotorProfile> copy = m_presenter.benchCopy(state.profiles());
    if (!copy)
        return;
    operate([&state, profile = *copy] { return state.setActiveProfile(profile); },
            [this](const QString& error) { notice(profileActivateFailed(s(), error), false); },
            [this, name = copy->name] { notice(profileActivated(s(), name), true); });
}

void ProfilesScreen::reload()
{
    AppState& state = m_context.state;
    // The count in the notice is read when the load is done, not when it was asked for.
    operate([&state] { return state.loadProfiles(); },
            [this](const QString& error) { notice(profileListFailed(s(), error), false); },
            [this] { notice(profileListRead(s(), m_context.state.profiles().size()), true); });
}

// Asked for on each use and not stored, so a notice that follows a wait is in the language chosen
// by then.
const S& ProfilesScreen::s() const
{
    return m_context.language.s();
}

void ProfilesScreen::notice(const QString& text, bool succeeded)
{
    showNotice(this, text, succeeded ? NoteTone::success : NoteTone::danger);
}

} // namespace corvane
