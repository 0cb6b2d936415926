#include "profile_dock.h"

#include "l10n/profiles_screen_texts.h"
#include "ui/controls/dock_button.h"
#include "ui/controls/dock_jump.h"
#include "ui/controls/dock_line.h"
#include "ui/controls/dock_row.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"

#include <QMenu>
#include <QToolButton>

namespace corvane {

namespace {

struct StatusLook {
    IconGlyph glyph;
    QColor colour;
};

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
    : ActionDock(parent), m_jump(new DockJump(QString())),
      m_line(new DockLine(IconGlyph::checkCircle, ThemeColors::success(), QString(), m_jump)),
      m_more(new QToolButton), m_menu(new QMenu(this)), m_duplicate(m_menu->addAction(QString())),
      m_export(m_menu->addAction(QString())), m_remove(m_menu->addAction(QString())),
      m_secondary(new DockButton(IconGlyph::replay, QString(), ThemeColors::textBright())),
      m_primary(new DockButton(IconGlyph::check, QString(), ThemeColors::accentText(),
                               DockButton::Look::filled)),
      m_row(new DockRow(breakpoint, m_line, {m_more, m_secondary, m_primary}))
{
    m_more->setIcon(IconProvider::icon(IconGlyph::moreVert, ThemeColors::textBright()));
    m_more->setIconSize(QSize(20, 20));
    m_more->setFixedSize(36, 36);
    m_more->setCursor(Qt::PointingHandCursor);
    m_more->setPopupMode(QToolButton::InstantPopup);
    m_more->setMenu(m_menu);
    m_more->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    m_remove->setIcon(IconProvider::icon(IconGlyph::delete_, ThemeColors::danger()));
    addRow(m_row);

    connect(m_duplicate, &QAction::triggered, this, &ProfileDock::duplicateRequested);
    connect(m_export, &QAction::triggered, this, &ProfileDock::exportRequested);
    connect(m_remove, &QAction::triggered, this, &ProfileDock::removeRequested);
    connect(m_jump, &QPushButton::clicked, this, &ProfileDock::connectionRequested);
    connect(m_secondary, &QAbstractButton::clicked, this,
            [this] { emit secondaryClicked(m_actions.secondary); });
    connect(m_primary, &QAbstractButton::clicked, this,
            [this] { emit primaryClicked(m_actions.primary); });
}

void ProfileDock::set(const S& s, const ProfileStatus& status, const ProfileActions& actions)
{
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
}

} // namespace corvane
