/*
 * Puts the bench's menu actions on one button and keeps their look in step with the state the
 * owner hands in. Picks go out as signals; the owner answers through setState, which stores both
 * flags and redoes texts, tick and icon in retranslate. A language change runs the same path.
 */
#include "bench_options_menu.h"

#include "l10n/run_control_texts.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"

#include <QMenu>

namespace corvane {

BenchOptionsMenu::BenchOptionsMenu(WindowContext& context, QWidget* parent)
    : QToolButton(parent), m_context(context), m_menu(new QMenu(this)),
      m_force(m_menu->addAction(QString())), m_tare(m_menu->addAction(QString())),
      m_resetEsc(m_menu->addAction(QString()))
{
    setFixedSize(36, 36);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setPopupMode(QToolButton::InstantPopup);
    setMenu(m_menu);
    m_force->setCheckable(true);
    // triggered fires on a user's pick but not on setChecked, so the setChecked call in
    // retranslate does not send the owner's own state back as a request.
    connect(m_force, &QAction::triggered, this, [this](bool on) { emit forceArmToggled(on); });
    connect(m_tare, &QAction::triggered, this, &BenchOptionsMenu::tareRequested);
    connect(m_resetEsc, &QAction::triggered, this, &BenchOptionsMenu::resetEscRequested);
    connect(&context.language, &WindowLanguage::changed, this, &BenchOptionsMenu::retranslate);
    retranslate();
}

void BenchOptionsMenu::setState(bool forceArm, bool armed)
{
    m_forceArm = forceArm;
    m_armed = armed;
    retranslate();
}

void BenchOptionsMenu::retranslate()
{
    const S& s = m_context.language.s();
    setToolTip(benchOptionsTooltip(s));
    setAccessibleName(benchOptionsTooltip(s));
    setIcon(m_forceArm ? IconProvider::icon(IconGlyph::shield, ThemeColors::danger())
                       : IconProvider::icon(IconGlyph::moreVert, ThemeColors::textMuted()));
    m_force->setText(forceArmItem(s));
    // The stored flag wins over the tick Qt flips on a click, so a pick the owner does not confirm
    // is undone at the next call.
    m_force->setChecked(m_forceArm);
    m_tare->setText(m_armed ? tareItemArmed(s) : tareItem(s));
    m_tare->setEnabled(!m_armed);
    m_resetEsc->setText(m_armed ? resetEscItemArmed(s) : resetEscItem(s));
    m_resetEsc->setEnabled(!m_armed);
}

} // namespace corvane
