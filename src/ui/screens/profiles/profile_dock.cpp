/*
 * Keeps the status line and the action buttons of an open draft in one row, or in two when they do
 * not fit side by side. set() stores the actions it is given, dresses the widgets to match and
 * then checks the fit again, as resizeEvent() does after a change of width. Both rely on
 * needsOwnRow() for the measurement and on arrange() for the layout. Clicks leave as signals, and
 * the two main buttons send the action stored by the latest set().
 */
#include "profile_dock.h"

#include "l10n/profiles_screen_texts.h"
#include "status_line.h"
#include "ui/controls/dock_button.h"
#include "ui/controls/dock_jump.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"

#include <QBoxLayout>
#include <QMenu>
#include <QResizeEvent>
#include <QToolButton>

namespace corvane {

namespace {

struct StatusLook {
    IconGlyph glyph;
    QColor colour;
};

// The switch has no default, so a compiler can warn when a new kind is left out. Each case
// returns, and a value outside the enum must never get here.
StatusLook lookOf(ProfileStatusKind kind)
{
    switch (kind) {
    case ProfileStatusKind::issue:
        return {IconGlyph::error, ThemeColors::warning()};
    case ProfileStatusKind::offline:
        return {IconGlyph::linkOff, ThemeColors::textMuted()};
    case ProfileStatusKind::locked:
        return {IconGlyph::lock, ThemeColors::warning()};
    case ProfileStatusKind::isNew:
        return {IconGlyph::fiberNew, ThemeColors::info()};
    case ProfileStatusKind::benchDiffers:
        return {IconGlyph::syncProblem, ThemeColors::warning()};
    case ProfileStatusKind::edited:
        return {IconGlyph::edit, ThemeColors::info()};
    case ProfileStatusKind::matches:
        return {IconGlyph::checkCircle, ThemeColors::success()};
    }
    Q_UNREACHABLE();
}

} // namespace

ProfileDock::ProfileDock(QWidget* parent)
    : ActionDock(parent), m_jump(new DockJump(QString())), m_line(new StatusLine(m_jump)),
      m_more(new QToolButton), m_menu(new QMenu(this)), m_duplicate(m_menu->addAction(QString())),
      m_export(m_menu->addAction(QString())), m_remove(m_menu->addAction(QString())),
      m_secondary(new DockButton(IconGlyph::replay, QString(), ThemeColors::textBright())),
      m_primary(new DockButton(IconGlyph::check, QString(), ThemeColors::accentText(),
                               DockButton::Look::filled)),
      m_row(new QWidget)
{
    // The row owns these widgets from here on, so arrange() can delete the layout around them
    // without losing them.
    for (QWidget* child : {static_cast<QWidget*>(m_line), static_cast<QWidget*>(m_more),
                           static_cast<QWidget*>(m_secondary), static_cast<QWidget*>(m_primary)})
        child->setParent(m_row);
    m_more->setIcon(IconProvider::icon(IconGlyph::moreVert, ThemeColors::textBright()));
    m_more->setIconSize(QSize(20, 20));
    m_more->setFixedSize(36, 36);
    m_more->setCursor(Qt::PointingHandCursor);
    m_more->setPopupMode(QToolButton::InstantPopup);
    m_more->setMenu(m_menu);
    // Hides the small arrow Qt draws on a button with a menu, leaving only the icon.
    m_more->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    m_remove->setIcon(IconProvider::icon(IconGlyph::delete_, ThemeColors::danger()));
    addRow(m_row);
    // Gives the row a first layout before any width is known; later calls of resizeEvent() and
    // set() correct it.
    arrange(false);

    connect(m_duplicate, &QAction::triggered, this, &ProfileDock::duplicateRequested);
    connect(m_export, &QAction::triggered, this, &ProfileDock::exportRequested);
    connect(m_remove, &QAction::triggered, this, &ProfileDock::removeRequested);
    connect(m_jump, &QPushButton::clicked, this, &ProfileDock::connectionRequested);
    // The action is read at the time of the click, so one connection serves Discard, Revert and
    // Set active alike.
    connect(m_secondary, &QAbstractButton::clicked, this,
            [this] { emit secondaryClicked(m_actions.secondary); });
    connect(m_primary, &QAbstractButton::clicked, this,
            [this] { emit primaryClicked(m_actions.primary); });
}

void ProfileDock::resizeEvent(QResizeEvent* event)
{
    ActionDock::resizeEvent(event);
    const bool stacked = needsOwnRow(event->size().width());
    // The layout is made again only when the answer changes, not on each step of a window being
    // dragged.
    if (stacked != m_stacked || !m_arranged)
        arrange(stacked);
}

// Measures the widgets as they are now, so captions and visibility have to be set before the call.
// Exactly 620 px is not yet too narrow and goes on to the measurement.
bool ProfileDock::needsOwnRow(int width) const
{
    if (width < breakpoint)
        return true;
    const QMargins margins = contentsMargins() + rows()->contentsMargins();
    int actions = 0;
    for (const QWidget* action :
         {static_cast<const QWidget*>(m_more), static_cast<const QWidget*>(m_secondary),
          static_cast<const QWidget*>(m_primary)}) {
        // Each showing action counts with the one gap before it, and a hidden one takes neither
        // width nor gap.
        if (!action->isHidden())
            actions += action->sizeHint().width() + gap;
    }
    // For example, at a width of 700 with margins of 32 in all, 668 px are free. Two buttons of
    // 100 and 120 px take 112 + 132 = 244, so a status of 420 px fits with 664, while one of 430
    // px needs 674 and gets its own row.
    return m_line->oneLineWidth() + actions > width - margins.left() - margins.right();
}

void ProfileDock::arrange(bool stacked)
{
    // The widgets stay; only the layout around them is made again.
    delete m_row->layout();
    // Kept for the callers, which compare it with a new measurement to see whether the layout has
    // to change.
    m_stacked = stacked;
    m_arranged = true;
    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(gap);
    // Stacked, the secondary and primary buttons stretch to share the row's width, while the More
    // button keeps its fixed size. Side by side, none stretches and the status line takes the
    // spare room.
    for (QWidget* action : {static_cast<QWidget*>(m_more), static_cast<QWidget*>(m_secondary),
                            static_cast<QWidget*>(m_primary)})
        actions->addWidget(action, stacked && action != m_more ? 1 : 0);
    auto* layout =
        new QBoxLayout(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, m_row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(stacked ? 8 : gap);
    // Stacked, a long status may take two lines rather than be cut.
    m_line->setMinimumHeight(stacked ? 28 : 36);
    layout->addWidget(m_line, 1);
    layout->addLayout(actions);
}

void ProfileDock::set(const S& s, const ProfileStatus& status, const ProfileActions& actions)
{
    // Stored for the click handlers, so that what a button sends matches the caption it is given
    // below.
    m_actions = actions;
    const StatusLook look = lookOf(status.kind);
    m_line->set(look.glyph, look.colour, status.text);
    m_jump->setText(profilesText(s, ProfilesText::connection));
    m_jump->setVisible(status.kind == ProfileStatusKind::offline);

    const QString more = profilesText(s, ProfilesText::more);
    m_more->setToolTip(more);
    m_more->setAccessibleName(more);
    m_duplicate->setText(profilesText(s, ProfilesText::duplicate));
    m_export->setText(profilesText(s, ProfilesText::exportJson));
    m_remove->setText(profilesText(s, ProfilesText::remove));
    m_remove->setVisible(actions.removeOffered);

    using Secondary = ProfileActions::Secondary;
    m_secondary->setVisible(actions.secondary != Secondary::none);
    m_secondary->setEnabled(actions.secondaryEnabled);
    // With none the button is already hidden, so its old glyph and caption may stay.
    switch (actions.secondary) {
    case Secondary::none:
        break;
    case Secondary::discard:
        m_secondary->setGlyph(IconGlyph::close);
        m_secondary->setCaption(profilesText(s, ProfilesText::discard));
        break;
    case Secondary::revert:
        m_secondary->setGlyph(IconGlyph::replay);
        m_secondary->setCaption(profilesText(s, ProfilesText::revert));
        break;
    case Secondary::setActive:
        m_secondary->setGlyph(IconGlyph::checkCircle);
        m_secondary->setCaption(profilesText(s, ProfilesText::setActive));
        break;
    }

    using Primary = ProfileActions::Primary;
    m_primary->setEnabled(actions.primaryEnabled);
    switch (actions.primary) {
    case Primary::create:
        m_primary->setGlyph(IconGlyph::add);
        m_primary->setCaption(profilesText(s, ProfilesText::create));
        break;
    case Primary::save:
        m_primary->setGlyph(IconGlyph::check);
        m_primary->setCaption(profilesText(s, ProfilesText::save));
        break;
    case Primary::close:
        m_primary->setGlyph(IconGlyph::close);
        m_primary->setCaption(profilesText(s, ProfilesText::close));
        break;
    }
    // New texts or a button that came or went can change the fit without any resize event. This
    // has to come last, since needsOwnRow() measures what was set above. The test has found the
    // present layout to be the wrong one of the two, so the other is taken.
    if (m_arranged && needsOwnRow(width()) != m_stacked)
        arrange(!m_stacked);
}

} // namespace corvane
