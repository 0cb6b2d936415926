#include "link_details_card.h"

#include "l10n/connection_texts.h"
#include "l10n/session_texts.h"
#include "state/app_state.h"
#include "state/bench_scan.h"
#include "ui/controls/signal_bars.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace corvane {

namespace {

// Plain text, so that a character such as < in a value is shown as it stands and not read as
// markup.
QLabel* cell(QWidget* parent, const QColor& colour)
{
    auto* label = new QLabel(parent);
    label->setFont(ThemeFonts::text(12.5));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextColour(*label, colour);
    return label;
}

} // namespace

LinkDetailsCard::LinkDetailsCard(WindowContext& context, QWidget* parent)
    : SectionCard(parent), m_context(context), m_statusLabel(cell(this, ThemeColors::textMuted())),
      m_deviceLabel(cell(this, ThemeColors::textMuted())),
      m_firmwareLabel(cell(this, ThemeColors::textMuted())),
      m_signalLabel(cell(this, ThemeColors::textMuted())),
      m_status(cell(this, ThemeColors::textBright())),
      m_device(cell(this, ThemeColors::textBright())),
      m_firmware(cell(this, ThemeColors::textBright())),
      m_signal(cell(this, ThemeColors::textBright())), m_bars(new SignalBars(std::nullopt, this))
{
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_firmware->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_signal->setWordWrap(false);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    const QList<std::pair<QLabel*, QWidget*>> rows = {
        {m_statusLabel, m_status}, {m_deviceLabel, m_device}, {m_firmwareLabel, m_firmware}};
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(rows[row].first, row, 0, Qt::AlignTop);
        grid->addWidget(rows[row].second, row, 1);
    }
    auto* signal = new QHBoxLayout;
    signal->setSpacing(8);
    signal->addWidget(m_signal);
    signal->addWidget(m_bars, 0, Qt::AlignVCenter);
    signal->addStretch(1);
    grid->addWidget(m_signalLabel, 3, 0, Qt::AlignTop);
    grid->addLayout(signal, 3, 1);
    body()->addLayout(grid);

    connect(&m_context.state, &AppState::sessionChanged, this, &LinkDetailsCard::refresh);
    connect(&m_context.scan, &BenchScan::changed, this, &LinkDetailsCard::refresh);
    connect(&m_context.language, &WindowLanguage::changed, this, &LinkDetailsCard::refresh);
    refresh();
}

QString LinkDetailsCard::status() const
{
    return m_status->text();
}

QString LinkDetailsCard::device() const
{
    return m_device->text();
}

QString LinkDetailsCard::firmware() const
{
    return m_firmware->text();
}

QString LinkDetailsCard::signal() const
{
    return m_signal->text();
}

void LinkDetailsCard::refresh()
{
    const S& s = m_context.language.s();
    const AppState& state = m_context.state;
    setTitle(linkDetailsTitle(s));
    m_statusLabel->setText(linkStatusLabel(s));
    m_deviceLabel->setText(linkDeviceLabel(s));
    m_firmwareLabel->setText(linkFirmwareLabel(s));
    m_signalLabel->setText(linkSignalLabel(s));

    m_status->setText(sessionStatusText(s, state.connectionStatus(), state.statusDetail(),
                                        m_context.scan.bluetoothState()));
    const QString none = QStringLiteral("—");
    // Without a link the session's name is its own marker for "no device", which is no word
    // of either language: the row reads as empty, as the signal's does.
    m_device->setText(state.isConnected() ? state.benchName() : none);
    m_firmware->setText(state.firmwareVersion().value_or(QStringLiteral("--")));
    const std::optional<int> rssi = state.signalStrength();
    m_signal->setText(rssi ? linkSignalValue(s, *rssi) : none);
    m_bars->setDbm(rssi);
}

} // namespace corvane
