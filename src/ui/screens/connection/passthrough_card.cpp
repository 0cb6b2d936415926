#include "passthrough_card.h"

#include "l10n/connection_texts.h"
#include "state/app_state.h"
#include "ui/commands/control_command.h"
#include "ui/controls/action_note.h"
#include "ui/controls/notice_messenger.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

PassthroughCard::PassthroughCard(WindowContext& context, QWidget* parent)
    : SectionCard(parent), m_context(context), m_explained(new QLabel(this)),
      m_blocker(new ActionNote(NoteTone::warning, QString(), this)),
      m_onNote(new ActionNote(NoteTone::info, QString(), this)), m_on(new QPushButton(this)),
      m_off(new QPushButton(this))
{
    m_explained->setFont(ThemeFonts::text(12.5));
    m_explained->setWordWrap(true);
    m_explained->setTextFormat(Qt::PlainText);
    setTextColour(*m_explained, ThemeColors::textMuted());
    m_blocker->setGlyph(IconGlyph::block);
    m_onNote->setGlyph(IconGlyph::usb);
    m_on->setIcon(
        IconProvider::icon(IconGlyph::usb, ThemeColors::accentText(), ThemeColors::textDimmed()));
    m_off->setIcon(
        IconProvider::icon(IconGlyph::stop, ThemeColors::warning(), ThemeColors::textDimmed()));
    m_off->setProperty("tone", QStringLiteral("warning"));

    body()->addWidget(m_explained);
    body()->addWidget(m_blocker);
    body()->addWidget(m_onNote);
    // In a row of their own rather than aligned: an aligned item in the column costs the
    // wrapped text above it its height for the width.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_on);
    buttons->addWidget(m_off);
    buttons->addStretch(1);
    body()->addLayout(buttons);

    // Both lambdas look the language up when they are called, so a failure reported after a change
    // of language is told in the new one.
    const auto language = [this]() -> const S& { return m_context.language.s(); };
    const auto failed = [this](const QString& error) {
        showNotice(this, passthroughFailed(m_context.language.s(), error), NoteTone::danger);
    };
    AppState& state = m_context.state;
    // Both commands must exist before the refresh() at the end of the constructor, which asks each
    // whether it is running.
    m_turnOn = new ControlCommand(
        *m_on, [&state] { return state.startEscPassthrough(); }, language, failed);
    m_turnOff = new ControlCommand(
        *m_off, [&state] { return state.stopEscPassthrough(); }, language, failed);
    // After the commands' own handlers, so the running mark is already set.
    connect(m_on, &QPushButton::clicked, this, &PassthroughCard::refresh);
    connect(m_off, &QPushButton::clicked, this, &PassthroughCard::refresh);
    connect(m_turnOn, &ControlCommand::finished, this, &PassthroughCard::refresh);
    connect(m_turnOff, &ControlCommand::finished, this, &PassthroughCard::refresh);

    // A braced list in a range loop needs elements of one type, so a signal with other arguments
    // has to be connected on its own.
    for (auto signal :
         {&AppState::sessionChanged, &AppState::armedChanged, &AppState::passthroughChanged,
          &AppState::runChanged, &AppState::firmwareUploadChanged})
        connect(&state, signal, this, &PassthroughCard::refresh);
    connect(&m_context.language, &WindowLanguage::changed, this, &PassthroughCard::refresh);
    refresh();
}

std::optional<QString> PassthroughCard::blocker() const
{
    const S& s = m_context.language.s();
    const AppState& state = m_context.state;
    const std::optional<BenchBlock> block = state.blockerOf(BenchUse::passthrough);
    if (!block)
        return std::nullopt;
    switch (*block) {
    case BenchBlock::notConnected:
        return noBenchOnLink(s);
    case BenchBlock::firmwareUpdate:
        return passthroughUpdateRunning(s);
    case BenchBlock::recording:
        return passthroughRecording(s);
    case BenchBlock::motorArmed:
        return passthroughArmed(s);
    case BenchBlock::escPassthrough:
    case BenchBlock::benchFault:
    case BenchBlock::noActiveProfile:
    case BenchBlock::programIssues:
        break;
    }
    return std::nullopt;
}

// The note keeps its text while hidden, so visibility is checked first. isVisibleTo() asks whether
// the note would show if the card did, which gives the right answer even while the card itself is
// not on screen.
QString PassthroughCard::blockerNote() const
{
    return m_blocker->isVisibleTo(this) ? m_blocker->text() : QString();
}

QString PassthroughCard::onNote() const
{
    return m_onNote->isVisibleTo(this) ? m_onNote->text() : QString();
}

void PassthroughCard::refresh()
{
    const S& s = m_context.language.s();
    setTitle(passthroughTitle(s));
    setSubtitle(passthroughSubtitle(s));
    m_explained->setText(passthroughExplained(s));
    m_onNote->setText(passthroughOnNote(s));

    const bool on = m_context.state.escPassthrough();
    const std::optional<QString> blocked = blocker();
    m_explained->setVisible(!on);
    // The reasons concern turning on only, so none is shown once the passthrough is on, even if
    // blocker() still returns one.
    m_blocker->setVisible(!on && blocked);
    m_blocker->setText(blocked.value_or(QString()));
    m_on->setVisible(!on);
    m_on->setText(m_turnOn->isRunning() ? passthroughTurningOn(s) : passthroughTurnOn(s));
    // Disabled while its own command runs too, so a second click cannot start it again before the
    // first has finished.
    m_on->setEnabled(!blocked && !m_turnOn->isRunning());
    m_onNote->setVisible(on);
    m_off->setVisible(on);
    m_off->setText(m_turnOff->isRunning() ? passthroughTurningOff(s) : passthroughTurnOff(s));
    // Not tied to blocker(): an armed bench, for example, stops a start but leaves this button
    // usable.
    m_off->setEnabled(!m_turnOff->isRunning());
}

} // namespace corvane
