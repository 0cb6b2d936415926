/*
 * Builds the strip once, then keeps it current along two paths: refresh() rereads the application
 * state and rewrites texts, colours and the disconnect button, while applyWidth() decides which
 * items are visible. The archive item depends on both width and status, so a change of archive
 * status runs both. Leaving the bench goes through a ControlCommand, whose end leads back to
 * refresh().
 */
#include "status_bar.h"

#include "l10n/archive_window_texts.h"
#include "l10n/program_texts.h"
#include "l10n/session_texts.h"
#include "l10n/status_bar_texts.h"
#include "state/app_state.h"
#include "state/archive_keeper.h"
#include "state/virtual_bench_choice.h"
#include "status_item.h"
#include "tab_navigator.h"
#include "ui/commands/control_command.h"
#include "ui/controls/hairline.h"
#include "ui/controls/notice_messenger.h"
#include "ui/controls/progress_ring.h"
#include "ui/controls/status_dot.h"
#include "ui/screens/settings/archive_state_text.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/widget_colours.h"
#include "window_context.h"
#include "window_language.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace corvane {

namespace {

constexpr int buttonSide = 30;
constexpr int ringSide = 16;

// Centred in the 38 px bar, the line keeps (38 - 18) / 2 = 10 px clear above and below.
QWidget* divider(QWidget* parent)
{
    auto* line = new Hairline(Qt::Vertical, parent);
    line->setFixedHeight(18);
    return line;
}

} // namespace

// Members are initialised in the header's order, so m_disconnect has to stay declared before
// m_ring, which takes it as its parent. The lambda given to the command looks the language up at
// each call, so its texts follow a change of language.
StatusBar::StatusBar(WindowContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_dot(new StatusDot(ThemeColors::textDimmed(), this)),
      m_bench(new StatusItem(this)), m_profileDivider(divider(this)),
      m_profile(new StatusItem(this)), m_programDivider(divider(this)),
      m_program(new StatusItem(this)), m_testDivider(divider(this)), m_test(new StatusItem(this)),
      m_archiveDivider(divider(this)), m_archive(new StatusItem(this)),
      m_disconnect(new QToolButton(this)),
      m_ring(new ProgressRing(ringSide, ThemeColors::accentText(), m_disconnect)),
      m_leaving(new ControlCommand(*this, [this]() -> const S& { return m_context.language.s(); }))
{
    setFixedHeight(barHeight);
    setGroundColour(*this, ThemeColors::surface());

    m_disconnect->setFixedSize(buttonSide, buttonSide);
    m_disconnect->setIconSize(QSize(18, 18));
    m_disconnect->setCursor(Qt::PointingHandCursor);
    m_disconnect->setFocusPolicy(Qt::StrongFocus);
    // In the button's own coordinates, as the ring is its child: (30 - 16) / 2 = 7 px from the
    // left and the top.
    m_ring->move((buttonSide - ringSide) / 2, (buttonSide - ringSide) / 2);
    // The ring lies over the button, so mouse events have to pass through it to reach the button.
    m_ring->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ring->hide();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 0, 6, 0);
    row->setSpacing(4);
    row->addWidget(m_dot, 0, Qt::AlignVCenter);
    row->addSpacing(2);
    // The items ignore their width hint, so the equal stretch shares out the free room, not the
    // length of their texts. A hidden item gives up its share to the others.
    row->addWidget(m_bench, 1, Qt::AlignVCenter);
    row->addWidget(m_profileDivider, 0, Qt::AlignVCenter);
    row->addWidget(m_profile, 1, Qt::AlignVCenter);
    row->addWidget(m_programDivider, 0, Qt::AlignVCenter);
    row->addWidget(m_program, 1, Qt::AlignVCenter);
    row->addWidget(m_testDivider, 0, Qt::AlignVCenter);
    row->addWidget(m_test, 1, Qt::AlignVCenter);
    row->addWidget(m_archiveDivider, 0, Qt::AlignVCenter);
    row->addWidget(m_archive, 1, Qt::AlignVCenter);
    row->addSpacing(4);
    row->addWidget(m_disconnect, 0, Qt::AlignVCenter);

    // The items go straight to their tab: the bar is how the operator finds what is chosen,
    // even while the tab itself is closed to the rail.
    TabNavigator& navigator = m_context.navigator;
    // Capturing this reference binds to the navigator itself, not to the local name, so the
    // lambdas outlive the constructor but need the context's navigator to stay alive.
    connect(m_bench, &StatusItem::clicked, this, [&navigator] { navigator.go(AppTab::device); });
    connect(m_profile, &StatusItem::clicked, this, [&navigator] { navigator.go(AppTab::profile); });
    connect(m_program, &StatusItem::clicked, this, [&navigator] { navigator.go(AppTab::program); });
    connect(m_test, &StatusItem::clicked, this, [&navigator] { navigator.go(AppTab::program); });
    connect(m_archive, &StatusItem::clicked, this,
            [&navigator] { navigator.go(AppTab::settings); });
    connect(m_disconnect, &QToolButton::clicked, this, &StatusBar::disconnectBench);
    // Staying connected need not move any of the state's signals, so the command's end has to
    // refresh the button itself.
    connect(m_leaving, &ControlCommand::finished, this, &StatusBar::refresh);

    AppState& state = m_context.state;
    // The list has a single element type, so a signal with other parameters needs a connect of its
    // own.
    for (const auto signal :
         {&AppState::sessionChanged, &AppState::armedChanged, &AppState::activeProfileChanged,
          &AppState::profilesChanged, &AppState::programSettingsChanged, &AppState::runChanged})
        connect(&state, signal, this, &StatusBar::refresh);
    connect(&state.archiveKeeper(), &ArchiveKeeper::statusChanged, this, [this] {
        refresh();
        applyWidth();
    });
    connect(&m_context.language, &WindowLanguage::changed, this, &StatusBar::refresh);
    connect(&m_context.virtualBench, &VirtualBenchChoice::changed, this, &StatusBar::refresh);
    // Set here because refresh() touches the icon only when closing differs from m_showsClosing,
    // which starts false; without this the button would begin blank.
    m_disconnect->setIcon(IconProvider::icon(IconGlyph::linkOff, ThemeColors::textMuted()));
    refresh();
    applyWidth();
}

// A disconnection still under way finishes on its own and finds the bar gone.
StatusBar::~StatusBar() = default;

void StatusBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    applyWidth();
}

// Each divider goes with the item to its right, so no line is left standing alone. At 900 px the
// profile, program and test show, as 900 is past 560 and 860, but the archive, due at 1100, shows
// only if it needs a look.
void StatusBar::applyWidth()
{
    const bool withProfile = width() >= profileWidth;
    const bool withTest = width() >= testWidth;
    m_profileDivider->setVisible(withProfile);
    m_profile->setVisible(withProfile);
    m_programDivider->setVisible(withProfile);
    m_program->setVisible(withProfile);
    m_testDivider->setVisible(withTest);
    m_test->setVisible(withTest);
    const ArchiveStatus& archive = m_context.state.archiveKeeper().status();
    const bool archiveNeedsLook =
        archive.state == ArchiveStatus::State::unreachable || archive.waiting > 0;
    const bool withArchive = width() >= archiveWidth || archiveNeedsLook;
    m_archiveDivider->setVisible(withArchive);
    m_archive->setVisible(withArchive);
}

void StatusBar::refresh()
{
    const S& s = m_context.language.s();
    const AppState& state = m_context.state;
    const bool connected = state.isConnected();

    // Armed is tested before connected, so the danger colour wins whenever both hold.
    if (state.armed()) {
        m_dot->setColour(ThemeColors::danger());
        m_dot->setToolTip(motorArmedDot(s));
    } else if (connected) {
        m_dot->setColour(ThemeColors::success());
        m_dot->setToolTip(benchConnectedDot(s));
    } else {
        m_dot->setColour(ThemeColors::textDimmed());
        m_dot->setToolTip(notConnectedDot(s));
    }
    // Colour says nothing to a screen reader, so the dot's name repeats its tooltip.
    m_dot->setAccessibleName(m_dot->toolTip());

    m_bench->setCaption(benchCaption(s));
    if (connected)
        m_bench->setValue(state.benchName(), StatusItem::Emphasis::strong);
    else
        m_bench->setValue(noBenchValue(s), StatusItem::Emphasis::plain);
    // Its figures come from a model: nobody should take them for a real motor's.
    if (connected && m_context.virtualBench.inUse())
        m_bench->setTag(virtualBenchTag(s), virtualBenchExplanation(s));
    else
        m_bench->setTag(QString(), QString());

    m_profile->setCaption(profileCaption(s));
    if (const std::optional<QString>& profile = state.activeProfileName())
        m_profile->setValue(*profile, StatusItem::Emphasis::plain);
    else
        m_profile->setValue(noProfileValue(s), StatusItem::Emphasis::dimmed);

    m_program->setCaption(programCaption(s));
    m_program->setValue(procedureTitle(s, state.mode()), StatusItem::Emphasis::plain);

    // A missing test name is dimmed, as a missing profile is, so the placeholder is not taken for
    // a real name.
    m_test->setCaption(testCaption(s));
    if (state.testName().isEmpty())
        m_test->setValue(unnamedTestValue(s), StatusItem::Emphasis::dimmed);
    else
        m_test->setValue(state.testName(), StatusItem::Emphasis::plain);

    const ArchiveStatus& archive = state.archiveKeeper().status();
    const ArchiveStateText archiveText = archiveStateText(s, archive);
    m_archive->setCaption(archiveStatusCaption(s));
    // Unreachable stands out, ready reads as normal, and every other state is dimmed.
    m_archive->setValue(archiveText.value, archive.state == ArchiveStatus::State::unreachable
                                               ? StatusItem::Emphasis::strong
                                           : archive.state == ArchiveStatus::State::ready
                                               ? StatusItem::Emphasis::plain
                                               : StatusItem::Emphasis::dimmed);
    // The item drops the explanation when the tag is empty, so with nothing waiting the detail is
    // not passed on here. The tooltip has to be set after this: setCaption, setValue and setTag
    // each rebuild it through describe() and would overwrite it.
    m_archive->setTag(archive.waiting > 0 ? archiveWaitingTag(s, archive.waiting) : QString(),
                      archiveText.detail);
    // The item says why it is unreachable, not only that it is.
    m_archive->setToolTip(archiveText.line());

    m_disconnect->setVisible(connected);
    // The press is held while the operator is asked; the link is shown closing only once
    // they have agreed.
    const bool closing = state.isDisconnecting();
    // The command runs from the press on, the question included, while closing also covers a
    // disconnection begun elsewhere than at this button.
    m_disconnect->setEnabled(!closing && !m_leaving->isRunning());
    // refresh() runs on many unrelated signals, so icon and ring are swapped only when closing
    // changes. The empty icon clears the button's face for the ring, and m_showsClosing is also
    // what isDisconnecting() reports.
    if (closing != m_showsClosing) {
        m_showsClosing = closing;
        m_disconnect->setIcon(
            closing ? QIcon() : IconProvider::icon(IconGlyph::linkOff, ThemeColors::textMuted()));
        m_ring->setVisible(closing);
    }
    const QString tip = closing ? disconnectingText(s) : disconnectFrom(s, state.benchName());
    m_disconnect->setToolTip(tip);
    m_disconnect->setAccessibleName(tip);
    m_ring->setToolTip(tip);
}

void StatusBar::disconnectBench()
{
    // A second press while the first is still being answered must not start another disconnection.
    if (m_leaving->isRunning())
        return;
    AppState& state = m_context.state;
    // Staying connected when asked is no failure: nothing more to say then.
    m_leaving->run<bool>(
        [&state] { return state.disconnect(); },
        [this](const QString& error) { showNotice(this, error, NoteTone::danger); });
    // Disables the button at once if the command is still running, since no state signal need come
    // while the operator is being asked.
    refresh();
}

} // namespace corvane
