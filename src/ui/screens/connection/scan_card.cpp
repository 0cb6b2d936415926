#include "scan_card.h"

#include "l10n/connection_texts.h"
#include "l10n/s.h"
#include "sighting_tile.h"
#include "state/bench_scan.h"
#include "state/virtual_bench_choice.h"
#include "ui/commands/control_command.h"
#include "ui/controls/focus_order.h"
#include "ui/controls/hairline.h"
#include "ui/controls/notice_messenger.h"
#include "ui/controls/progress_ring.h"
#include "ui/controls/status_dot.h"
#include "ui/models/scan_results_model.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

QLabel* mutedLabel(QWidget* parent, double size)
{
    auto* label = new QLabel(parent);
    label->setFont(ThemeFonts::text(size));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    setTextColour(*label, ThemeColors::textMuted());
    return label;
}

} // namespace

ScanCard::ScanCard(WindowContext& context, ScanResultsModel& model, QWidget* parent)
    : SectionCard(parent), m_context(context), m_model(model), m_restart(new QToolButton),
      m_radio(new QWidget(this)), m_dot(new StatusDot(ThemeColors::textDimmed(), m_radio)),
      m_radioText(mutedLabel(m_radio, 12.5)), m_working(new QWidget(this)),
      m_ring(new ProgressRing(14, ThemeColors::accentText(), m_working)),
      m_workingText(mutedLabel(m_working, 12.5)), m_bluetoothOn(new QPushButton(this)),
      m_virtualBench(new QPushButton(this)), m_benches(new QWidget(this)),
      m_benchesHeading(mutedLabel(m_benches, 11)), m_benchTiles(new QVBoxLayout),
      m_everyDevice(new QCheckBox(this)), m_everyDeviceHint(mutedLabel(this, 12)),
      m_otherTiles(new QVBoxLayout)
{
    m_restart->setIcon(IconProvider::icon(IconGlyph::refresh, ThemeColors::textBright(),
                                          ThemeColors::textDimmed()));
    m_restart->setIconSize({20, 20});
    setTrailing(m_restart);

    auto* radioRow = new QHBoxLayout(m_radio);
    radioRow->setContentsMargins(0, 0, 0, 0);
    radioRow->setSpacing(8);
    radioRow->addWidget(m_dot, 0, Qt::AlignVCenter);
    radioRow->addWidget(m_radioText, 1);
    setTextColour(*m_radioText, ThemeColors::textBright());

    auto* workingRow = new QHBoxLayout(m_working);
    workingRow->setContentsMargins(0, 0, 0, 0);
    workingRow->setSpacing(8);
    workingRow->addWidget(m_ring, 0, Qt::AlignVCenter);
    workingRow->addWidget(m_workingText, 1);

    m_bluetoothOn->setIcon(IconProvider::icon(IconGlyph::bluetooth, ThemeColors::accentText()));
    m_virtualBench->setIcon(
        IconProvider::icon(IconGlyph::settingsInputAntenna, ThemeColors::accentText()));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(m_bluetoothOn);
    buttons->addWidget(m_virtualBench);
    buttons->addStretch(1);

    m_benchesHeading->setFont(ThemeFonts::text(11, QFont::DemiBold));
    auto* benches = new QVBoxLayout(m_benches);
    benches->setContentsMargins(0, 4, 0, 0);
    benches->setSpacing(8);
    benches->addWidget(new Hairline(Qt::Horizontal, m_benches));
    benches->addWidget(m_benchesHeading);
    m_benchTiles->setSpacing(6);
    benches->addLayout(m_benchTiles);

    m_otherTiles->setSpacing(6);

    QVBoxLayout* column = body();
    column->setSpacing(10);
    column->addWidget(m_working);
    column->addWidget(m_radio);
    column->addLayout(buttons);
    column->addWidget(m_benches);
    auto* every = new QVBoxLayout;
    every->setSpacing(2);
    every->addWidget(m_everyDevice);
    // Under the check box's text, not under its box.
    m_everyDeviceHint->setContentsMargins(26, 0, 0, 0);
    every->addWidget(m_everyDeviceHint);
    column->addLayout(every);
    column->addLayout(m_otherTiles);

    connect(m_restart, &QToolButton::clicked, this, &ScanCard::restart);
    m_turningOn =
        new ControlCommand(*this, [this]() -> const S& { return m_context.language.s(); });
    connect(m_bluetoothOn, &QPushButton::clicked, this, &ScanCard::turnBluetoothOn);
    connect(m_virtualBench, &QPushButton::clicked, this, &ScanCard::useVirtualBench);
    connect(m_everyDevice, &QCheckBox::toggled, this, [this](bool on) {
        m_model.setIncludeOthers(on);
        refresh();
    });
    connect(&m_context.scan, &BenchScan::changed, this, &ScanCard::refresh);
    connect(&m_context.virtualBench, &VirtualBenchChoice::changed, this, &ScanCard::refresh);
    connect(&m_context.language, &WindowLanguage::changed, this, &ScanCard::retranslate);
    retranslate();
}

ScanCard::~ScanCard() = default;

// An empty value means no link is being opened, and brings the radio line and the tiles' reactions
// back.
void ScanCard::setConnecting(std::optional<QString> deviceId)
{
    m_connecting = std::move(deviceId);
    refresh();
}

QString ScanCard::radioLine() const
{
    return m_radioText->text();
}

QColor ScanCard::radioColour() const
{
    return m_dot->colour();
}

QString ScanCard::benchesHeading() const
{
    return m_benchesHeading->text();
}

// Reads the layouts and not m_tiles, because the map is sorted by device id while the layouts hold
// the order on screen.
QList<SightingTile*> ScanCard::tiles() const
{
    QList<SightingTile*> tiles;
    for (QVBoxLayout* group : {m_benchTiles, m_otherTiles}) {
        for (int i = 0; i < group->count(); ++i)
            if (auto* tile = qobject_cast<SightingTile*>(group->itemAt(i)->widget()))
                tiles.append(tile);
    }
    return tiles;
}

// Sets the texts that depend on the language alone. The model must have the new catalogue before
// refresh() reads its rows; refresh() then redoes the texts that also depend on the scan.
void ScanCard::retranslate()
{
    const S& s = m_context.language.s();
    setTitle(scanTitle(s));
    setSubtitle(scanSubtitle(s));
    m_restart->setToolTip(scanRestart(s));
    m_restart->setAccessibleName(scanRestart(s));
    m_workingText->setText(scanOpeningLink(s));
    m_bluetoothOn->setText(scanTurnBluetoothOn(s));
    m_virtualBench->setText(scanUseVirtualBench(s));
    m_benchesHeading->setText(scanBenchesHeading(s));
    m_everyDeviceHint->setText(scanShowEveryDeviceHint(s));
    m_model.setCatalogue(s);
    refresh();
}

void ScanCard::refresh()
{
    const bool connecting = m_connecting.has_value();
    m_restart->setEnabled(!connecting);
    m_working->setVisible(connecting);
    // The radio line and the working line take turns. The radio line is still kept up to date
    // while hidden, so radioLine() stays current during a connection attempt.
    m_radio->setVisible(!connecting);
    refreshRadioLine();

    const BenchScan& scan = m_context.scan;
    const BluetoothState adapter = scan.bluetoothState();
    m_bluetoothOn->setVisible(adapter == BluetoothState::poweredOff);
    // Offered where the adapter is off or missing, but not where its use is merely unauthorized.
    m_virtualBench->setVisible(
        (adapter == BluetoothState::poweredOff || adapter == BluetoothState::unsupported) &&
        m_context.virtualBench.available());

    // With 7 sightings of which 2 are benches, the check box speaks of 5 others.
    const int others = int(scan.sightings().size()) - scan.benchCount();
    m_everyDevice->setText(scanShowEveryDevice(m_context.language.s(), others));
    // A flag already set stays changeable, so the list can be put away again.
    m_everyDevice->setEnabled(others > 0 || m_everyDevice->isChecked());
    refreshTiles();
}

// The first case that applies sets the line and returns: adapter, then scan error, then an adapter
// still unknown, then the scan's results.
void ScanCard::refreshRadioLine()
{
    const S& s = m_context.language.s();
    const BenchScan& scan = m_context.scan;
    const auto set = [this](const QColor& colour, const QString& text) {
        m_dot->setColour(colour);
        m_radioText->setText(text);
    };
    // An adapter of no use comes first: the scan's own failure then only follows from it, in
    // the platform's words. A failure to turn the adapter on is told in a notice instead.
    switch (scan.bluetoothState()) {
    case BluetoothState::poweredOff:
        set(ThemeColors::danger(), scanBluetoothOff(s));
        return;
    case BluetoothState::unauthorized:
        set(ThemeColors::danger(), scanNotAllowed(s));
        return;
    case BluetoothState::unsupported:
        set(ThemeColors::danger(), scanNoAdapter(s));
        return;
    // Neither state settles the line yet. An unknown adapter is handled only after the scan's
    // error, so that an error is not covered by the restarting text.
    case BluetoothState::unknown:
    case BluetoothState::poweredOn:
        break;
    }
    if (const std::optional<QString> error = scan.errorText(s)) {
        set(ThemeColors::danger(), *error);
        return;
    }
    if (scan.bluetoothState() == BluetoothState::unknown) {
        set(ThemeColors::warning(), scanAdapterRestarting(s));
        return;
    }
    const qsizetype devices = scan.sightings().size();
    // A stopped scan is reported as off even if sightings remain. While scanning, 5 devices with 2
    // benches among them give the success colour, and 5 with none the warning colour.
    if (!scan.scanning())
        set(ThemeColors::textDimmed(), scanOff(s));
    else if (devices == 0)
        set(ThemeColors::warning(), scanNothingYet(s));
    else if (scan.benchCount() > 0)
        set(ThemeColors::success(), s.connectionScanFound(scan.benchCount(), devices));
    else
        set(ThemeColors::warning(), s.connectionScanNoBenches(devices));
}

void ScanCard::refreshTiles()
{
    const S& s = m_context.language.s();
    const QDateTime now = m_context.scan.now();
    std::map<QString, SightingTile*> kept;
    bool made = false;
    QList<SightingTile*> benches;
    QList<SightingTile*> others;
    for (int row = 0; row < m_model.rowCount(); ++row) {
        const ScanSighting& sighting = m_model.sightingAt(row);
        SightingTile* tile = nullptr;
        if (const auto found = m_tiles.find(sighting.deviceId); found != m_tiles.end()) {
            tile = found->second;
            m_tiles.erase(found);
        } else {
            tile = new SightingTile(this);
            made = true;
            connect(tile, &SightingTile::activated, this, &ScanCard::tileActivated);
        }
        tile->setSighting(s, sighting, now, m_connecting == sighting.deviceId);
        tile->setResponsive(!m_connecting.has_value());
        kept[sighting.deviceId] = tile;
        (sighting.bench ? benches : others).append(tile);
    }
    // Tiles of devices gone from the list; the rest are moved, not rebuilt, so focus stays.
    for (const auto& [id, tile] : m_tiles)
        delete tile;
    m_tiles = std::move(kept);

    const auto place = [](QVBoxLayout* group, QVBoxLayout* other,
                          const QList<SightingTile*>& tiles) {
        for (int i = 0; i < tiles.size(); ++i) {
            const int at = group->indexOf(tiles[i]);
            if (at == i)
                continue;
            if (at >= 0)
                group->removeWidget(tiles[i]);
            else
                other->removeWidget(tiles[i]);
            group->insertWidget(i, tiles[i]);
        }
        for (SightingTile* tile : tiles)
            tile->show();
    };
    place(m_benchTiles, m_otherTiles, benches);
    place(m_otherTiles, m_benchTiles, others);
    m_benches->setVisible(!benches.isEmpty());

    // New tiles join the tab order at the window's end, and the list reorders itself: Tab
    // follows the list as shown, after the header's restart button. Putting the order right
    // walks the whole window, so only when the tiles came, went or moved: most scan updates
    // only refresh what the tiles say.
    QList<QWidget*> order{m_restart, m_bluetoothOn, m_virtualBench};
    order.append(QList<QWidget*>(benches.cbegin(), benches.cend()));
    order.append(m_everyDevice);
    order.append(QList<QWidget*>(others.cbegin(), others.cend()));
    if (made || order != m_readingOrder) {
        setReadingOrder(order);
        m_readingOrder = std::move(order);
    }
}

void ScanCard::turnBluetoothOn()
{
    BenchScan& scan = m_context.scan;
    // The scan keeps why the adapter stayed off; it says so in the operator's language.
    m_turningOn->run([&scan] { return scan.turnBluetoothOn(); }, {},
                     [this, &scan] {
                         if (scan.bluetoothState() == BluetoothState::poweredOn)
                             return;
                         if (const std::optional<QString> error =
                                 scan.errorText(m_context.language.s()))
                             showNotice(this, *error, NoteTone::danger);
                     });
}

void ScanCard::restart()
{
    m_context.scan.clear();
    m_context.scan.start();
}

// The order matters: the bench is chosen first, then the old scan is stopped and cleared, and only
// then is a new one started.
void ScanCard::useVirtualBench()
{
    m_context.virtualBench.use();
    // The scan began on an unusable adapter; begun again it finds the bench put on the air.
    m_context.scan.stop();
    m_context.scan.clear();
    m_context.scan.start();
}

} // namespace corvane
