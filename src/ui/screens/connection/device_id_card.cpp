/*
 * Lets the operator give the connected bench a new device number. A click or the Enter key leads
 * to submit, which checks the number and starts rename through m_renaming; rename asks for
 * confirmation and then sends the number. refresh derives what is shown and enabled from the app
 * state and m_busy, and runs again whenever one of the watched states, the language or m_busy
 * changes.
 */
#include "device_id_card.h"

#include "l10n/bench_texts.h"
#include "l10n/connection_texts.h"
#include "state/app_state.h"
#include "ui/commands/control_command.h"
#include "ui/controls/action_note.h"
#include "ui/controls/notice_messenger.h"
#include "ui/shell/open_question.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace corvane {

// The language is looked up through a function each time it is needed, so the command follows a
// later change of language.
DeviceIdCard::DeviceIdCard(WindowContext& context, QWidget* parent)
    : SectionCard(parent), m_context(context), m_label(new QLabel(this)),
      m_field(new QLineEdit(QStringLiteral("0"), this)), m_set(new QPushButton(this)),
      m_note(new ActionNote(NoteTone::warning, QString(), this)),
      m_renaming(new ControlCommand(*this, [this]() -> const S& { return m_context.language.s(); }))
{
    m_label->setFont(ThemeFonts::text(12.5));
    setTextColour(*m_label, ThemeColors::textMuted());
    m_label->setBuddy(m_field);
    // Digits only, and few enough that a number out of range is still typed and then named.
    m_field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), m_field));
    m_field->setInputMethodHints(Qt::ImhDigitsOnly);
    m_field->setMaximumWidth(120);

    m_row = new QWidget(this);
    auto* row = new QHBoxLayout(m_row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(m_label);
    row->addWidget(m_field, 1);
    row->addWidget(m_set);
    row->addStretch(1);
    body()->addWidget(m_row);
    body()->addWidget(m_note);

    connect(m_set, &QPushButton::clicked, this, &DeviceIdCard::submit);
    // Ends the busy state that rename began. It hangs on the command's end and not on success, so
    // the field does not stay locked after a refusal or an error.
    connect(m_renaming, &ControlCommand::finished, this, [this] {
        m_busy = false;
        refresh();
    });
    connect(m_field, &QLineEdit::returnPressed, this, &DeviceIdCard::submit);
    const AppState& state = m_context.state;
    // These are the state changes after which refresh looks again at the connection and at what
    // blocks the settings.
    for (auto signal :
         {&AppState::sessionChanged, &AppState::armedChanged, &AppState::passthroughChanged,
          &AppState::runChanged, &AppState::firmwareUploadChanged})
        connect(&state, signal, this, &DeviceIdCard::refresh);
    connect(&m_context.language, &WindowLanguage::changed, this, &DeviceIdCard::retranslate);
    retranslate();
}

DeviceIdCard::~DeviceIdCard() = default;

QString DeviceIdCard::note() const
{
    return m_note->text();
}

// Ends with refresh because the note's text is in the chosen language too. The constructor relies
// on this for the card's first state.
void DeviceIdCard::retranslate()
{
    const S& s = m_context.language.s();
    setTitle(deviceIdTitle(s));
    m_label->setText(deviceIdLabel(s));
    m_field->setPlaceholderText(deviceIdHint(s));
    m_field->setAccessibleName(deviceIdLabel(s));
    m_set->setText(deviceIdSet(s));
    refresh();
}

void DeviceIdCard::refresh()
{
    const S& s = m_context.language.s();
    const AppState& state = m_context.state;
    // Empty when nothing blocks the settings; otherwise it is the reason, which takes the place of
    // the reboot note below.
    const std::optional<QString> lock = benchLockText(s, state.blockerOf(BenchUse::settings));
    // Without a bench there is nothing to rename: the card says what it takes instead.
    const bool connected = state.isConnected();
    m_row->setVisible(connected);
    // m_busy keeps a second rename from starting while the question is open or the number is on
    // its way.
    const bool usable = connected && !lock && !m_busy;
    m_field->setEnabled(usable);
    m_set->setEnabled(usable);
    m_note->setGlyph(connected ? std::nullopt : std::optional(IconGlyph::block));
    m_note->setText(connected ? lock.value_or(deviceIdRebootNote(s)) : noBenchOnLink(s));
}

void DeviceIdCard::submit()
{
    // The Enter key gets here without passing through the button, so the button's enabled state
    // serves as the common gate for both ways in.
    if (!m_set->isEnabled())
        return;
    bool parsed = false;
    const int number = m_field->text().trimmed().toInt(&parsed);
    // The accepted range is 0 to 255, both included. The validator lets 256 or 9999 be typed, and
    // those are refused here. It also permits an empty field, which fails to parse and gets the
    // same notice.
    if (!parsed || number < 0 || number > 255) {
        showNotice(this, deviceIdOutOfRange(m_context.language.s()), NoteTone::danger);
        return;
    }
    m_renaming->run<bool>(
        [this, number] { return rename(number); },
        [this](const QString& error) {
            showNotice(this, deviceIdFailed(m_context.language.s(), error), NoteTone::danger);
        },
        [this, number](bool renamed) {
            if (renamed)
                showNotice(this, deviceIdDone(m_context.language.s(), number), NoteTone::success);
        });
}

// Gives true once the number has been set and false if the operator declines or the card is gone.
// `number` is taken by value, so it stays valid across the waits.
QCoro::Task<bool> DeviceIdCard::rename(int number)
{
    // The card can be destroyed while the question is open. This guarded pointer then turns null,
    // whereas `this` would dangle.
    const QPointer<DeviceIdCard> self(this);
    // Set before the question opens, so field and button are already disabled while the operator
    // decides.
    m_busy = true;
    refresh();
    m_question = openQuestion(
        m_context.language,
        [number](const S& s) {
            return QuestionTexts{deviceIdQuestionTitle(s),
                                 {deviceIdQuestionText(s, number)},
                                 deviceIdCancel(s),
                                 deviceIdConfirm(s)};
        },
        *this, NoteTone::warning);
    const QuestionOutcome outcome = m_question->outcome();
    const bool confirmed = co_await outcome;
    // `self` must be tested before any member is used again, as the next step reaches the state
    // through m_context.
    if (!self || !confirmed)
        co_return false;
    // The card is not touched after the wait.
    QCoro::Task<void> renaming = m_context.state.setDeviceNumber(number);
    co_await renaming;
    co_return true;
}

} // namespace corvane
