#include "connection_screen.h"

#include "connected_card.h"
#include "device_id_card.h"
#include "firmware_update_card.h"
#include "history_card.h"
#include "l10n/connection_texts.h"
#include "l10n/scan_texts.h"
#include "l10n/session_texts.h"
#include "link_details_card.h"
#include "passthrough_card.h"
#include "scan_card.h"
#include "self_test_card.h"
#include "state/app_state.h"
#include "state/bench_scan.h"
#include "ui/commands/control_command.h"
#include "ui/controls/notice_messenger.h"
#include "ui/models/scan_results_model.h"
#include "ui/shell/open_question.h"
#include "ui/shell/two_pane.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// One of the two is on show at a time; the pane shows whatever it is given, so it is given
// their holder.
QWidget* primaryColumn(QWidget* scan, QWidget* connected)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scan);
    layout->addWidget(connected);
    return column;
}

} // namespace

ConnectionScreen::ConnectionScreen(WindowContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_model(new ScanResultsModel(context.scan, this)),
      m_scan(new ScanCard(context, *m_model)), m_connected(new ConnectedCard(context)),
      m_linkDetails(new LinkDetailsCard(context)), m_deviceId(new DeviceIdCard(context)),
      m_selfTest(new SelfTestCard(context)), m_passthrough(new PassthroughCard(context)),
      m_firmware(new FirmwareUpdateCard(context)), m_history(new HistoryCard(context)),
      m_panes(
          new TwoPane({primaryColumn(m_scan, m_connected)},
                      {m_linkDetails, m_deviceId, m_selfTest, m_passthrough, m_firmware, m_history},
                      nullptr, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panes);

    const auto language = [this]() -> const S& { return m_context.language.s(); };
    m_connecting = new ControlCommand(*this, language);
    m_disconnecting = new ControlCommand(*this, language);
    connect(m_connecting, &ControlCommand::finished, this, [this] {
        m_linkWork = LinkWork::none;
        m_scan->setConnecting(std::nullopt);
        refresh();
    });
    connect(m_scan, &ScanCard::tileActivated, this, [this](const ScanSighting& sighting) {
        if (!busy())
            connectTo(sighting);
    });
    connect(m_connected, &ConnectedCard::disconnectRequested, this, [this] {
        if (!busy())
            disconnectFromBench();
    });
    connect(&m_context.state, &AppState::sessionChanged, this, &ConnectionScreen::refresh);

    if (!m_context.state.isConnected())
        m_context.scan.start();
    refresh();
}

ConnectionScreen::~ConnectionScreen() = default;

void ConnectionScreen::refresh()
{
    const bool connected = m_context.state.isConnected();
    // A card that gives way takes the keyboard's place with it; the one that replaces it
    // takes it over, so the operator's next key acts where they are looking.
    QWidget* focused = QApplication::focusWidget();
    const QWidget* leaving = connected ? static_cast<QWidget*>(m_scan) : m_connected;
    const bool focusGoes = focused && leaving->isAncestorOf(focused);
    m_scan->setVisible(!connected);
    m_connected->setVisible(connected);
    // Only once the operator has agreed to leave (when asked) is the link being closed.
    m_connected->setDisconnecting(m_context.state.isDisconnecting());
    if (focusGoes) {
        if (connected)
            m_connected->disconnectButton()->setFocus(Qt::OtherFocusReason);
        else
            m_scan->restartButton()->setFocus(Qt::OtherFocusReason);
    }
}

bool ConnectionScreen::busy() const
{
    // One link operation at a time; the cards hold still meanwhile, this is the backstop.
    return m_linkWork != LinkWork::none || (m_question && !m_question->outcome().isSettled());
}

void ConnectionScreen::connectTo(const ScanSighting& sighting)
{
    const auto failed = [this](const QString& error) {
        // The scan stopped for the connection; it goes on.
        m_context.scan.start();
        showNotice(this, connectionFailedNotice(m_context.language.s(), error), NoteTone::danger);
    };
    const auto connected = [this, name = sighting.name](bool went) {
        if (!went)
            return;
        const S& s = m_context.language.s();
        const QString bench = m_context.state.benchName();
        showNotice(this, connectedNotice(s, bench.isEmpty() ? sightingTitle(s, name) : bench),
                   NoteTone::success);
    };
    m_connecting->run<bool>([this, sighting] { return connectingTo(sighting); }, failed, connected);
}

QCoro::Task<bool> ConnectionScreen::connectingTo(ScanSighting sighting)
{
    const QPointer<ConnectionScreen> self(this);
    if (!sighting.bench) {
        m_question = openQuestion(
            m_context.language,
            [name = sighting.name](const S& s) {
                return QuestionTexts{notBenchTitle(s),
                                     {notBenchText(s, sightingTitle(s, name)), notBenchAdvice(s)},
                                     keepLookingAction(s),
                                     connectAnywayAction(s)};
            },
            *this, NoteTone::info);
        const QuestionOutcome outcome = m_question->outcome();
        const bool anyway = co_await outcome;
        if (!self || !anyway)
            co_return false;
    }

    m_linkWork = LinkWork::connecting;
    m_scan->setConnecting(sighting.deviceId);
    m_context.scan.stop();
    // Named, not temporaries of the awaiting expression: the compiler mishandles those. The
    // screen is not touched after the wait.
    const QString name = sighting.name.value_or(QString());
    QCoro::Task<void> connecting =
        m_context.state.connectTo(sighting.deviceId, name, sighting.rssi);
    co_await connecting;
    co_return true;
}

void ConnectionScreen::disconnectFromBench()
{
    // The button gives its focus away while it holds still; it comes back to the scan card.
    const bool keyboardHere = m_connected->isAncestorOf(QApplication::focusWidget());
    m_linkWork = LinkWork::disconnecting;
    const auto settle = [this, keyboardHere](bool left) {
        if (left)
            m_context.scan.start();
        m_linkWork = LinkWork::none;
        refresh();
        if (keyboardHere && left)
            m_scan->restartButton()->setFocus(Qt::OtherFocusReason);
    };
    AppState& state = m_context.state;
    // The link is closed on our side whatever the bench answered; a disarm the bench did not
    // confirm keeps it open, and the operator reads why.
    m_disconnecting->run<bool>([&state] { return state.disconnect(); },
                               [this, settle](const QString& error) {
                                   const bool left = !m_context.state.isConnected();
                                   if (!left)
                                       showNotice(this, error, NoteTone::danger);
                                   settle(left);
                               },
                               settle);
}

} // namespace corvane
